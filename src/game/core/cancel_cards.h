#pragma once
// Closing a whole tap layer, and the cancel cross that cards draw; the two cancel buttons
// (`ob_otmen_k1`, `ob_otmen_k2`) are in soldiers/cancel_buttons.h.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/cancel_buttons.h"  // the two cancel buttons themselves

namespace holdout {

/// Closes every card of a tap layer (each slides out and goes).
template <class Layer>
void close_layer(engine::World& world) {
    for (Layer& card : world.each<Layer>()) card.close();
}

/// Draws the cancel cross on a round plate.
void draw_cancel_mark(engine::Draw& d, double x, double y, double radius, double alpha);

}  // namespace holdout
