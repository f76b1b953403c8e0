/*
 * Turns the world's draw list into window pixels, so that texts and sprites can be found and
 * tapped where they appear. Requests placed in the view go through ViewToWindow, the others
 * through the world's room_to_window. The lists keep drawing order, which is why the find
 * functions search from the back to get the frontmost match.
 */
#include "screen_texts.h"

#include <cmath>
#include <cstddef>

#include "engine/world.h"

namespace holdout::drive {
namespace {

/// The view layout maps onto the window by a scale and a shift on each axis. The world only
/// maps window to view (for input), so its own mapping is sampled at two points and inverted:
/// a text's box then lines up exactly with where the game would take a tap on it.
struct ViewToWindow {
    double shift_x = 0, scale_x = 1, shift_y = 0, scale_y = 1;

    explicit ViewToWindow(const engine::World& world) {
        // At least 1, because the scales below divide by these sizes.
        const int w = std::max(1, world.viewport().window_w);
        const int h = std::max(1, world.viewport().window_h);
        const engine::Point origin = world.window_to_view(0, 0);
        const engine::Point corner = world.window_to_view(w, h);
        shift_x = origin.x;
        shift_y = origin.y;
        // Scale is view units per window pixel. If a 1600 pixel window spans view x 0 to 800, it
        // is 0.5, and view x 400 lands on pixel 400 / 0.5 = 800. When both samples coincide the
        // scale stays 1, so the inverse never divides by zero.
        if (corner.x != origin.x) scale_x = (corner.x - origin.x) / w;
        if (corner.y != origin.y) scale_y = (corner.y - origin.y) / h;
    }
    engine::Point operator()(double vx, double vy) const {
        return {(vx - shift_x) / scale_x, (vy - shift_y) / scale_y};
    }
};

// Accepts the corners in either order and rounds outwards, so the box covers every pixel touched:
// 10.2 to 20.1 becomes 10 to 21.
ScreenText box_of(engine::Point a, engine::Point b, std::string text) {
    ScreenText t;
    t.left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    t.top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    t.right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    t.bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    t.text = std::move(text);
    return t;
}

/// The text with every kind of line break turned into one space.
std::string breaks_as_spaces(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The CR of a CR LF pair is dropped and its LF becomes the space, so the pair gives one
        // space, not two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += (c == '#' || c == '\n' || c == '\r') ? ' ' : c;
    }
    return out;
}

}  // namespace

std::vector<ScreenText> screen_texts(const engine::World& world) {
    const ViewToWindow from_view(world);
    std::vector<ScreenText> out;
    for (const engine::DrawRequest& r : world.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::text) continue;
        const engine::Rect& b = r.text.layout.bounds;
        if (r.space == engine::Space::view)
            out.push_back(box_of(from_view(b.left, b.top), from_view(b.right, b.bottom), r.text.text));
        else
            out.push_back(
                box_of(world.room_to_window(b.left, b.top), world.room_to_window(b.right, b.bottom), r.text.text));
    }
    return out;
}

// An unknown sheet gives no result. A sprite whose origin is outside the window is passed over,
// and the search goes on to those behind it.
std::optional<engine::Point> find_screen_sprite(const engine::World& world, std::string_view sheet, int window_w,
                                                int window_h) {
    const engine::SheetId id = world.sheets().id_of(sheet);
    if (id == engine::SheetId::none) return std::nullopt;
    const ViewToWindow from_view(world);
    const auto& requests = world.draw_list().requests();
    // The test comes before the decrement, so the unsigned index stops cleanly at 0 and an empty
    // list is never entered.
    for (std::size_t i = requests.size(); i-- > 0;) {  // frontmost first
        const engine::DrawRequest& r = requests[i];
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != id) continue;
        const engine::Point p = r.space == engine::Space::view ? from_view(r.sprite.x, r.sprite.y)
                                                               : world.room_to_window(r.sprite.x, r.sprite.y);
        if (p.x >= 0 && p.x < window_w && p.y >= 0 && p.y < window_h) return p;
    }
    return std::nullopt;
}

// Orders the corners as box_of does but keeps fractions of a pixel.
engine::Rect window_box(const engine::World& world, bool in_view, const engine::Rect& r) {
    const ViewToWindow from_view(world);
    const engine::Point a = in_view ? from_view(r.left, r.top) : world.room_to_window(r.left, r.top);
    const engine::Point b = in_view ? from_view(r.right, r.bottom) : world.room_to_window(r.right, r.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// An empty prefix takes the sprites of every sheet that has an entry; those without one are
// skipped.
std::vector<ScreenSprite> screen_sprites(const engine::World& world, std::string_view prefix) {
    std::vector<ScreenSprite> out;
    const ViewToWindow from_view(world);
    for (const engine::DrawRequest& r : world.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite) continue;
        const engine::SheetInfo* info = world.sheets().get(r.sprite.sheet);
        if (info == nullptr || !info->name.starts_with(prefix)) continue;
        const engine::Point p = r.space == engine::Space::view ? from_view(r.sprite.x, r.sprite.y)
                                                               : world.room_to_window(r.sprite.x, r.sprite.y);
        out.push_back({info->name, r.sprite.frame, p.x, p.y, r.sprite.scale_x, r.sprite.angle});
    }
    return out;
}

// Relies on the texts being in drawing order, as screen_texts returns them. An empty wanted
// matches the frontmost text whose centre is inside.
std::optional<ScreenText> find_screen_text(const std::vector<ScreenText>& texts, std::string_view wanted, int window_w,
                                           int window_h) {
    for (std::size_t i = texts.size(); i-- > 0;) {  // frontmost first
        const ScreenText& t = texts[i];
        const bool inside =
            t.centre_x() >= 0 && t.centre_x() < window_w && t.centre_y() >= 0 && t.centre_y() < window_h;
        if (!inside) continue;
        // The text is tried as given first, so wanted may itself hold a '#' or a line break; then
        // "New#game" is also found by "New game".
        if (t.text.find(wanted) != std::string::npos || breaks_as_spaces(t.text).find(wanted) != std::string::npos)
            return t;
    }
    return std::nullopt;
}

// Writes a backslash and an n for each break, with CR LF counting once, so a message quoting the
// text stays on one line. Unlike breaks_as_spaces, it leaves '#' as it is.
std::string one_line(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace holdout::drive
