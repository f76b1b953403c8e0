#pragma once
// The general bar's cards along the bottom of a battle (`ob_menu_osn`). The next-wave card is
// built here: during a countdown it brings the wave on at once and ends the quiet start.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// `knop_kntr` of the general bar's cards.
enum class GeneralCard : int { leave = 10, pause = 11, speed = 20, warehouse = 25, next_wave = 34, research = 50 };

/// A card of the general bar (tap layer 3).
class ob_menu_osn : public MenuCard<ob_menu_osn, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_menu_osn";
    static constexpr double half_w = 70, half_h = 40;  ///< the plate around its place

    double Pauza = 0;  ///< pause card: 1 while the world is paused under the knowledge base

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

}  // namespace holdout
