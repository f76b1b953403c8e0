// The build's steps run one after another on small sources, and what they write is read
// back by the game's own tables.

#include "bake/bake_steps.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "bake/files.h"
#include "bake/font_bake.h"
#include "engine/sheet_info.h"
#include "engine/text_layout.h"
#include "platform/glyph_atlas.h"
#include "temp_folder.h"

namespace {

// Runs the sheet step for two sheets, packs their cells, loads the packed table as the game does,
// and last checks that the ids header numbers the sheets the same way the table does.
TEST(BakeSteps, SheetsRenderPackAndLoadInTheGame) {
    TempFolder dir;
    dir.write("art/ui/b_two.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <rect x="1" y="1" width="8" height="8" fill="#ffc46b"/><rect x="11" y="1" width="8" height="8" fill="#d8433a"/>
</svg>)");
    dir.write("art/ui/b_two.toml", "frames = 2\nsize = [10, 10]\norigin = [5, 9]\nbake_scale = 2\n");
    dir.write("art/kits/a_one.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)");
    dir.write("art/kits/a_one.toml", "size = [4, 4]\nbox = [0, 0, 2, 2]\n");
    // The list is deliberately out of order, so the ids 0 for a_one and 1 for b_two can only come
    // from sorting.
    auto list = dir.write("sheets.list", "b_two\na_one\n");
    for (const char* toml : {"art/ui/b_two.toml", "art/kits/a_one.toml"})
        bake::run_sheet_step({dir.path() / toml, dir.path() / "art", dir.path() / "cells", dir.path() / "stage",
                              dir.path() / "cells/x.d"});
    bake::run_pack_step({list, dir.path() / "cells", dir.path() / "data", 1024});

    engine::SheetTable table;
    std::string error;
    ASSERT_TRUE(table.load((dir.path() / "data/sheets.toml").string(), error)) << error;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.id_of("a_one"), engine::SheetId(0));  // sorted, as the ids header numbers them
    const engine::SheetInfo* two = table.find("b_two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->origin_y, 9);
    // The cell starts at 0 and the origin is at x 5, so the left edge relative to the origin is 0
    // - 5 = -5.
    EXPECT_EQ(two->box.left, -5);  // no box given: the whole cell
    ASSERT_EQ(two->atlas.size(), 2u);
    // Atlas pixels at bake scale 2: the 8 px square and a clear pixel round it.
    EXPECT_EQ(two->atlas[0].w, 18);
    // The square starts at 1 room pixel, which is 2 atlas pixels at scale 2. One clear pixel is
    // kept before it, so 1 is trimmed, and the width is 1 + 16 + 1 = 18.
    EXPECT_EQ(two->atlas[0].trim_x, 1);
    // The trim of 1 atlas pixel is 0.5 room pixels at scale 2, and 0.5 - 5 gives -4.5.
    EXPECT_DOUBLE_EQ(engine::stored_box(*two, two->atlas[0]).left, -4.5);
    // The two squares differ in colour, so the frames can't share a place. With the single page
    // checked below, x or y has to differ.
    EXPECT_FALSE(two->atlas[0].x == two->atlas[1].x && two->atlas[0].y == two->atlas[1].y);
    EXPECT_EQ(table.find("a_one")->box.right, 2);
    ASSERT_EQ(table.pages().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / table.pages()[0]));

    // The header is made from the same list as the table. If the two numbered the sheets
    // differently, a constant in the header would pick another sheet's entry.
    bake::run_ids_step({list, dir.path() / "sheet_ids.h", "sheets", "SheetId", ""});
    auto header = bake::read_file(dir.path() / "sheet_ids.h");
    EXPECT_NE(header.find("a_one{0}"), std::string::npos);
    EXPECT_NE(header.find("b_two{1}"), std::string::npos);
}

