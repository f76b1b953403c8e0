/*
 * Turns the text of a catalogue into a list of entries, reading it line by line. parse_po cuts the
 * text at each LF and hands the pieces to a Parser, which gathers one entry at a time and
 * remembers which of its strings a quoted line continues. An entry reaches the output at a blank
 * line, at the keyword that starts the next one, or in the closing call to finish, without which
 * the last entry would be lost. The first malformed line ends the parse with an error that names
 * it.
 */
#include "catalogue_check/po_file.h"

#include <cstddef>

namespace catalogue_check {

// Tests the flag and not the string, so an entry with an empty msgctxt keeps a key of its own:
// "\x04Open" and not "Open". With the context "menu" the key is "menu\x04Open".
std::string PoEntry::key() const {
    if (!has_context) return english;
    return context + '\x04' + english;
}

namespace {

/// Which string a quoted line continues.
enum class Field { none, context, english, english_plural, translation };

// Also drops a CR at the end, since parse_po cuts at LF only and a CR LF file leaves one on every
// line.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

/// Reads `"..."` with C escapes into `out`; false when the quotes or escapes are broken.
bool unquote(std::string_view s, std::string& out) {
    s = trim(s);
    // The size test rejects a lone quote mark, which would otherwise pass as both the opening and
    // the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    s = s.substr(1, s.size() - 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return false;  // an unescaped quote inside the string
        if (c != '\\') {
            // Bytes are appended one by one and `out` is never cleared. That is how continuation
            // lines join up: "New " followed by "game" gives "New game", with nothing put between
            // them.
            out += c;
            continue;
        }
        // A backslash just before the closing quote has nothing left to escape, as in "abc\".
        if (++i == s.size()) return false;
        switch (s[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'v':
                out += '\v';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Holds the entry being built and the state between lines. While open_ is false, entry_ is blank
// and field_ is none; finish_entry brings back that state after every entry.
class Parser {
public:
    explicit Parser(std::vector<PoEntry>& out) : out_(out) {}

    bool line(std::string_view raw, int number, std::string& error) {
        const std::string_view s = trim(raw);
        if (s.empty()) return finish_entry();
        if (starts_with(s, "#,")) {
            if (s.find("fuzzy") != std::string_view::npos) pending_fuzzy_ = true;
            return true;
        }
        if (s.front() == '#') return true;  // comments, and obsolete entries (`#~`)
        if (s.front() == '"') {
            // A blank line resets field_, so a string cannot continue across one. This test also
            // keeps target() from returning null below.
            if (field_ == Field::none) return fail(error, number, "a quoted line belongs to no keyword");
            if (!unquote(s, *target())) return fail(error, number, "a broken quoted string");
            return true;
        }
        return keyword(s, number, error);
    }

    bool finish(std::string& error, int last_line) {
        if (open_ && field_ != Field::translation) return fail(error, last_line, "the last entry has no msgstr");
        finish_entry();
        return true;
    }

private:
    bool keyword(std::string_view s, int number, std::string& error) {
        const std::size_t space = s.find_first_of(" \t");
        if (space == std::string_view::npos) return fail(error, number, "a keyword without a string");
        const std::string_view word = s.substr(0, space);
        const std::string_view rest = s.substr(space);
        // A msgid right after a msgctxt belongs to the same entry; any other msgid, and every
        // msgctxt, starts a new one. This lets entries follow each other without a blank line
        // between them.
        if (word == "msgctxt" || (word == "msgid" && field_ != Field::context)) {
            // A new entry starts, unless this msgid follows its own msgctxt.
            if (open_ && field_ != Field::translation) return fail(error, number, "an entry without msgstr");
            // The flag comment stands above its entry, so it is read while the previous entry may
            // still be open. It is copied here because finish_entry clears it.
            const bool fuzzy = pending_fuzzy_;
            finish_entry();
            open_ = true;
            entry_.line = number;
            entry_.fuzzy = fuzzy;
        }
        if (word == "msgctxt") {
            entry_.has_context = true;
            field_ = Field::context;
        } else if (word == "msgid") {
            field_ = Field::english;
        } else if (word == "msgid_plural") {
            if (field_ != Field::english) return fail(error, number, "msgid_plural without msgid");
            field_ = Field::english_plural;
        } else if (starts_with(word, "msgstr")) {
            if (field_ == Field::none || field_ == Field::context) return fail(error, number, "msgstr without msgid");
            field_ = Field::translation;
            // Must come before target() is called below, which takes the last element. Each msgstr
            // line adds one string, kept in the order of the lines; the index in msgstr[1] is not
            // read.
            entry_.translations.emplace_back();
        } else {
            return fail(error, number, "an unknown keyword \"" + std::string(word) + "\"");
        }
        if (!unquote(rest, *target())) return fail(error, number, "a broken quoted string");
        return true;
    }

    std::string* target() {
        switch (field_) {
            case Field::context:
                return &entry_.context;
            case Field::english:
                return &entry_.english;
            case Field::english_plural:
                return &entry_.english_plural;
            case Field::translation:
                return &entry_.translations.back();
            case Field::none:
                break;
        }
        return nullptr;
    }

    bool finish_entry() {
        if (open_) out_.push_back(std::move(entry_));
        // The entry may just have been moved from, so it is replaced whole before the next one is
        // gathered.
        entry_ = PoEntry{};
        open_ = false;
        pending_fuzzy_ = false;
        field_ = Field::none;
        return true;
    }

    static bool fail(std::string& error, int number, const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    }

    std::vector<PoEntry>& out_;
    PoEntry entry_;
    Field field_ = Field::none;
    bool open_ = false;
    bool pending_fuzzy_ = false;
};

}  // namespace

bool parse_po(std::string_view text, std::vector<PoEntry>& out, std::string& error) {
    Parser parser(out);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        ++number;
        if (!parser.line(raw, number, error)) return false;
        // Needed before the next step: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would read the last line forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // An empty text gets here with number 0 and succeeds with no entries.
    return parser.finish(error, number);
}

}  // namespace catalogue_check
