#pragma once
// The promotion screen: up to three cards, one per step the soldier's class offers down the
// class tree, each with its own cancel button. A tap pays the step's price plus the research
// the soldier skips, promotes him and reopens the soldier menu on his new class.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/development/skill_table.h"

namespace holdout {

class ob_osn_Un_pex;

/// A promotion card (`ob_osapg_un`, tap layer 1); `knop_kntr` is its card number 1-3.
class ob_osapg_un : public MenuCard<ob_osapg_un, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "ob_osapg_un";
    /// The card's plate, wide enough that its cancel button, 130 right of its middle, stands
    /// inside its right edge rather than over it.
    static constexpr double half_w = 190, half_h = 230;

    double str_bron = 0;                        ///< the soldier's class as the card opened
    engine::Handle<ob_osn_Un_pex> soldier;      ///< the soldier being promoted
    double akbr_1 = 0, akbr_2 = 0, akbr_3 = 0;  ///< which cards the class offers
    double apg_BRON = 0;                        ///< target class
    double res_1 = 0, res_2 = 0, res_3 = 0;     ///< price: details, intricate details, microprocessors
    RankStrip ris_rang = RankStrip::line_a;     ///< rank icon strip ...
    double n_rang = 0;                          ///< ... and frame
    double apg_NAVK = 0;                        ///< skill granted, 0 none
    double nom_NAVK = 0;                        ///< its slot
    double akt_cena = 0;                        ///< 1: this card is offered
    std::string tx_apg;                         ///< this card's text

    void step() override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    /// The button-like plate with the rank and the price at the foot of a settled card.
    void draw_buy_plate(engine::Draw& d, double x, double y) const;
    /// The fields scene files and the drive tool reach by name.
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osapg_un>>({{"str_bron", &ob_osapg_un::str_bron},
                                                     {"akbr_1", &ob_osapg_un::akbr_1},
                                                     {"akbr_2", &ob_osapg_un::akbr_2},
                                                     {"akbr_3", &ob_osapg_un::akbr_3},
                                                     {"apg_BRON", &ob_osapg_un::apg_BRON},
                                                     {"res_1", &ob_osapg_un::res_1},
                                                     {"res_2", &ob_osapg_un::res_2},
                                                     {"res_3", &ob_osapg_un::res_3},
                                                     {"n_rang", &ob_osapg_un::n_rang},
                                                     {"apg_NAVK", &ob_osapg_un::apg_NAVK},
                                                     {"nom_NAVK", &ob_osapg_un::nom_NAVK},
                                                     {"akt_cena", &ob_osapg_un::akt_cena}});
    }
    void set_up();
    void promote(ob_osn_Un_pex& u);
    void reopen_soldier_menu(ob_osn_Un_pex& u);
};

/// Opens the three promotion cards for a class (the ARMOR tab), and their cancel buttons
/// where the soldier menu provides that type. Does nothing while a layer-1 card is open.
void open_promotion_cards(engine::World& world, double str_bron);

}  // namespace holdout
