#pragma once
// A picture in memory as cairo keeps it: premultiplied ARGB, one 32-bit word a pixel.

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace bake {

class Image {
public:
    Image() = default;
    Image(int width, int height);  ///< transparent
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& o) noexcept : surface_(o.surface_) { o.surface_ = nullptr; }
    Image& operator=(Image&& o) noexcept;
    ~Image();

    static Image read_png(const std::filesystem::path& path);
    void write_png(const std::filesystem::path& path) const;

    int width() const;
    int height() const;
    std::uint32_t* row(int y);
    const std::uint32_t* row(int y) const;
    cairo_surface_t* surface() const { return surface_; }
    /// Call after drawing with cairo and before touching pixels.
    void flush() { cairo_surface_flush(surface_); }
    void mark_dirty() { cairo_surface_mark_dirty(surface_); }

private:
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace bake
