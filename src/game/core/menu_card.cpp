#include "game/core/menu_card.h"

#include <algorithm>

#include "assets/sheet_ids.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {
// The reference layout every card position is given on.
constexpr double layout_w = 1600, layout_h = 900;
// A plate piece's drawn size, and how many pieces one look has.
constexpr double piece = 24;
constexpr int pieces_per_look = 9;
}  // namespace

void draw_card_plate(engine::Draw& d, const engine::Rect& r, CardLook look, double alpha, PlateRim rim) {
    const double w = r.width(), h = r.height();
    if (w <= 0 || h <= 0) return;
    // A card smaller than two corners shrinks its corners to meet.
    const bool open_bottom = rim == PlateRim::open_bottom;
    const double cw = std::min(piece, w / 2), ch = std::min(piece, open_bottom ? h : h / 2);
    const double bottom_h = open_bottom ? 0 : ch;
    const double xs[3] = {r.left, r.left + cw, r.right - cw};
    const double ws[3] = {cw, w - 2 * cw, cw};
    const double ys[3] = {r.top, r.top + ch, r.bottom - bottom_h};
    const double hs[3] = {ch, h - ch - bottom_h, bottom_h};
    const int first = static_cast<int>(look) * pieces_per_look;
    const double solid = card_plate_alpha(alpha);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (ws[col] <= 0 || hs[row] <= 0) continue;
            d.sprite(sheets::ui_card, first + row * 3 + col, xs[col], ys[row], ws[col] / piece, hs[row] / piece, 0,
                     engine::Color::white(), solid);
        }
    }
}

engine::Rect draw_worded_plate(engine::Draw& d, std::string_view words, engine::TextStyle st, double cx, double y,
                               double width, double pad, CardLook look, PlateAnchor anchor) {
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.box_width = width - 2 * pad;
    // Without the font the words have no size, and the plate is their margins alone.
    const engine::FontInfo* font = d.fonts().get(st.font);
    const double height = (font ? engine::layout_text(*font, st.font, 0, 0, words, st).bounds.height() : 0) + 2 * pad;
    const double top = anchor == PlateAnchor::top ? y : anchor == PlateAnchor::middle ? y - height / 2 : y - height;
    const engine::Rect plate{cx - width / 2, top, cx + width / 2, top + height};
    draw_card_plate(d, plate, look, st.alpha);
    d.text(cx, top + height / 2, words, st);
    return plate;
}

double card_plate_alpha(double fade) {
    // A card's pictures may fade in with its slide, but the room's labels and figures must
    // never show through its plate, not even in the first frames of the slide: the plate is
    // solid in every frame the card shows at all.
    return fade > 0 ? 1.0 : 0.0;
}

engine::Point card_anchor_shift(CardAnchor anchor, double view_w, double view_h) {
    switch (anchor) {
        case CardAnchor::bottom_right:
            return {view_w - layout_w, view_h - layout_h};
        case CardAnchor::centre:
            return {view_w / 2 - layout_w / 2, 0};
        case CardAnchor::bottom_left:
            return {0, view_h - layout_h};
        case CardAnchor::bottom_centre:
            return {(view_w - layout_w) / 2, view_h - layout_h};
        case CardAnchor::top_left:
            break;
    }
    return {0, 0};
}

engine::Point card_view_size(const engine::World& world) {
    if (const ob_sistem* s = find_sistem(world)) return {s->rs_W_in, s->rs_H_in};
    return {world.camera().width(), world.camera().height};
}

engine::Point pinned_view_size(const engine::World& world) {
    if (const ob_sistem* s = find_sistem(world)) return {s->rs_W, s->rs_H};
    const engine::Camera& cam = world.camera();
    return {cam.aspect * engine::Camera::rest_height, engine::Camera::rest_height};
}

engine::Point pinned_room_place(const engine::World& world, engine::Point layout, engine::Point shift) {
    const engine::Camera& cam = world.camera();
    const double zoom = cam.zoom();
    return {cam.x + layout.x * zoom + shift.x * zoom, cam.y + layout.y * zoom + shift.y * zoom};
}

void request_interface_cue(engine::World& world, bool refused) {
    if (ob_sistem* s = find_sistem(world)) s->Klass_4 = refused ? InterfaceCue::refused : InterfaceCue::tap;
}

}  // namespace holdout
