/*
 * Draws all frames of one sheet onto a single picture for looking over. The sheet is staged in a
 * temporary folder and rendered by the same functions as the build's sheet step, then its cells
 * are laid out in a roughly square grid of tiles. Each tile is drawn over a checkerboard, so clear
 * pixels can be told from dark ones.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>

#include "bake/bake_error.h"
#include "bake/sheet_render.h"
#include "bake/sheet_source.h"
#include "bake/svg_stage.h"

namespace bake {
namespace fs = std::filesystem;

namespace {

constexpr int margin = 8, label_h = 18;

fs::path find_art_root(const fs::path& toml) {
    // Walks up from the TOML's folder and takes the nearest one named art. The path is made
    // absolute first so that folders above the working directory count too; the walk ends at the
    // root.
    for (fs::path p = fs::absolute(toml).parent_path(); p.has_relative_path(); p = p.parent_path())
        if (p.filename() == "art") return p;
    fail_at(toml, 0, "lies in no folder named art; give --art");
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Squares at the right and bottom edges may reach past the area; the clip cuts them off.
    cairo_clip(cr);
    for (int j = 0; j * square < h; ++j)
        for (int i = 0; i * square < w; ++i) {
            bool dark = (i + j) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.11 : 0.15, dark ? 0.137 : 0.18, dark ? 0.169 : 0.215);
            cairo_rectangle(cr, x + i * square, y + j * square, square, square);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

/// One frame's tile: the picture, its box (red), its origin (green) and its number.
void draw_tile(cairo_t* cr, const SheetSource& sheet, const RenderedCells& cells, int frame, double x, double y,
               double zoom) {
    const int cw = sheet.cell_pixels_w(), ch = sheet.cell_pixels_h();
    checkerboard(cr, x, y, cw * zoom, ch * zoom);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    int sx = (frame % cells.columns) * cw, sy = (frame / cells.columns) * ch;
    // Shifts the whole grid so that this frame's corner lands on the tile's: with 4 columns, frame
    // 5 sits at column 1, row 1, one cell left and one up. The rectangle then keeps the other
    // frames out.
    cairo_set_source_surface(cr, cells.pixels.surface(), -sx, -sy);
    cairo_rectangle(cr, 0, 0, cw, ch);
    cairo_fill(cr);
    cairo_restore(cr);

    const double k = sheet.bake_scale * zoom;  // room pixels to contact pixels
    const double ox = x + sheet.origin_x * k, oy = y + sheet.origin_y * k;
    auto box = sheet.box_or_cell();
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.847, 0.263, 0.227, 0.9);
    // The box is relative to the origin. The half pixel centres the one-pixel line on a pixel row,
    // and the 1 taken off keeps the far edges inside the box.
    cairo_rectangle(cr, ox + box[0] * k + 0.5, oy + box[1] * k + 0.5, (box[2] - box[0]) * k - 1,
                    (box[3] - box[1]) * k - 1);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.608, 0.82, 0.29);
    cairo_move_to(cr, ox - 5, oy + 0.5);
    cairo_line_to(cr, ox + 5, oy + 0.5);
    cairo_move_to(cr, ox + 0.5, oy - 5);
    cairo_line_to(cr, ox + 0.5, oy + 5);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 0.949, 0.937, 0.902);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x, y + ch * zoom + 14);
    cairo_show_text(cr, std::to_string(frame).c_str());
}

}  // namespace

void run_contact_step(const ContactStep& step) {
    fs::path art = step.art_root.empty() ? find_art_root(step.toml) : step.art_root;
    SheetSource sheet = read_sheet_source(step.toml, art);
    // The process id keeps two runs on the same sheet out of each other's folder.
    fs::path stage = fs::temp_directory_path() / fmt::format("holdout-contact-{}-{}", sheet.name, getpid());
    RenderedCells cells;
    try {
        cells = render_cells(sheet, stage_sheet(sheet, art, stage));
    } catch (...) {
        // The staged files go on failure too, and the error then travels on unchanged.
        fs::remove_all(stage);
        throw;
    }
    fs::remove_all(stage);

    const double zoom = step.zoom;
    // Tiny frames still get 24 pixels of width, to leave room for the number.
    const double tile_w = std::max(sheet.cell_pixels_w() * zoom, 24.0) + margin;
    const double tile_h = sheet.cell_pixels_h() * zoom + label_h + margin;
    // Picks columns so that width and height come out about equal: 12 frames in tiles of 40 by 120
    // give sqrt(36) = 6 columns and 2 rows, 240 by 240.
    int columns = std::max(1, int(std::ceil(std::sqrt(double(sheet.frames) * tile_h / tile_w))));
    columns = std::min(columns, sheet.frames);
    int rows = (sheet.frames + columns - 1) / columns;
    // Each tile includes the margin on its right and below; the extra one is for the left and top.
    Image out(int(std::ceil(columns * tile_w + margin)), int(std::ceil(rows * tile_h + margin)));
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_rgb(cr, 0.055, 0.078, 0.106);
    cairo_paint(cr);
    for (int f = 0; f < sheet.frames; ++f) {
        const int column = f % columns, row = f / columns;
        draw_tile(cr, sheet, cells, f, margin + column * tile_w, margin + row * tile_h, zoom);
    }
    cairo_destroy(cr);
    out.flush();
    out.write_png(fs::absolute(step.out));
}

}  // namespace bake
