#pragma once
// How the soldier panel shares its width between its three columns of figures.

#include <array>
#include <string>

namespace holdout {

/// The panel's size, in view pixels. It stands 5 px in from the view's left edge and ends just
/// short of the soldier bar's first button, whose plate begins 350 px in, so that the button
/// stands beside the panel rather than over its corner. It is low, down by the view's bottom
/// edge, so that it stays under the street: the wall and its post stand at the far left of a
/// scene, and a taller panel hid the soldier there and the monsters at his feet.
inline constexpr double soldier_panel_width = 343, soldier_panel_height = 114;
/// The room between the panel's bottom and the view's bottom edge.
inline constexpr double soldier_panel_bottom_gap = 3;
/// The call-sign's line at the panel's top, inside the plate, and the pitch of the four rows of
/// figures under it.
inline constexpr double soldier_panel_name_height = 27, soldier_panel_row_pitch = 21;
/// The room the panel's call-sign and rows keep inside its border on either side, so that no
/// reading runs up to the border.
inline constexpr double soldier_panel_margin = 11;
/// Where the panel's columns of figures begin and end, in view pixels from the view's left
/// edge: the panel stands 5 px in, and its rows keep their margin on both sides.
inline constexpr double soldier_panel_figures_left = 5 + soldier_panel_margin,
                        soldier_panel_figures_right = 5 + soldier_panel_width - soldier_panel_margin;
/// The warning sign's size on the panel against its size over a soldier's head: as small as
/// the panel's figures, so a warned vital keeps nearly the room of the others.
inline constexpr double soldier_panel_sign_size = 0.7;
/// The widest a warning sign on the panel is drawn, at the top of its pulse.
inline constexpr double soldier_panel_sign_width = 28 * soldier_panel_sign_size * 1.125;

/// The panel's columns, in view pixels from the panel's left edge.
struct SoldierPanelColumns {
    std::array<double, 3> left{};
    std::array<double, 3> width{};
};

/// The columns for texts whose longest readings need `need` pixels each at their full size,
/// besides `kept` pixels each for warning signs: each column gets what it needs and an even
/// share of the room left over, with a gap between them; when they cannot all fit, every
/// column gives up the same part of its texts' need (never of its kept room), so no one word
/// is shrunk much harder than its neighbours.
SoldierPanelColumns soldier_panel_columns(const std::array<double, 3>& need, const std::array<double, 3>& kept = {});

/// A magazine's reading: the rounds in it out of its size. A special round is loaded on top
/// of a full magazine, so it is counted apart ("3/3 +1") rather than as a fourth of three.
std::string magazine_reading(double held, double size, double special);

}  // namespace holdout
