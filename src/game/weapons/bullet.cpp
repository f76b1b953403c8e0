// A bullet's launch, flight, range and blast.
#include "game/weapons/bullet.h"

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/weapons/bullet_kinds.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

// The centre is taken as 800 right of and 450 below the view's top left corner, and both
// comparisons are strict. With the view at (0, 0), a bullet at x 1699 still asks for its sound and
// one at x 1700 does not, so the box reaches a little past the view's edges.
bool inside_sound_box(const engine::World& w, double x, double y) {
    const engine::Rect v = w.camera().view();
    return std::abs(x - (v.left + 800)) < 900 && std::abs(y - (v.top + 450)) < 500;
}

// Runs before start_as in each bullet type's create. The floor-line mode and the explosive flag
// are reset only here, so a spawner that leaves them alone gets a bullet that ignores the floor
// line and does not split.
void ob_pyli_Osn::create() {
    ytoDA_y = static_cast<int>(FloorMode::none);
    Activ_D = 0;
    alf_pyl = static_cast<double>(world().random().irandom_range(1, 50));
    razrvn = 0;
}

// Clears most of the shot record, so damage, heading and distance have to be written after this
// has run.
void ob_pyli_Osn::start_as(BulletType type) {
    engine::Random& rnd = world().random();
    tip = static_cast<int>(type);
    AT = krit = Toch_AT = OTdcha = ELectr = Dir = dlst = DA_y = mini_rok = 0;
    // kind() finds its row through tip, so tip must be set before this line.
    SK_Pyli = kind().start_speed;
    prozr = type == BulletType::bolt ? 100 : 100 - static_cast<double>(rnd.irandom_range(1, 50));
    eff_pl = 10 + static_cast<double>(rnd.irandom_range(1, 40));
    smoke_frames = 2 + static_cast<double>(rnd.irandom_range(1, 2));
}

const BulletKind& ob_pyli_Osn::kind() const {
    return *bullet_kind(static_cast<int>(tip));
}

// A shot distance of 0 (a target at the muzzle) counts as 1, so range and fade stay defined.
double ob_pyli_Osn::shot_distance() const {
    return dlst > 0 ? dlst : 1;
}

// The first step only launches. By then the spawner has filled in the shot record, which the
// critical roll and the heading depend on. Splitting and fly() begin with the second step.
void ob_pyli_Osn::step() {
    if (Start_pyli == 0) {
        launch();
        Start_pyli = 1;
        if (kind().blasts) blast_countdown();
        return;
    }
    if (razrvn == 1 && !kind().flies_straight) cluster_split();
    fly();
    if (ended_) return;
    if (kind().floor_line && past_floor_line(DA_y)) return end();
    range_and_fade();
    if (!ended_ && kind().blasts) blast_countdown();
}

// Kinds that fly straight get heading and speed once, here; the others have both renewed in fly()
// on each step.
void ob_pyli_Osn::launch() {
    if (kind().flies_straight) {
        direction = Dir;
        speed = SK_Pyli;
    }
    critical_roll();
}

// Two rolls, the second working on the result of the first. With AT 20 and krit 50 the first adds
// up to 10: a roll of 4.3 gives 24.3, rounded up to 25. If the critical chance then succeeds, half
// of 25 is added, making 37.5.
void ob_pyli_Osn::critical_roll() {
    engine::Random& rnd = world().random();
    AT = std::ceil(AT + rnd.random(AT * krit / 100));
    if (rnd.random(100) > 100 - kind().crit_chance) AT = AT + AT * krit / 100;
}

void ob_pyli_Osn::fly() {
    const auto type = static_cast<BulletType>(static_cast<int>(tip));
    if (type == BulletType::launcher_grenade) {
        SK_Pyli += 0.1;
        // The heading is taken before the bend below, so each one-degree turn shows in the flight
        // a step later. A grenade heading 180 climbs through 181 and 182 toward 270, while one
        // heading 45 goes down through 44 and 43.
        direction = Dir;
        speed = SK_Pyli;
        const bool leftwards = direction > 90 && direction < 270;
        Dir += leftwards ? 1 : -1;  // bends toward straight down
    } else if (type == BulletType::rocket) {
        if (smoke_frames > 0) {
            small_smoke(world(), x, y, smoke_grey);
            --smoke_frames;
        }
        direction = Dir;
        speed = SK_Pyli;
        // The limit is tested before the increase, so the speed can settle slightly above 80: 79.5
        // becomes 81 and stays there.
        if (SK_Pyli < 80) SK_Pyli += 1.5;
    } else if (type == BulletType::flame) {
        direction = Dir;
        speed = SK_Pyli;
        if (SK_Pyli < 40) SK_Pyli += 1;
    }
}

