#pragma once
// The top bar over every room: the main stocks, the day (or, where a battle is fought, the
// temperature and the battle bonuses).

#include <string>

namespace engine {
class Draw;
}

namespace holdout {

class ob_sistem;

/// The bar's height in view pixels: panels below it start there.
inline constexpr double top_bar_height = 44;
/// Where a panel or card just under the bar starts, so that its rim shows clear of the bar's.
inline constexpr double below_top_bar = top_bar_height + 6;

/// Draws the bar once a campaign is loaded or begun, while a squad is current and no dialogue
/// is open.
void draw_top_bar(ob_sistem& s, engine::Draw& d);

/// A stock count as the bar shows it: scrap and rubbish of 10000 or more in thousands.
std::string stock_text(double count, bool in_thousands_when_large);

}  // namespace holdout
