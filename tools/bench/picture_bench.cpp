/*
 * Records the geometry the game's renderer sends to SDL while it draws a frame, then sends the
 * same corners again in simpler forms, so that the costs can be compared. draw_frame points the
 * file-level pointers at the object's vectors and the wrapped SDL_RenderGeometry fills them. The
 * plain draw, the picking by kind and the area sums all read what was noted, so draw_frame has to
 * run first, and pick_kind before draw_kind. The repeated draws call the real SDL function
 * directly and leave the recording as it was. Drawing needs a constructor that finished with
 * problem() empty.
 */
#include "picture_bench.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace {

/// Where the renderer's geometry goes while a frame is being recorded.
std::vector<SDL_Vertex>* recorded_corners = nullptr;
std::vector<int>* recorded_indices = nullptr;
std::vector<SDL_Texture*>* recorded_textures = nullptr;  ///< one a call
std::vector<std::size_t>* recorded_starts = nullptr;     ///< where each call's indices start

}  // namespace

// The link step sends the renderer's calls here (see CMakeLists.txt): each is noted, then drawn.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the linker's --wrap gives
extern "C" int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices);

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the linker's --wrap gives
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices) {
    // The pointers are set only while draw_frame runs. At other times, as in save_frame, a call
    // goes straight through and the last recording stays.
    if (recorded_corners != nullptr && recorded_indices != nullptr) {
        if (recorded_textures != nullptr && recorded_starts != nullptr) {
            recorded_textures->push_back(texture);
            // Taken before this call's indices are added, so it marks where they begin: calls of 6
            // and then 12 indices give starts 0 and 6.
            recorded_starts->push_back(recorded_indices->size());
        }
        // A call's indices count from its own first vertex, but all calls share one corner list
        // here. With 4 corners already held, index 2 is stored as 6. The size has to be read
        // before the insert below changes it.
        const int base = static_cast<int>(recorded_corners->size());
        recorded_corners->insert(recorded_corners->end(), vertices, vertices + num_vertices);
        for (int i = 0; i < num_indices; ++i) recorded_indices->push_back(base + indices[i]);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, num_vertices, indices, num_indices);
}

