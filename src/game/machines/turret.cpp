// The manned turret's cycle: load, recharge, manning order, seating, firing, getting up.

#include "game/machines/turret.h"

#include <algorithm>
#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/monster.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/machines/sortie_button.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

using S = TurretState;

constexpr double seated_first = 500, seated_last = 509;
constexpr double idle_action = 20;
constexpr double gun_a_y = 72, gun_b_y = 66;  ///< heights of the guns' pivots over the turret's foot
constexpr double gun_dx = 45;                 ///< the guns stand this far ahead of the wall spot
constexpr double last_slot = 7, slots_full = 777;
constexpr engine::Color bar_colour{244, 236, 157};
constexpr int turret_bar_frame = 0;
constexpr double left_button_x = 150, right_button_x = 1450;

// Any action outside 500-509 means the soldier has left the gun, which is how the turret notices
// that he was ordered away.
bool seated(const ob_osn_Un_pex& s) {
    return s.Cik_Ak >= seated_first && s.Cik_Ak <= seated_last;
}

/// Barrel length from a gun picture: its width right of the origin, less 1.
double barrel_of(const engine::World& w, engine::SheetId sheet) {
    const engine::SheetInfo* info = w.sheets().get(sheet);
    if (!info) return 0;
    return info->width - info->origin_x - 1;
}

}  // namespace

// Rounds up, so a last round still shows: 10 of 30 rounds in gun A alone give 34. With both guns,
// 20 of 40 and 5 of 10 give 25 + 25 = 50. Gun B counts only when it is active and has a magazine
// size.
double turret_gauge(const Gun& a, const GunState& sa, const Gun& b, const GunState& sb) {
    if (b.Aktiv_tyr == 0 || b.bbk <= 0) return a.bbk > 0 ? std::ceil(100 / a.bbk * sa.magz) : 0;
    return std::ceil(50 / a.bbk * sa.magz + 50 / b.bbk * sb.magz);
}

void ob_TyrOsn::create() {
    tm_car = 140;
    load_car = 1;
    y_tab = 150;
    x_tsb = 24;
    depth = -70;
    box = engine::Rect{-30, -110, 60, 0};
    collide_with<ob_Vrag_A>();
    // The slot must be taken first: `take_recorded_state` uses `start_ldid` as the index of the
    // turret's record.
    take_slot();
    take_recorded_state();
}

// Slots go out in creation order through the controller's cursor `n_tur_id`. After the seventh the
// cursor becomes 777, which fails the range check, so a further turret keeps `start_ldid` 0 and
// has no record.
void ob_TyrOsn::take_slot() {
    ob_sis_boi* boi = world().first<ob_sis_boi>();
    if (!boi || boi->n_tur_id < 1 || boi->n_tur_id > last_slot) return;
    const int n = static_cast<int>(boi->n_tur_id);
    boi->tur_id[n] = engine::Handle<engine::Instance>(this);
    start_ldid = n;
    boi->n_tur_id = n == last_slot ? slots_full : n + 1;
}

void ob_TyrOsn::take_recorded_state() {
    const ob_sistem* s = find_sistem(world());
    const double resume = s ? static_cast<double>(s->akt_battle) : 0;
    if (resume == 0) {
        tm_dop = turret_recharge_frames;  // ready on the first step
        return;
    }
    // `s` can't be null here, since without a system object `resume` is 0. A turret without a
    // slot, or a resume value outside 1-699, falls through to an empty recharge.
    if (resume >= 1 && resume <= 699 && start_ldid >= 1) {
        const TurretRecord& r = s->Tyr[static_cast<int>(start_ldid)];
        tm_dop = r.tm_dop;
        Akt_Car = r.Akt_Car;
        return;
    }
    tm_dop = 0;
    Akt_Car = 0;
}

