#pragma once
// The close card of the map's game menu. The menu has no button of its own that closes it: a
// tap on any card of the map bar does, and the day card does nothing else, which a newcomer
// would never guess. This card does the same where he looks for it, on the menu's own plate,
// with the cross the soldier menus close by.

#include <string_view>

#include "engine/instance.h"
#include "game/core/menu_card.h"

namespace holdout {

/// Reads its own taps, like the menu's buttons it closes; goes with the menu.
class MenuCloseCard : public MenuCard<MenuCloseCard, osn_knop> {
public:
    static constexpr std::string_view type_name = "menu_close_card";
    static constexpr double width = 160, height = 100;  ///< a settings button's plate, which takes the tap

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;

protected:
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

}  // namespace holdout
