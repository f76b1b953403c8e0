/*
 * Renders a font's characters to separate surfaces, packs them into rows on one sheet and uploads
 * that as a texture. build collects the wanted characters, renders each from the main or the extra
 * face, and records where its image lies and how many layout units it covers. find then only looks
 * things up, falling back to the replacement glyph chosen at the end of build. So build has to
 * succeed before there is anything to draw.
 */
#include "platform/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr int atlas_width = 2048;
constexpr int padding = 1;  // keeps linear filtering from bleeding a neighbour in

// A glyph between rendering and packing. The surface is a plain pointer, and build has to free it
// on each path.
struct Rendered {
    char32_t code;
    SDL_Surface* surface;
    SDL_Rect place;
};

// Shared by build and find: blanks are never rendered, and find must not answer them with the
// replacement glyph.
bool is_blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == U'\n' || c == U'\r';
}

/// Shelf packing: rows left to right, a new row when one fills up. Returns the height used.
int pack(std::vector<Rendered>& glyphs) {
    // Tallest first, so rows hold glyphs of similar height and waste little room. Equal heights go
    // by code, which makes the layout repeatable.
    std::sort(glyphs.begin(), glyphs.end(), [](const Rendered& a, const Rendered& b) {
        return a.surface->h != b.surface->h ? a.surface->h > b.surface->h : a.code < b.code;
    });
    int x = padding, y = padding, row = 0;
    for (Rendered& g : glyphs) {
        // With x at 2000, a glyph 47 wide just fits (2000 + 47 + 1 = 2048); one of 48 starts a new
        // row.
        if (x + g.surface->w + padding > atlas_width) {
            x = padding;
            y += row + padding;
            row = 0;
        }
        g.place = {x, y, g.surface->w, g.surface->h};
        x += g.surface->w + padding;
        row = std::max(row, g.surface->h);
    }
    return y + row + padding;
}

/// A glyph of the extra face in a cell as tall as the main face's, its baseline on the main
/// face's, so that it stands in line with the glyphs around it.
SDL_Surface* extra_glyph(TTF_Font* main, TTF_Font* extra, char32_t c) {
    // Returns null when the face lacks the character or a surface cannot be made; otherwise the
    // caller owns the result.
    if (!TTF_GlyphIsProvided32(extra, c)) return nullptr;
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(extra, c, SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) return nullptr;
    SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, glyph->w, TTF_FontHeight(main), 32, SDL_PIXELFORMAT_ARGB8888);
    if (cell != nullptr) {
        // Clear but white, so that filtering at a glyph's edge does not mix in black.
        SDL_FillRect(cell, nullptr, SDL_MapRGBA(cell->format, 255, 255, 255, 0));
        // Copies the glyph's alpha as it is instead of blending it into the clear cell.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        // With ascents of 40 and 34 the glyph moves down 6 pixels. If the extra face's ascent is
        // the larger, the offset is negative and the blit clips the top.
        SDL_Rect at{0, TTF_FontAscent(main) - TTF_FontAscent(extra), glyph->w, glyph->h};
        SDL_BlitSurface(glyph, nullptr, cell, &at);
    }
    SDL_FreeSurface(glyph);
    return cell;
}

}  // namespace

// SDL destroys a renderer's textures along with it, so the atlas has to go before its renderer.
GlyphAtlas::~GlyphAtlas() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool GlyphAtlas::build(SDL_Renderer* renderer, const std::string& font_file, const engine::FontInfo& info,
                       double oversample, std::string& error, const std::vector<char32_t>* only,
                       const std::string& extra_file) {
    const int point_size = std::max(1, int(std::lround(info.size * oversample)));
    // Taken from the rounded point size, so that layout sizes match what was really rendered.
    const double pixels_per_unit = info.size > 0 ? point_size / info.size : 1;
    // Owned by a unique_ptr so that every return below closes the font.
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(font_file.c_str(), point_size), TTF_CloseFont);
    if (!font) {
        error = "font " + info.name + ": cannot open " + font_file + ": " + TTF_GetError();
        return false;
    }
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> second(nullptr, TTF_CloseFont);
    if (!info.extra.empty() && !extra_file.empty()) {
        second.reset(TTF_OpenFont(extra_file.c_str(), point_size));
        if (!second) {
            error = "font " + info.name + ": cannot open " + extra_file + ": " + TTF_GetError();
            return false;
        }
    }
    std::vector<char32_t> wanted;
    if (only != nullptr)
        wanted = *only;
    else
        for (const auto& entry : info.advance) wanted.push_back(entry.first);
    // Candidates for the replacement glyph, asked for even when the font's table does not list
    // them.
    for (char32_t extra : {char32_t(0xFFFD), char32_t('?')})
        if (!info.has(extra)) wanted.push_back(extra);

    std::vector<Rendered> rendered;
    const SDL_Color white{255, 255, 255, 255};
    for (char32_t c : wanted) {
        if (is_blank(c)) continue;
        SDL_Surface* s = nullptr;
        // A character listed as extra comes from the second face alone; if that face lacks it, the
        // main one is not tried.
        if (second && std::find(info.extra.begin(), info.extra.end(), c) != info.extra.end())
            s = extra_glyph(font.get(), second.get(), c);
        else if (TTF_GlyphIsProvided32(font.get(), c))
            s = TTF_RenderGlyph32_Blended(font.get(), c, white);
        // A character that cannot be rendered is skipped without an error, and find later gives
        // the replacement for it.
        if (s == nullptr || s->w <= 0 || s->h <= 0) {
            if (s != nullptr) SDL_FreeSurface(s);
            continue;
        }
        rendered.push_back({c, s, {}});
    }
    // A font with nothing to draw still gets a texture, one pixel high.
    const int height = rendered.empty() ? 1 : pack(rendered);
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, atlas_width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (atlas == nullptr) {
        for (Rendered& g : rendered) SDL_FreeSurface(g.surface);
        error = "font " + info.name + ": no memory for its glyphs";
        return false;
    }
    SDL_FillRect(atlas, nullptr, SDL_MapRGBA(atlas->format, 255, 255, 255, 0));
    for (Rendered& g : rendered) {
        SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(g.surface, nullptr, atlas, &g.place);
        // At 2 pixels a unit, an image 30 pixels wide covers 15 units.
        glyphs_[g.code] = {g.place, g.place.w / pixels_per_unit, g.place.h / pixels_per_unit};
        SDL_FreeSurface(g.surface);
    }
    texture_ = SDL_CreateTextureFromSurface(renderer, atlas);
    SDL_FreeSurface(atlas);
    if (texture_ == nullptr) {
        error = "font " + info.name + ": cannot make its glyph texture: " + SDL_GetError();
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    texture_w_ = atlas_width;
    texture_h_ = height;
    // Chosen from what was really rendered, so it has to wait until the glyph table is filled.
    replacement_ = glyphs_.count(0xFFFD) != 0 ? char32_t(0xFFFD) : char32_t('?');
    return true;
}

// Also null when not even the replacement could be rendered. The pointer is into the atlas's own
// table, so it must not outlive the atlas.
const GlyphImage* GlyphAtlas::find(char32_t code) const {
    if (is_blank(code)) return nullptr;
    auto it = glyphs_.find(code);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(replacement_);
    return it != glyphs_.end() ? &it->second : nullptr;
}

}  // namespace platform
