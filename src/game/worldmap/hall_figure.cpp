/*
 * Runs the squad leaders and task givers of the hall, who idle, fidget, stroll and answer taps.
 * Each step handles a pending tap, then a walk request, then advances the skeleton and the
 * figure's state. Tapping a leader hands that squad's number to the givers, and a giver opens its
 * dialogue trigger only once it has been made active this way. The flag poisk_sh carries a walk
 * request from the idle states of one step to the start of the next.
 */
#include "game/worldmap/hall_figure.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/world.h"
#include "game/core/pulse.h"
#include "game/core/sistem.h"
#include "game/dialogue/story_trigger.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/pose_dispatch.h"
#include "game/skeleton/stance_poses.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

constexpr engine::Rect figure_box{-22, -120, 22, 0};
constexpr double figure_depth = -90;
constexpr double stroll = 90;  // walks stay within this of the home point
constexpr double walk_speed_scale = 75;
constexpr double hank_exit_x = 10000;

// Tutorial steps the givers move on.
constexpr double alice_waits = 4, alice_done = 5, guard_done = 7;
constexpr double tutorial_after_hall = 70;

// Each dialogue has its own trigger type, hence the template; the speaker and squad numbers are
// filled in after the trigger is created.
template <class Trigger>
void open_trigger(engine::World& w, double speaker, double squad) {
    auto& t = w.create<Trigger>(0, 0);
    t.otrdoas = speaker;
    t.otrdoas2 = squad;
}

}  // namespace

void ob_Miss_Un::create() {
    ob_osn_Unit::create();
    box = figure_box;
    depth = figure_depth;
    Cik_Ak = static_cast<double>(FigureState::standing);
    tm_sign = 50;
    skr_an_start(sk);
    skst_stoi(sk, false);
    // Looked up once here and reused by every draw.
    body_sheets = person_sheets(world().sheets());
}

void ob_Miss_Un::step() {
    if (Aktiv_Klik == 1) {
        take_tap();
        Aktiv_Klik = 0;
    }
    // Runs before act_states, so a walk asked for by idle_states begins on the following step.
    walk_request();
    update_person(sk, x, y, armed());
    act_states();
    own_rules();
}

void ob_Miss_Un::walk_request() {
    if (poisk_sh != 1) return;
    set_state(FigureState::walk_start);
    // Picks a target up to 90 either side of strt_x: with strt_x 500 and a draw of 30 it is 500 +
    // 90 - 30 = 560.
    ftgo_x = strt_x + stroll - std::ceil(world().random().random(2 * stroll));
    depth = figure_depth;
    poisk_sh = 0;
}

void ob_Miss_Un::act_states() {
    walk();
    idle_states();
}

// The states are tested in sequence without else, so a figure can pass through several in one
// step; one that arrives here is already settling in idle_states.
void ob_Miss_Un::walk() {
    if (state() == FigureState::walk_start) {
        if (ftgo_x != x) {
            skr_an_start(sk);
            skst_stoi_sheld(sk);
            sk_sis = 0;
            set_state(FigureState::walk_turn);
        } else {
            set_state(FigureState::standing);
        }
    }
    // Waits for the running pose change to end before turning towards the target, so the turn does
    // not cut into it.
    if (state() == FigureState::walk_turn && sk.Akt_Anim == 0) {
        xto = ftgo_x;
        yto = y;  // a figure never leaves its floor
        sk.Cik_Go = 0;
        skst_razv(sk, xto < x ? -1 : 1);
        set_state(FigureState::walking);
    }
    if (state() == FigureState::walking) {
        // Snaps to the target once it is near, since full strides could step over it and back. The
        // window grows with sk.sk; at 75 it equals max_sk.
        if (std::abs(x - xto) < max_sk * sk.sk / walk_speed_scale) {
            x = xto;
            y = yto;
            set_state(FigureState::standing);
        } else {
            // Eases into the walk: the first frame moves a tenth of max_sk, the second two tenths.
            if (sk_sis < 1) sk_sis += 0.1;
            x += (xto > x ? 1 : -1) * max_sk * sk_sis;
            sk_anim_hodba(sk);
        }
    }
}

void ob_Miss_Un::idle_states() {
    engine::Random& r = world().random();
    if (state() == FigureState::standing) {
        skr_an_start(sk);
        skst_stoi(sk, false);
        depth = figure_depth;
        set_state(FigureState::relax);
    }
    if (state() == FigureState::relax) {
        skr_an_start(sk);
        skst_stoi_sheld(sk);
        // Armed figures get their waiting time here; unarmed ones get it later, when they choose
        // between waiting and walking.
        if (armed()) tm_sheld = 90 + std::ceil(r.random(270));
        set_state(FigureState::relaxed);
    }
    // An armed figure always goes on to wait, so these idle states never send it strolling. An
    // unarmed one asks for a walk about 15 times in 100.
    if (state() == FigureState::relaxed && sk.Akt_Anim == 0) {
        if (armed()) {
            set_state(FigureState::idle);
        } else if (r.random(100) > 15) {
            tm_sheld = 120 + std::ceil(r.random(480));
            set_state(FigureState::idle);
        } else {
            // Nothing in the idle states leaves awaiting_walk; walk_request does so on the next
            // step, which is why poisk_sh must be raised together with it.
            set_state(FigureState::awaiting_walk);
            poisk_sh = 1;
        }
    }
    if (state() == FigureState::idle) {
        tm_sheld -= 1;
        if (tm_sheld < 1) {
            skr_an_start(sk);
            if (armed()) {
                hall_weapon_flourish(sk, r);
                // The same counter now times the fidget, and the fidget block below already takes
                // one from it in this step.
                tm_sheld = 20 + std::ceil(r.random(80));
            } else {
                s_an_sheld(sk, r);
                tm_sheld = 20 + std::ceil(r.random(70));
            }
            set_state(FigureState::fidget);
        }
    }
    if (state() == FigureState::fidget) {
        tm_sheld -= 1;
        if (tm_sheld < 1) {
            if (armed()) {
                // About 30 times in 100 an armed figure goes straight back to a short wait;
                // otherwise it settles into its pose again through relax.
                if (r.random(100) > 70) {
                    tm_sheld = std::ceil(r.random(90));
                    set_state(FigureState::idle);
                } else {
                    set_state(FigureState::relax);
                }
            } else if (r.random(100) > 25) {
                set_state(FigureState::relax);
            } else {
                set_state(FigureState::awaiting_walk);
                poisk_sh = 1;
            }
        }
    }
}

