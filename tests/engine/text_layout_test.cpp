#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "temp_folder.h"

namespace {

/// Letters 10 wide, a space 5, lines 20 apart; anything else falls back to 7.
engine::FontInfo test_font() {
    engine::FontInfo f;
    f.name = "test";
    f.size = 16;
    f.line_height = 20;
    f.ascent = 16;
    f.fallback_advance = 7;
    for (char32_t c = U'a'; c <= U'z'; ++c) f.advance[c] = 10;
    f.advance[U'#'] = 10;
    f.advance[U' '] = 5;
    return f;
}

engine::TextBlock lay(const std::string& text, engine::TextStyle style = {}, double x = 0, double y = 0) {
    static const engine::FontInfo font = test_font();
    return engine::layout_text(font, engine::FontId(0), x, y, text, style);
}

std::u32string codes(const engine::TextBlock& b) {
    std::u32string s;
    for (const auto& g : b.glyphs) s += g.code;
    return s;
}

/// The distinct line tops, in order.
std::vector<double> line_tops(const engine::TextBlock& b) {
    std::vector<double> tops;
    for (const auto& g : b.glyphs)
        if (tops.empty() || tops.back() != g.y) tops.push_back(g.y);
    return tops;
}

TEST(DecodeUtf8, GoodAndBadBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string expect;
    };
    const Case cases[] = {
        {"ascii and two-byte", "a\xC3\xA9", U"a\u00E9"},
        {"cyrillic", "\xD0\x96", U"\u0416"},
        {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray byte",
         "a\xFF"
         "b",
         U"a\uFFFDb"},
        {"cut short", "\xE2\x82", U"\uFFFD"},
        {"cut short before text", "\xE2\x82z", U"\uFFFDz"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above the last code point", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::decode_utf8(c.bytes), c.expect);
    }
}

TEST(LayoutText, LineBreaksTabsAndEscapedHash) {
    auto b = lay("ab#cd\r\nef\ng\\#h");
    EXPECT_EQ(codes(b), U"abcdefg#h");
    EXPECT_EQ(line_tops(b), (std::vector<double>{0, 20, 40, 60}));
    EXPECT_EQ(b.bounds.height(), 80);
    EXPECT_EQ(b.bounds.width(), 30);  // "g#h"
    EXPECT_EQ(b.glyphs[1].x, 10);

    auto tab = lay("\tz");
    ASSERT_EQ(tab.glyphs.size(), 1u);  // whitespace places no glyph
    EXPECT_EQ(tab.glyphs[0].x, 20);    // four spaces' advance

    auto unknown = lay("a\u2603b");
    EXPECT_EQ(unknown.glyphs[2].x, 17);  // a missing glyph takes the fallback advance

    auto empty = lay("");
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_EQ(empty.bounds.height(), 0);
}

TEST(LayoutText, WrapsAtSpacesAndBreaksLongWords) {
    engine::TextStyle style;
    style.box_width = 75;
    auto words = lay("aaa bbb ccc", style);
    EXPECT_EQ(line_tops(words), (std::vector<double>{0, 20}));
    EXPECT_EQ(words.glyphs[6].x, 0);      // "ccc" starts the second line
    EXPECT_EQ(words.bounds.width(), 65);  // "aaa bbb", the break's space not counted
    EXPECT_EQ(words.scale_x, 1);          // wrapping alone fits: no shrink

    style.box_width = 35;
    auto word = lay("abcdefghij", style);
    EXPECT_EQ(line_tops(word), (std::vector<double>{0, 20, 40, 60}));  // abc def ghi j
    EXPECT_EQ(word.glyphs[3].x, 0);

    auto indented = lay("  abcdef", style);                            // an indent is kept, and is no place to break
    EXPECT_EQ(line_tops(indented), (std::vector<double>{0, 20, 40}));  // "  ab", "cde", "f"
    EXPECT_EQ(indented.glyphs[0].x, 10);

    auto breaks_kept = lay("aa#bb cc", style);  // explicit breaks survive wrapping
    EXPECT_EQ(line_tops(breaks_kept), (std::vector<double>{0, 20, 40}));
}

TEST(LayoutText, ShrinksToFitTheBox) {
    engine::TextStyle style;
    style.box_width = 100;
    style.box_height = 20;
    // 130 wide: wrapped to 100 it is two lines, too tall; on one line it fits at 100/130,
    // well above the 0.5 that merely shrinking the two lines would give.
    auto b = lay("aaaa bbbb cccc", style);
    EXPECT_GT(b.scale_x, 0.76);
    EXPECT_LE(b.scale_x, 100.0 / 130.0);
    EXPECT_EQ(b.scale_x, b.scale_y);
    EXPECT_EQ(line_tops(b).size(), 1u);
    EXPECT_LE(b.bounds.width(), 100);
    EXPECT_LE(b.bounds.height(), 20);

    // Height only: no wrap, shrink to the height.
    engine::TextStyle tall;
    tall.box_height = 30;
    tall.scale_x = tall.scale_y = 2;
    auto t = lay("a#b#c", tall);
    EXPECT_DOUBLE_EQ(t.scale_y, 2 * 30.0 / 120.0);
    EXPECT_NEAR(t.bounds.height(), 30, 1e-9);

    // A glyph wider than the box still shrinks to fit rather than overflowing.
    engine::TextStyle narrow;
    narrow.box_width = 5;
    auto n = lay("w", narrow);
    EXPECT_LE(n.bounds.width(), 5 + 1e-9);
}

TEST(LayoutText, AlignsEachLineAndTheBlock) {
    engine::TextStyle style;
    style.halign = engine::HAlign::center;
    style.valign = engine::VAlign::middle;
    auto c = lay("ab#abcd", style, 100, 50);
    EXPECT_EQ(c.glyphs[0].x, -10);
    EXPECT_EQ(c.glyphs[2].x, -20);
    EXPECT_EQ(c.glyphs[0].y, -20);
    EXPECT_EQ(c.bounds.left, 80);
    EXPECT_EQ(c.bounds.right, 120);
    EXPECT_EQ(c.bounds.top, 30);
    EXPECT_EQ(c.bounds.bottom, 70);

    style.halign = engine::HAlign::right;
    style.valign = engine::VAlign::bottom;
    style.scale_x = -2;                   // mirrored: the box flips to the other side of the anchor
    auto r = lay("ab ", style, 100, 50);  // trailing spaces do not push the line left
    EXPECT_EQ(r.glyphs[0].x, -20);
    EXPECT_EQ(r.bounds.left, 100);
    EXPECT_EQ(r.bounds.right, 140);
    EXPECT_EQ(r.bounds.top, 30);
    EXPECT_EQ(r.bounds.bottom, 50);
}

TEST(FontTable, LoadsBakedTableAndNamesBadLines) {
    TempFolder dir;
    const std::string good = R"([[font]]
id = 0
name = "body"
file = "fonts/RobotoCondensed-Regular.ttf"
size = 24
ascent = 23
line_height = 29
fallback_advance = 12
advance = [
  [32, 6, 6],
  [1040, 14]
]
)";
    engine::FontTable table;
    std::string error;
    ASSERT_TRUE(table.load(dir.write("fonts.toml", good).string(), error)) << error;
    const engine::FontInfo* f = table.get(table.id_of("body"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->file, "fonts/RobotoCondensed-Regular.ttf");
    EXPECT_EQ(f->line_height, 29);
    EXPECT_EQ(f->advance.at(U'!'), 6);
    EXPECT_EQ(f->advance.at(U'\u0410'), 14);
    EXPECT_FALSE(f->has(U'"'));
    EXPECT_EQ(table.id_of("title"), engine::FontId::none);

    std::string bad = good;
    bad.replace(bad.find("[1040, 14]"), 10, "[1040, \"x\"]");
    EXPECT_FALSE(table.load(dir.write("fonts.toml", bad).string(), error));
    EXPECT_NE(error.find("fonts.toml:11:"), std::string::npos) << error;
}

}  // namespace
