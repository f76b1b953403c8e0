#pragma once
// The cancel cross that cards draw; the two cancel buttons
// (`ob_otmen_k1`, `ob_otmen_k2`) are in soldiers/cancel_buttons.h.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/cancel_buttons.h"  // the two cancel buttons themselves

namespace holdout {

/// Draws the cancel cross on a round plate.
void draw_cancel_mark(engine::Draw& d, double x, double y, double radius, double alpha);

}  // namespace holdout
