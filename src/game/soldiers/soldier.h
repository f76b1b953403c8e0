#pragma once
// The soldier unit, as far as other parts of the game touch it. Its own rules (state machine,
// needs, combat, poses) are the soldier's business and live beside this file.

#include <string_view>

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

    void create() override {
        ob_osn_Unit::create();
        givoi = 1;
    }
};

/// The soldier every creator makes.
class ob_Unit_A : public engine::Object<ob_Unit_A, ob_osn_Un_pex> {
public:
    static constexpr std::string_view type_name = "ob_Unit_A";
};

}  // namespace holdout
