/*
 * Chains the stages of the bake through files on disk. The sheet step leaves a PNG grid and a
 * .meta for one sheet, and the pack step reads those pairs back, so every listed sheet must be
 * rendered before packing. The ids step needs only its list. Packing and ids both order their
 * names with sorted_unique_names, and a sheet's place in that order is the id written to
 * sheets.toml.
 */
#include "bake/bake_steps.h"

#include <fmt/format.h>

#include "bake/atlas_pack.h"
#include "bake/bake_error.h"
#include "bake/cell_meta.h"
#include "bake/files.h"
#include "bake/ids_header.h"
#include "bake/sheet_render.h"
#include "bake/sheet_source.h"
#include "bake/svg_stage.h"

namespace bake {
namespace fs = std::filesystem;

void run_sheet_step(const SheetStep& step) {
    SheetSource sheet = read_sheet_source(step.toml, step.art_root);
    StagedSheet staged = stage_sheet(sheet, step.art_root, step.stage_dir / sheet.name);
    RenderedCells cells = render_cells(sheet, staged);
    fs::path png = step.cells_dir / (sheet.name + ".png");
    cells.pixels.write_png(png);
    // The column count comes from the renderer, since the packer finds each frame in the grid by
    // it.
    write_file(step.cells_dir / (sheet.name + ".meta"), write_meta(meta_of(sheet, cells.columns)));
    if (!step.depfile.empty()) write_depfile(step.depfile, png, staged.sources);
}

void run_pack_step(const PackStep& step) {
    auto names = sorted_unique_names(read_lines(step.list), "sheets");
    std::vector<SheetCells> sheets;
    for (const auto& name : names) {
        SheetCells s;
        s.meta = read_meta(step.cells_dir / (name + ".meta"));
        s.cells = Image::read_png(step.cells_dir / (name + ".png"));
        // Rounds up, so a partly filled last row counts: 10 frames in 4 columns need 3 rows.
        int rows = (s.meta.frames + s.meta.columns - 1) / s.meta.columns;
        // pack_atlas reads rows by the .meta's layout alone, so a PNG too small for it has to be
        // stopped here.
        if (s.cells.width() < s.meta.columns * s.meta.cell_w || s.cells.height() < rows * s.meta.cell_h)
            fail_at(step.cells_dir / (name + ".png"), 0, "is smaller than its .meta says");
        sheets.push_back(std::move(s));
    }
    Atlas atlas = pack_atlas(sheets, step.page_size);
    std::vector<std::string> page_files;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        page_files.push_back(fmt::format("atlas/page{}.png", i));
        atlas.pages[i].write_png(step.data_dir / page_files.back());
    }
    // Pages left over from a bigger atlas would only confuse whoever looks in the folder.
    for (std::size_t i = atlas.pages.size();; ++i) {
        fs::path stale = step.data_dir / fmt::format("atlas/page{}.png", i);
        // remove returns false when there is no such file, which ends the loop at the first gap in
        // the numbering.
        if (!fs::remove(stale)) break;
    }
    write_file(step.data_dir / "sheets.toml", sheets_table(sheets, atlas, page_files));
}

void run_ids_step(const IdsStep& step) {
    auto names = sorted_unique_names(read_lines(step.list), step.space);
    write_if_changed(step.header, ids_header(names, step.space, step.type, step.comment));
}

}  // namespace bake
