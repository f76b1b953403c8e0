#pragma once
// Collects textured and plain quads and hands them to SDL_RenderGeometry in as few calls
// as the drawing order allows: a run of quads on one texture is one call.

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
    /// Sends what has been collected; call before anything else draws.
    void flush();
    /// Calls made to SDL since construction, to check the batching.
    int calls() const { return calls_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0;
};

}  // namespace platform
