/*
 * Checks how engine::SheetTable turns a TOML list of sheets into lookups by name and by id. A test
 * writes its text to a temporary folder, or names a path that is not there, and hands the path to
 * load. Good text must give back the written values; bad text must make load return false, put the
 * place of the fault in the error string and leave the table empty.
 */
#include "engine/sheet_info.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

// The atlas rows read page, x, y, width, height, one row for each frame. Their 128 by 192 is the
// 64 by 96 size times the bake_scale of 2. The second sheet leaves out atlas and bake_scale to
// exercise the defaults.
const char* good_table = R"(pages = ["atlas/page0.png", "atlas/page1.png"]

[[sheet]]
id = 0
name = "r_bron_telo"
frames = 2
size = [64, 96]
origin = [32, 10]
box = [-20, -10, 20, 80]
bake_scale = 2
atlas = [[0, 2, 2, 128, 192], [1, 134, 2, 128, 192]]

[[sheet]]
id = 1
name = "ui_pointer"
frames = 1
size = [64.5, 80]
origin = [24, 4]
box = [-24, -4, 40.5, 76]
)";

TEST(SheetTable, LoadsGameDataAndAtlasPlaces) {
    TempFolder dir;
    engine::SheetTable table;
    std::string error;
    ASSERT_TRUE(table.load(dir.write("sheets.toml", good_table).string(), error)) << error;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.pages().size(), 2u);

    EXPECT_EQ(table.id_of("ui_pointer"), engine::SheetId(1));
    EXPECT_EQ(table.id_of("missing"), engine::SheetId::none);
    EXPECT_EQ(table.get(engine::SheetId::none), nullptr);

    const engine::SheetInfo* body = table.find("r_bron_telo");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->frames, 2);
    EXPECT_EQ(body->origin_y, 10);
    EXPECT_EQ(body->box.bottom, 80);
    EXPECT_EQ(body->bake_scale, 2);
    ASSERT_EQ(body->atlas.size(), 2u);
    EXPECT_EQ(body->atlas[1].page, 1);
    EXPECT_EQ(body->atlas[1].x, 134);
    EXPECT_EQ(body->atlas[1].h, 192);

    const engine::SheetInfo* pointer = table.get(engine::SheetId(1));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->width, 64.5);      // sizes need not be whole
    EXPECT_TRUE(pointer->atlas.empty());  // game data loads without pixels
    EXPECT_EQ(pointer->bake_scale, 1);
}

TEST(SheetTable, MalformedTableNamesItsLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string expect;  // "file:line: ..." with the file left out
    };
    const std::string head = "[[sheet]]\nid = 0\nname = \"a\"\n";
    const std::string rest = "size = [4, 4]\norigin = [0, 0]\nbox = [0, 0, 4, 4]\n";
    const Case cases[] = {
        {"broken syntax", "pages = []\n\n[[sheet]\nname = 1\n", ":3:"},
        {"no frames", head + rest, ":1: frames must be 1 or more"},
        {"text frames", head + "frames = \"2\"\n" + rest, ":1: frames"},
        {"short box", head + "frames = 1\nsize = [4, 4]\norigin = [0, 0]\nbox = [0, 0, 4]\n", ":1: box"},
        {"atlas count", head + "frames = 2\n" + rest + "atlas = [[0, 0, 0, 4, 4]]\n", ":8: atlas must list 2"},
        {"negative place", head + "frames = 1\n" + rest + "atlas = [[0, -1, 0, 4, 4]]\n", ":8:"},
        {"id out of place", "[[sheet]]\nid = 3\nname = \"a\"\nframes = 1\n" + rest, ":1: sheet 'a' has id 3"},
        {"same name twice", head + "frames = 1\n" + rest + "\n[[sheet]]\nid = 1\nname = \"a\"\nframes = 1\n" + rest,
         ":9: a second sheet named 'a'"},
        {"page beyond list", "pages = [\"p0.png\"]\n" + head + "frames = 1\n" + rest + "atlas = [[1, 0, 0, 4, 4]]\n",
         ":2: sheet 'a' uses page 1"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto path = dir.write("sheets.toml", c.text).string();
        engine::SheetTable table;
        std::string error;
        EXPECT_FALSE(table.load(path, error));
        // Searching backwards from position 0 can only match at the start, so the message has to
        // begin with the path.
        EXPECT_EQ(error.rfind(path, 0), 0u) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(table.size(), 0u);
    }
}

TEST(SheetTable, MissingFileIsAnError) {
    engine::SheetTable table;
    std::string error;
    EXPECT_FALSE(table.load("/nonexistent/sheets.toml", error));
    EXPECT_NE(error.find("/nonexistent/sheets.toml"), std::string::npos);
}

}  // namespace
