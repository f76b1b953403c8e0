// Damage intake and death. Monsters only add to his pending damage; every frame he takes it
// in through his armour, may start to bleed and catch an infection, drops his work when hit,
// and dies once his health is gone, leaving a downed soldier behind.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

namespace st = soldier_state;

constexpr double cue_death = 30;
constexpr double removal_due = 2;
// Hits interrupt work (states 101-299) but not the bed states; one asleep wakes up.
constexpr double first_work_state = 101, last_work_state = 299;

/// Closes the car's and the turret's sortie buttons, whichever this build has.
void close_sortie_buttons(engine::World& w) {
    for (std::string_view name : {"ob_cont_car", "ob_cont_tyr"}) {
        const engine::TypeInfo* info = w.types().find(name);
        if (info == nullptr) continue;
        std::vector<engine::Instance*> buttons;
        for (engine::Instance& b : w.each_of(*info)) buttons.push_back(&b);
        for (engine::Instance* b : buttons) w.destroy(*b);
    }
}

}  // namespace

void ob_osn_Un_pex::removal_and_death() {
    if (Aktiv_D == removal_due) {
        destroy();
        return;
    }
    if (HP <= 0 && Aktiv_D == 0) die();
}

void ob_osn_Un_pex::die() {
    engine::World& w = world();
    ob_sistem* sis = find_sistem(w);
    if (hears()) sis->Klass_5B = cue_death;
    if (Aktiv_Klik > 0) {
        close_sortie_buttons(w);
        remove_tap_markers(w);
        w.destroy_all<ob_knop_1>();
        w.destroy_all<ob_knop_2>();
        back_to_battle_bar();
        Aktiv_Klik = 0;
    }
    const int n = static_cast<int>(sold_N);
    if (sis && n >= 1 && n <= 8) sis->S[n].aktiv = 0;
    // Stepping off a ladder he stands above the exit; his body lies at the exit point.
    const bool stepping_off = Cik_Ak == st::step_off;
    ob_Unit_D& d = w.create<ob_Unit_D>(stepping_off ? xtto : x, stepping_off ? ytto : y);
    d.take_from(*this);
    if (Cik_Ak == st::mount || Cik_Ak == st::on_ladder) d.y_lesn = 1;
    Aktiv_D = removal_due;
}

void ob_osn_Un_pex::intake() {
    if (yron_sis <= 0) return;
    engine::Random& rnd = world().random();
    if (!st::in_vehicle(Cik_Ak)) {
        const double BR = stats.BR;
        if (rnd.random(100) > 30 + std::ceil(BR / 3)) HP -= std::ceil(yron_sis * (100 - BR) / 100);
        if (stats.Ult_BR != 1) {
            const double krv = stats.sp_krv, bol = stats.sp_bol;
            if (rnd.random(100) > krv + 50 - yron_sis) {
                KT += std::ceil(yron_sis * (100 - krv) / 100);
                if (rnd.random(100) > bol + 50 - yron_sis) ZD += std::ceil(yron_sis * (100 - bol) / 100);
            }
        }
        KT = std::min(KT, 100.0);
        ZD = std::min(ZD, 100.0);
        yron_sis = 0;
    }
    if (otvlech_at == 1) {
        const bool in_bed = st::in_bed(Cik_Ak);
        if (Cik_Ak >= first_work_state && Cik_Ak <= last_work_state && !in_bed) {
            rabota = 0;
            Cik_Ak = st::arrived;
        }
        if (Cik_Ak == st::asleep) utro = 1;
        otvlech_at = 0;
    }
}

}  // namespace holdout
