/*
 * Records a frame's drawing as requests and rearranges them before they are replayed. `Draw`
 * stamps each request with its current space and appends it to the shared `DrawList`; later
 * entries are drawn over earlier ones, so position in the list is depth. Marks are plain indexes
 * into that list, used to shift sprites or to lift a tail out and land it again later.
 * `drop_hidden` compacts the list, so marks taken before it may no longer fit.
 */
#include "engine/draw_list.h"

#include "engine/camera.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace engine {

namespace {

double clamp_alpha(double a) {
    if (!(a > 0)) return 0;  // NaN too
    return a < 1 ? a : 1;
}

// Floors a frame and wraps it into the sheet's frames; negative frames count back from the end.
int wrap_frame(double frame, int frames) {
    // With 8 frames, 9.7 floors to 9 and wraps to 1, while -1 becomes 7. An infinite or NaN frame
    // shows frame 0, as the cast to int below would be undefined for it.
    if (frames <= 1 || !std::isfinite(frame)) return 0;
    const double f = std::floor(frame);
    const double n = frames;
    double m = std::fmod(f, n);
    if (m < 0) m += n;
    return static_cast<int>(m);
}

// The room's rectangle a sprite covers: its stored part (or its whole cell when the
// pixels are not baked), turned and scaled as it is drawn.
Rect sprite_cover(const SpriteRequest& sp, const SheetInfo& sheet) {
    // The box is measured from the sprite's origin, so scaling and turning below happen about that
    // point. A frame past the end of the atlas falls back to the whole cell.
    const Rect box =
        std::size_t(sp.frame) < sheet.atlas.size()
            ? stored_box(sheet, sheet.atlas[std::size_t(sp.frame)])
            : Rect{-sheet.origin_x, -sheet.origin_y, sheet.width - sheet.origin_x, sheet.height - sheet.origin_y};
    const double rad = sp.angle * 3.14159265358979323846 / 180, c = std::cos(rad), s = std::sin(rad);
    // Starts inside out, so that the first corner replaces all four sides.
    Rect out{1e300, 1e300, -1e300, -1e300};
    for (double bx : {box.left, box.right})
        for (double by : {box.top, box.bottom}) {
            const double px = bx * sp.scale_x, py = by * sp.scale_y;
            // Positive angles turn counterclockwise with y down: at 90 degrees a corner 10 to the
            // right of the origin lands 10 above it.
            const double x = sp.x + px * c + py * s, y = sp.y - px * s + py * c;
            out = {std::min(out.left, x), std::min(out.top, y), std::max(out.right, x), std::max(out.bottom, y)};
        }
    return out;
}

// The least area, in view units, of an opaque rectangle worth looking under: 64 x 64.
constexpr double kLeastCover = 64 * 64;

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

/// Cuts `r` back to what `cover` leaves of it, where that is still one rectangle.
void cut_back(Rect& r, const Rect& cover) {
    // Only a cover across the full width may move the top or bottom. For a box from 0 to 100, a
    // cover from 0 to 40 moves its top to 40; one from 30 to 60 would leave two pieces, so nothing
    // is cut. The min and max stop an edge from passing the opposite one.
    if (cover.left <= r.left && cover.right >= r.right) {
        if (cover.top <= r.top && cover.bottom > r.top) r.top = std::min(cover.bottom, r.bottom);
        if (cover.bottom >= r.bottom && cover.top < r.bottom) r.bottom = std::max(cover.top, r.top);
    }
    if (cover.top <= r.top && cover.bottom >= r.bottom) {
        if (cover.left <= r.left && cover.right > r.left) r.left = std::min(cover.right, r.right);
        if (cover.right >= r.right && cover.left < r.right) r.right = std::max(cover.left, r.left);
    }
}

}  // namespace

Rect request_cover(const DrawRequest& r, const SheetTable& sheets) {
    switch (r.kind) {
        case DrawRequest::Kind::sprite: {
            const SheetInfo* sheet = sheets.get(r.sprite.sheet);
            // Without its sheet a sprite has no known size, so it shrinks to the point where it
            // stands.
            if (sheet == nullptr) return {r.sprite.x, r.sprite.y, r.sprite.x, r.sprite.y};
            return sprite_cover(r.sprite, *sheet);
        }
        case DrawRequest::Kind::rect:
            return r.rect.rect;
        case DrawRequest::Kind::line:
            return {std::min(r.line.x1, r.line.x2), std::min(r.line.y1, r.line.y2), std::max(r.line.x1, r.line.x2),
                    std::max(r.line.y1, r.line.y2)};
        case DrawRequest::Kind::text:
            return r.text.layout.bounds;
    }
    return {};
}