void ob_pyli_Osn::cluster_split() {
    // Explosive grenades, rockets and flames split in their first flight frame: two weaker copies
    // fan out beside the projectile, which clears its flag and flies on at full strength.
    engine::World& w = world();
    engine::Random& rnd = w.random();
    razrvn = 0;
    const ob_sistem* s = find_sistem(w);
    // Half of the damage, plus a twentieth for each point of vig_razr: 0 gives 0.5 and 4 gives
    // 0.7.
    const double share = 0.5 + 0.05 * (s != nullptr ? s->vig_razr : 0);
    for (const double side : {-1.0, 1.0}) {
        ob_pyli_Osn* copy =
            make_bullet(w, mini_rok == 1 ? static_cast<int>(BulletType::mini_rocket) : static_cast<int>(tip), x, y);
        if (copy == nullptr) return;
        // AT already contains this projectile's own critical roll. Each copy rolls again at its
        // own launch, from the reduced damage and half the critical percentage.
        copy->AT = AT * share;
        copy->krit = krit / 2;
        copy->Toch_AT = Toch_AT;
        copy->OTdcha = OTdcha;
        copy->ELectr = ELectr;
        copy->dlst = dlst;
        copy->Dir = Dir + side * rnd.random(3);
        // Between 76 and 125 percent of the current speed, so the copies drift apart from the
        // projectile.
        copy->SK_Pyli = SK_Pyli * (75 + static_cast<double>(rnd.irandom_range(1, 50))) / 100;
    }
}

// y grows downward. In the above mode a projectile that does not blast may fly 150 px past the
// line: with the line at 400 it ends above 250, while a grenade or rocket reacts as soon as it is
// above 400.
bool ob_pyli_Osn::past_floor_line(double line) const {
    if (ytoDA_y == static_cast<int>(FloorMode::below)) return y > line;
    if (ytoDA_y == static_cast<int>(FloorMode::above)) return y < line - (kind().blasts ? 0 : 150);
    return false;
}

void ob_pyli_Osn::range_and_fade() {
    if (contr_rst > kind().range_factor * shot_distance()) return end();  // grenades and rockets end without a blast
    contr_rst += SK_Pyli;
    // The drop per step shrinks with the shot distance: an eff_pl of 30 over 600 px takes 5 points
    // a step. Fading stops once the opacity reaches the bullet's own random floor plus the lift of
    // its kind.
    if (kind().fades && prozr > alf_pyl + kind().fade_floor_lift) prozr -= std::ceil(100 * eff_pl / shot_distance());
}

// Activ_D is 0 until a monster is touched, which sets it to 1. A grenade then counts up to 5 and
// blasts on the fifth step after the touch, a rocket on the second. Crossing the floor line jumps
// to the last count, so the blast comes in that same step.
void ob_pyli_Osn::blast_countdown() {
    const bool rocket = tip != static_cast<int>(BulletType::launcher_grenade);
    if (past_floor_line(DA_y)) Activ_D = rocket ? 2 : 5;
    if (!rocket) {
        if (Activ_D == 5) return blast();
        if (Activ_D > 0) ++Activ_D;
    } else {
        if (Activ_D == 2) return blast();
        if (Activ_D == 1) Activ_D = 2;
    }
}

void ob_pyli_Osn::blast() {
    engine::World& w = world();
    engine::Random& rnd = w.random();
    const WaveLoad load{.AT = AT, .OTdcha = OTdcha, .ELectr = ELectr};
    if (tip == static_cast<int>(BulletType::launcher_grenade)) {
        WaveLoad thrown = load;
        thrown.Akt_Otd = 1;
        make_wave(w, x, y, 120, thrown);
        request_cue(55, true);
        skr_Ef_krovi(w, x, y, static_cast<double>(BurstKind::small_explosion), std::ceil(5 + rnd.random(5)));
    } else {
        make_wave(w, x, y, 150, load);
        request_cue(75, true);
        const BurstKind kind = mini_rok == 1 ? BurstKind::small_explosion : BurstKind::large_explosion;
        skr_Ef_krovi(w, x, y, static_cast<double>(kind), std::ceil(10 + rnd.random(10)));
    }
    end();
}

void ob_pyli_Osn::end_step() {
    if (Start_pyli != 0 && !ended_) touch_monsters();
}

