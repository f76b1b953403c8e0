#pragma once
// Draws a frame's draw list with SDL: sprites from the baked atlas pages, glyphs from a
// glyph atlas per font, rectangles and wide lines, all batched per texture. Room requests
// go through the camera and view requests through the view's 900-high layout, both into
// the letterboxed picture with black bars around it.

#include <SDL.h>

#include <cstddef>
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

    /// Loads every font and checks that every atlas page the sheets use is there. Pages
    /// themselves load when a sprite on one is first drawn, so that memory holds only what
    /// the scenes shown draw. Each problem is one line naming its file; true when there is
    /// none. Given a list, loads at once only the pages, fonts and glyphs it draws (a single
    /// picture needs no more).
    bool load(const std::string& data_folder, double glyph_oversample, std::vector<std::string>& problems,
              const engine::DrawList* only = nullptr);

    /// The whole picture: bars, the scene's clear colour, then the list in order.
    void draw(const engine::DrawList& list, const engine::Camera& camera, engine::Color clear, int output_w,
              int output_h);
    /// The world's last frame. When its scene has changed, the pages the new scene's first
    /// frame does not draw are let go.
    void draw(const engine::World& world, int output_w, int output_h);

    /// Lets go of every page that the next two frames do not draw (a new scene's first frames).
    void scene_changed();

    /// Bytes of texture the renderer holds now: atlas pages and glyph atlases, four a pixel.
    std::size_t texture_bytes() const;
    /// Atlas pages held now.
    int pages_held() const;
    /// The longest side of any texture held now, in pixels.
    int largest_texture_side() const;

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
    /// The page's texture, loaded on first use; null when it cannot be had.
    SDL_Texture* page(std::size_t number);
    std::string page_file(std::size_t number) const;
    void release_unused_pages();

    SDL_Renderer* renderer_;
    const engine::SheetTable& sheets_;
    const engine::FontTable& fonts_;
    struct Page {
        SDL_Texture* texture = nullptr;
        bool failed = false;   ///< tried and could not load; not tried again
        long last_drawn = -1;  ///< the frame that last drew from it
    };
    std::string data_folder_;
    std::vector<Page> pages_;  ///< by page number
    long frame_ = 0;           ///< frames drawn so far
    long release_after_ = -1;  ///< the frame after which pages it did not draw go
    const void* scene_ = nullptr;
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
