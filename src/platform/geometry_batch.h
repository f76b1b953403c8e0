#pragma once
// Collects textured and plain quads and hands them to SDL_RenderGeometry in as few calls as
// the picture allows. Quads on one texture go into one run; a quad may also join an earlier
// run on its texture when it overlaps nothing drawn since, because then drawing it sooner
// changes no pixel. A figure whose parts lie on several atlas pages thus shares its runs with
// every other figure it does not touch.

#include <SDL.h>

#include <vector>

namespace platform {

/// One corner of a quad: where it lands (output pixels), its texture point and colour.
struct Corner {
    double x = 0, y = 0;
    double u = 0, v = 0;  ///< normalised texture coordinates
    SDL_Color color{255, 255, 255, 255};
};

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Corners go round the quad: top-left, top-right, bottom-right, bottom-left (as drawn
    /// before any mirroring or turning). A null texture draws plain colour.
    void quad(SDL_Texture* texture, const Corner (&corners)[4]);
    /// Sends what has been collected, run by run; call before anything else draws.
    void flush();
    /// Calls made to SDL since construction, to check the batching.
    int calls() const { return calls_; }

private:
    /// An output-pixel box around a quad, one pixel wider on each side than its corners.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        void add(const Box& o);
    };
    struct Run {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Box> boxes;  ///< one a quad, for the overlap test of later quads
        Box bounds;
    };
    /// Whether a quad with this box would cover or be covered by any quad of `run`.
    static bool touches(const Run& run, const Box& box);
    static void append(Run& run, const Corner (&corners)[4], const Box& box);

    SDL_Renderer* renderer_;
    std::vector<Run> runs_;  ///< in drawing order; only the first `used_` are live
    std::size_t used_ = 0;
    int calls_ = 0;
};

}  // namespace platform
