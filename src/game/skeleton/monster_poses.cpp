/*
 * Looks up the target angles of a monster's pose and passes them on with a speed; the movement
 * itself is left to the tween. There is a table for each pose, with a row for each stance, and the
 * monster's posture rolls pick among the variants inside a row. `sk_anim_mgo` builds the walk on
 * top of this by alternating two stride poses, starting the next one when `Akt_Anim` has dropped
 * to 0. The attack tables use the growth term `kof_rst`, so the monster's body must be set up
 * before a pose is asked for.
 */
#include "game/skeleton/monster_poses.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace holdout {

namespace {

/// A table value: c + m x, where x is the speed stat v in the walking legs and the growth
/// term k in the attacks. A `keep` constant leaves the target alone.
struct Lin {
    // The target angle in degrees when x is 0, or `keep`.
    double c;
    double m = 0;
    // Left implicit on purpose of use: the tables mix plain numbers with `x(c, m)` cells, and each
    // plain number converts through here.
    constexpr Lin(double c_, double m_ = 0) : c(c_), m(m_) {}  // a plain number is a constant
};
// Makes a cell that depends on x: `x(25, 5)` gives 35 at a speed stat of 2.
constexpr Lin x(double c, double m) {
    return {c, m};
}
// `keep` is a NaN, which is why cells are tested with `std::isnan` and not compared with it.
constexpr Lin K{keep};

using Roll = std::array<Lin, 3>;                ///< by posture roll 1, 2, 3
using Arm = std::array<std::array<Lin, 2>, 3>;  ///< upper arm and forearm, by arm roll 1, 2, 3
using Legs = std::array<Lin, 4>;                ///< right thigh, right shin, left thigh, left shin

constexpr Roll roll(Lin a, Lin b, Lin c) {
    return {a, b, c};
}
// Arguments come in pairs of upper arm and forearm, one pair per roll: `arm(40, 80, 5, 10, -5, 5)`
// gives 5 and 10 for arm roll 2.
constexpr Arm arm(Lin a1, Lin b1, Lin a2, Lin b2, Lin a3, Lin b3) {
    return {{{a1, b1}, {a2, b2}, {a3, b3}}};
}
// One pair for all three rolls: the arm roll makes no difference in such a row.
constexpr Arm arm1(Lin a, Lin b) {
    return arm(a, b, a, b, a, b);
}
constexpr Legs legs(Lin a, Lin b, Lin c, Lin d) {
    return {a, b, c, d};
}
// The head holds whatever target it had before the pose.
constexpr Roll keep3 = roll(K, K, K);
// Leaves the legs as the previous pose set them, so a monster can strike without changing its
// footing.
constexpr Legs keep_legs = legs(K, K, K, K);

// Rows are found by `stance`, not by position, so their order in a table is free; each table needs
// its own row for a stance that is to use that pose.
struct MonsterRow {
    int stance;
    double base;  ///< attack speed base (the attacks add a draw up to v); 0 where the speed is v
    Roll torso;   ///< by torso roll
    Roll head;    ///< by head roll
    Arm right;    ///< bones 21, 22
    Arm left;     ///< bones 31, 32
    Legs leg;     ///< bones 41, 42, 51, 52
};

// clang-format off
constexpr std::array<MonsterRow, 9> stand{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 0, roll(-5, -3, 0), roll(-33, 0, 33), arm(40, 80, 5, 10, -5, 5), arm(20, 55, 5, 10, -5, 5), legs(5, -5, 5, -5)},
    {107, 0, roll(-52, -38, -30), roll(-43, 0, 43), arm(25, 60, 5, 10, -5, 5), arm(15, 60, 5, 10, -5, 5), legs(5, -5, 5, -5)},
    {102, 0, roll(-90, -75, -80), roll(-77, -57, -27), arm(25, 60, 35, 75, -10, 25), arm(15, 60, 35, 75, -5, 20), legs(15, -10, -10, -20)},
    {108, 0, roll(-4, -2, 0), roll(-33, 0, 33), arm(45, 70, 0, 10, -5, 5), arm(35, 65, 65, 88, -5, 5), legs(5, -5, 5, -5)},
    {104, 0, roll(-10, -15, -14), roll(-2, -8, -12), arm(72, 120, 72, 140, 72, 125), arm(-20, 45, 52, 160, 82, 175), legs(-5, -10, 10, 5)},
    {103, 0, roll(-23, -14, -4), roll(-32, 0, 32), arm(230, 75, 240, 75, 240, 80), arm(210, 85, 235, 80, 235, 85), legs(5, -5, 5, -5)},
    {105, 0, roll(-90, -80, -70), roll(-85, -40, -20), arm1(120, 5), arm1(140, 15), legs(235, 360, 210, 350)},
    {106, 0, roll(-40, 45, 180), roll(-40, 0, 40), arm1(120, 5), arm1(140, 15), legs(235, 340, 210, 350)},
    {109, 0, roll(-60, 0, -100), roll(-40, 0, 40), arm1(120, 5), arm1(140, 15), legs(235, 340, 210, 350)},
}};
// The first stride. Cells with a slope widen it with speed: at a speed stat of 2, stance 101 has
// its right thigh at 35 and its left at -16. Stances 105, 106 and 109 have plain leg numbers, so
// their stride is the same at any speed.
constexpr std::array<MonsterRow, 9> walk_a{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 0, roll(-8, -6, -2), roll(-36, -4, 36), arm(35, 60, -15, 5, 5, 10), arm(50, 75, 15, 30, -15, -10), legs(x(25, 5), x(7, 3), x(-10, -3), x(-25, -5))},
    {107, 0, roll(-50, -36, -28), roll(-45, -4, 46), arm(10, 40, -5, 15, 5, 10), arm(25, 75, 25, 40, -20, -15), legs(x(30, 5), x(15, 3), x(-12, -3), x(-30, -5))},
    {102, 0, roll(-95, -80, -75), roll(-80, -60, -30), arm(15, 55, 25, 50, 30, 50), arm(-35, -5, 15, 50, -35, -15), legs(x(35, 5), x(15, 3), x(-12, -3), x(-40, -5))},
    {108, 0, roll(-8, -6, -4), roll(-35, -2, 35), arm(35, 60, 5, 15, 5, 10), arm(50, 75, 70, 82, -15, -10), legs(x(-10, -3), x(-35, -3), x(20, 3), x(7, 3))},
    {104, 0, roll(-5, -10, -8), roll(-4, -10, -15), arm(75, 115, 75, 135, 75, 120), arm(-30, 30, 55, 155, 85, 170), legs(x(15, 3), x(5, 4), x(-25, -4), x(-10, -3))},
    {103, 0, roll(-20, -10, 0), roll(-35, -3, 35), arm(250, 65, 255, 55, 225, 65), arm(195, 90, 215, 85, 250, 100), legs(x(25, 5), x(10, 3), x(-10, -3), x(-25, -5))},
    {105, 0, roll(-85, -75, -65), roll(-90, -45, -15), arm1(135, 35), arm1(125, -15), legs(250, 340, 195, 380)},
    {106, 0, roll(-50, 40, 175), roll(-45, -5, 45), arm1(135, 30), arm1(125, -15), legs(250, 335, 195, 380)},
    {109, 0, roll(-55, -5, -95), roll(-45, -5, 45), arm1(135, 30), arm1(125, -15), legs(240, 335, 200, 380)},
}};
// The second stride, with the legs changed over: at a speed stat of 2, stance 101 now has its
// right thigh at -6 and its left at 35. Stance 108 runs in the opposite phase, with its left thigh
// forward in the first stride and its right in this one. Edit the two tables together to keep the
// swing even.
constexpr std::array<MonsterRow, 9> walk_c{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 0, roll(-2, 0, 2), roll(-30, 4, 30), arm(60, 80, 5, 25, -10, -5), arm(25, 55, -15, 15, 5, 10), legs(x(0, -3), x(-15, -5), x(25, 5), x(7, 3))},
    {107, 0, roll(-54, -40, -32), roll(-40, 4, 40), arm(40, 80, 15, 35, -15, -10), arm(0, 45, -5, 25, 5, 10), legs(x(-2, -3), x(-20, -5), x(30, 5), x(15, 3))},
    {102, 0, roll(-85, -70, -85), roll(-74, -54, -24), arm(-25, 5, -55, 15, -30, -10), arm(15, 45, -45, 15, 35, 55), legs(x(-5, -3), x(-30, -5), x(40, 5), x(15, 3))},
    {108, 0, roll(0, 2, 4), roll(-30, 2, 30), arm(60, 80, -7, 5, -10, -5), arm(25, 55, 55, 95, 5, 10), legs(x(25, 2), x(0, 3), x(-15, -3), x(-25, -4))},
    {104, 0, roll(-15, -20, -18), roll(0, -5, -10), arm(70, 125, 70, 145, 70, 130), arm(-10, 60, 50, 165, 80, 180), legs(x(-5, -3), x(-30, -4), x(22, 4), x(7, 3))},
    {103, 0, roll(-26, -18, -8), roll(-30, 3, 30), arm(220, 85, 220, 75, 260, 90), arm(225, 70, 250, 65, 215, 75), legs(x(0, -3), x(-15, -5), x(25, 5), x(10, 3))},
    {105, 0, roll(-95, -85, -75), roll(-80, -35, -25), arm1(105, -25), arm1(155, 40), legs(220, 390, 225, 320)},
    {106, 0, roll(-40, 50, 185), roll(-40, 5, 40), arm1(105, -25), arm1(155, 40), legs(220, 385, 225, 325)},
    {109, 0, roll(-70, 5, -110), roll(-35, 5, 35), arm1(105, -25), arm1(155, 30), legs(215, 375, 235, 325)},
}};
// No row here moves the legs. From here on x is the growth term, which is 0 for a monster of size
// 1, so the first numbers apply as they stand. At a growth term of 2.5, `x(25, -5)` comes to 12.5.
constexpr std::array<MonsterRow, 9> attack_stance{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 4, roll(-10, -8, -5), roll(-33, 0, 33), arm1(-15, 20), arm1(-15, 20), keep_legs},
    {107, 4, roll(-52, -38, -30), roll(-43, 0, 43), arm(25, 60, 5, 10, -5, 5), arm(15, 60, 5, 10, -5, 5), keep_legs},
    {102, 4, roll(-90, -75, -80), roll(-77, -57, -27), arm(25, 60, 35, 75, -10, 25), arm(15, 60, 35, 75, -5, 20), keep_legs},
    {108, 4, roll(-4, -2, 0), keep3, arm1(x(25, -5), x(125, -5)), arm1(x(35, -5), x(115, -5)), keep_legs},
    {104, 4, roll(-15, -20, -25), keep3, arm1(x(125, -5), x(165, -5)), arm1(x(120, -5), x(155, -5)), keep_legs},
    {103, 4, roll(-20, -10, 0), keep3, arm1(225, 105), arm1(250, 110), keep_legs},
    {105, 4, roll(-40, -20, -10), roll(-85, -40, -20), arm1(125, 5), arm1(120, 0), keep_legs},
    {106, 4, roll(-45, 45, 180), roll(-42, 0, 42), arm1(125, 5), arm1(120, 0), keep_legs},
    {109, 4, keep3, keep3, arm1(125, 5), arm1(120, 0), keep_legs},
}};
// Row 109 is the one row of the attack tables that sets leg targets. Its base of 5 with a speed
// stat of 2 gives a blow at a speed between 5 and 7.
constexpr std::array<MonsterRow, 9> attack_a{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 4, roll(x(-25, -5), x(-15, -5), x(-10, -5)), keep3, arm1(80, 135), arm1(-25, 15), keep_legs},
    {107, 4, roll(x(-50, -3), x(-40, -3), x(-40, -3)), keep3, arm1(80, 135), arm1(-25, 15), keep_legs},
    {102, 4, roll(-45, -35, -40), roll(-77, -57, -27), arm1(105, 125), arm1(-35, -5), keep_legs},
    {108, 4, roll(x(-20, -5), x(-25, -5), x(-30, -5)), keep3, arm1(x(80, -5), x(85, -5)), arm1(x(-35, -5), x(70, -5)), keep_legs},
    {104, 4, roll(x(-20, -5), x(-25, -5), x(-30, -5)), keep3, arm1(x(50, -5), x(85, -5)), arm1(x(135, -5), x(175, -5)), keep_legs},
    {103, 3, roll(x(-10, -5), x(0, 5), x(10, 5)), keep3, arm1(x(125, -5), x(75, -5)), arm1(250, 110), keep_legs},
    {105, 5, roll(-35, -15, -5), roll(-85, -40, -20), arm1(205, 95), arm1(120, 0), keep_legs},
    {106, 5, roll(-35, 40, 175), roll(-45, -5, 45), arm1(180, 80), arm1(90, 25), keep_legs},
    {109, 5, roll(-55, -5, -95), roll(-45, -5, 45), arm1(245, 105), arm1(120, 70), legs(245, 355, 205, 370)},
}};
// The bases are one lower than in `attack_a`, except for stance 103, which has 3 in both, so these
// blows tend to be slower.
constexpr std::array<MonsterRow, 9> attack_b{{
    // stance, base, torso, head, right arm, left arm, legs
    {101, 3, roll(x(-20, -5), x(-10, -5), x(-5, -5)), keep3, arm1(-25, 15), arm1(45, 125), keep_legs},
    {107, 3, roll(x(-45, -5), x(-45, -5), x(-35, -5)), keep3, arm1(-25, 15), arm1(45, 125), keep_legs},
    {102, 3, roll(-80, -65, -70), roll(-77, -57, -27), arm1(0, 15), arm1(50, 110), keep_legs},
    {108, 3, roll(x(-10, -5), x(-15, -5), x(-20, -5)), keep3, arm1(x(-40, -5), x(75, -5)), arm1(x(80, -5), x(85, -5)), keep_legs},
    {104, 3, roll(x(-10, -5), x(-15, -5), x(-20, -5)), keep3, arm1(x(125, -5), x(165, -5)), arm1(x(40, -5), x(75, -5)), keep_legs},
    {103, 3, roll(x(-20, -5), x(-10, -5), x(0, -5)), keep3, arm1(225, 105), arm1(x(125, -5), x(75, -5)), keep_legs},
    {105, 4, roll(-45, -25, -15), roll(-85, -40, -20), arm1(125, 5), arm1(215, 90), keep_legs},
    {106, 4, roll(-45, 55, 185), roll(-40, 5, 40), arm1(90, 35), arm1(215, 90), keep_legs},
    {109, 4, roll(-65, 5, -85), roll(-35, 5, 35), arm1(125, 75), arm1(255, 100), keep_legs},
}};
// clang-format on

