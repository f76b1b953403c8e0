/*
 * Writes small TOML descriptions of sheets into a temporary art folder and reads them back through
 * the sheet reader. One test covers the values and defaults of a good description, the next the
 * message given for each kind of bad one, and the last the rule for names. The drawings are empty
 * because nothing is rendered here; they only have to exist.
 */
#include "bake/sheet_source.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"
#include "temp_folder.h"

namespace {

TEST(SheetSource, ReadsFormAndDefaults) {
    TempFolder dir;
    dir.write("art/kits/people.svg", "<svg/>");
    dir.write("art/people/r_bron_telo.svg", "<svg/>");
    auto toml = dir.write("art/people/r_bron_telo.toml", R"(
frames = 3
size = [64, 96]
origin = [32, 10]
bake_scale = 2
recolor = { "#66753F" = "#4b5660" }
parts = ["../kits/people.svg#boot", "/kits/people.svg"]

[[cell]]
frame = 1
parts = ["/kits/people.svg#helmet"]
recolor = { "#a4552f" = "#1c232b" }

[[cell]]
parts = ["/kits/people.svg#pack"]
)");
    bake::SheetSource s = bake::read_sheet_source(toml, dir.path() / "art");
    EXPECT_EQ(s.name, "r_bron_telo");
    // Room pixels times bake_scale: 64 * 2 = 128 across and 96 * 2 = 192 down.
    EXPECT_EQ(s.cell_pixels_w(), 128);
    EXPECT_EQ(s.cell_pixels_h(), 192);
    // With no box, the whole cell around the origin.
    auto box = s.box_or_cell();
    // The cell's edges minus the origin (32, 10): 0 - 32, 0 - 10, 64 - 32 and 96 - 10.
    EXPECT_EQ(box[0], -32);
    EXPECT_EQ(box[1], -10);
    EXPECT_EQ(box[2], 32);
    EXPECT_EQ(box[3], 86);
    // The text names no svg, so the drawing is the one beside it with the same base name.
    ASSERT_TRUE(s.svg);
    EXPECT_EQ(s.svg->filename(), "r_bron_telo.svg");
    ASSERT_EQ(s.parts.size(), 2u);
    // A plain path starts from the description's own folder and a leading slash from the art root,
    // so both spellings lead to art/kits/people.svg.
    EXPECT_EQ(s.parts[0].file, s.parts[1].file);
    EXPECT_EQ(s.parts[0].element, "boot");
    EXPECT_EQ(s.parts[1].element, "");
    ASSERT_EQ(s.recolor.size(), 1u);
    EXPECT_EQ(s.recolor[0].first, "#66753f");  // colours match without case
    ASSERT_EQ(s.cells.size(), 2u);
    // The first cell gives its frame. The second gives none and takes 1 + 1 = 2, the last frame
    // that frames = 3 allows.
    EXPECT_EQ(s.cells[0].frame, 1);
    EXPECT_EQ(s.cells[1].frame, 2);            // follows the one before
    EXPECT_EQ(s.cells[0].recolor.size(), 2u);  // the sheet's swaps and its own
    EXPECT_EQ(s.cells[1].recolor.size(), 1u);
}

// Each case is meant to break one rule, and the expected text is matched as a part of the message,
// since the folder in front of it varies.
TEST(SheetSource, ProblemsNameFileAndLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"broken syntax", "frames = 2\nsize = [64, 96\n", "a.toml:2:"},
        {"unknown key", "frames = 2\nsize = [8, 8]\nframe_count = 3\n", "a.toml:3: unknown key 'frame_count'"},
        {"no size", "frames = 2\n", "a.toml: size = [w, h] is required"},
        {"zero frames", "frames = 0\nsize = [8, 8]\n", "a.toml:1: frames must be 1 or more"},
        {"inverted box", "size = [8, 8]\nbox = [4, 0, 0, 8]\n", "a.toml:2: box must be"},
        {"half pixels", "size = [7, 8]\nbake_scale = 1.5\n", "a.toml:1: size[0] * bake_scale must be whole"},
        {"outside the art", "size = [8, 8]\nparts = [\"../../x.svg#a\"]\n", "a.toml:2: '../../x.svg' lies outside"},
        {"missing part", "size = [8, 8]\nparts = [\"nope.svg#a\"]\n", "a.toml:2: 'nope.svg' does not exist"},
        {"bad colour", "size = [8, 8]\nsvg = \"b.svg\"\nrecolor = { \"red\" = \"#000\" }\n", "a.toml:3: recolor"},
        {"cell out of range", "frames = 2\nsize = [8, 8]\n[[cell]]\nframe = 2\nparts = [\"b.svg\"]\n",
         "a.toml:3: cell frame 2 is outside 0..1"},
        {"nothing to draw", "size = [8, 8]\n", "a.toml: no drawing"},
    };
    TempFolder dir;
    // The cases that use b.svg need it to exist, or they would stop at the missing file before
    // reaching the rule they test.
    dir.write("art/ui/b.svg", "<svg/>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes over the same a.toml, so nothing carries over from the case before.
        auto toml = dir.write("art/ui/a.toml", c.text);
        try {
            bake::read_sheet_source(toml, dir.path() / "art");
            ADD_FAILURE() << "no error";
        } catch (const bake::BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(SheetSource, NameMustBeAnIdentifier) {
    TempFolder dir;
    auto toml = dir.write("art/2-bad.toml", "size = [8, 8]\n");
    // A sheet's name is taken from its file name, here "2-bad".
    EXPECT_THROW(bake::read_sheet_source(toml, dir.path() / "art"), bake::BakeError);
    EXPECT_TRUE(bake::is_identifier("r_bron_telo"));
    EXPECT_FALSE(bake::is_identifier("ui-pointer"));
    EXPECT_FALSE(bake::is_identifier("9lives"));
}

}  // namespace
