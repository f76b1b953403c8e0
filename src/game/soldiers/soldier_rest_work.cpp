// Sleep in a bed, clearing debris with a shovel, an axe or a crowbar, and working an upgrade
// in the garage: the work loops that the dispatcher starts besides building and production.

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/wave_generator.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/exploration/debris.h"
#include "game/machines/garage.h"
#include "game/research/production.h"
#include "game/shelter/building.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_states.h"
#include "game/soldiers/soldier_work.h"
#include "game/soldiers/soldier_work_steps.h"

namespace holdout {

namespace {

// Runs the sleeping, debris-clearing and garage states as small state machines over `Cik_Ak`,
// advanced once a frame. A typical step starts a pose, moves to a waiting state and acts once
// `work_pose_reached` reports the transition done, so the animation sets the pace of the strikes.
// The dispatcher in the work code picks the entry state and, for a bed, stores it in `id_str`. The
// way out is `stop_work`, which sets state 20, outside every range handled here.
constexpr double sound_shovel = 30, sound_axe = 20, sound_crowbar = 10;
constexpr double sleep_lift = -50;

// Looks the bed up afresh through the handle on each call and checks its kind before the cast. The
// result is null once the handle is empty or holds another building, so callers must test it.
str_krovat* bed_of(ob_osn_Un_pex& u) {
    ob_osn_str* b = u.id_str.get();
    return b && b->is<str_krovat>() ? static_cast<str_krovat*>(b) : nullptr;
}

bool panel_open(const engine::World& w);

void sleep(ob_osn_Un_pex& u) {
    engine::World& w = u.world();
    str_krovat* bed = bed_of(u);
    if (u.Cik_Ak == 240 && work_pose_reached(u)) {
        const bool job = bed && bed->nnauki > 0;
        if (!panel_open(w)) {
            if (!job) {
                stop_work(u);
            } else {
                // Lying down deselects everyone, and with that every screen that acted on
                // the selected soldier closes.
                end_selection(w);
                turn_to(u, 1);
                work_pose(u, WorkPose::skst_spat_a);
                // The lift stays on through the whole sleep and is cleared only when the
                // getting-up pose is reached.
                u.spat_y = sleep_lift;
                u.Cik_Ak = soldier_state::lying_down;
            }
        }
    }
    if (u.Cik_Ak == soldier_state::lying_down && work_pose_reached(u)) {
        work_pose(u, WorkPose::skst_spat_b);
        u.Cik_Ak = soldier_state::asleep;
    }
    if (u.Cik_Ak == soldier_state::asleep) {
        // Rest gathered on the bed is moved to the soldier and zeroed, so it counts once. This
        // comes before the waking test: with `EN` 98 and 2 waiting, he reaches 100 and wakes in
        // this same frame.
        if (bed && bed->slip_tm_kntr > 0) {
            u.EN += bed->slip_tm_kntr;
            bed->slip_tm_kntr = 0;
            bed->proc_EN = u.EN;
        }
        // A lost bed or a cancelled job (`nnauki` 0) wakes him too, so he cannot stay asleep
        // without one.
        if (u.EN > 99 || u.utro == 1 || !bed || bed->nnauki == 0) {
            if (bed) bed->nnauki = 0;
            u.utro = 0;
            work_pose(u, WorkPose::skst_spat_a);
            u.Cik_Ak = soldier_state::waking;
        }
    }
    if (u.Cik_Ak == soldier_state::waking) {
        // Cleared on every waking frame, so a morning signal that comes now does not cut short his
        // next sleep.
        u.utro = 0;
        if (work_pose_reached(u)) {
            work_pose(u, WorkPose::skst_spat_c);
            u.Cik_Ak = soldier_state::getting_up;
        }
    }
    if (u.Cik_Ak == soldier_state::getting_up && work_pose_reached(u)) {
        stop_work(u);
        u.spat_y = 0;
    }
}

/// One hit on the pile at his feet; false when there is none left to clear (he stops).
bool hit_pile(ob_osn_Un_pex& u, double amount, double sound) {
    engine::World& w = u.world();
    ob_osn_intr* pile = debris_at(w, u.x, u.y);
    if (!pile || pile->Aktiv_A != 0) {
        stop_work(u);
        u.osn_zaval = 0;
        return false;
    }
    if (sound > 0) work_sound(u, sound);
    pile->prc_str += clearing_gain(u.stats.rz_zav, sistem(w).vig_splp, amount, u.x_speed);
    return true;
}

void end_quiet_start(engine::World& w) {
    for (ob_tichina& quiet : w.each<ob_tichina>()) quiet.Aktiv_D = 2;
}

void digging(ob_osn_Un_pex& u) {
    if (u.Cik_Ak == 250 && work_pose_reached(u)) {
        u.Cik_Ak = 251;
        end_quiet_start(u.world());
    }
    if (u.Cik_Ak == 251) {
        work_pose(u, WorkPose::skr_lopat_A);
        u.Cik_Ak = 252;
    }
    if (u.Cik_Ak == 252 && work_pose_reached(u)) {
        // The next state is set before the hit, because a failed hit calls `stop_work`; setting it
        // afterwards would overwrite state 20 and keep him digging.
        u.Cik_Ak = 253;
        if (!hit_pile(u, 12, sound_shovel)) return;
    }
    if (u.Cik_Ak == 253) {
        work_pose(u, WorkPose::skr_lopat_B);
        u.Cik_Ak = 254;
    }
    if (u.Cik_Ak == 254 && work_pose_reached(u)) {
        work_pose(u, WorkPose::skr_lopat_osn);
        u.Cik_Ak = 250;
    }
}

void chopping(ob_osn_Un_pex& u) {
    if (u.Cik_Ak == 260 && work_pose_reached(u)) {
        u.Cik_Ak = 261;
        end_quiet_start(u.world());
    }
    if (u.Cik_Ak == 261) {
        work_pose(u, WorkPose::skr_topor_A);
        u.Cik_Ak = 262;
    }
    if (u.Cik_Ak == 262 && work_pose_reached(u)) {
        u.Cik_Ak = 263;
        if (!hit_pile(u, 14, sound_axe)) return;
    }
    if (u.Cik_Ak == 263) {
        work_pose(u, WorkPose::skr_topor_B);
        // No separate wait for the second pose: state 260 does the waiting before the next swing.
        u.Cik_Ak = 260;
    }
}

void prying(ob_osn_Un_pex& u) {
    if (u.Cik_Ak == 270 && work_pose_reached(u)) {
        u.Cik_Ak = 271;
        end_quiet_start(u.world());
    }
    if (u.Cik_Ak == 271) {
        work_pose(u, WorkPose::skr_fort_osnA);
        u.Cik_Ak = 272;
    }
    if (u.Cik_Ak == 272 && work_pose_reached(u)) {
        u.Cik_Ak = 273;
        if (!hit_pile(u, 15, sound_crowbar)) return;
    }
    if (u.Cik_Ak == 273) {
        work_pose(u, WorkPose::skr_fort_osnB);
        u.Cik_Ak = 274;
    }
    if (u.Cik_Ak == 274 && work_pose_reached(u)) {
        // Returns to 271, not 270, so the quiet start is ended only on entry. A full cycle lands
        // two hits, 15 and then a silent 10.
        u.Cik_Ak = 271;
        hit_pile(u, 10, 0);
    }
}

void garage(ob_osn_Un_pex& u) {
    // The job lives in the left garage whichever side he works at; his effort is its clock.
    if (!work_at_garage(u.world())) {
        // Checked every frame ahead of the pose steps, so he stops even in mid-swing.
        stop_work(u);
        u.osn_zaval = 0;
        return;
    }
    if (u.Cik_Ak == 280 && work_pose_reached(u)) u.Cik_Ak = 281;
    if (u.Cik_Ak == 281) {
        work_pose(u, WorkPose::skr_fort_osnA);
        u.Cik_Ak = 282;
    }
    if (u.Cik_Ak == 282 && work_pose_reached(u)) {
        work_sound(u, sound_crowbar);
        u.Cik_Ak = 283;
    }
    if (u.Cik_Ak == 283) {
        work_pose(u, WorkPose::skr_fort_osnB);
        u.Cik_Ak = 284;
    }
    if (u.Cik_Ak == 284 && work_pose_reached(u)) {
        work_sound(u, sound_crowbar);
        u.Cik_Ak = 281;
    }
}

bool panel_open(const engine::World& w) {
    return production_panel_open(w);
}

}  // namespace

// Rounded up, so any positive product adds at least 1. With `rz_zav` 100, `vig_splp` 1, amount 12
// and speed 1 the gain is (10 + 2) * 12 = 144.
double clearing_gain(double rz_zav, double vig_splp, double amount, double speed) {
    return std::ceil((rz_zav / 10 + 2 * vig_splp) * amount * speed);
}

// Runs after `work_states` in the soldier's step, so a state the dispatcher has just chosen is
// handled in the same frame. A new state needs its range widened here, or he would stick in it.
void rest_and_clearing_states(ob_osn_Un_pex& u) {
    if (u.Cik_Ak >= 240 && u.Cik_Ak <= 244) sleep(u);
    if (u.Cik_Ak >= 250 && u.Cik_Ak <= 254) digging(u);
    if (u.Cik_Ak >= 260 && u.Cik_Ak <= 263) chopping(u);
    if (u.Cik_Ak >= 270 && u.Cik_Ak <= 274) prying(u);
    if (u.Cik_Ak >= 280 && u.Cik_Ak <= 284) garage(u);
}

}  // namespace holdout
