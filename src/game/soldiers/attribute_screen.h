#pragma once
// The soldier's attribute screen: a panel in the middle of the view with his key values in
// percent, his experience and level and his unspent skill points, flanked by the eight skill
// cards it feeds. A tap on it closes it and its cards.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;

/// What the screen hands each skill card (slot 1-8).
struct SkillSlotText {
    std::string a, b, c;  ///< `tx_apg_<N>a/b/c`: name, effect, scope
    double rs_rang = 0;   ///< icon sheet (0 the skill icons, 1 the empty-slot icons)
    double n_rang = 0;    ///< icon frame
    double kl_ap = 0;     ///< 1: the slot holds a skill
};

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
    SkillSlotText slots[8];                 ///< the skill slot hand-over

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
