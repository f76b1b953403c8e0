// The dead monster's body: set-up into a lying pose, settling, thrown limbs, the fall down a
// shaft, fly-back, dissolving in acid or charring, fading.

#include "game/battle/monster_ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/skeleton/body_on_floor.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/shaft_shade.h"

namespace holdout {

namespace {

constexpr double lost_below = 10000;
constexpr double landing_cue = 102;  ///< `Klass_5B`
constexpr double shaft_depth = 110, lying_depth = -89;
// The fade takes 1 off rastv a step and draw() uses rastv / 100 as opacity, so the body is removed
// at about a quarter opacity rather than at zero.
constexpr double fade_until = 25;

/// Bones of each limb group, in group order 1-5; the head's group has one.
constexpr std::array<std::array<Bone, 2>, 5> group_bones{{
    {Bone::l_upper_arm, Bone::l_forearm},
    {Bone::l_thigh, Bone::l_shin},
    {Bone::head, Bone::head},
    {Bone::r_thigh, Bone::r_shin},
    {Bone::r_upper_arm, Bone::r_forearm},
}};

/// The wounds of a group's first pass: two rolls, and the part wounded when neither did.
struct GroupWounds {
    Bone first, second, fallback;
    bool fallback_rolls;  ///< the right leg rolls once more for its fallback
};
// Indexed by the same group number as group_bones, klik, konty, knt_a, knt_b and Akt_K; reorder
// one and the rest must follow.
constexpr std::array<GroupWounds, 5> group_wounds{{
    {Bone::l_upper_arm, Bone::l_forearm, Bone::l_upper_arm, false},
    {Bone::l_thigh, Bone::l_shin, Bone::l_thigh, false},
    {Bone::head, Bone::torso, Bone::head, false},
    {Bone::r_thigh, Bone::r_shin, Bone::r_thigh, true},
    {Bone::r_upper_arm, Bone::r_forearm, Bone::r_upper_arm, false},
}};

/// The bones a lying pose turns: all but the held item.
constexpr std::array<Bone, 10> lying_bones{Bone::torso,       Bone::head,      Bone::r_upper_arm, Bone::r_forearm,
                                           Bone::l_upper_arm, Bone::l_forearm, Bone::r_thigh,     Bone::r_shin,
                                           Bone::l_thigh,     Bone::l_shin};

// The torso and the held item belong to no group and give -1, which draw() reads as no limb
// offset.
int group_of(Bone b) {
    for (std::size_t g = 0; g < group_bones.size(); ++g)
        if (group_bones[g][0] == b || group_bones[g][1] == b) return static_cast<int>(g);
    return -1;
}

bool near_view_centre(const engine::World& w, double x, double y) {
    const engine::Rect v = w.camera().view();
    return std::abs(x - (v.left + 800)) < 900 && std::abs(y - (v.top + 450)) < 500;
}

engine::Color grey(int v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)};
}

}  // namespace

// Turns an angle into one of the two flat angles at the ends of its row. For 150 the first pick is
// 90, and the second coin makes it 270 half the time; for 240 the pick is 270, and it ends at 90
// only when the first coin lands and the second does not, one time in four. Angles beyond 450
// either way come back unchanged, with no draw.
double rasch_ygl(double a, engine::Random& rnd) {
    struct Row {
        double lo, hi, split, above, below, flip1_over, flip1_to, flip2_over, flip2_to;
    };
    // Later rows win where two share an end, so they are tried from the last.
    constexpr std::array<Row, 5> rows{{
        {270, 450, 360, 450, 270, 405, 270, 315, 450},
        {90, 270, 180, 270, 90, 225, 90, 135, 270},
        {-90, 90, 0, 90, -90, 45, -90, -45, 90},
        {-270, -90, -180, -90, -270, -135, -270, -225, -90},
        {-450, -270, -360, -270, -450, -315, -450, -405, -270},
    }};
    // An angle of exactly 90 therefore takes the -90 to 90 row, not the 90 to 270 one.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {  // NOLINT(modernize-loop-convert): last row first
        const Row& r = *it;
        if (a < r.lo || a > r.hi) continue;
        double out = a > r.split ? r.above : r.below;
        // The draw stands before the angle test, so both coins are spent for any angle in a row
        // and the random sequence does not depend on the pose.
        if (rnd.random(100) > 50 && a > r.flip1_over) out = r.flip1_to;
        if (rnd.random(100) > 50 && a > r.flip2_over) out = r.flip2_to;
        return out;
    }
    return a;
}

