// The hand grenade's look-ahead and throw (states 310-311), and the mounted gun's pose (states
// 500-501). The battle car and the robots move their crewman themselves.

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/skeleton/stance_poses.h"
#include "game/skeleton/work_poses.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_pose.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/grenade.h"

namespace holdout {

namespace {

namespace st = soldier_state;

constexpr double wind_up = 310, throwing = 311, gunner_start = 500, gunner = 501;
// A monster from 100 to 350 px ahead, 5 px about his floor line, is worth a grenade.
constexpr double look_near = 100, look_far = 350, look_half_height = 5;
constexpr double look_again_after = 30;
// The grenade leaves his hand 20 px ahead and 50 px above his feet, 15 px a frame forward.
constexpr double release_ahead = 20, release_height = 50, throw_speed = 15, throw_spin = -5;
constexpr double voice_throwing = 153, voice_set_step = 1000, cue_throw = 5100;

bool firing_or_waiting(double s) {
    return s >= 51 && s <= 69;
}

}  // namespace

engine::Rect ob_osn_Un_pex::grenade_window() const {
    return razv >= 0 ? engine::Rect{x + look_near, y - look_half_height, x + look_far, y + look_half_height}
                     : engine::Rect{x - look_far, y - look_half_height, x - look_near, y + look_half_height};
}

bool ob_osn_Un_pex::grenade_may_fly() const {
    return Aktiv_RGA == 1 && (firing_or_waiting(Cik_Ak) || Cik_Ak == wind_up || Cik_Ak == throwing);
}

void ob_osn_Un_pex::grenade_lookahead() {
    if (Aktiv_RGA != 1 || !firing_or_waiting(Cik_Ak)) return;
    if (tm_rgkntr > 0) {
        tm_rgkntr -= 1;
        return;
    }
    engine::World& w = world();
    if (w.in_rect<ob_Vrag_A>(grenade_window()) != nullptr) {
        if (hears()) {
            ob_sistem* s = find_sistem(w);
            if (w.random().random(100) > 50) s->Klass_3 = voice_throwing + voice_set_step * dop_golos;
            s->Klass_4 = cue_throw;
        }
        Cik_Ak = wind_up;
        skr_an_start(body);
        set_work_pose(body, WorkPose::skst_RG, w.random());
    }
    tm_rgkntr = look_again_after;
}

void ob_osn_Un_pex::grenade_throw() {
    engine::World& w = world();
    if (Cik_Ak == wind_up && !pose_running(*this)) {
        skr_an_start(body);
        set_work_pose(body, WorkPose::skst_RG2, w.random());
        tm_rgkntr = 0;
        Cik_Ak = throwing;
        return;
    }
    if (Cik_Ak != throwing || pose_running(*this)) return;
    ob_granata& g = w.create<ob_granata>(x + release_ahead * razv, y - release_height);
    g.sk_rg = throw_speed * razv;
    g.tm_dir = throw_spin * razv;
    g.razvor = razv;
    Aktiv_RGA = 0;
    Cik_Ak = st::arrived;
}

void ob_osn_Un_pex::machine_states() {
    if (Cik_Ak == gunner_start) {
        ak_org = 0;
        skr_an_start(body);
        skst_stoi_tyr(body);
        skst_razv2(body);
        Cik_Ak = gunner;
    }
    // At the gun (501) and in the car or a robot (700, 701) the machine has him: his needs,
    // his reload and his death still run.
}

}  // namespace holdout
