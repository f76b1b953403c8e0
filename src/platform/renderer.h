#pragma once
// Draws a frame's draw list with SDL: sprites from the baked atlas pages, glyphs from a
// glyph atlas per font, rectangles and wide lines, all batched per texture. Room requests
// go through the camera and view requests through the view's 900-high layout, both into
// the letterboxed picture with black bars around it.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "platform/letterbox.h"

namespace engine {
class World;
}

namespace platform {

class GlyphAtlas;
class GeometryBatch;

class Renderer {
public:
    /// Draws through `renderer`, which the caller keeps alive longer than this.
    Renderer(SDL_Renderer* renderer, const engine::SheetTable& sheets, const engine::FontTable& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Loads every atlas page the sheets use and every font, from the data folder. Each
    /// problem is one line naming its file; true when there is none. Given a list, loads
    /// only the pages, fonts and glyphs it draws (a single picture needs no more).
    bool load(const std::string& data_folder, double glyph_oversample, std::vector<std::string>& problems,
              const engine::DrawList* only = nullptr);

    /// The whole picture: bars, the scene's clear colour, then the list in order.
    void draw(const engine::DrawList& list, const engine::Camera& camera, engine::Color clear, int output_w,
              int output_h);
    /// The world's last frame.
    void draw(const engine::World& world, int output_w, int output_h);

    /// Draw calls made to SDL so far (batching makes a run on one texture a single call).
    int draw_calls() const;

private:
    struct Maps {
        SpaceMap room, view;
    };
    void sprite(const engine::SpriteRequest& s, const SpaceMap& m);
    void rect(const engine::RectRequest& r, const SpaceMap& m);
    void line(const engine::LineRequest& l, const SpaceMap& m);
    void text(const engine::TextRequest& t, const SpaceMap& m);

    SDL_Renderer* renderer_;
    const engine::SheetTable& sheets_;
    const engine::FontTable& fonts_;
    std::vector<SDL_Texture*> pages_;                  ///< by page number; null when unused
    std::vector<std::unique_ptr<GlyphAtlas>> glyphs_;  ///< by font id; null when it failed
    std::unique_ptr<GeometryBatch> batch_;
};

/// Draws the world's last frame into an offscreen picture of w x h pixels with the same
/// renderer the window uses, and saves it as a PNG.
bool save_frame_png(const engine::World& world, const std::string& data_folder, int w, int h, const std::string& path,
                    std::string& error);

/// The same for any draw list; the world's version calls this.
bool save_list_png(const engine::DrawList& list, const engine::Camera& camera, engine::Color clear,
                   const engine::SheetTable& sheets, const engine::FontTable& fonts, const std::string& data_folder,
                   int w, int h, const std::string& path, std::string& error);

}  // namespace platform