// Bounds are strict: a scale on an edge, or above 0.6, reports no change and the body keeps the
// colour it had.
DecayTint acid_tint(double s) {
    if (s > 0.5 && s < 0.6) return {true, {131, 153, 128}, false};
    if (s > 0.4 && s < 0.5) return {true, {149, 204, 158}, false};
    if (s > 0.3 && s < 0.4) return {true, {139, 194, 142}, false};
    if (s > 0.2 && s < 0.3) return {true, {139, 216, 143}, false};
    if (s > 0.1 && s < 0.2) return {true, {156, 239, 167}, true};
    return {};
}

DecayTint fire_tint(double s) {
    if (s > 0.95 && s < 1) return {true, grey(164), false};
    if (s > 0.85 && s < 0.95) return {true, grey(125), false};
    if (s > 0.75 && s < 0.85) return {true, grey(97), false};
    if (s > 0.7 && s < 0.75) return {true, grey(54), false};
    if (s < 0.7) return {true, engine::Color::black(), true};
    return {};
}

void ob_Vrag_D::create() {
    engine::Random& rnd = world().random();
    part_set = monster_part_set(world().sheets());
    constexpr std::array<double, 6> speeds{4, 4.5, 5, 5.5, 6, 4.5};
    // 4.5 is listed twice, so it is twice as likely as the other speeds.
    cntsk_akan = speeds[static_cast<std::size_t>(rnd.irandom(5))];
    ypad = std::ceil(50 + rnd.random(5));
    depth = lying_depth;
    box = engine::Rect{-20, -40, 20, 0};
    collide_with<ob_obm_verx>();
    collide_with<ob_osn_lesn>();
}

void ob_Vrag_D::take_over(const ob_Vrag_A& m) {
    skel = m.skel;
    body = m.body;
    rana = m.rana;
    ryki_kolia = m.ryki_kolia;
    nogi_kolia = m.nogi_kolia;
    soldat_vstal = m.soldat_vstal;
    // Its last pose is where the monster's bones were heading.
    skel.dir = skel.sdir;
    otletai_A = m.otletai_A;
    otletai_B = m.otletai_B;
    OTdcha = m.OTdcha;
    Dir_OTD = m.Dir_OTD;
    // Fire wins when the monster was both burning and in acid.
    Kislot = static_cast<int>(m.Eff_OSD > 0 ? BodyDecay::fire : m.Kislot > 0 ? BodyDecay::acid : BodyDecay::none);
    // y_lesn is 1 for a fall about to start, 2 while falling and 0 on the ground.
    y_lesn = m.between_states(14, 15) ? 1 : 0;
}

void ob_Vrag_D::step() {
    if (y > lost_below) {
        destroy();
        return;
    }
    if (y_lesn == 1) {
        cvet_go = engine::Color::black();
        depth = shaft_depth;
        y_lesn = 2;
    }
    // Held back during a fall, so a body from a shaft gets its lying pose only after landing.
    // set_up_lying() clears rasch_or, so this runs once.
    if (rasch_or == 1 && y_lesn == 0) set_up_lying();
    settle();
    // Fading waits for the pose to be complete. A falling body already counts as complete; on
    // landing the set-up restarts the animation, and the fade pauses with what it has lost.
    if (skel.Akt_Anim == 0) {
        rastv -= 1;
        if (rastv < fade_until) {
            destroy();
            return;
        }
    }
    fly_limbs();
    drop_limbs();
    if (y_lesn == 2) fall_down_shaft();
    fly_back();
    decay();
    if (x_VTM < 2) x_VTM += 0.02;
}