// The order of the calls lets one step go from order to firing: the guns are loaded before
// `start_manning` copies their magazine sizes, and seating is settled before `run_manned`.
// `recharge` comes last, so a turret that has just been left or called off starts recharging in
// the same step.
void ob_TyrOsn::step() {
    if (!guns_layer) {
        ob_TyrStvol& layer = world().create<ob_TyrStvol>(x, y);
        layer.turret = engine::Handle<ob_TyrOsn>(this);
        guns_layer = engine::Handle<ob_TyrStvol>(&layer);
    }
    // Its outline reaches ahead over its guns, on the wall's side.
    box = razvor == 1 ? engine::Rect{-30, -110, 60, 0} : engine::Rect{-60, -110, 30, 0};
    if (cicl_car == static_cast<int>(S::idle) && load_car == 1) load_guns();
    if (eff_L == 1 || eff_R == 1) start_manning();
    if (cicl_car == static_cast<int>(S::seating)) seat_gunner();
    if (manned()) run_manned();
    recharge();
}

// Runs only while idle, so the guns are not swapped under a gunner; setting `load_car` back to 1
// makes the turret load them again. The kit level is clamped to 1-5 for `mount_kit`, and gun A
// waits for gun B in kits 2 and 4.
void ob_TyrOsn::load_guns() {
    const double level = sistem(world()).zsr_pltr;
    mount_kit(gun_a, gun_b, std::clamp(modif2, 1.0, 5.0), level);
    blok_atyr = modif2 == 2 || modif2 == 4 ? 1 : 0;
    fire_a.rtyr_x = barrel_of(world(), sheets::r_tyr_pulem);
    fire_b.rtyr_x = modif2 > 1 ? barrel_of(world(), sheets::r_tyr_B) : 0;
    load_car = 0;
}

// Only notes the order; the turret acts on it in its own `step`.
void ob_TyrOsn::order_manning(ob_osn_Un_pex& gunner, bool right) {
    vodila = engine::Handle<ob_osn_Un_pex>(&gunner);
    (right ? eff_R : eff_L) = 1;
}

void ob_TyrOsn::start_manning() {
    fire_a.magz = gun_a.bbk;
    fire_b.magz = gun_b.bbk;
    depth = -88;
    cicl_car = static_cast<int>(S::seating);
    // 20 marks the order as taken; left at 1, it would refill the magazines at every step.
    if (eff_L == 1) eff_L = 20;
    if (eff_R == 1) eff_R = 20;
    Akt_Car = 0;
}

void ob_TyrOsn::seat_gunner() {
    ob_osn_Un_pex* g = vodila.get();
    if (g && bbox().overlaps(g->bbox())) {
        // Kept so that `end_manning` can give it back.
        rabota = g->rabota;
        g->Cik_Ak = seated_first;
        g->razv = razvor;
        cicl_car = static_cast<int>(S::manned);
        return;
    }
    // The soldier walked away from his button: called off, and the turret recharges from 0.
    cicl_car = static_cast<int>(S::idle);
    eff_L = eff_R = 0;
    tm_dop = 0;
    vodila = {};
}

void ob_TyrOsn::run_manned() {
    ob_osn_Un_pex* g = vodila.get();
    // Empty magazines are the one signal that ends manning: a lost gunner, one who left his seat
    // and a monster at the turret all empty both, and the test below does the rest.
    if (!g || !seated(*g)) fire_a.magz = fire_b.magz = 0;
    if (fire_a.magz <= 0 && fire_b.magz <= 0) {
        end_manning();
        return;
    }
    proc_attyr = turret_gauge(gun_a, fire_a, gun_b, fire_b);
    if (world().exists<ob_Vrag_A>()) fire_guns();
}

