#include "platform/geometry_batch.h"

namespace platform {

void GeometryBatch::quad(SDL_Texture* texture, const Corner (&corners)[4]) {
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
    const int base = static_cast<int>(vertices_.size());
    for (const Corner& c : corners) {
        SDL_Vertex v;
        v.position = {static_cast<float>(c.x), static_cast<float>(c.y)};
        v.color = c.color;
        v.tex_coord = {static_cast<float>(c.u), static_cast<float>(c.v)};
        vertices_.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
