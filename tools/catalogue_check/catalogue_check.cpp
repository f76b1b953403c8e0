/*
 * Checks a translated catalogue against the template's entries and against the characters the
 * fonts can draw. covered_code_points reads the fonts table into the set of code points that every
 * font has, and check_catalogue takes such a set. Each filled translation goes through
 * check_translation, which compares its {} marks and line breaks with the English and looks up its
 * characters. Problems are gathered with their line instead of stopping at the first. A last pass
 * over the template lists the English texts still without a full translation.
 */
#include "catalogue_check/catalogue_check.h"

#include <toml++/toml.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_set>

namespace catalogue_check {

// Adds each mark, braces included, to `fields`, and takes doubled braces as drawn ones: "{{x}}
// {0:d} of {}" gives "{0:d}" and "{}". On false the marks found so far stay in `fields`.
bool format_fields(std::string_view text, std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // Looking for either brace also refuses a mark within a mark: in "{0:{1}}" the next brace
        // found is an opening one.
        const std::size_t close = text.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || text[close] != '}') return false;
        fields.emplace_back(text.substr(i, close - i + 1));
        i = close;
    }
    return true;
}

// Counts '#' as a break just like a newline, and a carriage return with its newline as one. "a#b"
// followed by such a pair has 2 breaks.
int line_breaks(std::string_view text) {
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            ++i;  // a drawn '#'
        } else if (c == '#' || c == '\n') {
            ++breaks;
        } else if (c == '\r') {
            ++breaks;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return breaks;
}

