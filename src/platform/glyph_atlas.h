#pragma once
// One font's glyphs, rendered once at start into a single texture. The engine has already
// placed every glyph; drawing a text only copies these images where it says.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text_layout.h"

namespace platform {

struct GlyphImage {
    SDL_Rect source{};  ///< in the atlas texture
    double width = 0;   ///< layout units covered at scale 1
    double height = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// Renders every glyph the font's table measured (or only `only`, when given), at
    /// `oversample` times its size for sharp text on dense screens. The characters the table
    /// lists as extra come from `extra_file`, set on the main face's baseline.
    bool build(SDL_Renderer* renderer, const std::string& font_file, const engine::FontInfo& info, double oversample,
               std::string& error, const std::vector<char32_t>* only = nullptr, const std::string& extra_file = {});

    SDL_Texture* texture() const { return texture_; }
    int texture_w() const { return texture_w_; }
    int texture_h() const { return texture_h_; }
    /// The glyph's image, or the replacement glyph's for a character the font lacks; null
    /// when there is nothing to draw (blanks).
    const GlyphImage* find(char32_t code) const;
    std::size_t size() const { return glyphs_.size(); }

private:
    SDL_Texture* texture_ = nullptr;
    int texture_w_ = 0, texture_h_ = 0;
    std::unordered_map<char32_t, GlyphImage> glyphs_;
    char32_t replacement_ = 0;
};

}  // namespace platform