const std::array<MonsterRow, 9>& table_of(MonsterPose pose) {
    // There is no default case, so a compiler can warn when a new pose is not handled.
    // `sk_anim_At_B` leaves the switch and takes the return below it.
    switch (pose) {
        case MonsterPose::an_mstoi:
            return stand;
        case MonsterPose::skst_beg_ma:
            return walk_a;
        case MonsterPose::skst_beg_mc:
            return walk_c;
        case MonsterPose::sk_anim_At_St:
            return attack_stance;
        case MonsterPose::sk_anim_At_A:
            return attack_a;
        case MonsterPose::sk_anim_At_B:
            break;
    }
    return attack_b;
}

// Turns a roll of 1 to 3 into an index of 0 to 2. Rounding and clamping keep the index inside the
// arrays for odd values: 2.4 gives 1, 0 gives 0 and 7 gives 2.
std::size_t roll_index(double roll) {
    return static_cast<std::size_t>(std::clamp(std::lround(roll), 1L, 3L) - 1);
}

// Decides two things that have to agree with the tables: what x stands for in a cell, and whether
// the row's base enters the speed.
bool is_attack(MonsterPose pose) {
    return pose == MonsterPose::sk_anim_At_St || pose == MonsterPose::sk_anim_At_A || pose == MonsterPose::sk_anim_At_B;
}

