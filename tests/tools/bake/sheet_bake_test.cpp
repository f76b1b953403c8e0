// The sheet bake from source to atlas on small drawings: kits in other folders, palette
// swaps, parts and cells, checked by the colour of pixels where each shape should be.

#include <gtest/gtest.h>

#include "bake/atlas_pack.h"
#include "bake/bake_error.h"
#include "bake/cell_meta.h"
#include "bake/sheet_render.h"
#include "bake/sheet_source.h"
#include "bake/svg_stage.h"
#include "engine/sheet_info.h"
#include "temp_folder.h"

namespace {

// Colours as cairo stores an opaque pixel.
constexpr std::uint32_t olive = 0xff66753f, steel = 0xff4b5660, rust = 0xffa4552f, danger = 0xffd8433a;

/// A kit in its own folder: each element fills one 10x10 square of a 20x10 cell.
const char* kit = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <g id="left"><rect x="0" y="0" width="10" height="10" fill="#66753F"/></g>
  <g id="right"><rect x="10" y="0" width="10" height="10" fill="#a4552f"/></g>
  <rect id="bar" x="6" y="0" width="2" height="10" fill="#d8433a"/>
</svg>)";

struct Fixture {
    TempFolder dir;
    std::filesystem::path art() const { return dir.path() / "art"; }

    bake::RenderedCells bake(const std::string& toml_text, const std::string& svg_text = "") {
        dir.write("art/kits/kit.svg", kit);
        auto toml = dir.write("art/people/s.toml", toml_text);
        if (!svg_text.empty()) dir.write("art/people/s.svg", svg_text);
        sheet = bake::read_sheet_source(toml, art());
        staged = bake::stage_sheet(sheet, art(), dir.path() / "stage");
        return bake::render_cells(sheet, staged);
    }
    bake::SheetSource sheet;
    bake::StagedSheet staged;
};

std::uint32_t pixel(const bake::Image& img, int x, int y) {
    return img.row(y)[x];
}

TEST(SheetBake, UseAcrossFoldersWithPaletteSwap) {
    Fixture f;
    // The strip draws the kit's left square in both frames; the swap reaches into the kit.
    auto cells = f.bake("frames = 2\nsize = [20, 10]\nrecolor = { \"#66753f\" = \"#4b5660\" }\n",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10">
  <use href="../kits/kit.svg#left"/>
  <use href="../kits/kit.svg#right" x="20"/>
</svg>)");
    ASSERT_EQ(cells.pixels.width(), 40);
    EXPECT_EQ(pixel(cells.pixels, 5, 5), steel);  // frame 0, left square, swapped
    EXPECT_EQ(pixel(cells.pixels, 15, 5), 0u);    // frame 0, right half empty
    EXPECT_EQ(pixel(cells.pixels, 35, 5), rust);  // frame 1, right square, not swapped
    // Every file read is a dependency, so editing the kit re-bakes the sheet.
    bool kit_listed = false;
    for (const auto& p : f.staged.sources) kit_listed |= p.filename() == "kit.svg";
    EXPECT_TRUE(kit_listed);
}

TEST(SheetBake, PartsAndCellsComposeInOrderAtScale) {
    Fixture f;
    auto cells = f.bake(R"(frames = 2
size = [20, 10]
bake_scale = 2
parts = ["/kits/kit.svg#left"]

[[cell]]
frame = 1
parts = ["/kits/kit.svg#right"]
recolor = { "#a4552f" = "#d8433a" }
)");
    ASSERT_EQ(cells.pixels.width(), 80);
    ASSERT_EQ(cells.pixels.height(), 20);
    EXPECT_EQ(pixel(cells.pixels, 10, 10), olive);   // the part, over the whole strip: frame 0 left
    EXPECT_EQ(pixel(cells.pixels, 50, 10), 0u);      // the part is strip-wide, so frame 1 left is empty
    EXPECT_EQ(pixel(cells.pixels, 70, 10), danger);  // the cell's part in frame 1's own coordinates, swapped
}

TEST(SheetBake, StripUnderPartsStaysSharpAtScale) {
    Fixture f;
    // The strip and a part over it, at 8 atlas pixels a room pixel: edges land on pixel
    // boundaries, so they must stay hard, not be scaled up from a small picture.
    auto cells = f.bake("size = [10, 10]\nbake_scale = 8\nparts = [\"/kits/kit.svg#bar\"]\n",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
  <rect x="0" y="0" width="5" height="10" fill="#4b5660"/>
</svg>)");
    EXPECT_EQ(pixel(cells.pixels, 39, 40), steel);
    EXPECT_EQ(pixel(cells.pixels, 40, 40), 0u);
    EXPECT_EQ(pixel(cells.pixels, 47, 40), 0u);
    EXPECT_EQ(pixel(cells.pixels, 48, 40), danger);  // the part's bar, 6..8 room pixels
    EXPECT_EQ(pixel(cells.pixels, 63, 40), danger);
    EXPECT_EQ(pixel(cells.pixels, 64, 40), 0u);
    EXPECT_EQ(f.staged.layers.size(), 2u);
}