void DrawList::drop_hidden(const SheetTable& sheets, const Camera& camera) {
    // Everything is compared in the view's own units, 900 high.
    const double k = camera.height > 0 ? Camera::rest_height / camera.height : 1;
    // At a camera height of 450, k is 2: a room point 100 to the right of the camera lies at 200
    // in the view's units.
    auto to_view = [&](Space space, const Rect& r) {
        if (space == Space::view) return r;
        return Rect{(r.left - camera.x) * k, (r.top - camera.y) * k, (r.right - camera.x) * k,
                    (r.bottom - camera.y) * k};
    };
    // The exact reverse of `to_view`; it divides by k, which the fallback to 1 keeps above 0.
    auto from_view = [&](Space space, const Rect& r) {
        if (space == Space::view) return r;
        return Rect{r.left / k + camera.x, r.top / k + camera.y, r.right / k + camera.x, r.bottom / k + camera.y};
    };
    // The opaque rectangles big enough to be worth the look (a shade over a room, a panel),
    // by their place in the list: a handful, or none.
    struct Cover {
        // The index before anything is dropped. The loop below compares it with its own unshifted
        // `i`, so the order still holds while entries move forward.
        std::size_t at;
        Rect rect;
    };
    std::vector<Cover> covers;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const DrawRequest& r = requests_[i];
        // An outline or a translucent rectangle lets what lies under it show, so neither can hide
        // anything.
        if (r.kind != DrawRequest::Kind::rect || r.rect.outline || r.rect.alpha < 1) continue;
        const Rect v = to_view(r.space, r.rect.rect);
        if (v.width() * v.height() >= kLeastCover) covers.push_back({i, v});
    }
    if (covers.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        DrawRequest& r = requests_[i];
        bool hidden = false;
        if (r.kind == DrawRequest::Kind::sprite) {
            const SheetInfo* sheet = sheets.get(r.sprite.sheet);
            // A sheet without a size says nothing of what it covers; it is kept.
            if (sheet != nullptr && sheet->width > 0 && sheet->height > 0) {
                const Rect box = to_view(r.space, sprite_cover(r.sprite, *sheet));
                for (const Cover& c : covers)
                    if (c.at > i && inside(box, c.rect)) {
                        hidden = true;
                        break;
                    }
            }
        } else if (r.kind == DrawRequest::Kind::rect && !r.rect.outline && !r.rect.rect.empty()) {
            Rect box = to_view(r.space, r.rect.rect);
            bool cut = false;
            for (const Cover& c : covers) {
                // Only what comes later in the list is drawn on top; this also keeps a rectangle
                // from hiding itself.
                if (c.at <= i) continue;
                if (inside(box, c.rect)) {
                    hidden = true;
                    break;
                }
                // Each cover works on what the earlier ones left, so several together can hide a
                // rectangle that none hides alone.
                const Rect before = box;
                cut_back(box, c.rect);
                cut = cut || before.left != box.left || before.top != box.top || before.right != box.right ||
                      before.bottom != box.bottom;
            }
            // A rectangle that was not cut keeps its own coordinates, without the rounding of a
            // trip to view units and back.
            if (!hidden && cut) {
                if (box.width() <= 0 || box.height() <= 0)
                    hidden = true;
                else
                    r.rect.rect = from_view(r.space, box);
            }
        }
        if (!hidden) {
            // Moving an entry onto itself could lose its text, so entries that have not shifted
            // are left alone.
            if (kept != i) requests_[kept] = std::move(requests_[i]);
            ++kept;
        }
    }
    requests_.resize(kept);
}

double Draw::lowest_sprite_y(std::size_t mark) const {
    // As y grows downward, the lowest edge is the largest bottom; starting from minus infinity
    // lets the first sprite set it.
    double lowest = -std::numeric_limits<double>::infinity();
    const std::vector<DrawRequest>& all = list_.requests();
    for (std::size_t i = mark; i < all.size(); ++i) {
        if (all[i].kind != DrawRequest::Kind::sprite) continue;
        if (const SheetInfo* info = sheets_.get(all[i].sprite.sheet))
            lowest = std::max(lowest, sprite_cover(all[i].sprite, *info).bottom);
    }
    return lowest;
}