namespace holdout::bench {

PictureBench::PictureBench(const engine::World& world, const std::string& data_folder, int w, int h, Target target)
    : w_(w), h_(h) {
    // Rounds the ratio of heights up to the next half, and to no less than 1: a ratio of 1.2
    // becomes 2.4, then 3, then 1.5. A window replaces this with its own pixel density below.
    double oversample = std::max(1.0, std::ceil(h / engine::Camera::rest_height * 2) / 2);
    if (target == Target::window) {
        // As the game opens its window (platform::Window), only hidden.
        window_ = std::make_unique<platform::Window>();
        platform::WindowOptions options;
        options.width = w;
        options.height = h;
        options.hidden = true;
        std::string error;
        if (!window_->start(error)) {
            problem_ = error;
            // Only a failed start counts as a missing display. A failed open sets the problem
            // alone, so a caller can tell the two apart.
            no_display_ = true;
            return;
        }
        if (!window_->open(options, error)) {
            problem_ = error;
            return;
        }
        target_ = window_->renderer();
        // The window waits for the display's refresh when it shows a frame. Timed with that
        // wait, both sides take a whole refresh whatever they draw; without it, each takes
        // what its drawing costs.
        if (SDL_RenderSetVSync(target_, 0) != 0) {
            problem_ = std::string("cannot show frames without waiting for the display: ") + SDL_GetError();
            return;
        }
        // The output can have another size in pixels than the window asked for, as on a
        // high-density display. Drawing, reading back and the area sums all have to use the real
        // one.
        const platform::PixelSizes sizes = window_->sizes();
        w_ = sizes.output_w;
        h_ = sizes.output_h;
        oversample = window_->pixel_density();
    } else {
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
        target_ = soft_;
    }
    // Each failure above returns before this point, so renderer_ stays null then. That is why
    // texture_mb and pages_held test it.
    renderer_ = std::make_unique<platform::Renderer>(target_, world.sheets(), world.fonts());
    std::vector<std::string> problems;
    // Only the first message is kept. front() needs a non-empty list, so load has to add a message
    // whenever it returns false.
    if (!renderer_->load(data_folder, oversample, problems)) problem_ = problems.front();
}

PictureBench::~PictureBench() {
    // The order matters: renderer_ draws through target_, which belongs to soft_ or window_, and
    // soft_ draws into surface_. Members are destroyed only after this body, so without the reset
    // renderer_ would outlive soft_.
    renderer_.reset();
    if (soft_ != nullptr) SDL_DestroyRenderer(soft_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    window_.reset();
}

std::string PictureBench::renderer_name() const {
    SDL_RendererInfo info{};
    // target_ is still null when the constructor stopped before it had something to draw with.
    if (target_ == nullptr || SDL_GetRendererInfo(target_, &info) != 0 || info.name == nullptr) return "none";
    return info.name;
}

void PictureBench::show() {
    SDL_RenderPresent(target_);
    // The value read is thrown away; only the wait counts. The middle pixel lies inside any
    // picture of at least 1 x 1, and the 4 passed below is the length in bytes of a row of one
    // 32-bit pixel.
    const SDL_Rect one{w_ / 2, h_ / 2, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(target_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

bool PictureBench::save_frame(const engine::World& world, const std::string& path, std::string& error) {
    if (!problem_.empty()) {
        error = problem_;
        return false;
    }
    renderer_->draw(world, w_, h_);
    // The deleter frees the surface on every way out, the failed ones included.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // Presenting leaves SDL's back buffer undefined, so the whole picture is read before it. A
    // surface that could not be made skips the read, and SDL_GetError then tells of that failure
    // instead.
    if (!picture ||
        SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
        error = std::string("cannot read the picture back: ") + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(target_);
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        error = path + ": cannot save: " + IMG_GetError();
        return false;
    }
    return true;
}

int PictureBench::draw_frame(const engine::World& world) {
    // clear() keeps the capacity, so a frame no larger than an earlier one is noted without new
    // allocations inside the measured draw.
    corners_.clear();
    indices_.clear();
    call_textures_.clear();
    call_starts_.clear();
    recorded_corners = &corners_;
    recorded_indices = &indices_;
    recorded_textures = &call_textures_;
    recorded_starts = &call_starts_;
    // draw_calls() is used as a running count: 40 before and 52 after makes 12 for this frame.
    const int before = renderer_->draw_calls();
    renderer_->draw(world, w_, h_);
    show();
    // Back to null, so that later draws add nothing and no pointer is left to vectors that go away
    // with this object.
    recorded_corners = nullptr;
    recorded_indices = nullptr;
    recorded_textures = nullptr;
    recorded_starts = nullptr;
    return renderer_->draw_calls() - before;
}

void PictureBench::start_picture() {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    const SDL_Rect all{0, 0, w_, h_};
    // With blending off the fill replaces the pixels, so nothing of the black clear remains.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 20, 24, 32, 255);
    SDL_RenderFillRect(target_, &all);
    // SDL blends untextured geometry by the renderer's draw mode, so the corners' alpha counts in
    // the draws without textures only if this is set.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void PictureBench::draw_plain() {
    start_picture();
    // One call can draw the whole frame because the indices were moved onto the shared corner
    // list. Their order is the frame's own, so overlapping quads still cover each other the same
    // way.
    __real_SDL_RenderGeometry(target_, nullptr, corners_.data(), static_cast<int>(corners_.size()), indices_.data(),
                              static_cast<int>(indices_.size()));
    show();
}

namespace {

/// Whether the quad of six indices from `six` is an upright rectangle: every corner on a side
/// of the box round them.
bool upright_quad(const std::vector<SDL_Vertex>& corners, const int* six) {
    float left = corners[std::size_t(six[0])].position.x, right = left;
    float top = corners[std::size_t(six[0])].position.y, bottom = top;
    for (int k = 1; k < 6; ++k) {
        const SDL_FPoint p = corners[std::size_t(six[k])].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    for (int k = 0; k < 6; ++k) {
        const SDL_FPoint p = corners[std::size_t(six[k])].position;
        // Exact comparison works because the box sides are copies of corner values. Both
        // coordinates have to match: in a diamond with the corner (5,0) in a box 0..10 wide, x is
        // neither 0 nor 10, so it counts as turned.
        if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom)) return false;
    }
    return true;
}

}  // namespace

void PictureBench::draw_start() {
    start_picture();
    show();
}

int PictureBench::pick_kind(QuadKind kind) {
    kind_indices_.clear();
    kind_calls_.clear();
    for (std::size_t call = 0; call < call_textures_.size(); ++call) {
        SDL_Texture* texture = call_textures_[call];
        // A call ends where the next one starts, and the last at the end of the list. Starts 0 and
        // 6 with 18 indices give 0..6 and 6..18.
        const std::size_t end = call + 1 < call_starts_.size() ? call_starts_[call + 1] : indices_.size();
        Call picked{texture, kind_indices_.size(), 0};
        // Takes every six indices in a row as one quad; a remainder of fewer than six is left out.
        for (std::size_t i = call_starts_[call]; i + 6 <= end; i += 6) {
            const int* six = &indices_[i];
            // Without a texture the shape does not matter, and a textured quad is never plain
            // colour. Each quad thus falls into exactly one kind.
            const bool in = texture == nullptr
                                ? kind == QuadKind::plain_colour
                                : (upright_quad(corners_, six) ? QuadKind::upright : QuadKind::turned) == kind;
            if (in) kind_indices_.insert(kind_indices_.end(), six, six + 6);
        }
        picked.count = kind_indices_.size() - picked.first;
        // Calls without a matching quad get no entry, so draw_kind makes no empty calls and each
        // `first` is a valid index.
        if (picked.count > 0) kind_calls_.push_back(picked);
    }
    return static_cast<int>(kind_indices_.size() / 6);
}

void PictureBench::draw_kind(bool textured) {
    start_picture();
    const int corner_count = static_cast<int>(corners_.size());
    if (textured) {
        // The spans keep the frame's order. The whole corner list goes with each, since the picked
        // indices still refer to it.
        for (const Call& c : kind_calls_)
            __real_SDL_RenderGeometry(target_, c.texture, corners_.data(), corner_count, &kind_indices_[c.first],
                                      static_cast<int>(c.count));
    } else if (!kind_indices_.empty()) {
        __real_SDL_RenderGeometry(target_, nullptr, corners_.data(), corner_count, kind_indices_.data(),
                                  static_cast<int>(kind_indices_.size()));
    }
    show();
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
        // Half the cross product of two edges; the sign depends only on the winding, so it is
        // dropped. (0,0), (10,0), (0,5) gives 50 / 2 = 25.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area / (double(w_) * h_);
}

}  // namespace holdout::bench

namespace holdout::bench {

namespace {

/// The area of a triangle's part inside the box 0..w x 0..h: the triangle cut by each of the
/// box's four sides in turn.
double area_inside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, double w, double h) {
    struct P {
        double x, y;
    };
    std::vector<P> shape{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}, cut;
    // Each side keeps the points where `inside` is at least 0.
    const auto clip = [&](auto inside) {
        cut.clear();
        // Walks the edges p to q, the last leading back to the first point. Once a side has cut
        // everything away the loop does not run, so the remainder by zero size is never reached.
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const P p = shape[i], q = shape[(i + 1) % shape.size()];
            const double dp = inside(p), dq = inside(q);
            if (dp >= 0) cut.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                // One end is at least 0 and the other below it, so the divisor is never 0. With dp
                // = 3 and dq = -1 the crossing lies at 0.75 of the way to q.
                const double t = dp / (dp - dq);
                cut.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        shape.swap(cut);
    };
    clip([](P p) { return p.x; });
    clip([&](P p) { return w - p.x; });
    clip([](P p) { return p.y; });
    clip([&](P p) { return h - p.y; });
    // The shoelace sum gives twice the signed area, and 0 for an empty shape. (0,0), (10,0),
    // (0,10) in a box 5 wide and 20 high is cut to (0,0), (5,0), (5,5), (0,10): 75 / 2 = 37.5.
    double twice = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const P p = shape[i], q = shape[(i + 1) % shape.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double PictureBench::shown_area(const std::vector<int>& indices) const {
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        area += area_inside(corners_[std::size_t(indices[i])].position, corners_[std::size_t(indices[i + 1])].position,
                            corners_[std::size_t(indices[i + 2])].position, w_, h_);
    return area / (double(w_) * h_);
}

double PictureBench::screens_shown() const {
    return shown_area(indices_);
}

double PictureBench::picked_screens_shown() const {
    return shown_area(kind_indices_);
}

}  // namespace holdout::bench
