#pragma once
// Reading translation catalogues (.po) and their template (.pot): just what the catalogue
// check needs, which is every live entry with its context, English, translations, flags and
// the line it starts on.

#include <string>
#include <string_view>
#include <vector>

namespace catalogue_check {

/// One entry of a catalogue. Obsolete entries (`#~`) are not read.
struct PoEntry {
    bool has_context = false;
    std::string context;
    std::string english;                    ///< msgid; "" for the header
    std::string english_plural;             ///< msgid_plural, "" when the text has no plural
    std::vector<std::string> translations;  ///< msgstr, or msgstr[0], msgstr[1], ...
    bool fuzzy = false;
    int line = 0;  ///< where the entry's first line is

    bool is_header() const { return !has_context && english.empty(); }
    /// The key the game looks a text up by: context, byte 4, English.
    std::string key() const;
};

/// Parses a catalogue's text. False, with `error` naming the line, on anything malformed.
bool parse_po(std::string_view text, std::vector<PoEntry>& out, std::string& error);

}  // namespace catalogue_check
