#include "picture_bench.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/world.h"
#include "platform/renderer.h"

namespace {

/// Where the renderer's geometry goes while a frame is being recorded.
std::vector<SDL_Vertex>* recorded_corners = nullptr;
std::vector<int>* recorded_indices = nullptr;

}  // namespace

// The link step sends the renderer's calls here (see CMakeLists.txt): each is noted, then drawn.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the linker's --wrap gives
extern "C" int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices);

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the linker's --wrap gives
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices) {
    if (recorded_corners != nullptr && recorded_indices != nullptr) {
        const int base = static_cast<int>(recorded_corners->size());
        recorded_corners->insert(recorded_corners->end(), vertices, vertices + num_vertices);
        for (int i = 0; i < num_indices; ++i) recorded_indices->push_back(base + indices[i]);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, num_vertices, indices, num_indices);
}

namespace holdout::bench {

PictureBench::PictureBench(const engine::World& world, const std::string& data_folder, int w, int h) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        problem_ = std::string("cannot make the picture: ") + SDL_GetError();
        return;
    }
    soft_ = SDL_CreateSoftwareRenderer(surface_);
    if (soft_ == nullptr) {
        problem_ = std::string("cannot draw offscreen: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<platform::Renderer>(soft_, world.sheets(), world.fonts());
    std::vector<std::string> problems;
    const double oversample = std::max(1.0, std::ceil(h / engine::Camera::rest_height * 2) / 2);
    if (!renderer_->load(data_folder, oversample, problems)) problem_ = problems.front();
}

PictureBench::~PictureBench() {
    renderer_.reset();
    if (soft_ != nullptr) SDL_DestroyRenderer(soft_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int PictureBench::draw_frame(const engine::World& world) {
    corners_.clear();
    indices_.clear();
    recorded_corners = &corners_;
    recorded_indices = &indices_;
    const int before = renderer_->draw_calls();
    renderer_->draw(world, w_, h_);
    SDL_RenderPresent(soft_);
    recorded_corners = nullptr;
    recorded_indices = nullptr;
    return renderer_->draw_calls() - before;
}

void PictureBench::draw_plain() {
    // As the renderer starts a picture: cleared, then the clear colour, then blended quads.
    SDL_SetRenderDrawColor(soft_, 0, 0, 0, 255);
    SDL_RenderClear(soft_);
    const SDL_Rect all{0, 0, w_, h_};
    SDL_SetRenderDrawBlendMode(soft_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(soft_, 20, 24, 32, 255);
    SDL_RenderFillRect(soft_, &all);
    SDL_SetRenderDrawBlendMode(soft_, SDL_BLENDMODE_BLEND);
    __real_SDL_RenderGeometry(soft_, nullptr, corners_.data(), static_cast<int>(corners_.size()), indices_.data(),
                              static_cast<int>(indices_.size()));
    SDL_RenderPresent(soft_);
}

double PictureBench::texture_mb() const {
    return renderer_ ? double(renderer_->texture_bytes()) / (1024 * 1024) : 0;
}

int PictureBench::pages_held() const {
    return renderer_ ? renderer_->pages_held() : 0;
}

double PictureBench::screens() const {
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const SDL_FPoint a = corners_[std::size_t(indices_[i])].position;
        const SDL_FPoint b = corners_[std::size_t(indices_[i + 1])].position;
        const SDL_FPoint c = corners_[std::size_t(indices_[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area / (double(w_) * h_);
}

}  // namespace holdout::bench
