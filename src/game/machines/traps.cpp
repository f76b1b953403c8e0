/*
 * Applies the contact effects of three traps to the monsters that touch them, through the
 * collision each trap registers in `create`. Damage, slowing and catching happen in
 * `on_collision`, which writes straight into the monster's fields, while `step` runs the timers
 * that decide when the spikes can stab again and when the bear trap reopens. Wire and bear trap
 * share `cut_top_speed`, whose memory, `kol_prov`, sits on the monster, so cuts from different
 * traps count together.
 */
#include "game/machines/traps.h"

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

constexpr double spikes_full = 35;
constexpr double shut_cue = 99;  ///< `Klass_5B`: the bear trap snaps shut
constexpr double open_depth = 15, shut_depth = -999, armed_depth = -100;

/// Top-speed factor and the `kol_prov` a cut may be made from, by trap level 1-3.
struct SpeedCut {
    double factor, worst_before;
};
constexpr std::array<SpeedCut, 3> speed_cuts{{{0.8, 0}, {0.65, 1}, {0.5, 2}}};

}  // namespace

bool cut_top_speed(ob_Vrag_A& m, double level) {
    if (level < 1 || level > 3) return false;
    const SpeedCut& c = speed_cuts[static_cast<std::size_t>(level) - 1];
    if (m.kol_prov > c.worst_before) return false;
    // Cuts multiply: a monster cut at level 1 and then at level 2 keeps 0.8 * 0.65 = 0.52 of its
    // top speed. Storing the level below makes a repeat at the same level return false, so callers
    // may try every frame.
    m.max_sk *= c.factor;
    m.kol_prov = level;
    return true;
}

// --- spikes ---------------------------------------------------------------------------------

void ob_kolia_A::create() {
    depth = armed_depth;
    box = engine::Rect{-45, -40, 45, 0};
    collide_with<ob_Vrag_A>();
}

void ob_kolia_A::step() {
    if (tm_atak < spikes_full) tm_atak += 1;
}

void ob_kolia_A::on_collision(engine::Instance& other) {
    if (!(tm_atak > spikes_ready)) return;
    auto& m = static_cast<ob_Vrag_A&>(other);
    m.HP_V -= ataka;
    // Reset at once, so a second monster touching the spikes in the same frame finds them not
    // ready.
    tm_atak = 0;
    skr_Ef_krovi(world(), m.x, m.y - 20, 1, 5);
}

void ob_kolia_A::draw(engine::Draw& d) {
    d.sprite(sheets::rlov_kolia, lvl_lov - 1, x, y - 15, razv, 1);
}

// --- barbed wire ----------------------------------------------------------------------------

void wire_on_monster(ob_Vrag_A& m, double ataka, double level) {
    m.HP_V -= ataka / 1000;
    // Strength 40 takes 0.04 health per call and holds the pace at 0.6. A monster already that
    // slow keeps its pace and gets no top-speed cut.
    const double held = 1 - ataka / 100;
    if (m.sk_sis > held) {
        m.sk_sis = held;
        cut_top_speed(m, level);
    }
}

void ob_prov_A::create() {
    depth = armed_depth;
    box = engine::Rect{-50, -45, 50, 0};
    collide_with<ob_Vrag_A>();
}

void ob_prov_A::on_collision(engine::Instance& other) {
    wire_on_monster(static_cast<ob_Vrag_A&>(other), ataka, lvl_lov);
}

void ob_prov_A::draw(engine::Draw& d) {
    d.sprite(sheets::rlov_provol, lvl_lov - 1, x, y - 15, razv, 1);
}

// --- bear trap ------------------------------------------------------------------------------

void ob_kapkan::create() {
    depth = open_depth;
    box = engine::Rect{-25, -20, 25, 0};
    collide_with<ob_Vrag_A>();
}

void ob_kapkan::step() {
    if (tm_atak > 0) {
        tm_atak -= 1;
        if (blok_at == 1) tm_atak -= dmax_ataka;
    }
    // Also reached when the caught monster dies or is moved off: nothing refills the counter, so
    // it drains by 1 a step and the trap opens again.
    if (tm_atak <= 0 && chipi_ak == 1) {
        chipi_ak = 0;
        blok_at = 0;
        depth = open_depth;
        id_cel = {};
    }
}

void ob_kapkan::on_collision(engine::Instance& other) {
    auto& m = static_cast<ob_Vrag_A&>(other);
    if (chipi_ak == 0) {
        if (ob_sistem* s = find_sistem(world())) s->Klass_5B = shut_cue;
        id_cel = engine::Handle<ob_Vrag_A>(&m);
        chipi_ak = 1;
        m.HP_V -= max_ataka / 3 * lvl_lov;
        depth = shut_depth;
        skr_Ef_krovi(world(), x, y - 15, 1, 10);
    }
    if (id_cel.get() != &m) return;  // others pass a shut trap untouched
    // The catching call falls through to here, and its +2 keeps the next `step` from reopening the
    // trap. Each held frame nets +1 (2 here, less 1 in `step`), so `max_ataka` 30 holds for 30
    // collisions; the next one starts the release.
    if (tm_atak < max_ataka && blok_at == 0) {
        tm_atak += 2;
        m.sk_sis = 0;
        cut_top_speed(m, lvl_lov);
    } else {
        blok_at = 1;
    }
}

void ob_kapkan::draw(engine::Draw& d) {
    d.sprite(sheets::rlov_kapkan, chipi_ak == 1 ? lvl_lov + 2 : lvl_lov - 1, x, y, razv, 1);
}

}  // namespace holdout
