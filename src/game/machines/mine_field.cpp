// The mine fields' frame: blinks or arming, the blast of the highest armed mine, the rest after
// it and the re-arming of spent mines.

#include "game/machines/mine_field.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

// clang-format off
constexpr std::array<MineKind, 3> mine_kinds{{
    {120, {0, -75, 75}, 0,  55, false, &ob_sistem::load_mina_mina, &ob_sistem::tm_ldmn_mina},
    {60,  {0, -50, 50}, 0,  45, true,  &ob_sistem::load_mina_kisl, &ob_sistem::tm_ldmn_kisl},
    {150, {0, -50, 50}, 14, 80, true,  &ob_sistem::load_mina_tesl, &ob_sistem::tm_ldmn_tesl},
}};
// clang-format on

constexpr engine::Color bar_colour{210, 95, 85};
constexpr int mine_bar_frame = 4;

// Rounds up to whole frames: a draw of 12.3 gives ceil(57.3) = 58.
double blink_time(engine::Random& rnd) {
    return std::ceil(45 + rnd.random(60));
}

// The centre is a fixed offset from the view's top left corner. It accepts x strictly between left
// - 100 and left + 1700, and y strictly between top - 50 and top + 950.
bool near_view_centre(const engine::World& w, double x, double y) {
    const engine::Rect v = w.camera().view();
    return std::abs(x - (v.left + 800)) < 900 && std::abs(y - (v.top + 450)) < 500;
}

}  // namespace

// The type's number is the row index, so the rows of mine_kinds must stay in the order of
// MineType.
const MineKind& MineField::kind() const {
    return mine_kinds[static_cast<std::size_t>(type)];
}

// Mines count from 1 and offsets from 0. Mine 1 stands in the middle, 2 to the left and 3 to the
// right.
double MineField::mine_x(int n) const {
    return x + kind().offset[static_cast<std::size_t>(n - 1)];
}

void MineField::create() {
    // A new field starts with one live mine; rearm adds the others up to lvl_lov.
    Aktiv_Min = 1;
    tm_RR_mina = mine_rearm;
    // The touch outline spans the mines; acid and electric fields are narrower (their types).
    box = engine::Rect{-95, -30, 95, 0};
    collide_with<ob_Vrag_A>();
    for (double& b : blink) b = blink_time(world().random());
}

void MineField::take_recorded_state() {
    const ob_sistem* s = find_sistem(world());
    if (!s) return;
    const double resume = static_cast<double>(s->akt_battle);
    // Outside 1 to 699 the values set at creation stay in force.
    if (resume < 1 || resume > 699) return;
    Aktiv_Min = s->*kind().snapshot_count;
    tm_ldmn = s->*kind().snapshot_timer;
}

// The recorded state must go in before the blast check, which reads the mine count. Because
// run_blast comes before rest, the frame of a blast already takes one off the rest time.
void MineField::step() {
    if (restore_due) {
        restore_due = false;
        take_recorded_state();
    }
    if (!kind().arms) run_blinks();
    run_blast();
    rest();
    rearm();
}

void MineField::run_blinks() {
    for (std::size_t i = 0; i < blink.size(); ++i) {
        blinks[i] = 0;
        blink[i] -= 1;
        if (blink[i] < 1) {
            blink[i] = blink_time(world().random());
            blinks[i] = 1;
        }
    }
}

void MineField::run_blast() {
    // The range check on Aktiv_Min also keeps n - 1 a valid index into anim_Min and the offsets.
    if (!(tm_vz_eff < 1) || load_mina != 1 || Aktiv_Min < 1 || Aktiv_Min > 3) return;
    const int n = static_cast<int>(Aktiv_Min);
    if (kind().arms) {
        double& arming = anim_Min[static_cast<std::size_t>(n - 1)];
        // The exact comparison works because steps of 0.5 carry no rounding error; mine_armed must
        // be a multiple of 0.5. load_mina stays 1 meanwhile, so one touch carries the arming
        // through to the blast.
        if (arming != mine_armed) {
            arming += 0.5;
            return;
        }
        // Back to 0, so that this mine has to arm from the start once it is live again.
        arming = 0;
    }
    fire(n);
}

void MineField::fire(int n) {
    engine::World& w = world();
    if (near_view_centre(w, x, y))
        if (ob_sistem* s = find_sistem(w)) s->Klass_5A = kind().cue;
    // The blast comes before the count drops, while n is still the highest live mine. Clearing
    // load_mina afterwards makes the next blast need a new touch.
    blast(n);
    tm_vz_eff = mine_rest;
    Aktiv_Min -= 1;
    load_mina = 0;
}

