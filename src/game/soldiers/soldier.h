#pragma once
// The soldier unit, as far as other parts of the game touch it. Its own rules (state machine,
// needs, combat, poses) are the soldier's business and live beside this file.

#include <string_view>

#include "game/core/fields.h"
#include "game/soldiers/unit.h"

namespace holdout {

/// A soldier of the current squad in the room; never created directly (see `ob_Unit_A`).
class ob_osn_Un_pex : public engine::Object<ob_osn_Un_pex, ob_osn_Unit> {
public:
    static constexpr std::string_view type_name = "ob_osn_Un_pex";

    double sold_N = 0;     ///< soldier number 1-8: his slot in the soldier slot record
    double Cik_Ak = 0;     ///< action state (SoldierAction: 14-17 ladder, 241-244 asleep, 700 in the car)
    double utro = 0;       ///< wake-up flag: 1 makes a sleeping soldier get up
    double razv = 1;       ///< facing: 1 right, -1 left
    double rabota = 0;     ///< work flag
    double aktiv_go = 0;   ///< kind of his current order (ControlPointKind)
    double osn_zaval = 0;  ///< his order's target is a debris pile
    double poisk_sh = 0;   ///< above 0 while he walks to or from a building search
    double dop_golos = 0;  ///< voice type for voice cues (0, or the squad number for soldier 1)
    double slabost = 0;    ///< weak this needs cycle
    double sk = 100;       ///< speed stat, percent

    // vitals and charges that the global state's boosts and the battle snapshot touch
    double HP = 100;                ///< health
    double EN = 100;                ///< energy
    double gotov_rr = 100;          ///< rapid-reload charge
    double osob_atak = 1;           ///< special-bullet charges
    double S2_RR = 0, S3_RR = 0;    ///< rounds in the secondary and main weapon
    double tm_ra2 = 0, tm_ra3 = 0;  ///< their reload timers, frames
    double Aktiv_RGA = 0;           ///< a grenade throw is armed
    double dop_bkrr = 0;            ///< stored rapid reloads
    double osob_pyl = 0;            ///< special rounds left
    double razrvn = 0;              ///< explosive rounds are loaded

    // what the poses read
    double ak_org = 0;                             ///< held item: 0 none, 1 melee, 2 secondary, 3 main, 4 work tool
    double otd = 0;                                ///< recoil, raised at each shot and lowered frame by frame
    double sest_akv = 0;                           ///< kneeling to fire down from a wall post
    double sbros70 = 0;                            ///< idle shuffle while waiting at a panel: facing turns are held
    double tm_VTM = 0;                             ///< stimulant timer, frames
    double spat_y = 0;                             ///< drawing lift (-50 while lying in a bed)
    double S1_st_a = 0, S2_st_a = 0, S3_st_a = 0;  ///< weapon stance codes of the three slots
    double S2_st_DR = 0, S3_st_DR = 0;             ///< the ranged weapons are cycled after each shot

    void create() override {
        ob_osn_Unit::create();
        givoi = 1;
    }

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_Un_pex>>({{"sold_N", &ob_osn_Un_pex::sold_N},
                                                       {"Cik_Ak", &ob_osn_Un_pex::Cik_Ak},
                                                       {"utro", &ob_osn_Un_pex::utro},
                                                       {"razv", &ob_osn_Un_pex::razv},
                                                       {"rabota", &ob_osn_Un_pex::rabota},
                                                       {"aktiv_go", &ob_osn_Un_pex::aktiv_go},
                                                       {"osn_zaval", &ob_osn_Un_pex::osn_zaval},
                                                       {"poisk_sh", &ob_osn_Un_pex::poisk_sh},
                                                       {"dop_golos", &ob_osn_Un_pex::dop_golos},
                                                       {"slabost", &ob_osn_Un_pex::slabost},
                                                       {"sk", &ob_osn_Un_pex::sk},
                                                       {"HP", &ob_osn_Un_pex::HP},
                                                       {"EN", &ob_osn_Un_pex::EN},
                                                       {"gotov_rr", &ob_osn_Un_pex::gotov_rr},
                                                       {"osob_atak", &ob_osn_Un_pex::osob_atak},
                                                       {"S2_RR", &ob_osn_Un_pex::S2_RR},
                                                       {"S3_RR", &ob_osn_Un_pex::S3_RR},
                                                       {"tm_ra2", &ob_osn_Un_pex::tm_ra2},
                                                       {"tm_ra3", &ob_osn_Un_pex::tm_ra3},
                                                       {"Aktiv_RGA", &ob_osn_Un_pex::Aktiv_RGA},
                                                       {"dop_bkrr", &ob_osn_Un_pex::dop_bkrr},
                                                       {"osob_pyl", &ob_osn_Un_pex::osob_pyl},
                                                       {"razrvn", &ob_osn_Un_pex::razrvn},
                                                       {"ak_org", &ob_osn_Un_pex::ak_org},
                                                       {"otd", &ob_osn_Un_pex::otd},
                                                       {"sest_akv", &ob_osn_Un_pex::sest_akv},
                                                       {"sbros70", &ob_osn_Un_pex::sbros70},
                                                       {"tm_VTM", &ob_osn_Un_pex::tm_VTM},
                                                       {"spat_y", &ob_osn_Un_pex::spat_y},
                                                       {"S1_st_a", &ob_osn_Un_pex::S1_st_a},
                                                       {"S2_st_a", &ob_osn_Un_pex::S2_st_a},
                                                       {"S3_st_a", &ob_osn_Un_pex::S3_st_a},
                                                       {"S2_st_DR", &ob_osn_Un_pex::S2_st_DR},
                                                       {"S3_st_DR", &ob_osn_Un_pex::S3_st_DR}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || ob_osn_Unit::set_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        ob_osn_Unit::hash_state(hash);
        hash_listed(*this, own_fields(), hash);
    }
};

/// The soldier every creator makes.
class ob_Unit_A : public engine::Object<ob_Unit_A, ob_osn_Un_pex> {
public:
    static constexpr std::string_view type_name = "ob_Unit_A";
};

}  // namespace holdout