TEST(SheetBake, StripOfTheWrongSizeIsAnError) {
    Fixture f;
    try {
        f.bake("frames = 3\nsize = [20, 10]\n",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10"/>)");
        ADD_FAILURE() << "no error";
    } catch (const bake::BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("s.svg: is 40 by 10, but 3 frames"), std::string::npos) << e.what();
    }
}

TEST(SheetBake, RecolorIsOnePassAndWholeColoursOnly) {
    bake::Recolor swap = {{"#111111", "#222222"}, {"#222222", "#111111"}, {"#abc", "#def"}};
    EXPECT_EQ(bake::apply_recolor("fill=\"#111111\" stroke=\"#222222\"", swap), "fill=\"#222222\" stroke=\"#111111\"");
    EXPECT_EQ(bake::apply_recolor("#ABC #abcd #abc", swap), "#def #abcd #def");
    // An id that happens to spell a colour is still an id.
    EXPECT_EQ(bake::apply_recolor("fill=\"url(#abc)\" href=\"#abc\" href='kit.svg#abc'", swap),
              "fill=\"url(#abc)\" href=\"#abc\" href='kit.svg#abc'");
}

bake::SheetCells cells_of(const std::string& name, int frames, int w, int h, std::uint32_t colour) {
    bake::SheetCells s;
    s.meta.name = name;
    s.meta.frames = frames;
    s.meta.width = w;
    s.meta.height = h;
    s.meta.cell_w = w;
    s.meta.cell_h = h;
    s.meta.columns = frames;
    s.cells = bake::Image(w * frames, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * frames; ++x) s.cells.row(y)[x] = (x / w == frames - 1) ? colour : olive;
    return s;
}

TEST(AtlasPack, PadsWithEdgePixelsSharesSameFramesAndOverflowsToPages) {
    std::vector<bake::SheetCells> sheets;
    sheets.push_back(cells_of("a", 2, 100, 100, rust));   // frames: olive, rust
    sheets.push_back(cells_of("b", 2, 100, 100, steel));  // frames: olive (same as a's), steel
    bake::Atlas atlas = bake::pack_atlas(sheets, 150, 2);
    ASSERT_EQ(atlas.frames.size(), 2u);
    // Three distinct 104 px squares, one to a 150 px page: the shared one is packed once.
    EXPECT_EQ(atlas.pages.size(), 3u);
    const auto& a0 = atlas.frames[0][0];
    const auto& b0 = atlas.frames[1][0];
    EXPECT_EQ(a0.page, b0.page);
    EXPECT_EQ(a0.x, b0.x);
    EXPECT_EQ(a0.y, b0.y);
    const auto& a1 = atlas.frames[0][1];
    const bake::Image& page = atlas.pages[std::size_t(a1.page)];
    EXPECT_EQ(a1.w, 100);
    EXPECT_EQ(pixel(page, a1.x, a1.y), rust);
    EXPECT_EQ(pixel(page, a1.x - 2, a1.y - 2), rust);         // corner padding repeats the corner
    EXPECT_EQ(pixel(page, a1.x + 101, a1.y + 50), rust);      // right padding repeats the edge
    EXPECT_TRUE(bake::pack_atlas({}, 256, 2).pages.empty());  // nothing to pack, no page

    std::vector<bake::SheetCells> big;
    big.push_back(cells_of("huge", 1, 300, 10, rust));
    try {
        bake::pack_atlas(big, 256, 2);
        ADD_FAILURE() << "no error";
    } catch (const bake::BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("sheet 'huge'"), std::string::npos);
    }
}

TEST(AtlasPack, AFamilyOfSheetsGoesWholeOntoOnePageAndSmallOnesFillTheGaps) {
    // Four 64 px squares fit a 140 px page. Three rocks and a figure's three parts: the figure
    // would take the rocks' last place and spill, so it moves whole to a page of its own; a
    // chip, packed last, still fills the rocks' gap.
    std::vector<bake::SheetCells> sheets;
    sheets.reserve(7);
    for (int i = 0; i < 3; ++i)
        sheets.push_back(cells_of("a_rock" + std::to_string(i), 1, 60, 60, 0xff102030u + std::uint32_t(i)));
    for (const char* part : {"r_fig_arm", "r_fig_head", "r_fig_leg"})
        sheets.push_back(cells_of(part, 1, 60, 60, 0xff405060u + std::uint32_t(sheets.size())));
    sheets.push_back(cells_of("z_chip", 1, 20, 20, rust));
    const bake::Atlas atlas = bake::pack_atlas(sheets, 140, 2);
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(atlas.frames[0][0].page, atlas.frames[2][0].page);
    const int figure = atlas.frames[3][0].page;
    EXPECT_NE(figure, atlas.frames[0][0].page);
    EXPECT_EQ(atlas.frames[4][0].page, figure);
    EXPECT_EQ(atlas.frames[5][0].page, figure);
    EXPECT_EQ(atlas.frames[6][0].page, atlas.frames[0][0].page);
}

