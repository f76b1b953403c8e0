// What a monster touching a soldier does to him, every frame after his step: it slows him
// as he pushes through and may stop him to fight, and it hurts him while he climbs.

#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

namespace st = soldier_state;

// Each touching monster brakes a walker by this, down to about a fifth of his pace.
constexpr double contact_brake = 0.11, brake_floor = 0.2;
// A draw from 0 to 100 above this stops him to fight: one chance in twenty a frame.
constexpr double stop_to_fight_above = 95;
// A climber takes this share of a touching monster's strike every frame.
constexpr double climbing_share = 5;

}  // namespace

void ob_osn_Un_pex::on_collision(engine::Instance& other) {
    if (!other.is<ob_Vrag_A>()) return;
    const auto& monster = static_cast<const ob_Vrag_A&>(other);
    if (Cik_Ak == st::walk || Cik_Ak == st::walk_to_ladder) {
        if (sk_sis > brake_floor) sk_sis -= contact_brake;
        if (world().random().random(100) > stop_to_fight_above) {
            aktiv_dopgo = 1;
            Cik_Ak = st::arrived;
        }
    } else if (Cik_Ak == st::mount || Cik_Ak == st::on_ladder) {
        yron_sis += std::ceil(monster.AT_V / climbing_share);
    }
}

}  // namespace holdout