void ob_Miss_Un::draw(engine::Draw& d) {
    PersonLook look;
    look.frame = ris_unbr;
    look.holds_item = armed();
    look.item = ris_or > 0 ? static_cast<engine::SheetId>(static_cast<int>(ris_or)) : engine::SheetId::none;
    draw_person(d, sk, body_sheets, look);
    pulse_between(tm_sign, tm_signA, 1, 80, 120);
    // The active sign shrinks as it grows more solid: tm_sign 80 gives scale 0.8 and opacity 0.6,
    // 120 gives 1.2 and 0.4. The still sign shows only when this figure is not active.
    if (Aktiv_otr == 1)
        d.sprite(sheets::hall_task_icons, icon_frame(), x, y - task_icon_rise, tm_sign / 100, tm_sign / 100, 0,
                 engine::Color::white(), 1 - tm_sign / 200);
    else if (invites_pick())
        d.sprite(sheets::hall_task_icons, 0, x, y - task_icon_rise, invite_scale, invite_scale, 0,
                 engine::Color::white(), invite_opacity);
}

// Adds the skeleton to the hashed fields, so that a difference in pose alone also counts.
void ob_Miss_Un::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    hash_skeleton(hash, sk);
}

void ob_Miss_Un_Otr::take_tap() {
    for (ob_Miss_Un_Zdn& g : world().each<ob_Miss_Un_Zdn>()) {
        g.Aktiv_otr = 1;
        g.otrdoas2 = otrdoas;
    }
    ob_sistem& s = sistem(world());
    // The squad is loaded even when it is the current one: picking it again reloads it.
    s.Bar_otr_Shl = otrdoas;
    s.g_load_otr = 1;
    // Clears every leader, this one included, before marking this one, so a second pick leaves a
    // single active leader.
    for (ob_Miss_Un_Otr& l : world().each<ob_Miss_Un_Otr>()) l.Aktiv_otr = 0;
    Aktiv_otr = 1;
}

// True while no leader is active, so all of them show the still sign until the first pick.
bool ob_Miss_Un_Otr::invites_pick() const {
    for (const ob_Miss_Un_Otr& l : world().each<ob_Miss_Un_Otr>())
        if (l.Aktiv_otr == 1) return false;
    return true;
}

void ob_Miss_Un_Zdn::take_tap() {
    if (Aktiv_otr != 1) {
        // A giver talks only to a picked squad; the dropped tap shows its "no" mark, and the
        // leaders' still signs say whom to tap first.
        sistem(world()).refusal_mark.show();
        return;
    }
    engine::World& w = world();
    ob_trng* tutorial = w.first<ob_trng>();
    // A value of ris_unbr that matches no case opens nothing.
    const auto skin = static_cast<GiverSkin>(static_cast<int>(ris_unbr));
    switch (skin) {
        case GiverSkin::alice:
            // The tutorial moves only in order: Alice takes it from 4 to 5, and the guard takes it
            // on to 7 only from 5. Their dialogues open whatever the step, and also with no
            // tutorial object.
            if (tutorial && tutorial->akt_trng == alice_waits) tutorial->akt_trng = alice_done;
            if (nmiss == 1)
                open_trigger<ob_AktSyg_1800>(w, otrdoas, otrdoas2);
            else
                open_trigger<ob_AktSyg_180>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::alex:
            open_trigger<ob_AktSyg_120>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::naki:
            open_trigger<ob_AktSyg_130>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::ugo:
            open_trigger<ob_AktSyg_140>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::hank:
            open_trigger<ob_AktSyg_150>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::claire:
            open_trigger<ob_AktSyg_160>(w, otrdoas, otrdoas2);
            break;
        case GiverSkin::guard:
            if (tutorial && tutorial->akt_trng == alice_done) {
                tutorial->akt_trng = guard_done;
                ob_sistem& s = sistem(w);
                s.trng_1 = tutorial_after_hall;
                s.str_save = StageSaveRequest::asked;
            }
            open_trigger<ob_AktSyg_170>(w, otrdoas, otrdoas2);
            break;
    }
}

void ob_Miss_Un_Zdn::own_rules() {
    ob_sistem& s = sistem(world());
    if (ris_unbr == static_cast<double>(GiverSkin::hank) && nmiss == 9 && s.Dok_go == 1) {
        // Moves the home point only; the next walk request then picks a target near 10000, between
        // 9910 and 10090. Clearing Dok_go makes each signal count once.
        strt_x = hank_exit_x;
        s.Dok_go = 0;
    }
}

}  // namespace holdout