void ob_pyli_Osn::touch_monsters() {
    // the whole travel of this frame, so a fast bullet cannot skip a monster
    std::vector<ob_Vrag_A*> met;
    // Touched monsters are gathered first, so no hit is worked out while the world's list is still
    // being walked.
    for (auto& m : world().each<ob_Vrag_A>())
        if (segment_touches(m.bbox(), xprevious, yprevious, x, y)) met.push_back(&m);
    for (ob_Vrag_A* m : met) {
        if (ended_) break;
        if (kind().blasts) {
            // Set only from 0, so touching further monsters does not restart a countdown that is
            // already running.
            if (Activ_D == 0) Activ_D = 1;  // no hit roll: the blast follows in a few frames
            continue;
        }
        hit_monster(*m);
    }
}

// Each slot holds a single code, so a later request replaces an earlier one still waiting there.
// Code 0 asks for nothing.
void ob_pyli_Osn::request_cue(double code, bool heavy_slot) {
    ob_sistem* s = find_sistem(world());
    if (s == nullptr || code == 0 || !inside_sound_box(world(), x, y)) return;
    (heavy_slot ? s->Klass_5A : s->Klass_5) = code;
}

// May be reached more than once; the flag makes sure the world is told to destroy the bullet a
// single time. The calling method carries on afterwards, which is why callers test ended_ before
// doing more.
void ob_pyli_Osn::end() {
    if (ended_) return;
    ended_ = true;
    world().destroy(*this);
}

void ob_pyli_Osn::draw(engine::Draw& d) {
    if (Start_pyli == 0) return;
    const auto type = static_cast<BulletType>(static_cast<int>(tip));
    const engine::Color white = engine::Color::white();
    switch (type) {
        case BulletType::flame:
            // Growth advances per drawn frame, by 0.06 to 0.10, until it reaches 1.4. The flame is
            // then about 2.4 times its size and its opacity has sunk from 0.8 to about 0.24; prozr
            // plays no part.
            if (grow < 1.4) grow += (5 + static_cast<double>(world().random().irandom_range(1, 5))) / 100;
            return d.sprite(sheets::ris_pyli_G, 0, x, y, 1 + grow, 1 + grow, direction, white, 0.8 - grow / 2.5);
        case BulletType::launcher_grenade:
            return d.sprite(sheets::ris_pyli_B, 0, x, y, 1, 1, direction);
        case BulletType::rocket:
            anim += 0.25;
            return d.sprite(sheets::ris_pyli_C, anim, x, y, 1, 1, direction);
        default:
            break;
    }
    const engine::SheetId sheet = type == BulletType::ordinary   ? sheets::ris_pyli_A
                                  : type == BulletType::bolt     ? sheets::ris_pyli_D
                                  : type == BulletType::electric ? sheets::ris_pyli_F
                                                                 : sheets::ris_pyli_A2;
    d.sprite(sheet, 0, x, y, 1, 1, direction, white, prozr / 100);
}

ob_pyli_Osn* make_bullet(engine::World& w, int type, double x, double y) {
    switch (type) {
        case 1:
            return &w.create<ob_pyli_A>(x, y);
        case 2:
            return &w.create<ob_pyli_A2>(x, y);
        case 3:
            return &w.create<ob_pyli_A3>(x, y);
        case 4:
            return &w.create<ob_pyli_A4>(x, y);
        case 5:
            return &w.create<ob_pyli_A5>(x, y);
        case 6:
            return &w.create<ob_pyli_A6>(x, y);
        case 7:
            return &w.create<ob_pyli_A7>(x, y);
        case 8:
            return &w.create<ob_pyli_A8>(x, y);
        case 30: {
            auto& rocket = w.create<ob_pyli_A6>(x, y);
            // Must follow creation, because start_as clears the mark. The type stays that of a
            // rocket, so only code that reads mini_rok tells the two apart.
            rocket.mini_rok = 1;
            return &rocket;
        }
        default:
            return nullptr;
    }
}

// t0 and t1 bound the part of the segment still inside. For a rectangle from (10, 0) to (20, 10),
// the segment (0, 5) to (40, 5) enters at 0.25 and leaves at 0.5, so it touches. Cut short at (8,
// 5), it would enter at 1.25, past its end at 1, and misses.
bool segment_touches(const engine::Rect& r, double x1, double y1, double x2, double y2) {
    // clip the segment's parameter range against each slab of the rectangle
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // No movement across this edge, so there is nothing to divide by: the segment is either
        // wholly outside it or not limited by it. A bullet that stood still is thereby tested as a
        // point.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace holdout