bool code_points(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            cp = lead & 0x1f;
            extra = 1;
        } else if ((lead & 0xf0) == 0xe0) {
            cp = lead & 0x0f;
            extra = 2;
        } else if ((lead & 0xf8) == 0xf0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            // A continuation byte in first place, or a byte from 0xf8 up, cannot start a
            // character.
            return false;
        }
        // The bytes left include the lead, so there have to be more than `extra` of them. This
        // keeps the loop below inside the text.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xc0) != 0x80) return false;
            // Each further byte adds six bits: e2 82 ac goes from 2 to 0x82 to 0x20ac.
            cp = (cp << 6) | (b & 0x3f);
        }
        // Overlong forms and surrogates are not text.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // `least` is indexed by the number of further bytes. c0 80 decodes to 0 with one further
        // byte, which is below 0x80, so it is refused.
        if (cp < least[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// `out` is replaced, not added to. It holds the full answer only on true, since a fault in a later
// font leaves what the earlier ones had in common.
bool covered_code_points(std::string_view fonts_toml, std::set<char32_t>& out, std::string& error) {
    toml::table table;
    try {
        table = toml::parse(fonts_toml);
    } catch (const toml::parse_error& e) {
        std::ostringstream s;
        s << "fonts table: " << e.description() << " (line " << e.source().begin.line << ")";
        error = s.str();
        return false;
    }
    const toml::array* fonts = table["font"].as_array();
    // Covers a missing key, a value that is not an array, and an empty array.
    if (!fonts || fonts->empty()) {
        error = "fonts table: no [[font]]";
        return false;
    }
    bool first_font = true;
    for (const toml::node& font : *fonts) {
        std::set<char32_t> points;
        const toml::array* runs = font.as_table() ? (*font.as_table())["advance"].as_array() : nullptr;
        if (!runs) {
            error = "fonts table: a font without advance runs";
            return false;
        }
        for (const toml::node& run : *runs) {
            const toml::array* r = run.as_array();
            const auto start = r && !r->empty() ? (*r)[0].value<std::int64_t>() : std::nullopt;
            // A run that is no array, is empty or does not begin with an integer has no start, so
            // `r` is not null after this test.
            if (!start || *start < 0) {
                error = "fonts table: an advance run without its first code point";
                return false;
            }
            // A run is its first code point followed by one advance for each code point from there
            // on. [65, 8, 9, 7] covers 65, 66 and 67; the advances themselves are not looked at.
            for (std::size_t k = 1; k < r->size(); ++k)
                points.insert(static_cast<char32_t>(*start + static_cast<std::int64_t>(k) - 1));
        }
        // A text may be drawn in any of the faces, so only what all of them have counts.
        if (first_font) {
            // The first font has to fill the set, because narrowing an empty one would leave it
            // empty for good. After that {A, B, C} and {B, C, D} leave {B, C}.
            out = std::move(points);
            first_font = false;
        } else {
            std::set<char32_t> both;
            for (char32_t c : out)
                if (points.count(c)) both.insert(c);
            out = std::move(both);
        }
    }
    return true;
}

namespace {

// Quotes at most the first 60 bytes and turns line breaks into spaces, so a report stays on one
// line.
std::string shown(std::string_view english) {
    constexpr std::size_t longest = 60;
    std::string s(english.substr(0, longest));
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    if (english.size() > longest) s += "...";
    return "\"" + s + "\"";
}

std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

void check_translation(const PoEntry& e, const std::string& translated, const std::set<char32_t>& covered,
                       std::vector<Problem>& problems) {
    auto report = [&](const std::string& what) { problems.push_back({e.line, shown(e.english) + ": " + what}); };

    std::vector<std::string> english_fields, fields;
    // If the English has a faulty brace itself, its marks are not compared. Otherwise they have to
    // match in text and order: "{1} {0}" for "{0} {1}" is reported although the counts agree.
    const bool english_ok = format_fields(e.english, english_fields);
    if (!format_fields(translated, fields))
        report("a brace in the translation is left open or closes nothing");
    else if (english_ok && fields != english_fields)
        report("the translation has " + std::to_string(fields.size()) + " {} marks where the English has " +
               std::to_string(english_fields.size()) +
               (fields.size() == english_fields.size() ? ", in another form" : ""));

    const int english_breaks = line_breaks(e.english), breaks = line_breaks(translated);
    if (breaks != english_breaks)
        report("the translation breaks into " + std::to_string(breaks + 1) + " lines where the English has " +
               std::to_string(english_breaks + 1));

    std::vector<char32_t> points;
    if (!code_points(translated, points)) {
        report("the translation is not valid UTF-8");
        // What was decoded before the bad byte is only part of the text, so the fonts are not
        // checked against it.
        return;
    }
    // A set, so a character used many times is reported once. Control characters below 0x20, line
    // breaks among them, need no glyph.
    std::set<char32_t> lacking;
    for (char32_t c : points)
        if (c >= 0x20 && !covered.count(c)) lacking.insert(c);
    for (char32_t c : lacking) report("the fonts have no " + hex(c));
}

}  // namespace

Findings check_catalogue(const std::vector<PoEntry>& template_entries, const std::vector<PoEntry>& catalogue,
                         const std::set<char32_t>& covered) {
    Findings f;
    std::map<std::string, const PoEntry*> by_key;
    for (const PoEntry& e : catalogue) {
        if (e.is_header()) continue;
        // emplace keeps the first entry of a key, and the last pass looks at that one. The
        // repeated entry is still checked below and can count as translated.
        if (!by_key.emplace(e.key(), &e).second)
            f.problems.push_back({e.line, shown(e.english) + ": is in the catalogue twice"});
        const bool any = [&] {
            for (const std::string& t : e.translations)
                if (!t.empty()) return true;
            return false;
        }();
        if (e.fuzzy) f.problems.push_back({e.line, shown(e.english) + ": is marked fuzzy"});
        // An entry with nothing filled in is not a problem here; the last pass lists it as missing
        // if the template has it.
        if (!any) continue;
        // An entry can have several forms. Each filled one is checked, but the entry counts only
        // if none is empty: one form filled and one empty gives a check and no count.
        bool whole = true;
        for (const std::string& t : e.translations) {
            if (t.empty()) {
                whole = false;
                continue;
            }
            check_translation(e, t, covered, f.problems);
        }
        if (whole) ++f.translated;
    }
    for (const PoEntry& t : template_entries) {
        if (t.is_header()) continue;
        auto found = by_key.find(t.key());
        // One empty form is enough to make the text missing. Entries that only the catalogue has
        // are not looked at in this pass.
        bool has = found != by_key.end();
        if (has)
            for (const std::string& s : found->second->translations)
                if (s.empty()) has = false;
        if (!has) f.missing.push_back(t.english);
    }
    return f;
}

}  // namespace catalogue_check