void ob_TyrOsn::fire_guns() {
    engine::World& w = world();
    // With `blok_atyr` set, gun A stays silent until gun B's magazine is empty; otherwise both may
    // fire in the same step.
    if (gun_a.Aktiv_tyr == 1 && fire_a.magz > 0 && (fire_b.magz <= 0 || blok_atyr == 0)) {
        const GunMount m{x, y, razvor, x + fire_a.rtyr_x * razvor, y - gun_a_y};
        if (fire_gun(w, gun_a, fire_a, m) == GunCycle::fired) request_gun_cue(w, gun_a, x, y);
    }
    if (gun_b.Aktiv_tyr == 1 && fire_b.magz > 0) {
        const GunMount m{x, y, razvor, x + fire_b.rtyr_x * razvor, y - gun_b_y};
        const GunCycle c = fire_gun(w, gun_b, fire_b, m);
        if (c == GunCycle::fired) request_gun_cue(w, gun_b, x, y);
        if (c == GunCycle::no_target) {
            // Nothing on gun B's line: while something comes within four ranges, or gun A
            // still has shots, gun A starts its interval again; otherwise gun B's rounds
            // become machine-gun rounds.
            const GunMount far{x, y, razvor, 0, 0};
            if (gun_line_target(w, far, 4 * gun_b.dal) || fire_a.magz > 0) {
                fire_a.tm_at = 0;
            } else {
                // The exchange gives half value: with 3 of 10 rounds left in gun B and a magazine
                // of 100 in gun A, gun A gets 100 * 3 / 10 / 2 = 15. Gun A was empty here, so
                // these rounds also keep the turret manned.
                fire_a.magz += std::ceil(gun_a.bbk * fire_b.magz / gun_b.bbk / 2);
                fire_b.magz = 0;
            }
        }
    }
}

void ob_TyrOsn::end_manning() {
    depth = -70;
    eff_L = eff_R = 0;
    cicl_car = static_cast<int>(S::idle);
    Akt_Car = 0;
    tm_dop = 0;
    // A gunner who is no longer seated is left alone, since setting his action here would
    // overwrite what he is doing now.
    if (ob_osn_Un_pex* g = vodila.get(); g && seated(*g)) {
        g->rabota = rabota;
        g->Cik_Ak = idle_action;
    }
    vodila = {};
}

void ob_TyrOsn::recharge() {
    if (Akt_Car == 1 || cicl_car != static_cast<int>(S::idle)) return;
    // The timer grows by the game speed: 4200 steps at speed 1, 2100 at speed 2.
    tm_dop += sistem(world()).x_klass_speed;
    if (tm_dop >= turret_recharge_frames) {
        tm_dop = 0;
        Akt_Car = 1;
    }
}

void ob_TyrOsn::on_collision(engine::Instance&) {
    // A monster at the turret: the gunner gets up at the next step.
    if (manned()) fire_a.magz = fire_b.magz = 0;
}

void ob_TyrOsn::draw(engine::Draw& d) {
    // The bar is mirrored with the turret: a left-facing one fills from its right end.
    const double bar_top = y - y_tab - 6;
    const auto bar = [&](double fill) {
        // Runs 48 pixels at full, from 24 behind `x` to 24 ahead; facing left, `end` is smaller
        // than `start`, hence the min and max below. A recharge timer of 2100 gives a fill of 24,
        // half the bar.
        const double start = x - x_tsb * razvor, end = start + fill * razvor;
        d.rect({std::min(start, end), bar_top, std::max(start, end), bar_top + 6}, bar_colour);
        d.sprite(sheets::r_tab_RR, turret_bar_frame, x, bar_top, razvor, 1);
    };
    if (cicl_car == static_cast<int>(S::idle) && Akt_Car == 0)
        bar(tm_dop * 48 / turret_recharge_frames);
    else if (manned())
        bar(proc_attyr * 48 / 100);
    d.sprite(sheets::r_tyr_trenoga, 0, x + gun_dx * razvor, y, razvor, 1);
}