/// The row's targets for this monster, before the facing, with the rows' own exceptions.
PoseAngles row_targets(const MonsterRow& row, const MonsterBody& m, MonsterPose pose) {
    // The same cell means different angles under the two readings, so a row cannot be moved
    // between walking and attack tables unchanged.
    const double var = is_attack(pose) ? m.kof_rst : m.SK_V;
    // A `keep` cell is passed on as it is; any other cell becomes its number plus the slope times
    // x.
    const auto at = [var](Lin l) { return std::isnan(l.c) ? keep : l.c + l.m * var; };
    // These are indices, one less than the rolls, so the tests further down compare with 2 for
    // roll 3 and with 1 for roll 2.
    const std::size_t torso_roll = roll_index(m.tipan_B), arm_roll = roll_index(m.tipan_C);
    PoseAngles t;
    t[Bone::torso] = at(row.torso[torso_roll]);
    t[Bone::head] = at(row.head[roll_index(m.tipan_A)]);
    t[Bone::r_upper_arm] = at(row.right[arm_roll][0]);
    t[Bone::r_forearm] = at(row.right[arm_roll][1]);
    // Monsters hold nothing, so the item bone gets no target in any pose.
    t[Bone::item] = keep;
    t[Bone::l_upper_arm] = at(row.left[arm_roll][0]);
    t[Bone::l_forearm] = at(row.left[arm_roll][1]);
    // The legs have one set per row and ignore the posture rolls.
    t[Bone::r_thigh] = at(row.leg[0]);
    t[Bone::r_shin] = at(row.leg[1]);
    t[Bone::l_thigh] = at(row.leg[2]);
    t[Bone::l_shin] = at(row.leg[3]);

    // A stance-106 monster with its torso turned over (roll 3) carries its head upside down.
    if (row.stance == 106 && torso_roll == 2) {
        // Replaces the head target in every pose, even where the row says `keep`. The strides nod
        // five degrees to either side of -180, the value for standing and attacking.
        t[Bone::head] = pose == MonsterPose::skst_beg_ma ? -185 : pose == MonsterPose::skst_beg_mc ? -175 : -180;
    }
    // A stance-102 monster with arm roll 2 rocks its torso further through the stride.
    if (row.stance == 102 && arm_roll == 1) {
        // With torso roll 1 the strides reach -80 and -100, where the table alone has -95 and -85.
        // The shift is added to the looked-up value, so it has to come after the torso target is
        // set.
        if (pose == MonsterPose::skst_beg_ma) t[Bone::torso] += 15;
        if (pose == MonsterPose::skst_beg_mc) t[Bone::torso] -= 15;
    }
    // Stance 109 with torso roll 2 strikes from a different footing.
    if (row.stance == 109 && torso_roll == 1) {
        // These override the row: the left forearm goes from 70 to 55 and the right thigh from 245
        // to 285, for example. Changing row 109 of `attack_a` therefore does not alter these bones
        // for torso roll 2.
        if (pose == MonsterPose::sk_anim_At_A) {
            t[Bone::l_forearm] = 55;
            t[Bone::r_thigh] = 285;
            t[Bone::r_shin] = 335;
            t[Bone::l_thigh] = 265;
            t[Bone::l_shin] = 380;
        }
        if (pose == MonsterPose::sk_anim_At_B) t[Bone::r_forearm] = 60;
    }
    return t;
}

