#pragma once
// The soldier's attribute screen: a panel in the middle of the view with his key values in
// percent, his experience and level and his unspent skill points, flanked by the eight skill
// cards it feeds. A tap on it closes it and its cards.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/development/skill_cards.h"

namespace holdout {

class ob_osn_Un_pex;

/// The experience line's figures: experience / 10 rounded up, and level x 35.
struct ExperienceLine {
    double shown, needed;
};
ExperienceLine experience_line(double NV_opiy, double NV_lvla);

/// The attribute screen (tap layer 1).
class ob_opis_unA : public MenuCard<ob_opis_unA, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_opis_unA";
    static constexpr double radius = 40;

    engine::Handle<ob_osn_Un_pex> soldier;  ///< `aktiv_id`
    SkillScreenTexts slots;                 ///< the skill slot hand-over to the skill cards

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// Opens the screen for the selected soldier.
    static void open(engine::World& world);

protected:
    CardStyle style() const override;
    bool act() override;

private:
    void first_step();
};

}  // namespace holdout