// Two faces go through the font step, and the table it writes is loaded as the game loads it. The
// checks cover the copied font files, the measured sizes and the generated ids.
TEST(BakeSteps, FontsAreMeasuredForEveryScript) {
    TempFolder dir;
    auto list = dir.write("fonts.toml", R"([[font]]
name = "body"
file = "RobotoCondensed-Regular.ttf"
size = 24

[[font]]
name = "body_bold"
file = "RobotoCondensed-Bold.ttf"
size = 24
)");
    bake::run_font_step({list, HOLDOUT_FONT_DIR, dir.path() / "data", dir.path() / "font_ids.h"});
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/fonts/RobotoCondensed-Bold.ttf"));
    engine::FontTable fonts;
    std::string error;
    ASSERT_TRUE(fonts.load((dir.path() / "data/fonts.toml").string(), error)) << error;
    const engine::FontInfo* body = fonts.get(fonts.id_of("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / body->file));  // as the renderer opens it
    // A line has to hold the part of the letters below the baseline as well, so it is taller than
    // the ascent alone.
    EXPECT_GT(body->line_height, body->ascent);
    EXPECT_GT(body->ascent, 12);
    // One character each from basic Latin, Latin-1, Latin Extended-A, Cyrillic, general
    // punctuation and the letterlike symbols, so a range left out of the measuring shows up here.
    for (char32_t c : {U'A', U'\u00E9', U'\u0151', U'\u0416', U'\u2014', U'\u2116'}) {
        SCOPED_TRACE(std::uint32_t(c));
        EXPECT_TRUE(body->has(c));
    }
    // In a proportional face W is wider than i. Equal values would mean that one width had been
    // stored for both.
    EXPECT_GT(body->advance.at(U'W'), body->advance.at(U'i'));
    EXPECT_GT(body->fallback_advance, 0);
    EXPECT_NE(bake::read_file(dir.path() / "font_ids.h").find("engine::FontId body_bold{1};"), std::string::npos);
}

TEST(BakeSteps, AnExtraFaceGivesTheCharactersTheFacesLackAndTheAtlasDrawsThem) {
    TempFolder dir;
    // "A" is Roboto's own and stays so; the three ideographs come from the extra face.
    auto list = dir.write("fonts.toml", R"([extra]
file = "DroidSansFallbackFull.ttf"
chars = "A日本語日"

[[font]]
name = "body"
file = "RobotoCondensed-Regular.ttf"
size = 24
)");
    // The extra folder is set by name after the four leading fields. The test above leaves it
    // unset, as its list has no [extra] table.
    bake::FontStep step{list, HOLDOUT_FONT_DIR, dir.path() / "data", dir.path() / "font_ids.h"};
    step.extra_font_dir = HOLDOUT_EXTRA_FONT_DIR;
    bake::run_font_step(step);
    engine::FontTable fonts;
    std::string error;
    ASSERT_TRUE(fonts.load((dir.path() / "data/fonts.toml").string(), error)) << error;
    const engine::FontInfo& body = *fonts.get(fonts.id_of("body"));
    // "A" is dropped because the main face has it, and the repeated first ideograph is kept once.
    // The expected order is both that of first appearance and that of the code points, so this
    // check does not tell the two apart.
    EXPECT_EQ(body.extra, (std::vector<char32_t>{U'日', U'本', U'語'}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / body.extra_file));
    for (char32_t c : body.extra) EXPECT_GT(body.advance.at(c), 16) << std::uint32_t(c);  // a full square

    // The atlas renders them from the extra face, in cells as tall as the main face's line.
    ASSERT_EQ(TTF_Init(), 0);
    // The surface is declared before the renderer that draws into it, and the atlases after both.
    // Destruction runs in reverse, so nothing outlives what it was made from. A software renderer
    // on a surface needs no window.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(target.get()),
                                                                    SDL_DestroyRenderer);
    const std::string data = (dir.path() / "data").string() + "/";
    // The question mark is asked for because it stands in for characters that can't be drawn, and
    // the checks below compare against it.
    const std::vector<char32_t> wanted{U'A', U'?', U'日'};
    platform::GlyphAtlas with, without;
    ASSERT_TRUE(with.build(renderer.get(), data + body.file, body, 1, error, &wanted, data + body.extra_file)) << error;
    // Same font info and same wanted characters, but no path to the extra face, so that path alone
    // accounts for the different result.
    ASSERT_TRUE(without.build(renderer.get(), data + body.file, body, 1, error, &wanted)) << error;
    const platform::GlyphImage* ideograph = with.find(U'日');
    ASSERT_NE(ideograph, nullptr);
    ASSERT_NE(with.find(U'?'), nullptr);
    // These checks compare addresses, not pictures: a replaced character is found as the very same
    // image as the question mark.
    EXPECT_NE(ideograph, with.find(U'?')) << "drawn, not replaced";
    EXPECT_EQ(without.find(U'日'), without.find(U'?')) << "without the face it is replaced";
    EXPECT_DOUBLE_EQ(ideograph->height, with.find(U'A')->height);
    TTF_Quit();
}

TEST(BakeSteps, FontListProblemsNameTheirLine) {
    TempFolder dir;
    auto list = dir.write("fonts.toml",
                          "[[font]]\nname = \"a\"\nfile = \"x.ttf\"\nsize = 10\n\n[[font]]\nname = \"b\"\n"
                          "file = \"../etc/x.ttf\"\nsize = 10\n");
    try {
        bake::read_font_sources(list);
        // Without this the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("fonts.toml:6:"), std::string::npos) << e.what();
    }
}

}  // namespace