std::vector<Rect> Draw::text_boxes(Space space) const {
    std::vector<Rect> boxes;
    for (const DrawRequest& r : list_.requests())
        if (r.kind == DrawRequest::Kind::text && r.space == space) boxes.push_back(r.text.layout.bounds);
    return boxes;
}

void Draw::move_sprites_since(std::size_t mark, double dy) {
    move_sprites_between(mark, list_.requests().size(), dy);
}

void Draw::move_sprites_between(std::size_t first, std::size_t last, double dy) {
    // The list may have shrunk since `last` was taken, so the end is held to its present size.
    last = std::min(last, list_.requests().size());
    for (std::size_t i = first; i < last; ++i) {
        DrawRequest& r = list_.at(i);
        if (r.kind == DrawRequest::Kind::sprite) r.sprite.y += dy;
    }
}

std::vector<DrawRequest> DrawList::take_from(std::size_t first) {
    std::vector<DrawRequest> taken;
    if (first >= requests_.size()) return taken;
    // Moving leaves emptied requests behind in the list, which the resize then cuts off.
    taken.assign(std::make_move_iterator(requests_.begin() + static_cast<std::ptrdiff_t>(first)),
                 std::make_move_iterator(requests_.end()));
    requests_.resize(first);
    return taken;
}

// Everything from `mark` to the end leaves the list, so call this before recording anything that
// should stay in place.
void Draw::lift_since(std::size_t mark, double depth) {
    std::vector<DrawRequest> taken = list_.take_from(mark);
    if (taken.empty()) return;
    // Kept deepest first, so landing takes them from the front in drawing order.
    auto at = std::find_if(lifted_.begin(), lifted_.end(), [depth](const Lifted& l) { return l.depth < depth; });
    // Landing before the first strictly shallower entry puts equals in lifting order: with 30, 20,
    // 20 held, a new 20 goes last and a 25 goes second.
    lifted_.insert(at, Lifted{depth, std::move(taken)});
}

// With 30, 20 and 10 held, landing at 20 appends the first two, over all that is recorded so far.
// Each request keeps the space it was recorded in, whatever the current one is.
void Draw::land_lifted(double depth) {
    std::size_t n = 0;
    while (n < lifted_.size() && lifted_[n].depth >= depth) ++n;
    for (std::size_t i = 0; i < n; ++i)
        for (DrawRequest& r : lifted_[i].requests) list_.push(std::move(r));
    lifted_.erase(lifted_.begin(), lifted_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Draw::sprite(SheetId sheet, double frame, double x, double y, double scale_x, double scale_y, double angle,
                  Color tint, double alpha) {
    const SheetInfo* info = sheets_.get(sheet);
    // Checked before `add`, which would otherwise leave a blank request in the list.
    if (info == nullptr) return;
    DrawRequest& r = list_.add();
    r.kind = DrawRequest::Kind::sprite;
    r.space = space_;
    r.sprite = {sheet, wrap_frame(frame, info->frames), x, y, scale_x, scale_y, angle, tint, clamp_alpha(alpha)};
}

void Draw::rect(const Rect& rc, Color color, double alpha, bool outline) {
    DrawRequest& r = list_.add();
    r.kind = DrawRequest::Kind::rect;
    r.space = space_;
    // Clamping brings an alpha above 1 down to exactly 1, which `drop_hidden` takes as opaque.
    r.rect = {rc, color, clamp_alpha(alpha), outline};
}

void Draw::line(double x1, double y1, double x2, double y2, double width, Color from, Color to, double alpha) {
    DrawRequest& r = list_.add();
    r.kind = DrawRequest::Kind::line;
    r.space = space_;
    r.line = {x1, y1, x2, y2, width, from, to, clamp_alpha(alpha)};
}

// The result refers into the list itself: recording another request may move the storage, so read
// or copy the block before that.
const TextBlock& Draw::text(double x, double y, std::string_view utf8, const TextStyle& style) {
    // A missing font still lays the text out (with no width), so its place stays known.
    const FontInfo none;
    const FontInfo* font = fonts_.get(style.font);
    DrawRequest& r = list_.add();
    r.kind = DrawRequest::Kind::text;
    r.space = space_;
    // The request outlives this call and the caller's characters may not, so it keeps its own
    // copy.
    r.text.text = std::string(utf8);
    r.text.layout = layout_text(font ? *font : none, style.font, x, y, utf8, style);
    r.text.color = style.color;
    r.text.alpha = clamp_alpha(style.alpha);
    return r.text.layout;
}

}  // namespace engine
