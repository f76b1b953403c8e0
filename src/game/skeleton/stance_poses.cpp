/*
 * Supplies the target angles and speeds of the standing, falling, running, walking, ladder and
 * fidget poses. Rows that carry a speed go through `set_pose`; bare angle tables go through
 * `set_targets` with a speed from the caller or from the speed stat. Run and walk angles are first
 * scaled bone by bone, before the facing is applied. No bone is turned here: the angles follow in
 * later tween updates.
 */
#include "game/skeleton/stance_poses.h"

#include <array>
#include <cmath>

namespace holdout {

namespace {

// Being NaN, this cell cannot be found with an equality test, and it would stay NaN through the
// scaling in `set_scaled`.
constexpr double k = keep;

// clang-format off
//                                        1    11   21   22   23   31   32   41   42   51   52
constexpr PoseRow stoi{10, {{               0,   0,   0,   5,   0,   0,   5,   5,  -7,  10,  -4}}};
constexpr PoseRow stoi2{4, {{               0,   0,   0,   5,   0,   0,   5,   5,  -5,   0, -10}}};
constexpr PoseAngles stoi_tyr{{            -5, -15, -15,  75,   0,  25,  80,   5,  10,  -5, -10}};
constexpr PoseAngles D2{{                   0,  20,   0,   0,   0,   0,   0,  75, -95,  70, -105}};
// The two lying poses rely on `skst_D2` having run before: with the figure facing right, its shin
// targets of -95 and -105 stay in force here.
constexpr PoseAngles D2b2_forward{{       -90, -90, -75, -70,   0, -75, -70,  90,   k,  90,   k}};
constexpr PoseAngles D2b2_backward{{       90,  90,  75,  70,   0,  75,  70,  90,   k,  90,   k}};
constexpr PoseRow les_a{4, {{               2,   5, 125, 140,   0,  15, 140,  95,   5,  15,  10}}};
constexpr PoseRow les_b{4, {{              -3,   0,  45, 130,   0, 115, 145,  25,  15,  95,  -5}}};
constexpr PoseRow les_dop{6, {{             2,   5, 125, 140,   0, 110, 125,  95,   5,  75,  10}}};
constexpr PoseRow stoi_sheld{2, {{          0,   0,   0,   5,   0,   0,   5,  -3,  -7,   7,   2}}};
// A row's place is its fidget number minus one, so reordering the rows renumbers the fidgets. The
// leg angles are the same in all five, which keeps the feet planted from one fidget to the next.
constexpr std::array<PoseRow, 5> sheld{{
    {2, {{                                 -5, -10,  -5,   5,   0,   5,  15,   0,  -5,  10,   5}}},
    {3, {{                                  5,  25,  -5,   0,   0, 125, 225,   0,  -5,  10,   5}}},
    {3, {{                                  0, -15,  55, 120,   0,   0,   5,   0,  -5,  10,   5}}},
    {4, {{                                  0,   5,  45, 165,   0,   0,   5,   0,  -5,  10,   5}}},
    {2, {{                                  0,  -5,  90, 125,   0,   0,   5,   0,  -5,  10,   5}}},
}};

// The run and walk poses: base angles, scaled by the speed stat over a divisor per bone.
constexpr PoseAngles beg_a{{                -8,  -5, -15,  15, -35,  10,  40,  35,  30, -35, -75}};
constexpr PoseAngles beg_a_weak{{          -25, -15, -15,  80, -35, -20,  40,  35,  30, -35, -75}};
constexpr PoseAngles beg_c{{                -3,  -2,  20,  55, -35, -20, -35, -15, -65,  30,  25}};
constexpr PoseAngles beg_c_weak{{          -15, -10,  -5,  95, -35, -10,  40, -15, -65,  30,  25}};
constexpr PoseAngles hodba_a{{              -8,  -5, -15,  15, -35,  10,  40,  35,  25, -35, -75}};
constexpr PoseAngles hodba_c{{              -3,  -2,  20,  55, -35, -20, -35, -15, -65,  25,  15}};

// clang-format on

constexpr PoseAngles all(double v) {
    return {{v, v, v, v, v, v, v, v, v, v, v}};
}
// One divisor for the torso, head, arms and item, then one each for the right thigh, right shin,
// left thigh and left shin.
constexpr PoseAngles upper_legs(double upper, double a, double b, double c, double d) {
    return {{upper, upper, upper, upper, upper, upper, upper, a, b, c, d}};
}

// Divisors below a speed stat of 120, and from 120 on.
constexpr PoseAngles run_div = all(100), run_div_fast = all(120);
// A larger divisor gives a smaller swing: at a speed stat of 100 the weak torso angle of -25
// becomes about -19.
constexpr PoseAngles beg_a_weak_div = upper_legs(130, 150, 140, 140, 150);
constexpr PoseAngles beg_a_weak_div_fast = upper_legs(140, 160, 150, 150, 160);
constexpr PoseAngles beg_c_weak_div = upper_legs(130, 130, 150, 130, 130);
constexpr PoseAngles beg_c_weak_div_fast = upper_legs(140, 140, 180, 140, 140);
constexpr PoseAngles walk_div = all(150);

// The facing is left out, because `set_targets` multiplies it in. At a speed stat of 80, a base
// angle of 35 over a divisor of 100 gives 28. No divisor may be 0.
void set_scaled(Skeleton& s, double speed, const PoseAngles& base, const PoseAngles& divisor) {
    PoseAngles at;
    for (std::size_t i = 0; i < bone_count; ++i) at.v[i] = base.v[i] * s.sk / divisor.v[i];
    set_targets(s, speed, at);
}

void run_pose(Skeleton& s, bool weak, const PoseAngles& base, const PoseAngles& base_weak, const PoseAngles& weak_div,
              const PoseAngles& weak_div_fast) {
    // The larger divisors bring the swing back to the base angles at 120. A healthy runner's thigh
    // angle of 35 is 41.65 at a stat of 119 and 35 again at 120.
    const bool fast = s.sk >= 120;
    if (weak) {
        set_scaled(s, run_speed(s.sk, true), base_weak, fast ? weak_div_fast : weak_div);
    } else {
        set_scaled(s, run_speed(s.sk, false), base, fast ? run_div_fast : run_div);
    }
}

// Rounded up to a whole speed: a stat of 100 gives 2.67, so 3.
double walk_speed(double sk) {
    return std::ceil(4 * sk / 150);
}

}  // namespace

// Rounding up starts at 120: a stat of 119 gives 4.76, 120 gives 4 and 121 gives 5. The weak
// factor comes after the rounding, so a weak runner at 121 gets 4.5.
double run_speed(double sk, bool weak) {
    const double speed = sk < 120 ? 4 * sk / 100 : std::ceil(4 * sk / 120);
    return weak ? speed * 0.9 : speed;
}

void skst_stoi(Skeleton& s, bool weak) {
    set_pose(s, stoi);
    // This must follow `set_pose`, which would otherwise put the row's speed of 10 back.
    if (weak) s.sk_anin = 3;
}
void skst_stoi2(Skeleton& s) {
    set_pose(s, stoi2);
}
// The speed really is eight times the percent figure: the pose is snapped at once anyway.
void skst_stoi_tyr(Skeleton& s) {
    set_targets(s, 8 * s.sk, stoi_tyr);
}
void skst_D2(Skeleton& s, double fall_speed) {
    set_targets(s, fall_speed, D2);
}
void skst_D2b2(Skeleton& s, double fall_speed, engine::Random& random) {
    // Each call draws afresh, so repeating it for one fall can turn the body over.
    set_targets(s, fall_speed, random.random(100) > 50 ? D2b2_forward : D2b2_backward);
}
void skst_beg_a(Skeleton& s, bool weak) {
    run_pose(s, weak, beg_a, beg_a_weak, beg_a_weak_div, beg_a_weak_div_fast);
}
void skst_beg_c(Skeleton& s, bool weak) {
    run_pose(s, weak, beg_c, beg_c_weak, beg_c_weak_div, beg_c_weak_div_fast);
}
void skst_hodba_a(Skeleton& s) {
    set_scaled(s, walk_speed(s.sk), hodba_a, walk_div);
}
void skst_hodba_c(Skeleton& s) {
    set_scaled(s, walk_speed(s.sk), hodba_c, walk_div);
}
void skst_les_a(Skeleton& s) {
    set_pose(s, les_a);
}
void skst_les_b(Skeleton& s) {
    set_pose(s, les_b);
}
void skst_les_dop(Skeleton& s) {
    set_pose(s, les_dop);
}
void skst_stoi_sheld(Skeleton& s) {
    set_pose(s, stoi_sheld);
}
// The range test comes before the cast, so that 0 or a negative number cannot become a huge index.
void skst_sheld(Skeleton& s, int n) {
    if (n >= 1 && n <= 5) set_pose(s, sheld[static_cast<std::size_t>(n - 1)]);
}

}  // namespace holdout
