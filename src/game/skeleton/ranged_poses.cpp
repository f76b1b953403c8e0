/*
 * Holds the ranged poses as a table of target angles and puts one of them on the skeleton by
 * stance code and phase. The stance is looked up first, then the phase's helper picks a row,
 * adjusts the leg cells and chooses a speed. All the rows are written for a figure facing right,
 * and set_targets mirrors them. The ready and reload poses share the variant N_anim_R, so a reload
 * also changes which ready row comes next. The reached flags are not cleared here, so bones
 * already marked as reached stay still until cost is reset.
 */
#include "game/skeleton/ranged_poses.h"

#include <array>

namespace holdout {

namespace {

/// The upper body of a pose: torso, head, right arm, held item, left arm; the legs are kept.
constexpr PoseAngles up(double t, double h, double ru, double rf, double it, double lu, double lf) {
    // The four leg cells hold keep, which set_targets skips, so a pose built this way leaves the
    // legs at whatever targets they had.
    return {{t, h, ru, rf, it, lu, lf, keep, keep, keep, keep}};
}

// One line of the table: only the aim pose carries leg angles of its own. Ready gets its legs from
// the skeleton at run time, while cycling and reload keep the current ones.
struct RangedStance {
    int code;
    std::array<PoseAngles, 2> ready;  ///< by pose variant
    PoseAngles aim;
    PoseAngles cycling;
    std::array<PoseAngles, 2> reload;  ///< by pose variant
};

// clang-format off
constexpr std::array<RangedStance, 10> stances{{
    //       1    11   21   22   23   31   32     41   42  51  52
    {201, {up(0,   0,  -5,   5, -85, -15,  20), up(5,  -5,  35, 135,  45,   5,  15)},
          {{-8,  -5,  75, 110,   0,  15, 123,   -5, -15, 18,  3}},
          up(-8,  -5,  75, 110,   5,  50, 140),
          {up(-7, -18, 20,  85, -15, -22, 110), up(-7, -18, 15,  95, -20,   0, 100)}},
    {301, {up(0,   0,   0,  75,   0, -10,  72), up(0, -20,  35,  80, -35,   0,  58)},
          {{-5, -15,  45, 135,   0,  40, 130,  -10, -15, 15,  0}},
          up(-5, -15,  45, 125,  -1,  32, 170),
          {up(-7, -18, 15,  90, -25,   7,  75), up(-7, -18, 10,  90, -35, -30,  95)}},
    {401, {up(0,   0,   0,  45,  48,   0, 125), up(0, -10,   5,  55,  57,  10, 140)},
          {{-5, -15,  45, 135,   0,  37, 120,  -10, -15, 15,  0}},
          up(-5, -15,  45, 140,  -1,  32, 180),
          {up(-7, -18, 10,  90, -30,   5,  75), up(-7, -18, 10,  90, -35, -15,  98)}},
    {501, {up(0,  -2, -10,  75,   0, -20,  72), up(0,   2,  -5, 110,  22,  30, 140)},
          {{-5, -15,  45, 135,   0,  38, 125,  -10, -15, 15,  0}},
          up(-5, -15,  45, 140,  -1,  32, 175),
          {up(-7, -18, 10,  90, -40,  -5,  75), up(-7, -18, 10,  90, -35, -20,  98)}},
    {601, {up(0, -10,   0,  45,  48,   0, 120), up(0,   0,   5,  90,  15,  15,  95)},
          {{-5, -15,  45, 135,   0,  54, 106,  -10, -15, 15,  0}},
          up(0,  -10,  35, 130,  22,  35, 145),
          {up(-7, -18, 10,  90, -30,   0,  55), up(-7, -18, 10,  90, -35, -20,  75)}},
    {602, {up(5,   0,  25, 125,  25,   5,  15), up(0, -10,  15, 105,   0,  15, 120)},
          {{-5, -15,  55, 110,   0,  40, 105,  -10, -15, 15,  0}},
          up(-5, -20,  60, 110,   5,  25, 132),
          {up(-7, -18,  5,  85,  23,   5, 100), up(-7, -18, 10,  90,  28, -20, 105)}},
    {701, {up(5,   0,  25,  75, -18,   5,  55), up(-5, -10, -15, 90,  15, -10, 105)},
          {{ 0, -10,  15, 105,   0,  15, 120,  -10, -15, 15,  0}},
          up(0,  -10,  15, 105,   0,  -5, 140),
          {up(-7, -18,  5,  85,  10,   5,  95), up(-7, -18, 10,  90,  15, -20, 105)}},
    {702, {up(0,   0,  -5,  10,  15, -15,  30), up(0, -10,   0,  65,  35, -15, 100)},
          {{-5,  -5, -35,  60,   0, -30,  75,  -10, -15, 15,  0}},
          up(-5,  -5, -35,  60,   5, -25,  50),
          {up(0,  -20, -20,  65,  25, -15,  85), up(0, -20, -20,  65,  15, -10,  75)}},
    {801, {up(0,   0,   0,  45,   0,   0,  35), up(0, -15,   5,  55,  45,   5, 115)},
          {{-5, -15,  45, 135,   0,  37, 120,  -10, -15, 15,  0}},
          up(-5, -15,  10, 105, -12,  -5, 110),
          {up(-7, -18, 10,  90, -30,   5,  65), up(-7, -18, 10,  90, -35, -35,  60)}},
    {802, {up(0,   0,   0,  45,  10,  -5,  60), up(0, -10,  -5,  85,  35,  10, 135)},
          {{-5, -15,  55, 135,   0,  25, 140,  -10, -15, 15,  0}},
          up(0,  -20,  25, 125, -25,   5, 160),
          {up(0,  -18, 10,  90, -45,  -5,  75), up(0, -18,   5,  90, -50, -25,  98)}},
}};
// clang-format on

const RangedStance* find_stance(int code) {
    for (const RangedStance& st : stances) {
        if (st.code == code) return &st;
    }
    // A null result is how set_ranged_pose learns that the code has no poses.
    return nullptr;
}

/// Ready and reload speeds: 1.6 to 3.0 in steps of 0.1, drawn each time.
double drawn_speed(engine::Random& random) {
    // The draw is in tenths: 1 gives 1.5 + 0.1 = 1.6, and 15 gives 1.5 + 1.5 = 3.0.
    return 1.5 + static_cast<double>(random.irandom_range(1, 15)) / 10;
}

void set_ready(Skeleton& s, const RangedStance& st, engine::Random& random) {
    // A copy is taken because the table is constant and the leg cells are filled in below. Any
    // variant other than 0 selects the second row.
    PoseAngles at = st.ready[s.N_anim_R == 0 ? 0 : 1];
    // These leg angles are multiplied by the facing in set_targets like the rest of the row, so
    // they have to be stored as for a figure facing right.
    at[Bone::r_thigh] = s.stpnv;
    at[Bone::r_shin] = s.stpnn;
    at[Bone::l_thigh] = s.stlnv;
    at[Bone::l_shin] = s.stlnn;
    set_targets(s, drawn_speed(random), at);
}

void set_aim(Skeleton& s, const RangedStance& st) {
    PoseAngles at = st.aim;
    if (s.sest_akv == 1) {
        // Turning the cells into keep preserves the kneeling legs set by s_an_sest; the row's own
        // leg angles would stand the soldier up.
        for (Bone b : {Bone::r_thigh, Bone::r_shin, Bone::l_thigh, Bone::l_shin}) at[b] = keep;
    }
    set_targets(s, st.code == 602 ? 4 : 6, at);
}

void set_reload(Skeleton& s, const RangedStance& st, engine::Random& random) {
    // The row is chosen before the variant flips: with N_anim_R at 0 this reload plays row 0 and
    // leaves 1, so the next one plays row 1 and leaves 0.
    const int row = s.N_anim_R == 0 ? 0 : 1;
    s.N_anim_R = row == 0 ? 1 : 0;
    // Stance 702 reloads at a fixed speed and takes no number from the random generator, so
    // changing that would shift the later draws.
    set_targets(s, st.code == 702 ? 2 : drawn_speed(random), st.reload[row]);
}

}  // namespace

bool set_ranged_pose(Skeleton& s, RangedPhase phase, int stance, engine::Random& random) {
    const RangedStance* st = find_stance(stance);
    // The check comes before anything is written, so an unknown code changes neither the targets,
    // the speed nor the variant, and draws no random number.
    if (st == nullptr) return false;
    switch (phase) {
        case RangedPhase::ready:
            set_ready(s, *st, random);
            break;
        case RangedPhase::aim:
            set_aim(s, *st);
            break;
        case RangedPhase::cycling:
            // The cycling pose needs no helper: it has a single row, no variant, and a speed of 3
            // for stance 602 or 5 for the others.
            set_targets(s, st->code == 602 ? 3 : 5, st->cycling);
            break;
        case RangedPhase::reload:
            set_reload(s, *st, random);
            break;
    }
    return true;
}

}  // namespace holdout