bool caps_walking_factor(int stance, MonsterPose pose) {
    const bool stride = pose == MonsterPose::skst_beg_ma || pose == MonsterPose::skst_beg_mc;
    // Stances 104 and 108 are capped in both strides, stance 103 in the first one only.
    return (stride && (stance == 104 || stance == 108)) || (stance == 103 && pose == MonsterPose::skst_beg_ma);
}

}  // namespace

void set_monster_pose(Skeleton& s, MonsterBody& m, MonsterPose pose, engine::Random& random) {
    // Raised before the row is looked up, so a stance without a row still marks an animation as
    // running, with its targets and speed left unchanged.
    s.Akt_Anim = 1;
    // The stance is stored as a double; rounding gives the whole code that the rows are matched
    // on.
    const int stance = static_cast<int>(std::lround(m.Stoi_m));
    const auto& table = table_of(pose);
    const auto row =
        std::find_if(table.begin(), table.end(), [stance](const MonsterRow& r) { return r.stance == stance; });
    if (row == table.end()) return;
    // The random draw is made for attacks alone. Drawing for other poses as well would shift the
    // sequence for whatever uses the same generator next.
    const double speed = is_attack(pose) ? row->base + random.random(m.SK_V) : m.SK_V;
    set_targets(s, speed, row_targets(*row, m, pose));
    // Lowers the factor but does not raise it: 0.8 becomes 0.5, while 0.3 stays. `update_monster`
    // multiplies the bones' steps by it, so the cap slows these strides.
    if (caps_walking_factor(stance, pose)) m.sk_sis = std::min(m.sk_sis, 0.5);
}

// Meant to be called repeatedly: a call made while a pose is still moving does nothing. `Cik_Go`
// holds which stride comes next, 0 for the first and 1 for the second.
void sk_anim_mgo(Skeleton& s, MonsterBody& m, double& Cik_Ak, engine::Random& random) {
    if (s.Cik_Go == 0 && s.Akt_Anim == 0) {
        skr_anm_start(s, m.rost_mnst);
        // Sets `Akt_Anim` to 1, which keeps the second block from firing in the same call although
        // `Cik_Go` becomes 1 just below.
        set_monster_pose(s, m, MonsterPose::skst_beg_ma, random);
        s.Cik_Go = 1;
    }
    if (s.Cik_Go == 1 && s.Akt_Anim == 0) {
        // Tells the caller that the second stride has begun. It is not set back to 0 here, so the
        // caller has to clear it to notice the next one.
        Cik_Ak = 1;
        skr_anm_start(s, m.rost_mnst);
        set_monster_pose(s, m, MonsterPose::skst_beg_mc, random);
        // Back to the first stride, which starts on a later call, once this pose has been reached.
        s.Cik_Go = 0;
    }
}

}  // namespace holdout
