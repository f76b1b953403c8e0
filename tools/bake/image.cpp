/*
 * Holds one cairo image surface with a single owner and moves it to and from PNG files. Both ways
 * of filling an Image, the sized constructor and read_png, end in ARGB32, which is what lets row()
 * hand out 32-bit words. Cairo draws through surface(), and direct pixel access goes through row()
 * after a flush.
 */
#include "bake/image.h"

#include <fmt/format.h>

#include "bake/bake_error.h"

namespace bake {

Image::Image(int width, int height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw BakeError(fmt::format("cannot make a {}x{} picture", width, height));
}

Image& Image::operator=(Image&& o) noexcept {
    // Without this test a self-move would destroy the surface and then null it.
    if (this != &o) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = o.surface_;
        o.surface_ = nullptr;
    }
    return *this;
}

Image::~Image() {
    if (surface_) cairo_surface_destroy(surface_);
}

Image Image::read_png(const std::filesystem::path& path) {
    Image img;
    // The surface belongs to img before its status is checked, so a throw from fail_at still
    // releases it.
    img.surface_ = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(img.surface_) != CAIRO_STATUS_SUCCESS) fail_at(path, 0, "is not a readable PNG");
    if (cairo_image_surface_get_format(img.surface_) != CAIRO_FORMAT_ARGB32) {
        // Opaque PNGs load as RGB24; redraw into ARGB so every row has the same layout.
        Image argb(img.width(), img.height());
        cairo_t* cr = cairo_create(argb.surface_);
        cairo_set_source_surface(cr, img.surface_, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        argb.flush();
        return argb;
    }
    return img;
}

void Image::write_png(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    if (cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS)
        fail_at(temp, 0, "cannot be written");
    // The temporary file is in the same folder, so the finished picture replaces the old one in
    // one step.
    std::filesystem::rename(temp, path);
}

int Image::width() const {
    return cairo_image_surface_get_width(surface_);
}
int Image::height() const {
    return cairo_image_surface_get_height(surface_);
}

std::uint32_t* Image::row(int y) {
    // The stride counts bytes and may exceed width * 4, so it is applied to the byte pointer
    // before the cast.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_));
}

const std::uint32_t* Image::row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                  std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_));
}

}  // namespace bake
