#pragma once
// The combat actions the soldier bar and the backpack give a selected soldier: the special
// attack, the hand grenade, the stimulant, explosive rounds and the combat drone. Each pays
// from the shelter stock or the soldier's charge and writes the fields his own rules act on;
// the caller plays the tap, refusal and voice cues by the outcome.

namespace engine {
class World;
}

namespace holdout {

class ob_osn_Un_pex;
class ob_sistem;

/// What a combat action did.
enum class ActionOutcome {
    done,            ///< paid and under way
    already_active,  ///< refused: the effect is already running (no refusal mark)
    short_of_stock,  ///< refused: stock or charge too small (the refusal mark shows)
};

/// Special attack: one charge of `osob_atak` loads one special round (`osob_pyl` and `S3_RR`
/// + 1); a soldier in a fighting state (41-69) takes his main weapon and fires it.
ActionOutcome order_special_attack(ob_osn_Un_pex& u);

/// Arms a hand grenade from the stock `grn_A1`; he throws it at the next monster ahead.
ActionOutcome arm_grenade(ob_sistem& s, ob_osn_Un_pex& u);

/// Frames a stimulant lasts at the shelter's medicine research level.
double stimulant_frames(const ob_sistem& s);
/// Takes a stimulant from the stock `rz_vtm`.
ActionOutcome start_stimulant(ob_sistem& s, ob_osn_Un_pex& u);

/// Units of explosive ammunition one full main magazine costs.
double explosive_rounds_cost(const ob_osn_Un_pex& u);
/// Loads a full main magazine of explosive rounds from the stock `rz_pat`.
ActionOutcome load_explosive_rounds(ob_sistem& s, ob_osn_Un_pex& u);

/// Whether a combat drone is out (only one flies at a time).
bool drone_out(const engine::World& w);
/// Launches a drone of `type` at the soldier's feet, facing his way, paid from `drd_A1`.
/// Refused while the stock is short; while a drone is out nothing happens and
/// `already_active` comes back. (The bar also asks that he has reached a post first.)
ActionOutcome launch_drone(engine::World& w, ob_sistem& s, ob_osn_Un_pex& u, int type);

}  // namespace holdout
