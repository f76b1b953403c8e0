// What the cards say about an item at a level: its value tag, its lines and its icon.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include "engine/text_layout.h"
#include "engine/texts.h"
#include "game/research/research_texts.h"
#include "game/research/research_tree.h"

namespace holdout {
namespace {

// Pins down the text and icon that node_text gives for a branch, code and level. A table checks
// the value tags, a second test checks whole lines, icons and tab captions across language
// numbers, and a third checks that the fonts can draw what the first two only compare. Each test
// makes its own Texts, so a language set in one does not reach another.
struct TagCase {
    int branch, code;
    double level;
    const char* tag;
};

// Tags do not share one formula. 2.9 reads 1min at both level 0 and level 1 before reaching 2min,
// 1.2 falls from 100% to 80% by level 4, and 5.3 goes from 5% to 9%. Spacing counts too: "+2mod"
// but "+1 mod".
TEST(ResearchTexts, ValueTagsReadAsTheCardsShowThem) {
    engine::Texts t;
    // clang-format off
    const TagCase cases[] = {
        {1, 1, 0, "(+0%)"}, {1, 2, 0, "(100%)"}, {1, 9, 0, "(100%)"}, {2, 1, 0, "(10%)"},
        {4, 9, 0, "(-0%)"}, {5, 4, 0, "(0dmg)"}, {3, 14, 0, "(400dmg)"},
        {2, 9, 0, "(1min)"}, {2, 9, 1, "(1min)"}, {2, 9, 2, "(2min)"},
        {5, 3, 1, "(5%)"}, {5, 3, 2, "(9%)"},
        {3, 10, 1, "(+2mod)"}, {4, 8, 1, "(+1 mod)"}, {5, 5, 1, "(3sk)"}, {4, 4, 1, "(125)"}, {4, 7, 1, "(+200)"},
        {1, 1, 2, "(+20%)"}, {1, 2, 4, "(80%)"},
        {7, 1, 0, "(+0%)"}, {7, 2, 0, "(100%)"}, {7, 17, 0, "(100%)"},
    };
    // clang-format on
    for (const TagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branch << "." << c.code << " at " << c.level);
        EXPECT_EQ(node_text(t, c.branch, c.code, c.level).tag(), c.tag);
    }
}

TEST(ResearchTexts, LinesIconsAndCaptions) {
    engine::Texts t;
    t.set_language(7);  // falls back to English
    const NodeText shelter = node_text(t, 1, 1, 2);
    EXPECT_EQ(shelter.detail(), "(+20%) shelter structure\r\n+10% construction speed");
    EXPECT_EQ(shelter.icon.sheet, sheets::ui_research_general);
    // Later branches indent the effect lines.
    EXPECT_EQ(node_text(t, 3, 2, 0).text,
              "physical training\r\n\t+4% stamina\r\n\treduces soldiers\u2019\r\n\tenergy consumption");
    // Only the English and Russian texts carry that tab; the other four languages set the lines flush.
    for (int lang : {0, 1, 2, 3, 4, 5, 6, 7}) {
        t.set_language(lang);
        const bool tabbed = lang < 2 || lang > 5;
        EXPECT_EQ(node_text(t, 4, 9, 0).text.find('\t') != std::string::npos, tabbed) << "language " << lang;
        EXPECT_EQ(node_text(t, 1, 2, 0).text.find('\t'), std::string::npos) << "language " << lang;
    }
    t.set_language(7);
    EXPECT_EQ(node_text(t, 2, 5, 0).icon.sheet, sheets::ui_research_general);
    // Code 6 gives frame 4 while 7.14 below gives frame 13, so a frame is not simply the code less
    // one.
    EXPECT_EQ(node_text(t, 2, 6, 0).icon.frame, 4);
    EXPECT_EQ(node_text(t, 7, 14, 0).icon.sheet, sheets::ui_research_survival);
    EXPECT_EQ(node_text(t, 7, 14, 0).icon.frame, 13);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(node_text(t, 7, 3, 0).text.rfind("COMMAND#CENTER", 0), 0u);
    EXPECT_EQ(tab_caption(t, 5), "TRAP");
    EXPECT_EQ(tab_caption(t, 7), "CONSTRUCTION");
    // Every item of the tree has a name and an icon.
    for (const ResearchNode& n : research_nodes()) {
        const NodeText nt = node_text(t, static_cast<int>(n.branch), n.code, 0);
        EXPECT_FALSE(nt.text.empty()) << static_cast<int>(n.branch) << "." << n.code;
        EXPECT_NE(nt.icon.sheet, engine::SheetId::none) << static_cast<int>(n.branch) << "." << n.code;
    }
}

TEST(ResearchTexts, EveryEnglishLineIsDrawnInTheGamesFontsWithTheMinusSignAsWritten) {
    engine::Texts t;
    t.set_language(7);
    // The escape takes exactly four hex digits, so this is U+2212 followed by "4%". Value tags
    // such as "(-0%)" use the plain ASCII hyphen instead.
    EXPECT_NE(node_text(t, 3, 11, 0).text.find("\u22124% cost of new weapons"), std::string::npos);
    EXPECT_NE(node_text(t, 4, 9, 0).text.find("\u22122% monster aggression"), std::string::npos);
    engine::FontTable fonts;
    std::string error;
    // Must stop the test on failure: with no fonts loaded the inner loop could check nothing and
    // still pass.
    ASSERT_TRUE(fonts.load(std::string(HOLDOUT_TEST_DATA_DIR) + "/fonts.toml", error)) << error;
    for (const ResearchNode& n : research_nodes()) {
        for (char32_t c : engine::decode_utf8(node_text(t, static_cast<int>(n.branch), n.code, 0).text)) {
            // Tabs and line breaks are layout controls and need no glyph.
            if (c < 0x20) continue;
            for (const engine::FontInfo& f : fonts.all())
                EXPECT_TRUE(f.has(c)) << f.name << " lacks U+" << std::hex << static_cast<unsigned>(c) << " in "
                                      << static_cast<int>(n.branch) << "." << std::dec << n.code;
        }
    }
}

}  // namespace
}  // namespace holdout
