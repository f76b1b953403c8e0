/*
 * Draws the staged SVG layers of a sheet into one grid of cells. A strip drawing is first checked
 * against the sheet's size, then the grid is laid out and the layers are painted in list order,
 * later ones over earlier ones. A layer with a negative frame is a whole strip and is drawn once
 * for each grid row; any other layer fills a single cell. The SVG handle and cairo context have
 * owners because fail_at may throw in the middle of drawing.
 */
#include "bake/sheet_render.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "bake/bake_error.h"

namespace bake {
namespace fs = std::filesystem;

namespace {

/// Owns a loaded SVG document.
class SvgHandle {
public:
    // Opens `file` but names `shown_as` in errors, so a staged document's failure points at its
    // source.
    explicit SvgHandle(const fs::path& file, const fs::path& shown_as) {
        GError* error = nullptr;
        handle_ = rsvg_handle_new_from_file(file.c_str(), &error);
        if (!handle_) {
            // The message is copied before the GError is freed, since fail_at does not return.
            std::string why = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            fail_at(shown_as, 0, "cannot be read as SVG: " + why);
        }
    }
    SvgHandle(const SvgHandle&) = delete;
    SvgHandle& operator=(const SvgHandle&) = delete;
    ~SvgHandle() { g_object_unref(handle_); }
    RsvgHandle* get() const { return handle_; }

private:
    RsvgHandle* handle_ = nullptr;
};

// The tolerance grows with b: 0.00064 around 640, but never less than 0.000001.
bool near(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

/// The drawing's own size, from its viewBox or else its width and height.
void check_strip_size(const SheetSource& sheet, const fs::path& file) {
    SvgHandle svg(file, file);
    gboolean has_w = false, has_h = false, has_vb = false;
    RsvgLength w{}, h{};
    RsvgRectangle vb{};
    rsvg_handle_get_intrinsic_dimensions(svg.get(), &has_w, &w, &has_h, &h, &has_vb, &vb);
    double want_w = sheet.frames * sheet.width, want_h = sheet.height;
    double got_w = 0, got_h = 0;
    // The viewBox wins over width and height, which count only when both are in pixels; a drawing
    // sized in percent or millimetres alone is refused. Eight frames of 32 by 48 need 256 by 48.
    if (has_vb) {
        got_w = vb.width;
        got_h = vb.height;
    } else if (has_w && has_h && w.unit == RSVG_UNIT_PX && h.unit == RSVG_UNIT_PX) {
        got_w = w.length;
        got_h = h.length;
    } else {
        fail_at(file, 0, fmt::format("needs viewBox=\"0 0 {} {}\" (frames * width by height)", want_w, want_h));
    }
    if (!near(got_w, want_w) || !near(got_h, want_h))
        fail_at(file, 0,
                fmt::format("is {} by {}, but {} frames of {} by {} make {} by {}", got_w, got_h, sheet.frames,
                            sheet.width, sheet.height, want_w, want_h));
}

}  // namespace

namespace {

void draw_layer(cairo_t* cr, const SvgHandle& svg, const RsvgRectangle& viewport, const fs::path& toml) {
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), cr, &viewport, &error)) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        fail_at(toml, 0, "drawing failed: " + why);
    }
}

/// Owns a cairo context, so an error while drawing does not leak it.
struct Context {
    explicit Context(cairo_surface_t* s) : cr(cairo_create(s)) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { cairo_destroy(cr); }
    cairo_t* cr;
};

}  // namespace

RenderedCells render_cells(const SheetSource& sheet, const StagedSheet& staged) {
    if (sheet.svg) check_strip_size(sheet, *sheet.svg);
    const int cw = sheet.cell_pixels_w(), ch = sheet.cell_pixels_h();
    RenderedCells out;
    // With 300-pixel cells and 40 frames, 8192 / 300 gives 27 columns and the rounding up below
    // gives 2 rows. A cell wider than the limit still gets one column.
    out.columns = std::clamp(max_cell_row_pixels / std::max(cw, 1), 1, sheet.frames);
    const int rows = (sheet.frames + out.columns - 1) / out.columns;
    out.pixels = Image(out.columns * cw, rows * ch);
    {
        Context ctx(out.pixels.surface());
        cairo_t* cr = ctx.cr;
        for (const SheetLayer& layer : staged.layers) {
            SvgHandle svg(layer.document, layer.frame < 0 && sheet.svg ? *sheet.svg : sheet.toml);
            for (int r = 0; r < rows; ++r) {
                const int first = r * out.columns;
                // A single-frame layer is drawn only in the row that holds its frame.
                if (layer.frame >= 0 && (layer.frame < first || layer.frame >= first + out.columns)) continue;
                // Clips only ever shrink, so each draw restores the state or the next row would
                // paint nothing.
                cairo_save(cr);
                if (layer.frame < 0) {
                    // The whole strip, shifted so that this row's first frame lands at the left.
                    cairo_rectangle(cr, 0, r * ch, out.columns * cw, ch);
                    cairo_clip(cr);
                    // In the example of 27 columns, row 1 starts the 12000-pixel strip at x =
                    // -8100, which puts frame 27 at 0; the clip hides its neighbours.
                    draw_layer(cr, svg, {-double(first) * cw, double(r * ch), double(sheet.frames) * cw, double(ch)},
                               sheet.toml);
                } else {
                    const double x = double(layer.frame - first) * cw;
                    cairo_rectangle(cr, x, r * ch, cw, ch);
                    cairo_clip(cr);
                    draw_layer(cr, svg, {x, double(r * ch), double(cw), double(ch)}, sheet.toml);
                }
                cairo_restore(cr);
            }
        }
    }
    out.pixels.flush();
    return out;
}

}  // namespace bake
