#pragma once
// The two cancel cards: one closes the modal cards of tap layer 1 (a dialog and itself), the
// other every panel of tap layer 2 with its buttons.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// Closes every layer-1 card; centred on the view's width like the dialogs it closes.
class ob_otmen_k1 : public MenuCard<ob_otmen_k1, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k1";
    static constexpr double half_w = 48, half_h = 48;

    void create() override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// Closes every layer-2 card; stands in the bottom row beside the panel's buttons.
class ob_otmen_k2 : public MenuCard<ob_otmen_k2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_otmen_k2";
    static constexpr double half_w = 52, half_h = 40;

    void create() override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// Closes every card of a tap layer (each slides out and goes).
template <class Layer>
void close_layer(engine::World& world) {
    for (Layer& card : world.each<Layer>()) card.close();
}

/// Draws the cancel cross on a round plate.
void draw_cancel_mark(engine::Draw& d, double x, double y, double radius, double alpha);

}  // namespace holdout
