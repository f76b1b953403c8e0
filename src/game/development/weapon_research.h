#pragma once
// Weapon research and selection: the catalogue buttons of the soldier menu. Three show the
// weapons the soldier carries, six the catalogue columns of his class line and tier. A tap
// on an unresearched weapon pays its research; on a researched one it equips it. Each
// column publishes its outstanding research price, which the promotion cards add to theirs.

#include <array>
#include <string_view>

#include "engine/handle.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;
class ob_sis_boi;

/// Catalogue button codes: 1-6 the catalogue columns, 11-13 the carried weapons of slots 1-3.
enum class CatalogueButton : int {
    melee = 1,
    secondary = 2,
    main_first = 3,
    main_last = 6,
    carried_melee = 11,
    carried_secondary = 12,
    carried_main = 13,
};

/// `apgreitL`: where the buttons stand.
enum class CatalogueLayout : int { grid = 0, row = 1 };

/// The weapon slot 1-3 a catalogue button fills; 0 for no button code.
int catalogue_slot(double knop_kntr);

/// Research price of a weapon (details, intricate details, microprocessors): the class tier's
/// base price x research value / (100 + 4 x the "production" research level), rounded up
/// exactly; a base amount of 0 stays 0.
std::array<double, 3> weapon_research_price(double class_tier, double TSL, double production_level);

/// Rapid-reload charge one extra magazine gives back when a new main weapon replaces one of
/// this class.
double magazine_return_factor(double weapon_class);

/// `dop_cena_<column>_r<stock>`: a published research price on the battle controller.
double& published_price(ob_sis_boi& battle, int column, int stock);

/// A catalogue button (`ob_osnor_upg`, tap layer 2).
class ob_osnor_upg : public MenuCard<ob_osnor_upg, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_osnor_upg";
    /// The button's plate around its place; the grid's top row keeps clear of the top bar.
    static constexpr double half_w = 56, half_h = 75;

    double tp_bron = 0;                         ///< class of the soldier it was opened for
    double apgreitL = 0;                        ///< CatalogueLayout
    engine::Handle<ob_osn_Un_pex> soldier;      ///< taken at set-up
    double tip_upgor = 0, S_NO_LVL = 0;         ///< catalogue line and class tier
    double Seria = 0;                           ///< weapon shown, 0 none
    double Nauka = 0;                           ///< 1 researched
    double Aktiv = 0;                           ///< 1 carries its slot group's equipped mark
    double Not_Aktiv = 0;                       ///< code of the button just equipped, 0 none
    double S_RR = 0;                            ///< carried weapons: rounds in the magazine at set-up
    double ress_1 = 0, ress_2 = 0, ress_3 = 0;  ///< research price
    double TSL = 0;                             ///< the weapon's research value
    double rr_osn = 0;                          ///< the weapon's picture sheet
    double xapgrm = 570, yapgrm = 425;          ///< where an equip from the row opens its weapon panel
    double tm_anm = 0;                          ///< turn of the ready mark, degrees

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
        return std::to_array<FieldRef<ob_osnor_upg>>({
            {"tp_bron", &ob_osnor_upg::tp_bron},
            {"apgreitL", &ob_osnor_upg::apgreitL},
            {"tip_upgor", &ob_osnor_upg::tip_upgor},
            {"S_NO_LVL", &ob_osnor_upg::S_NO_LVL},
            {"Seria", &ob_osnor_upg::Seria},
            {"Nauka", &ob_osnor_upg::Nauka},
            {"Aktiv", &ob_osnor_upg::Aktiv},
            {"Not_Aktiv", &ob_osnor_upg::Not_Aktiv},
            {"S_RR", &ob_osnor_upg::S_RR},
            {"ress_1", &ob_osnor_upg::ress_1},
            {"ress_2", &ob_osnor_upg::ress_2},
            {"ress_3", &ob_osnor_upg::ress_3},
            {"xapgrm", &ob_osnor_upg::xapgrm},
            {"yapgrm", &ob_osnor_upg::yapgrm},
        });
    }
    void set_up();
    void publish_price();
    bool research();
    void equip(ob_osn_Un_pex& u);
    void show_slot_panel();
    void load_magazines(ob_osn_Un_pex& u);
    void follow_equipped_mark();
};

/// `skr_sozd_oryg`: the catalogue row along the bottom of the view for a soldier.
void skr_sozd_oryg(engine::World& world, const ob_osn_Un_pex& soldier);
/// The catalogue grid of the WEAPONS tab, beside its three weapon panels.
void open_weapon_grid(engine::World& world, const ob_osn_Un_pex& soldier);
/// `skr_dop_modpnl`: the weapon panel of an UPGRADE tab at the tab's panel place (`xapgrm`,
/// `yapgrm`) and the row under it; a row the tab has just closed stays where it is.
void skr_dop_modpnl(engine::World& world, double panel_code, double xapgrm, double yapgrm,
                    const ob_osn_Un_pex& soldier);
/// The same at the UPGRADE tabs' usual panel place, beside their column of cards.
void skr_dop_modpnl(engine::World& world, double panel_code, const ob_osn_Un_pex& soldier);
/// `skr_del_mnor`: closes the weapon windows (weapon panels, catalogue buttons, modification
/// cards and the first layer's cancel buttons).
void skr_del_mnor(engine::World& world);
/// Zeroes the eighteen published research prices, as opening the soldier menu does.
void clear_published_prices(engine::World& world);

}  // namespace holdout
