#pragma once
// Labels centred on a point, the way the map, its markers and the location's pop-ups write
// their figures: plain, or with a black outline so that they read over any picture.

#include <string_view>

#include "engine/draw_list.h"

namespace holdout {

/// A style that centres text both ways on its point, at full opacity.
engine::TextStyle centred_style(engine::FontId font, engine::Color c);

/// Centred text with a black outline one pixel out on four sides.
void draw_outlined_text(engine::Draw& d, double x, double y, std::string_view text, engine::FontId font,
                        engine::Color c);

}  // namespace holdout
