#pragma once
// The weapon modification cards: three cards beside a weapon slot's panel, one per
// modification of the weapon in that slot. A tap buys the next level for metal from the
// shelter's stock, up to the weapon's tier plus the "gunsmith" research.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;

/// A modification card (`ob_osapg_or`, tap layer 2); `knop_kntr` is its modification 1-3.
class ob_osapg_or : public MenuCard<ob_osapg_or, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_osapg_or";
    static constexpr double half_w = 210, half_h = 55;  ///< the card's plate around its place

    double N_orug = 0;                       ///< weapon slot 1-3
    engine::Handle<ob_osn_Un_pex> soldier;   ///< taken at start and at each refresh
    double klass = 0;                        ///< class of the weapon in the slot at start
    double max_lvl = 0;                      ///< level cap, fixed at start
    double lvl_ap = 0;                       ///< the slot's level
    double res_1 = 0, res_2 = 0, res_3 = 0;  ///< price of the next level
    double aktiv_cena = 1;                   ///< 1: refresh level and price this step
    double eff_k = 100;                      ///< drawing scale in percent; 120 after a purchase
    std::string text_1, text_2;              ///< name and effect of one level

    void step() override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    /// The fields scene files and the drive tool reach by name.
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osapg_or>>({{"N_orug", &ob_osapg_or::N_orug},
                                                     {"klass", &ob_osapg_or::klass},
                                                     {"max_lvl", &ob_osapg_or::max_lvl},
                                                     {"lvl_ap", &ob_osapg_or::lvl_ap},
                                                     {"res_1", &ob_osapg_or::res_1},
                                                     {"res_2", &ob_osapg_or::res_2},
                                                     {"res_3", &ob_osapg_or::res_3},
                                                     {"aktiv_cena", &ob_osapg_or::aktiv_cena},
                                                     {"eff_k", &ob_osapg_or::eff_k}});
    }
    void start();
    void refresh();
};

/// Opens the three modification cards of a weapon slot 1-3 (an UPGRADE tab, after it has
/// closed the weapon windows).
void open_modification_cards(engine::World& world, int weapon_slot);

}  // namespace holdout
