// The soldier bar's combat actions: special attack, rapid reload and the quick slot with the
// item last chosen in the backpack. Each pays from the stock or from the soldier's charges and
// writes the fields his own firing and throwing rules act on.

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/machines/drone.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/combat_actions.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"

namespace holdout {

namespace {

// Cues of the interface slot and voice lines.
constexpr double cue_rapid_reload = 5122, cue_grenade = 5114, cue_stimulant = 5110, cue_explosive = 5112;
constexpr double line_rapid_reload = 151, line_explosive = 152;
constexpr double refusal_frames = 30;
constexpr double multiplier_dx = 8;                  ///< the rapid-reload multiplier, right of the icon's centre
constexpr double mark_refused = 0, mark_active = 1;  // frames of the marks' sheet
constexpr double badge_waiting = 0;                  // the amber badge of an action that waits
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);

struct RapidRow {
    double weapon_class, cost, multiplier;
};
constexpr RapidRow rapid_rows[] = {
    {3, 60, 3}, {4, 65, 2}, {5, 65, 2}, {6, 65, 2}, {7, 80, 1}, {8, 55, 1}, {9, 70, 1}, {10, 50, 1}, {11, 55, 1},
};
constexpr double rapid_cost_other = 500;

bool is_code(double code, SoldierCard c) {
    return code == num(c);
}

/// One half: a random number below 100 above 50.
bool coin(engine::World& w) {
    return w.random().random(100) > 50;
}

void voice(ob_sistem& s, const ob_osn_Un_pex& u, double line) {
    s.Klass_3 = u.dop_golos * 1000 + line;
}

std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

RapidReload rapid_reload_for(double weapon_class) {
    for (const RapidRow& r : rapid_rows)
        if (r.weapon_class == weapon_class) return {r.cost, r.multiplier};
    return {rapid_cost_other, 0};
}

double quick_slot_code(double kntr_rkz, double vig_drod, double tip_upgor) {
    switch (static_cast<QuickSlot>(static_cast<int>(kntr_rkz))) {
        case QuickSlot::grenade:
            return num(SoldierCard::quick_grenade);
        case QuickSlot::stimulant:
            return num(SoldierCard::quick_stimulant);
        case QuickSlot::explosive_ammo:
            return num(SoldierCard::quick_explosive);
        case QuickSlot::droid:
            if (vig_drod == 0) return 0;
            if (tip_upgor <= 2) return num(SoldierCard::quick_flying_drone);
            if (tip_upgor <= 5) return num(SoldierCard::quick_gun_drone);
            return num(SoldierCard::quick_rocket_drone);
        case QuickSlot::none:
            break;
    }
    return 0;
}

void ob_menu_un::refuse(ob_sistem& s, bool mark) {
    s.Klass_4 = InterfaceCue::refused;
    if (mark) blok_drz = refusal_frames;
}

void ob_menu_un::watch_combat(ob_osn_Un_pex& u) {
    engine::World& w = world();
    if (is_code(knop_kntr, SoldierCard::rapid_reload)) {
        const RapidReload r = rapid_reload_for(u.S3_os_KL);
        koff_rr_rr = r.cost;
        if (r.multiplier > 0) krat_RR = r.multiplier;
    }
    // A choice made in the open backpack shows at once.
    if (knop_kntr >= 28 && knop_kntr <= 33 && w.exists<ob_mn_ryczak>()) {
        const ob_sistem& s = sistem(w);
        knop_kntr = quick_slot_code(s.kntr_rkz, s.vig_drod, u.stats.tip_upgor);
        if (knop_kntr == 0) {
            destroy();
            return;
        }
        n_ris = knop_kntr - 1;
    }
    if (is_code(knop_kntr, SoldierCard::quick_explosive)) koll_osn = explosive_rounds_cost(u);
}

void ob_menu_un::tap_combat(ob_osn_Un_pex& u, ob_sistem& s) {
    engine::World& w = world();
    const double code = knop_kntr;
    // A refusal marks the button when stock is short, not when the effect already runs.
    const auto answer = [&](ActionOutcome outcome, double cue) {
        if (outcome == ActionOutcome::short_of_stock) refuse(s, true);
        if (outcome == ActionOutcome::already_active) refuse(s, false);
        if (outcome == ActionOutcome::done) s.Klass_4 = cue;
        return outcome == ActionOutcome::done;
    };
    if (is_code(code, SoldierCard::special_attack)) {
        if (order_special_attack(u) == ActionOutcome::short_of_stock) return refuse(s, false);
        s.Klass_4 = 0;
    } else if (is_code(code, SoldierCard::rapid_reload)) {
        const RapidReload r = rapid_reload_for(u.S3_os_KL);
        if (r.multiplier > 0) krat_RR = r.multiplier;
        if (u.gotov_rr < r.cost) return refuse(s, true);
        s.Klass_4 = cue_rapid_reload;
        if (coin(w)) voice(s, u, line_rapid_reload);
        u.gotov_rr -= r.cost;
        u.dop_bkrr += krat_RR;
        blok_drz = 0;
    } else if (is_code(code, SoldierCard::quick_grenade)) {
        answer(arm_grenade(s, u), cue_grenade);
    } else if (is_code(code, SoldierCard::quick_stimulant)) {
        answer(start_stimulant(s, u), cue_stimulant);
    } else if (is_code(code, SoldierCard::quick_explosive)) {
        if (answer(load_explosive_rounds(s, u), cue_explosive) && coin(w)) voice(s, u, line_explosive);
    } else if (code >= 31 && code <= 33) {
        if (drone_out(w)) return;                    // one drone at a time: only the tap cue
        if (u.Cik_Ak <= 19) return refuse(s, true);  // a drone leaves only from a post
        answer(launch_drone(w, s, u, static_cast<int>(code - 30)), s.Klass_4);
    }
}

void ob_menu_un::draw_combat(engine::Draw& d, double x, double y) {
    engine::World& w = world();
    const ob_osn_Un_pex* u = soldier.get();
    const ob_sistem& s = sistem(w);
    const engine::Color white = engine::Color::white();
    engine::TextStyle badge_text;
    badge_text.font = fonts::small_bold;
    badge_text.halign = engine::HAlign::center;
    badge_text.valign = engine::VAlign::middle;
    badge_text.color = ink;
    const auto mark = [&](double frame, double alpha) {
        d.sprite(sheets::ris_znach_miss, frame, x, y, 1, 1, 0, white, alpha);
    };
    const auto badge = [&](double frame, const std::string& text) {
        d.sprite(sheets::r_mnRZ_apg, frame, x, y + 50, 1, 1, 0, white, 1);
        d.text(x, y + 50, text, badge_text);
    };
    // The button's picture is its plate, as solid as the bar's other buttons.
    const auto icon = [&] { d.sprite(sheets::ris_Interf, n_ris, x, y, 1, 1, 0, white, 1); };

    // A loaded special round goes with his next main-weapon shot, and an armed grenade with the
    // first monster ahead of him while he fires: the tick alone read as done, and a newcomer
    // waited for a blast that comes only then. The badge says that it waits.
    const auto waiting = [&] {
        // TRANSLATORS: under a combat action that waits for the soldier's next shot or target
        badge(badge_waiting, w.texts().tr("armed"));
    };
    if (is_code(knop_kntr, SoldierCard::special_attack)) {
        if (u->osob_atak > 0 || u->osob_pyl > 0) icon();
        if (u->osob_pyl > 0) {
            mark(mark_active, 0.65);
            waiting();
        }
        return;
    }
    icon();
    if (blok_drz > 0) {
        mark(mark_refused, 0.65);
        blok_drz -= 1;  // it shows for 30 drawn frames
    }
    if (is_code(knop_kntr, SoldierCard::rapid_reload)) {
        // The multiplier stands just right of the icon's centre, over a shadow that keeps it
        // readable on the icon.
        // A button made this frame has not watched its soldier yet: its figures come from his
        // weapon, as the next step sets them, rather than reading "x0" for a frame.
        const RapidReload r = rapid_reload_for(u->S3_os_KL);
        engine::TextStyle mult = badge_text;
        mult.halign = engine::HAlign::left;
        const std::string times = "x" + whole(krat_RR > 0 ? krat_RR : r.multiplier);
        d.text(x + multiplier_dx + 1, y + 1, times, mult);
        mult.color = paper;
        d.text(x + multiplier_dx, y, times, mult);
        const double cost = koff_rr_rr > 0 ? koff_rr_rr : r.cost > 0 ? r.cost : 1;
        badge(5, whole(u->dop_bkrr) + " /" + panel_number(std::floor(u->gotov_rr / cost * 100) / 100));
    } else if (is_code(knop_kntr, SoldierCard::quick_grenade)) {
        if (u->Aktiv_RGA != 0) {
            mark(mark_active, 0.65);
            waiting();
        } else
            badge(6, whole(s.grn_A1));
    } else if (is_code(knop_kntr, SoldierCard::quick_stimulant)) {
        if (u->tm_VTM > 0)
            mark(mark_active, 0.65);
        else
            badge(6, whole(s.rz_vtm));
    } else if (is_code(knop_kntr, SoldierCard::quick_explosive)) {
        if (u->razrvn == 0)
            badge(4, whole(koll_osn) + " (" + whole(s.rz_pat) + ")");
        else
            mark(mark_active, 0.45);
    } else if (knop_kntr >= 31 && knop_kntr <= 33) {
        if (drone_out(w))
            mark(mark_active, 0.65);
        else
            badge(5, whole(drone_price(static_cast<DroneType>(static_cast<int>(knop_kntr - 30)))) + " /" +
                         whole(s.drd_A1));
    }
}

}  // namespace holdout
