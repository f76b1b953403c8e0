#pragma once
// The warehouse list: every shelter stock with its icon, count and name, down the left of
// the view. It changes nothing, slows the game while open and closes at the next release of
// a touch once it has slid in. It stands in the first tap layer, so while it is open no tap
// reaches the bars, panels or soldiers under it.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// The warehouse screen (`obosn_sklad`): reads its own touches.
class obosn_sklad : public MenuCard<obosn_sklad, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "obosn_sklad";

    double kont_vrem = 0;  ///< remembered speed code

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;
    void cleanup() override;
    bool set_field(std::string_view name, double value) override;

    /// Opens a screen at the view's top left.
    static obosn_sklad& open(engine::World& world);

protected:
    CardStyle style() const override;
};

}  // namespace holdout