void ob_Vrag_D::set_up_lying() {
    engine::Random& rnd = world().random();
    depth = lying_depth;
    cvet_go = engine::Color::white();
    skel.Akt_Anim = 1;
    spd_otd = OTdcha / 10;
    kontr_ygl = Dir_OTD > 90 && Dir_OTD < 270 ? -1 : 1;
    // settle() turns only bones whose cost is 0, so marks left from the monster's last pose would
    // freeze them.
    for (int& c : skel.cost.v) c = 0;
    for (Bone b : lying_bones) {
        const double lying = rasch_ygl(skel.sdir[b], rnd);  // its coin flips come before the scatter
        const double scatter = rnd.random(20);
        // Spreads the bone up to 10 degrees either side of flat: lying 90 with a scatter of 3.4
        // gives 96.6, rounded up to 97.
        skel.sdir[b] = std::ceil(lying + 10 - scatter);
    }
    for (std::size_t g = 0; g < klik.size(); ++g) {
        // About 15 in 100 groups are thrown. A nonzero klik marks them for fly_limbs(), and its
        // sign is the direction.
        if (rnd.random(100) > 85) {
            klik[g] = 1;
            knt_a[g] = 0;
            knt_b[g] = OTdcha / 10;
        }
        klik[g] *= kontr_ygl;
    }
    rasch_or = 0;
}

// Eases the height into a band of 1.5 around ypad and turns the bones. The second, larger move
// tests the height already moved: with ypad 52, speed 5 and dl_y 60, it goes to 59, then to 57.
void ob_Vrag_D::settle() {
    if (skel.Akt_Anim != 1) return;
    double& dl_y = skel.dl_y;
    if (dl_y > ypad + 1.5) {
        dl_y -= cntsk_akan / 5;
        if (dl_y > ypad + 2.5) dl_y -= cntsk_akan / 2.5;
    } else if (dl_y < ypad - 1.5) {
        dl_y += cntsk_akan / 5;
        if (dl_y < ypad - 2.5) dl_y += cntsk_akan / 2.5;
    }
    skel.x_VTM = x_VTM;
    const double step = cntsk_akan * x_VTM;
    for (Bone b : lying_bones)
        if (skel.cost[b] == 0) tween_bone(skel, b, step);
    tween_item(skel, step, false);
    monster_joints(skel, body, x, y);
    if (all_reached(skel)) skel.Akt_Anim = 0;
}

// The speed starts at OTdcha / 10 and loses a fiftieth of that a step, so the slide lasts about 50
// steps; an OTdcha of 40 carries a limb about 102 units.
void ob_Vrag_D::fly_limbs() {
    if (spd_otd > 0) {
        for (double& k : klik)
            if (k != 0) k += spd_otd * kontr_ygl;
        spd_otd -= OTdcha / 500;
    } else {
        spd_otd = 0;
    }
}

// A thrown group rises while knt_b exceeds knt_a, then falls back. With OTdcha 40 and konty
// starting at 0, it moves -4, -3.8 and so on, peaks 42 up after 20 steps, and stops once konty
// reaches 1. Akt_K keeps the wounds to one pass per group.
void ob_Vrag_D::drop_limbs() {
    for (std::size_t g = 0; g < konty.size(); ++g) {
        if (!(konty[g] < 1)) continue;
        konty[g] += knt_a[g] - knt_b[g];
        knt_a[g] += OTdcha / 200;
        if (Akt_K[g] == 0) {
            Akt_K[g] = 1;
            wound_group(static_cast<int>(g));
        }
    }
}

void ob_Vrag_D::wound_group(int g) {
    engine::Random& rnd = world().random();
    const GroupWounds& w = group_wounds[static_cast<std::size_t>(g)];
    bool any = false;
    if (rnd.random(100) > 40) {
        rana[w.first] = 1;
        any = true;
    }
    if (rnd.random(100) > 40) {
        rana[w.second] = 1;
        any = true;
    }
    // Both rolls miss 16 times in 100. The extra draw happens only for the right leg in that case,
    // which can thus stay unwounded.
    if (!any && (!w.fallback_rolls || rnd.random(100) > 40)) rana[w.fallback] = 1;
}

