#pragma once
// The soldier menu's own pieces that the development cards reach: its tabs, the unit menu's
// soldier-menu button, the weapon panels, the first layer's cancel buttons. They live in the soldiers folder, which
// includes this one, so the cards reach them by type name and field name; where a piece is not in the game the call
// does nothing.

#include <string_view>

#include "engine/instance.h"
#include "engine/world.h"

namespace holdout::menu_links {

inline constexpr std::string_view tabs = "obosn_or1_k2";         ///< the soldier menu's tabs
inline constexpr std::string_view unit_menu = "ob_menu_un";      ///< the selected soldier's unit menu
inline constexpr std::string_view weapon_panel = "ob_opis_or2";  ///< a weapon slot's panel
/// The first layer's cancel buttons, one beside each promotion card, so each card can close its own.
inline constexpr std::string_view cancel_buttons[3] = {"ob_otmen_k1", "ob_otmen_k1a", "ob_otmen_k1b"};

/// The unit menu's code that opens the soldier menu.
inline constexpr double soldier_menu_button = 5;
/// Weapon panel codes of the three slots as a weapon change shows them.
inline constexpr double melee_panel = 4, secondary_panel = 2, main_panel = 3;

/// Whether any active instance of the named type (or a descendant) exists.
bool exists(const engine::World& world, std::string_view type);
/// Sets a field on every active instance of the named type.
void set_all(engine::World& world, std::string_view type, std::string_view field, double value);
/// Makes an instance of the named type and sets its fields; null when the game has no such type.
engine::Instance* create(engine::World& world, std::string_view type,
                         std::initializer_list<std::pair<std::string_view, double>> fields);
/// Closes every instance of the named type (its `Aktiv_D` to 2).
void close_all(engine::World& world, std::string_view type);

/// A weapon panel of a code at a layout place; `at_once` makes it stand without a slide.
void open_weapon_panel(engine::World& world, double code, double xto, double yto, bool at_once);
/// Asks every weapon panel to recompute its texts and figures.
void refresh_weapon_panels(engine::World& world);
/// The code of the first weapon panel found, when it is not closing; -1 otherwise.
double first_weapon_panel_code(const engine::World& world);

}  // namespace holdout::menu_links
