#pragma once
// Checks one translation catalogue against the template of the game's texts and the code
// points its fonts can draw. Each problem is a line a translator can act on.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_check/po_file.h"

namespace catalogue_check {

struct Problem {
    int line = 0;  ///< in the catalogue; 0 when the problem has no line there
    std::string text;
};

struct Findings {
    std::vector<Problem> problems;     ///< always a failure
    std::vector<std::string> missing;  ///< English texts with no translation
    std::size_t translated = 0;
};

/// The `{...}` fields of a text in order ("{}", "{:.1f}"), with `{{`/`}}` skipped. False when
/// a brace is left open or closes nothing, which would stop the game's formatting.
bool format_fields(std::string_view text, std::vector<std::string>& fields);

/// How many lines a text breaks into: every LF, CR LF and unescaped `#` counts once.
int line_breaks(std::string_view text);

/// The code points of a UTF-8 text; false when it is not valid UTF-8.
bool code_points(std::string_view text, std::vector<char32_t>& out);

/// Code points every font can draw, from the baked fonts table (`advance` runs of each
/// `[[font]]`). False, with `error`, when the table cannot be read.
bool covered_code_points(std::string_view fonts_toml, std::set<char32_t>& out, std::string& error);

/// Compares a catalogue with the template: fuzzy entries, broken placeholders or line breaks,
/// characters outside `covered`, and the template's texts that the catalogue leaves untranslated.
Findings check_catalogue(const std::vector<PoEntry>& template_entries, const std::vector<PoEntry>& catalogue,
                         const std::set<char32_t>& covered);

}  // namespace catalogue_check
