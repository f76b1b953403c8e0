#pragma once
// Small drawing helpers the research, production and trade screens share: stock icons with
// their counts, text in the panels' colours, research icons and the branch tabs.

#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/sheet_info.h"
#include "game/research/research_texts.h"

namespace holdout {

namespace palette {
inline constexpr engine::Color night = engine::Color::hex(0x0e141b);
inline constexpr engine::Color slab = engine::Color::hex(0x1c232b);
inline constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
inline constexpr engine::Color danger = engine::Color::hex(0xd8433a);
inline constexpr engine::Color text = engine::Color::hex(0xf2efe6);
inline constexpr engine::Color line = engine::Color{171, 214, 173};
inline constexpr engine::Color tab_marked = engine::Color{242, 211, 119};
}  // namespace palette

/// A text style: font, alignment, colour and opacity.
engine::TextStyle text_style(engine::FontId font, engine::HAlign h, engine::VAlign v, engine::Color c, double alpha);
/// A stock icon (stock index) centred on a point.
void draw_stock_icon(engine::Draw& d, double icon, double x, double y, double scale, double alpha,
                     engine::Color tint = engine::Color::white());
/// A figure in the panel's text colour with a black shadow 2 px below and to the right.
void draw_figure(engine::Draw& d, double x, double y, std::string_view text, engine::FontId font, engine::HAlign h,
                 double alpha, engine::Color c = palette::text);
/// A whole number as text.
std::string whole_text(double v);
/// A research icon centred on a point; nothing for an item without one.
void draw_research_icon(engine::Draw& d, const ResearchIcon& icon, double x, double y, double scale, double alpha,
                        engine::Color tint = engine::Color::white());
/// A branch tab of the research screen and the knowledge base, centred on (x, y): the plate
/// (refused for CANCEL), the marked tint while its branch is shown, the branch icon, and the
/// caption right of the icon unless it is empty.
void draw_branch_tab(engine::Draw& d, double x, double y, double half_w, double half_h, int code, bool marked,
                     std::string_view caption, double alpha);

}  // namespace holdout
