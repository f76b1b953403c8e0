#pragma once
// The picture half of the benchmark: the game's own renderer drawing a frame, and the same SDL
// drawing the corners of that frame again as plain quads, untextured, in one call, for a floor
// to compare it with. It draws either into memory with SDL's software renderer or into a hidden
// window through the renderer the game's window makes (on a desktop, its OpenGL one).

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {
class Renderer;
class Window;
}  // namespace platform

namespace holdout::bench {

class PictureBench {
public:
    enum class Target {
        memory,  ///< a picture in memory, drawn by SDL's software renderer
        window,  ///< a hidden window of the picture's size, opened as the game opens its own
    };
    /// A picture of w x h pixels, with every atlas page and font loaded as the window's
    /// renderer loads them. A window needs a display; without one, `no_display()` says so.
    PictureBench(const engine::World& world, const std::string& data_folder, int w, int h,
                 Target target = Target::memory);
    ~PictureBench();
    PictureBench(const PictureBench&) = delete;
    PictureBench& operator=(const PictureBench&) = delete;

    const std::string& problem() const { return problem_; }
    /// The window could not be opened for want of a display (`problem()` says why).
    bool no_display() const { return no_display_; }
    /// The name of the SDL renderer drawing ("software", "opengl", ...).
    std::string renderer_name() const;

    /// Draws the world's last frame as the game shows it; remembers its corners and returns
    /// the draw calls it made.
    int draw_frame(const engine::World& world);
    /// Draws the corners of the last frame drawn as plain quads in a single call.
    void draw_plain();

    /// The last frame's quads by how the software renderer fills them: textured ones that are
    /// upright rectangles (it copies those), textured ones turned (filled texel by texel), and
    /// plain colour.
    enum class QuadKind { upright, turned, plain_colour };
    /// Picks the last frame's quads of that kind for `draw_kind`; returns how many there are.
    int pick_kind(QuadKind kind);
    /// Draws the quads picked, from a picture started as both draws above start it: as the
    /// frame drew them (on their textures, in their calls) or as the floor does (untextured,
    /// in one call).
    void draw_kind(bool textured);
    /// Only the start of a picture, which every draw above begins with.
    void draw_start();
    /// Draws the world's last frame and saves what was drawn, read back from the picture
    /// before it is shown, as a PNG.
    bool save_frame(const engine::World& world, const std::string& path, std::string& error);

    int quads() const { return static_cast<int>(corners_.size() / 4); }
    /// What the renderer holds now: MB of atlas pages and glyph atlases, and pages.
    double texture_mb() const;
    int pages_held() const;
    /// The covered area of the last frame's quads, in screens of the picture (overlaps counted).
    double screens() const;
    /// The same for only what of them lies inside the picture: what SDL fills.
    double screens_shown() const;
    /// The same for the quads `pick_kind` picked.
    double picked_screens_shown() const;

private:
    int w_, h_;
    std::string problem_;
    bool no_display_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;  ///< the software renderer into `surface_`, when drawing in memory
    std::unique_ptr<platform::Window> window_;
    SDL_Renderer* target_ = nullptr;  ///< what draws: `soft_` or the window's renderer
    std::unique_ptr<platform::Renderer> renderer_;
    /// Starts a picture as the renderer does: cleared, the clear colour filled, blending on.
    void start_picture();
    /// Shows the picture drawn and waits until it is really drawn: reading a pixel back waits
    /// for every drawing command sent before it, wherever they run.
    void show();

    std::vector<SDL_Vertex> corners_;
    std::vector<int> indices_;
    /// The frame's calls, in order: their texture and where their indices start.
    std::vector<SDL_Texture*> call_textures_;
    std::vector<std::size_t> call_starts_;
    /// The picked quads, call by call: a texture and a span of `kind_indices_`.
    struct Call {
        SDL_Texture* texture = nullptr;
        std::size_t first = 0, count = 0;
    };
    std::vector<Call> kind_calls_;
    std::vector<int> kind_indices_;
    double shown_area(const std::vector<int>& indices) const;
};

}  // namespace holdout::bench
