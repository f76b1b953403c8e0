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
    explicit SvgHandle(const fs::path& file, const fs::path& shown_as) {
        GError* error = nullptr;
        handle_ = rsvg_handle_new_from_file(file.c_str(), &error);
        if (!handle_) {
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

RenderedCells render_cells(const SheetSource& sheet, const fs::path& document) {
    if (sheet.svg) check_strip_size(sheet, *sheet.svg);
    const int cw = sheet.cell_pixels_w(), ch = sheet.cell_pixels_h();
    RenderedCells out;
    out.columns = std::clamp(max_cell_row_pixels / std::max(cw, 1), 1, sheet.frames);
    const int rows = (sheet.frames + out.columns - 1) / out.columns;
    out.pixels = Image(out.columns * cw, rows * ch);

    SvgHandle svg(document, sheet.svg ? *sheet.svg : sheet.toml);
    cairo_t* cr = cairo_create(out.pixels.surface());
    for (int r = 0; r < rows; ++r) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, r * ch, out.columns * cw, ch);
        cairo_clip(cr);
        // The whole strip, shifted so that this row's first frame lands at the left.
        RsvgRectangle viewport{-double(r * out.columns) * cw, double(r * ch), double(sheet.frames) * cw, double(ch)};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(svg.get(), cr, &viewport, &error)) {
            std::string why = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            cairo_destroy(cr);
            fail_at(sheet.toml, 0, "drawing failed: " + why);
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    out.pixels.flush();
    return out;
}

}  // namespace bake
