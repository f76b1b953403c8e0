// The combat actions of the soldier bar and the backpack.

#include "game/soldiers/combat_actions.h"

#include <cmath>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/machines/drone.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

// The fighting states a special attack pulls into the main weapon's aim-in.
constexpr double first_fighting_state = 41, last_fighting_state = 69, special_aim_state = 64;

}  // namespace

// The charge is tested before any write, so a refusal leaves the soldier unchanged.
ActionOutcome order_special_attack(ob_osn_Un_pex& u) {
    if (u.osob_atak <= 0) return ActionOutcome::short_of_stock;
    // Outside 41-69 he keeps his state and held item, and only the counters below change; a
    // soldier in state 700 stays in 700.
    if (u.Cik_Ak >= first_fighting_state && u.Cik_Ak <= last_fighting_state) {
        u.Cik_Ak = special_aim_state;
        // Held item and sprite change together, so the hand shows the main weapon that state 64
        // aims.
        u.ak_org = 3;
        u.ris_or = u.S3_rr_dop;
    }
    u.osob_atak -= 1;
    u.S3_RR += 1;
    u.osob_pyl += 1;
    return ActionOutcome::done;
}

ActionOutcome arm_grenade(ob_sistem& s, ob_osn_Un_pex& u) {
    if (s.grn_A1 < 1) return ActionOutcome::short_of_stock;
    if (u.Aktiv_RGA != 0) return ActionOutcome::already_active;
    u.Aktiv_RGA = 1;
    // A countdown left from an earlier look would delay the throw; 0 makes him look at once.
    u.tm_rgkntr = 0;
    s.grn_A1 -= 1;
    return ActionOutcome::done;
}

double stimulant_frames(const ob_sistem& s) {
    // Seconds times 30 frames: level 0 gives 30 * 30 = 900, level 2 gives 90 * 30 = 2700.
    return (30 + 30 * s.med_vitm) * 30;
}

ActionOutcome start_stimulant(ob_sistem& s, ob_osn_Un_pex& u) {
    if (s.rz_vtm < 1) return ActionOutcome::short_of_stock;
    if (u.tm_VTM != 0) return ActionOutcome::already_active;
    u.tm_VTM = stimulant_frames(s);
    u.m_tm_VTM = u.tm_VTM;
    s.rz_vtm -= 1;
    return ActionOutcome::done;
}

double explosive_rounds_cost(const ob_osn_Un_pex& u) {
    // Rounded up to whole units: 30 rounds at damage 25 give 7.5, so 8.
    return std::ceil(u.max_RR3 * u.S3_AT / 100);
}

ActionOutcome load_explosive_rounds(ob_sistem& s, ob_osn_Un_pex& u) {
    // Tested before the stock, unlike the grenade and stimulant, so a loaded soldier gets no
    // refusal mark even when the stock is empty.
    if (u.razrvn != 0) return ActionOutcome::already_active;
    const double cost = explosive_rounds_cost(u);
    if (s.rz_pat < cost) return ActionOutcome::short_of_stock;
    u.razrvn = 1;
    // The magazine is filled whatever was left in it, and the price is the same at 5 rounds as at
    // 25.
    u.S3_RR = u.max_RR3;
    s.rz_pat -= cost;
    return ActionOutcome::done;
}

bool drone_out(const engine::World& w) {
    return w.exists<Ob_OsnBot_A>();
}

ActionOutcome launch_drone(engine::World& w, ob_sistem& s, ob_osn_Un_pex& u, int type) {
    if (drone_out(w)) return ActionOutcome::already_active;
    const DroneType kind = static_cast<DroneType>(type);
    if (s.drd_A1 < drone_price(kind)) return ActionOutcome::short_of_stock;
    s.drd_A1 -= drone_price(kind);
    send_drone(w, u.x, u.y, kind, u.razv);
    return ActionOutcome::done;
}

}  // namespace holdout
