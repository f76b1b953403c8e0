// The catalogue check: reading catalogues, and each rule a translation must keep.
#include "catalogue_check/catalogue_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_check/po_file.h"

namespace catalogue_check {
namespace {

// A failed parse is recorded with the parser's own error, but the test carries on with whatever
// entries were read.
std::vector<PoEntry> parsed(const std::string& text) {
    std::vector<PoEntry> out;
    std::string error;
    EXPECT_TRUE(parse_po(text, out, error)) << error;
    return out;
}

const std::string header = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\n";

// Every printable ASCII character, Cyrillic and Latin-1; no CJK.
std::set<char32_t> fonts() {
    std::set<char32_t> s;
    for (char32_t c = 0x20; c < 0x7f; ++c) s.insert(c);
    // Runs past Latin-1 to U+017F, so the sharp s (U+00DF) used below is covered while U+6F22 is
    // not.
    for (char32_t c = 0xa0; c < 0x180; ++c) s.insert(c);
    for (char32_t c = 0x400; c < 0x460; ++c) s.insert(c);
    return s;
}

TEST(CatalogueCheckReading, EntriesKeepContextFlagsContinuationsAndLines) {
    const auto e = parsed(header +
                          "#. TRANSLATORS: a button\n"
                          "#: src/game/a.cpp:3\n"
                          "#, fuzzy\n"
                          "msgctxt \"weapon\"\n"
                          "msgid \"Charge\"\n"
                          "msgstr \"Laden\"\n"
                          "\n"
                          "msgid \"\"\n"
                          "\"Two \"\n"
                          "\"parts\\n\"\n"
                          "msgstr \"Zwei \\\"Teile\\\"\\n\"\n"
                          "\n"
                          "#~ msgid \"Gone\"\n"
                          "#~ msgstr \"Weg\"\n"
                          "\n"
                          "msgid \"One\"\n"
                          "msgid_plural \"Many\"\n"
                          "msgstr[0] \"Eins\"\n"
                          "msgstr[1] \"Viele\"\n");
    // The header, "Charge", "Two parts" and "One" make four; the "#~" pair is obsolete and yields
    // no entry. A wrong count must stop the test here, as the lines below index up to e[3].
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(e[0].is_header());
    EXPECT_TRUE(e[1].fuzzy);
    // The key is the context, byte 0x04 and the English text. The literal is split because "\x04C"
    // would be read as one longer hex escape.
    EXPECT_EQ(e[1].key(), std::string("weapon\x04") + "Charge");
    EXPECT_EQ(e[1].line, 8);
    // The fuzzy flag belongs to one entry and must not leak into the next.
    EXPECT_FALSE(e[2].fuzzy);
    EXPECT_EQ(e[2].english, "Two parts\n");
    EXPECT_EQ(e[2].translations, std::vector<std::string>{"Zwei \"Teile\"\n"});
    EXPECT_EQ(e[3].english_plural, "Many");
    EXPECT_EQ(e[3].translations.size(), 2u);
}

TEST(CatalogueCheckReading, MalformedCatalogueNamesItsLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // In turn: a second msgid before any msgstr, an unclosed quote, an unknown escape, a string
    // with no keyword before it, and an entry that ends without a msgstr, which is reported at its
    // msgid.
    for (const Case& c : {Case{"msgid \"a\"\nmsgid \"b\"\nmsgstr \"\"\n", "line 2"},
                          Case{"msgid \"a\nmsgstr \"\"\n", "line 1"}, Case{"msgid \"a\"\nmsgstr \"\\q\"\n", "line 2"},
                          Case{"\"stray\"\n", "line 1"}, Case{"msgid \"a\"\n", "line 1"}}) {
        std::vector<PoEntry> out;
        std::string error;
        EXPECT_FALSE(parse_po(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.line), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(CatalogueCheckRules, FormatFieldsAndLineBreaks) {
    std::vector<std::string> f;
    // Doubled braces are literal text, so only the three real fields come back, in order and with
    // their format specs.
    EXPECT_TRUE(format_fields("wave {}/{} at {:.1f} {{literal}}", f));
    EXPECT_EQ(f, (std::vector<std::string>{"{}", "{}", "{:.1f}"}));
    for (const char* broken : {"open {", "close }", "{ nested {} }", "a {x"}) {
        std::vector<std::string> g;
        EXPECT_FALSE(format_fields(broken, g)) << broken;
    }
    EXPECT_EQ(line_breaks("one"), 0);
    // '#', "\n" and "\r\n" each count once, which makes three; a '#' behind a backslash, as in the
    // next case, counts as none.
    EXPECT_EQ(line_breaks("a#b\nc\r\nd"), 3);
    EXPECT_EQ(line_breaks("No. \\#1"), 0);
}

TEST(CatalogueCheckRules, CodePointsRejectBrokenUtf8) {
    std::vector<char32_t> cp;
    // One to three bytes a character: d0 96 gives 0x416 and e2 82 ac gives 0x20ac.
    EXPECT_TRUE(code_points("Aä\xd0\x96\xe2\x82\xac", cp));
    EXPECT_EQ(cp, (std::vector<char32_t>{U'A', 0xe4, 0x416, 0x20ac}));
    // A lead byte with nothing after it, an overlong '/', the surrogate U+D800, and a byte that
    // UTF-8 never uses.
    for (const char* bad : {"\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xff"}) {
        std::vector<char32_t> out;
        EXPECT_FALSE(code_points(bad, out)) << bad;
    }
}

TEST(CatalogueCheckRules, CoveredCodePointsAreThoseOfEveryFont) {
    std::set<char32_t> s;
    std::string error;
    // The first number of a run is a code point and each later one is the advance of the next
    // character. The first font thus covers 65 to 67 and 1046, the second 66 and 67, and only 66
    // and 67 are in both.
    ASSERT_TRUE(
        covered_code_points("[[font]]\nadvance = [[65, 10, 10, 10], [1046, 12]]\n"
                            "[[font]]\nadvance = [[66, 9, 9]]\n",
                            s, error))
        << error;
    EXPECT_EQ(s, (std::set<char32_t>{U'B', U'C'}));
    EXPECT_FALSE(covered_code_points("name = 1\n", s, error));
    EXPECT_FALSE(covered_code_points("[[font]]\nadvance = [[]]\n", s, error));
}

TEST(CatalogueCheckCatalogue, EachFaultIsReportedAtItsEntry) {
    const auto pot = parsed(header +
                            "msgid \"Health {}\"\nmsgstr \"\"\n\n"
                            "msgid \"Top#Bottom\"\nmsgstr \"\"\n\n"
                            "msgid \"Close\"\nmsgstr \"\"\n\n"
                            "msgid \"Fine\"\nmsgstr \"\"\n\n"
                            "msgid \"Fuzzy\"\nmsgstr \"\"\n\n"
                            "msgctxt \"weapon\"\nmsgid \"Charge\"\nmsgstr \"\"\n\n"
                            "msgid \"Missing\"\nmsgstr \"\"\n");
    // "Health {}" loses its field, "Top#Bottom" its line break, and "Close" uses a character
    // outside the fonts. The 'e' after the sharp s is written \x65 because a plain e would be
    // taken into the hex escape before it.
    const auto po = parsed(header +
                           "msgid \"Health {}\"\nmsgstr \"Gesundheit\"\n\n"                    // line 5
                           "msgid \"Top#Bottom\"\nmsgstr \"Oben unten\"\n\n"                   // line 8
                           "msgid \"Close\"\nmsgstr \"Schlie\xc3\x9f\x65n \xe6\xbc\xa2\"\n\n"  // line 11
                           "msgid \"Fine\"\nmsgstr \"Gut\"\n\n"                                // line 14
                           "#, fuzzy\nmsgid \"Fuzzy\"\nmsgstr \"Unscharf\"\n\n"                // line 18
                           "msgid \"Charge\"\nmsgstr \"Angriff\"\n");                          // line 21
    const Findings f = check_catalogue(pot, po, fonts());
    std::vector<int> lines;
    for (const Problem& p : f.problems) lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 8, 11, 18})) << [&] {
        std::string all;
        for (const Problem& p : f.problems) all += p.text + "\n";
        return all;
    }();
    EXPECT_NE(f.problems[2].text.find("U+6F22"), std::string::npos);
    // The context-less "Charge" does not stand for the weapon's one.
    EXPECT_EQ(f.missing, (std::vector<std::string>{"Charge", "Missing"}));
    // Counts the filled entries whatever their faults: the fuzzy one and the unmatched "Charge"
    // are in the six, the header is not.
    EXPECT_EQ(f.translated, 6u);
}

TEST(CatalogueCheckCatalogue, EmptyOrHalfTranslatedTextsAreMissingNotWrong) {
    const auto pot = parsed(header +
                            "msgid \"Soon {}\"\nmsgstr \"\"\n\nmsgid \"One\"\nmsgid_plural \"Many\"\nmsgstr[0] "
                            "\"\"\nmsgstr[1] \"\"\n");
    const auto po = parsed(header +
                           "msgid \"Soon {}\"\nmsgstr \"\"\n\nmsgid \"One\"\nmsgid_plural \"Many\"\n"
                           "msgstr[0] \"Eins\"\nmsgstr[1] \"\"\n");
    const Findings f = check_catalogue(pot, po, fonts());
    // An empty translation lacks the {} field too, but it is not held to the rules until it has
    // text.
    EXPECT_TRUE(f.problems.empty());
    // One empty plural form is enough to make the whole entry missing, listed by its singular
    // text.
    EXPECT_EQ(f.missing, (std::vector<std::string>{"Soon {}", "One"}));
    EXPECT_EQ(f.translated, 0u);
}

}  // namespace
}  // namespace catalogue_check