TEST(AtlasPack, GroupsKeepPagesOfTheirOwnAndShareNoFrameAcross) {
    std::vector<bake::SheetCells> sheets;
    sheets.push_back(cells_of("a", 1, 40, 40, rust));
    sheets.push_back(cells_of("map", 1, 40, 40, rust));  // the same picture as a's, in another group
    sheets.back().meta.atlas_group = "world";
    sheets.push_back(cells_of("z", 1, 40, 40, steel));
    // All three would fit one page; the group starts its own after the shared sheets.
    bake::Atlas atlas = bake::pack_atlas(sheets, 256, 2);
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(atlas.frames[0][0].page, 0);
    EXPECT_EQ(atlas.frames[2][0].page, 0);
    const auto& m = atlas.frames[1][0];
    EXPECT_EQ(m.page, 1);
    EXPECT_EQ(pixel(atlas.pages[1], m.x + 20, m.y + 20), rust);
    // Each page is cut to what is on it.
    EXPECT_LE(atlas.pages[1].width(), 48);
    EXPECT_LE(atlas.pages[1].height(), 48);
}

TEST(AtlasPack, OnlyTheShownPartOfAFrameIsStoredAndDrawnInItsPlace) {
    // A 40 x 30 frame at twice its drawn size, clear but for a 10 x 6 rust patch at (12, 8);
    // a second frame quite clear; a third filled to its edges.
    bake::SheetCells s;
    s.meta.name = "patch";
    s.meta.frames = 3;
    s.meta.width = 20;
    s.meta.height = 15;
    s.meta.origin_x = 10;
    s.meta.origin_y = 15;
    s.meta.bake_scale = 2;
    s.meta.cell_w = 40;
    s.meta.cell_h = 30;
    s.meta.columns = 3;
    s.cells = bake::Image(120, 30);
    for (int y = 8; y < 14; ++y)
        for (int x = 12; x < 22; ++x) s.cells.row(y)[x] = rust;
    for (int y = 0; y < 30; ++y)
        for (int x = 80; x < 120; ++x) s.cells.row(y)[x] = steel;
    std::vector<bake::SheetCells> sheets;
    sheets.push_back(std::move(s));
    const bake::Atlas atlas = bake::pack_atlas(sheets, 256, 2);

    // One clear pixel is kept round the patch; the edge-filled frame stays whole.
    const bake::PlacedFrame& p = atlas.frames[0][0];
    EXPECT_EQ(p.trim_x, 11);
    EXPECT_EQ(p.trim_y, 7);
    EXPECT_EQ(p.w, 12);
    EXPECT_EQ(p.h, 8);
    const bake::Image& page = atlas.pages[std::size_t(p.page)];
    EXPECT_EQ(pixel(page, p.x, p.y), 0u);
    EXPECT_EQ(pixel(page, p.x + 1, p.y + 1), rust);
    EXPECT_EQ(atlas.frames[0][1].w * atlas.frames[0][1].h, 1);
    EXPECT_EQ(atlas.frames[0][2].w, 40);
    EXPECT_EQ(atlas.frames[0][2].trim_x, 0);

    // The game reads the table back and draws each frame over just its stored part.
    TempFolder dir;
    const auto table = dir.write("sheets.toml", bake::sheets_table(sheets, atlas, {"atlas/page0.png"}));
    engine::SheetTable read;
    std::string error;
    ASSERT_TRUE(read.load(table.string(), error)) << error;
    const engine::SheetInfo& info = *read.get(engine::SheetId(0));
    const engine::Rect part = engine::stored_box(info, info.atlas[0]);
    EXPECT_DOUBLE_EQ(part.left, 5.5 - 10);
    EXPECT_DOUBLE_EQ(part.top, 3.5 - 15);
    EXPECT_DOUBLE_EQ(part.right, 11.5 - 10);
    EXPECT_DOUBLE_EQ(part.bottom, 7.5 - 15);
    const engine::Rect whole = engine::stored_box(info, info.atlas[2]);
    EXPECT_DOUBLE_EQ(whole.left, -10);
    EXPECT_DOUBLE_EQ(whole.bottom, 0);
}

TEST(AtlasPack, TableReadsBackThroughTheMetaForm) {
    TempFolder dir;
    bake::CellMeta m;
    m.name = "ui_pointer";
    m.frames = 2;
    m.width = 64.5;
    m.height = 80;
    m.origin_x = 24;
    m.origin_y = 4;
    m.box = {-8, -4, 32.25, 74};
    m.bake_scale = 2;
    m.cell_w = 129;
    m.cell_h = 160;
    m.columns = 2;
    m.atlas_group = "world_map";
    auto path = dir.write("m.meta", bake::write_meta(m));
    bake::CellMeta back = bake::read_meta(path);
    EXPECT_EQ(back.name, m.name);
    EXPECT_EQ(back.width, 64.5);
    EXPECT_EQ(back.box[2], 32.25);
    EXPECT_EQ(back.cell_w, 129);
    EXPECT_EQ(back.columns, 2);
    EXPECT_EQ(back.atlas_group, "world_map");
    m.atlas_group.clear();
    EXPECT_EQ(bake::read_meta(dir.write("n.meta", bake::write_meta(m))).atlas_group, "");
}

}  // namespace
