#pragma once
// Debris piles of a location's interior. The scene's pile dealers turn the location's seven
// debris slots into piles on its first frame; soldiers clear a pile with its tool, and the
// cleared pile pays its yields into the stock in stages while it fades, then frees its slot.

#include <array>
#include <string_view>

#include "game/core/fields.h"
#include "game/exploration/debris_table.h"
#include "game/shelter/building.h"

namespace holdout {

/// A pile dealer: takes the next of the location's seven slots and makes its pile, then goes.
class ob_inter_osn : public WithFields<ob_inter_osn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_inter_osn";

    double n_intrf = 0;  ///< the slot it took, 0 none yet
    double intr_1a = 0;  ///< the slot's code, then its kind
    double intr_1n = 0;  ///< the variant

    void step() override;

private:
    void deal(int code);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_inter_osn>>({{"n_intrf", &ob_inter_osn::n_intrf},
                                                      {"intr_1a", &ob_inter_osn::intr_1a},
                                                      {"intr_1n", &ob_inter_osn::intr_1n}});
    }
};

/// A debris pile that soldiers clear with a tool.
class ob_osn_intr : public WithFields<ob_osn_intr, ob_osn_rabot> {
public:
    static constexpr std::string_view type_name = "ob_osn_intr";

    double n_intrf = 0;                          ///< the location slot (1-7) it stands for
    double zav = 0;                              ///< 1 for a kind-1 pile: on the floor line, in front of the soldiers
    double Aktiv_A = 0;                          ///< 0 uncleared, 1 cleared (it then pays out and fades)
    double tip_in = 0;                           ///< tool it needs (DebrisTool)
    double prc_str = 0;                          ///< clearing progress toward `tm_str`
    double liv_al = 100;                         ///< opacity in percent; once cleared, the payout's clock
    double start_aktiv = 1;                      ///< 1 until the first step fixes the payout
    double kind = 0;                             ///< 1-6, which picture
    std::array<double, debris_stocks> res_in{};  ///< `res_in0..6`: the dealt yields
    std::array<double, debris_stocks> rz_rs{};   ///< `rz_rs1..7`: what is still to be paid

    bool takes_work() const override { return Aktiv_A == 0; }
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

private:
    void fix_payout();
    void pay_out();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_intr>>({{"n_intrf", &ob_osn_intr::n_intrf},
                                                     {"zav", &ob_osn_intr::zav},
                                                     {"Aktiv_A", &ob_osn_intr::Aktiv_A},
                                                     {"tip_in", &ob_osn_intr::tip_in},
                                                     {"prc_str", &ob_osn_intr::prc_str},
                                                     {"liv_al", &ob_osn_intr::liv_al},
                                                     {"start_aktiv", &ob_osn_intr::start_aktiv},
                                                     {"kind", &ob_osn_intr::kind}});
    }
};

/// Where a yield pop-up over room x is drawn in `view`: over its pile, or whole just inside a
/// side edge that would cut it.
double popup_drawn_x(double x, const engine::Rect& view);

/// A yield pop-up: a stock icon and "+amount" rising over a cleared pile.
class ob_bonys_res : public WithFields<ob_bonys_res, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_bonys_res";

    double nom_str = 0;  ///< stock index of the icon
    double kol_res = 0;  ///< the amount
    double liv_al = 100;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_bonys_res>>({{"nom_str", &ob_bonys_res::nom_str},
                                                      {"kol_res", &ob_bonys_res::kol_res},
                                                      {"liv_al", &ob_bonys_res::liv_al}});
    }
};

}  // namespace holdout