void ob_Vrag_D::fall_down_shaft() {
    // It keeps the monster's last pose, so that pose is complete at once and the body fades
    // while it falls.
    skel.Akt_Anim = 0;
    y += spad_les;
    spad_les += 0.5;
    if (spad_les > 15) depth = lying_depth;
    if (spad_les > 30) cvet_go = engine::Color::white();
}

void ob_Vrag_D::fly_back() {
    struct Throw {
        double& speed;
        double side;
    };
    for (Throw t : {Throw{otletai_A, 1}, Throw{otletai_B, -1}}) {
        if (!(t.speed > 1)) continue;
        // The move comes before the cap, so a speed of 20 shifts the body 20 once, then drops to
        // 18 and is held to 10.
        x += t.speed * t.side;
        t.speed -= 1;
        if (t.speed > 5) t.speed -= 1;
        t.speed = std::min(t.speed, 10.0);
    }
}

// Runs after the set-up and the fall in step(), so its tint overrides the colour they chose.
// Clearing Kislot freezes both size and colour.
void ob_Vrag_D::decay() {
    if (Kislot == static_cast<int>(BodyDecay::none)) return;
    const bool acid = Kislot == static_cast<int>(BodyDecay::acid);
    body.rost_mnst -= acid ? 0.01 : 0.005;
    const DecayTint t = acid ? acid_tint(body.rost_mnst) : fire_tint(body.rost_mnst);
    if (t.changes) cvet_go = t.tint;
    if (t.stops) Kislot = static_cast<int>(BodyDecay::none);
}

void ob_Vrag_D::on_collision(engine::Instance& other) {
    if (!(y_lesn > 0)) return;
    // A ladder piece spans its whole shaft: the body comes to rest on the floor at its foot.
    if (other.is<ob_osn_lesn>()) {
        const double floor_y = static_cast<const ob_osn_lesn&>(other).floor_y();
        // Waits until the floor is within one fall step, so the snap never jumps far: with the
        // floor at 1000 and a speed of 12, a body at 985 falls on and one at 990 lands.
        if (y < floor_y - spad_les) return;
        y = floor_y;
    }
    if (near_view_centre(world(), x, y))
        if (ob_sistem* s = find_sistem(world())) s->Klass_5B = landing_cue;
    y_lesn = 0;
    spad_les = 0;
    cntsk_akan = 8;
}

void ob_Vrag_D::draw(engine::Draw& d) {
    const MonsterSheets sheets =
        monster_part_sheets(part_set, rana, ryki_kolia, nogi_kolia, body.tip_broni, soldat_vstal == 1);
    const Joints& j = skel.joints;
    const double f = body.rost_mnst;
    auto draw_body = [&] {
        for (Bone b : monster_draw_order(body.mytant)) {
            const engine::Point at = bone_joint(j, b);
            const int g = group_of(b);
            const double dx = g >= 0 ? klik[static_cast<std::size_t>(g)] : 0;
            const double dy = g >= 0 ? konty[static_cast<std::size_t>(g)] : 0;
            d.sprite(sheets.part[b], sheets.frame[b], at.x + dx, at.y + skel.dl_y + dy, f * skel.razv, f, skel.dir[b],
                     drawn_tint(cvet_go, y_lesn == 2), rastv / 100);
        }
    };
    // On the ground the body rests on the floor line; falling down a shaft it is drawn as it is.
    if (y_lesn == 0)
        draw_on_floor(d, y, draw_body);
    else
        draw_body();
}

// The limb arrays, skeleton and body are mixed in by hand after the base's hash; their order is
// part of the result.
void ob_Vrag_D::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    hash_skeleton(hash, skel);
    hash_monster_body(hash, body);
    for (const auto* a : {&klik, &konty, &knt_a, &knt_b, &Akt_K})
        for (double v : *a) engine::hash_mix(hash, v);
}

}  // namespace holdout