void ob_TyrOsn::draw_guns(engine::Draw& d) {
    const double gx = x + gun_dx * razvor;
    if (gun_a.Aktiv_tyr == 1) {
        // The picture is mirrored when facing left, so a direction of 180 must become a turn of 0.
        // Without a gunner or a target the gun lies level.
        const double a = manned() && fire_a.target ? (razvor == 1 ? fire_a.Napr_Or : fire_a.Napr_Or - 180) : 0;
        d.sprite(sheets::r_tyr_pulem, gun_a.rs_tyr - 1, gx, y - gun_a_y, razvor, 1, a);
        draw_gun_flash(d, gun_a, fire_a, x + (gun_dx + fire_a.rtyr_x) * razvor, y - gun_a_y, razvor);
    }
    if (gun_b.Aktiv_tyr == 1) {
        d.sprite(sheets::r_tyr_B, gun_b.rs_tyr - 1, gx, y - gun_b_y, razvor, 1);
        draw_gun_flash(d, gun_b, fire_b, x + (gun_dx + fire_b.rtyr_x) * razvor, y - gun_b_y, razvor);
    }
}

void ob_TyrStvol::step() {
    ob_TyrOsn* t = turret.get();
    // The layer is a separate instance, so it has to remove itself once its turret is gone.
    if (!t) {
        destroy();
        return;
    }
    x = t->x;
    y = t->y;
}

void ob_TyrStvol::draw(engine::Draw& d) {
    if (ob_TyrOsn* t = turret.get()) t->draw_guns(d);
}

// The gun states are not among `own_fields`, so their magazines and interval timers are mixed in
// by hand.
void ob_TyrOsn::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (const GunState* s : {&fire_a, &fire_b}) {
        engine::hash_mix(hash, s->magz);
        engine::hash_mix(hash, s->tm_at);
    }
}

// --- sortie button ---------------------------------------------------------------------------

void ob_cont_tyr::create() {
    set_up_sortie_button(*this);
}

void ob_cont_tyr::step() {
    engine::World& w = world();
    // Both buttons keep their place from the view's right edge. A view narrower than the
    // layout (zoomed in) would push the left one off the screen: it then keeps to the left edge.
    const double widen = card_view_size(w).x - 1600;
    // In a view 2000 wide `widen` is 400: the right button goes from 1450 to 1850, the left from
    // 150 to 550. In one 1200 wide the right goes to 1050 and the left stays at 150.
    x = w.camera().x + xto + (right == 1 ? widen : std::max(0.0, widen));
    y = yto;
    if (!sortie_button_tapped(*this, tm_osn, tm_A)) return;
    ob_TyrOsn* t = idtyr.get();
    ob_osn_Un_pex* s = vodila.get();
    // With the turret or the soldier gone, the tap gives no order and closes nothing.
    if (!t || !s) return;
    t->order_manning(*s, right == 1);
    close_turret_sorties(w);
}

void ob_cont_tyr::draw(engine::Draw& d) {
    draw_sortie_button(d, x, y, tm_osn, right == 1 ? 1 : -1, SortieSign::turret);
}

void ob_Stat_Pyl::draw(engine::Draw& d) {
    d.sprite(sheets::r_tyr_trenoga, 0, x + 15 * smsh_ob_r, y, smsh_ob_r, 1);
}

void offer_turret_sortie(engine::World& w, ob_osn_Un_pex& soldier) {
    // The search area is a single point one pixel above the soldier's `y`, because a turret's box
    // ends at its own `y`. The first ready, idle turret found gets the button, and the search
    // stops there.
    for (ob_TyrOsn* t : w.all_in_rect<ob_TyrOsn>({soldier.x, soldier.y - 1, soldier.x, soldier.y - 1})) {
        if (t->Akt_Car != 1 || t->cicl_car != 0) continue;
        const bool right = t->razvor == 1;
        auto& b = w.create<ob_cont_tyr>(soldier.x, soldier.y);
        b.right = right ? 1 : 0;
        b.xto = right ? right_button_x : left_button_x;
        b.yto = soldier.y;
        b.vodila = engine::Handle<ob_osn_Un_pex>(&soldier);
        b.idtyr = engine::Handle<ob_TyrOsn>(t);
        return;
    }
}

void close_turret_sorties(engine::World& w) {
    // Marks the buttons through `Aktiv_D` instead of destroying them during the loop.
    for (ob_cont_tyr& b : w.each<ob_cont_tyr>()) b.Aktiv_D = 2;
}

}  // namespace holdout