void MineField::blast(int n) {
    engine::World& w = world();
    const double wx = mine_x(n), wy = y - kind().wave_dy;
    WaveLoad load;
    double burst = 10, strength = 0;
    switch (type) {
        case MineType::explosive:
            load.AT = ataka;
            load.OTdcha = std::ceil(ataka / 2);
            strength = std::ceil(ataka / 100);
            break;
        case MineType::acid:
            load.Kislot = ataka;
            burst = 12;
            strength = std::ceil(ataka / 10);
            break;
        case MineType::electric:
            // With ataka 250 this gives ELectr 625, AT 25 and a burst strength of 25.
            load.ELectr = std::ceil(ataka * 2.5);
            load.AT = std::ceil(ataka / 10);
            burst = n == 2 ? 6 : 5;
            strength = std::ceil(ataka / 10);
            break;
    }
    make_wave(w, wx, wy, kind().wave, load);
    skr_Ef_krovi(w, wx, wy, burst, strength);
}

void MineField::rest() {
    if (tm_vz_eff < 1) return;
    tm_vz_eff -= 1;
    load_mina = 0;  // touches during the rest are forgotten
    // A mine can be left half armed when rearm adds a higher one, which then arms in its place.
    // Such leftovers wind down here by 0.5 a frame.
    if (kind().arms)
        for (double& a : anim_Min)
            if (a > 0) a -= 0.5;
}

void MineField::rearm() {
    // One timer serves the whole field, so mines come back one at a time, and a blast during the
    // count does not restart it.
    if (!(Aktiv_Min < lvl_lov)) return;
    tm_ldmn += sistem(world()).x_klass_speed;
    // The comparison is strict and any excess is dropped: at speed factor 1 a mine takes
    // tm_RR_mina + 1 frames from 0.
    if (tm_ldmn > tm_RR_mina) {
        Aktiv_Min += 1;
        tm_ldmn = 0;
    }
}

void MineField::on_collision(engine::Instance&) {
    // A touch while no mine is live is not remembered, so a mine that comes back waits for a fresh
    // one.
    if (load_mina == 0 && Aktiv_Min >= 1) load_mina = 1;
}

engine::SheetId MineField::mine_sheet() const {
    switch (type) {
        case MineType::acid:
            return sheets::rlov_kisl;
        case MineType::electric:
            return sheets::rlov_tesl;
        case MineType::explosive:
            break;
    }
    return sheets::rlov_mina;
}

void MineField::draw(engine::Draw& d) {
    for (int n = 1; n <= 3; ++n) {
        // With Aktiv_Min 2, mines 1 and 2 are drawn and mine 3 is not.
        if (!(Aktiv_Min > n - 1)) continue;
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const double frame = kind().arms ? anim_Min[i] : blinks[i];
        d.sprite(mine_sheet(), frame, mine_x(n), y - 12, razv, 1);
    }
    if (Aktiv_Min < lvl_lov) {
        const double left = x - 24, top = y - 142;
        // The bar is 48 px wide when full, so half of mine_rearm gives 24 px.
        d.rect({left, top, left + 48 * tm_ldmn / mine_rearm, top + 6}, bar_colour);
        d.sprite(sheets::r_tab_RR, mine_bar_frame, x, top);
    }
}

// blinks is not mixed in, since run_blinks works it out anew from blink on each run.
void MineField::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (double a : anim_Min) engine::hash_mix(hash, a);
    for (double b : blink) engine::hash_mix(hash, b);
}

void record_mine_fields(engine::World& w, ob_sistem& s) {
    // Zeroing first means a kind without a field is recorded as 0 mines and not with an older
    // battle's figures.
    for (const MineKind& k : mine_kinds) {
        s.*k.snapshot_count = 0;
        s.*k.snapshot_timer = 0;
    }
    // The oldest field of each kind speaks for all of that kind: every one of them takes its
    // pair back on a resume.
    std::array<bool, mine_kinds.size()> taken{};
    for (MineField& f : w.each<MineField>()) {
        const auto k = static_cast<std::size_t>(f.type);
        if (taken[k]) continue;
        taken[k] = true;
        s.*f.kind().snapshot_count = f.Aktiv_Min;
        s.*f.kind().snapshot_timer = f.tm_ldmn;
    }
}

}  // namespace holdout
