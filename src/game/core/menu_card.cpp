#include "game/core/menu_card.h"

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {
// The reference layout every card position is given on.
constexpr double layout_w = 1600, layout_h = 900;
}  // namespace

engine::Point card_anchor_shift(CardAnchor anchor, double view_w, double view_h) {
    switch (anchor) {
        case CardAnchor::bottom_right:
            return {view_w - layout_w, view_h - layout_h};
        case CardAnchor::centre:
            return {view_w / 2 - layout_w / 2, 0};
        case CardAnchor::top_left:
            break;
    }
    return {0, 0};
}

engine::Point card_view_size(engine::World& world) {
    if (const ob_sistem* s = find_sistem(world)) return {s->rs_W_in, s->rs_H_in};
    return {world.camera().width(), world.camera().height};
}

void request_interface_cue(engine::World& world, bool refused) {
    if (ob_sistem* s = find_sistem(world)) s->Klass_4 = refused ? InterfaceCue::refused : InterfaceCue::tap;
}

}  // namespace holdout
