#include "platform/geometry_batch.h"

#include <algorithm>

namespace platform {

namespace {
// How far back a quad looks for a run on its texture. Each step back costs an overlap test,
// and a frame's runs past this many are rarely reachable anyway: something in between covers
// the same place.
constexpr std::size_t look_back = 24;
// A run with more quads than this is tested by its bounds alone. Such runs are backdrops and
// crowds that cover most of the view, where a quad-by-quad test would only confirm the overlap.
constexpr std::size_t boxes_tested = 96;
}  // namespace

void GeometryBatch::Box::add(const Box& o) {
    left = std::min(left, o.left);
    top = std::min(top, o.top);
    right = std::max(right, o.right);
    bottom = std::max(bottom, o.bottom);
}

bool GeometryBatch::touches(const Run& run, const Box& box) {
    if (!run.bounds.overlaps(box)) return false;
    if (run.boxes.size() > boxes_tested) return true;
    return std::any_of(run.boxes.begin(), run.boxes.end(), [&](const Box& b) { return b.overlaps(box); });
}

void GeometryBatch::append(Run& run, const Corner (&corners)[4], const Box& box) {
    const int base = static_cast<int>(run.vertices.size());
    for (const Corner& c : corners) {
        SDL_Vertex v;
        v.position = {static_cast<float>(c.x), static_cast<float>(c.y)};
        v.color = c.color;
        v.tex_coord = {static_cast<float>(c.u), static_cast<float>(c.v)};
        run.vertices.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) run.indices.push_back(base + i);
    if (run.boxes.empty()) {
        run.bounds = box;
    } else {
        run.bounds.add(box);
    }
    run.boxes.push_back(box);
}

void GeometryBatch::quad(SDL_Texture* texture, const Corner (&corners)[4]) {
    Box box{static_cast<float>(corners[0].x), static_cast<float>(corners[0].y), static_cast<float>(corners[0].x),
            static_cast<float>(corners[0].y)};
    for (const Corner& c : corners)
        box.add({static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x), static_cast<float>(c.y)});
    // A pixel of room on each side, so that quads sharing an edge count as touching.
    box.left -= 1;
    box.top -= 1;
    box.right += 1;
    box.bottom += 1;

    // Walk back over the runs drawn since: the quad may join one on its texture if none in
    // between comes near it.
    const std::size_t oldest = used_ > look_back ? used_ - look_back : 0;
    for (std::size_t i = used_; i > oldest; --i) {
        Run& run = runs_[i - 1];
        if (run.texture == texture) {
            append(run, corners, box);
            return;
        }
        if (touches(run, box)) break;
    }
    // A new run at the end; runs are kept between frames so their buffers are reused.
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[used_++];
    run.texture = texture;
    run.vertices.clear();
    run.indices.clear();
    run.boxes.clear();
    append(run, corners, box);
}

void GeometryBatch::flush() {
    for (std::size_t i = 0; i < used_; ++i) {
        const Run& run = runs_[i];
        SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
        ++calls_;
    }
    used_ = 0;
}

}  // namespace platform
