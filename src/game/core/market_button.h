#pragma once
// The shelter's market button, in the lower left corner from the second chapter on. It opens
// the market's 25 cards and hides while they are out.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// The market button (tap layer 3).
class ob_menu_sheld : public MenuCard<ob_menu_sheld, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_menu_sheld";
    static constexpr double half_w = 90, half_h = 40;  ///< the plate around its place

    double xvtm = 0, yvtm = 0;  ///< the view's corner when the button was last drawn

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
};

/// Whether the market is open: any market card exists.
bool market_open(const engine::World& world);

}  // namespace holdout
