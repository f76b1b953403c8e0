/*
 * Turns a body variant and a growth value into limb lengths, works out the joint points from those
 * lengths and the bone angles, and draws a sprite at each joint. `setup_monster` has to run first,
 * since it fills in the lengths that the joints are built from. After that `update_monster` moves
 * the angles and refreshes the joints, and `draw_monster` reads the points it left. The form in
 * `mytant` changes both how the limbs are attached and the order they are drawn in.
 */
#include "game/skeleton/monster_body.h"

#include <cmath>

#include "engine/instance.h"

namespace holdout {

namespace {

// clang-format off
constexpr std::array<MonsterProportions, 38> body_table{{
    //  dl_gol_A  dl_gol_B  dl_rukB_R  dl_rukB_L  dl_telo  dl_ruka
    { 7, -10, 10, 15, 32, 18},  //  0
    { 6,  -9, 10, 15, 36, 18},  //  1
    { 7,  -7, 15, 15, 32, 18},  //  2
    { 9,  -9, 10, 15, 34, 18},  //  3
    { 8,  -8, 20, 15, 32, 18},  //  4
    {11, -27, -5, 30, 37, 18},  //  5
    { 8, -43,  0, 25, 35, 18},  //  6
    { 8, -43,  0, 25, 35, 18},  //  7
    { 4,  -5, 10, 15, 34, 18},  //  8
    { 6,  -8, 10, 15, 34, 18},  //  9
    { 5, -14, 10, 18, 36, 18},  // 10
    { 5, -12, 10, 18, 36, 18},  // 11
    { 4, -18, 12, 18, 36, 18},  // 12
    { 6, -15, 10, 18, 36, 18},  // 13
    { 0, -12, 12, 18, 36, 18},  // 14
    { 3, -15, 12, 18, 36, 18},  // 15
    { 4, -16, 12, 18, 36, 18},  // 16
    {10, -15, 10, 10, 32, 22},  // 17
    {10,  -8, 14, 10, 32, 22},  // 18
    {10,  -6, 10, 10, 32, 22},  // 19
    {10,  -6, 10, 10, 32, 22},  // 20
    {10,  -6, 10, 10, 32, 22},  // 21
    {10,  -6, 10, 10, 32, 22},  // 22
    {10,  -6, 10, 10, 32, 22},  // 23
    { 4, -15, 10, 20, 36, 20},  // 24
    { 6,  -8, 20, 10, 36, 22},  // 25
    { 5,  -6, 16, 10, 36, 22},  // 26
    {11, -15, 16, 10, 36, 22},  // 27
    { 9, -15, 16, 10, 36, 22},  // 28
    { 9, -20, 16, 10, 36, 22},  // 29
    { 9,  -9, 16, 10, 36, 22},  // 30
    { 7, -18, 16, 10, 36, 22},  // 31
    { 6,  -8, 16, 10, 36, 22},  // 32
    { 4,  -4, 16, 10, 36, 22},  // 33
    { 9,  -9, 16, 10, 36, 22},  // 34
    { 6,  -8, 16, 10, 36, 22},  // 35
    { 6,  -8, 16, 10, 36, 22},  // 36
    { 6,  -8, 16, 10, 36, 22},  // 37
}};
// clang-format on

engine::Point offset(const engine::Point& from, double length, double direction) {
    return {from.x + engine::length_dir_x(length, direction), from.y + engine::length_dir_y(length, direction)};
}

/// Form 4 hangs its arms from its hips; form 5 its legs from its shoulders.
constexpr double arms_from_hips = 4;
constexpr double legs_from_shoulders = 5;

}  // namespace

// The range test is written as a negation so that NaN fails it too, which leaves the cast only
// whole numbers from 0 to 37. A variant of 2.5 gives null.
const MonsterProportions* monster_proportions(double variant) {
    if (!(variant >= 0 && variant <= 37) || variant != std::floor(variant)) return nullptr;
    return &body_table[static_cast<std::size_t>(variant)];
}

// Writes unscaled lengths, so calling it after `setup_monster` would undo the size factor on the
// torso, arms and thighs. Without a row the old lengths stay.
void skr_kontr_Telo(Skeleton& s, MonsterBody& m) {
    const MonsterProportions* row = monster_proportions(m.tip_broni);
    if (row == nullptr) return;
    m.dl_gol_A = row->dl_gol_A;
    m.dl_gol_B = row->dl_gol_B;
    m.dl_rukB_R = row->dl_rukB_R;
    m.dl_rukB_L = row->dl_rukB_L;
    s.dl_telo = row->dl_telo;
    s.dl_ruka = row->dl_ruka;
    s.dl_noga = 25;
}

// Reads `rost_mnst` as the growth and overwrites it with the factor, so it must run once per
// monster. Growth 250 gives a factor of 1.25, a torso of 40 instead of 32 for variant 0, and a
// `kof_rst` of 2.5. A second call would read 1.25 as growth and reset the factor to 1.
void setup_monster(Skeleton& s, MonsterBody& m, double BR_V) {
    m.tip_broni = BR_V;
    skr_kontr_Telo(s, m);
    const double growth = m.rost_mnst;
    m.rost_mnst = growth > 100 ? 1 + growth / 1000 : 1;
    s.dl_telo *= m.rost_mnst;
    s.dl_ruka *= m.rost_mnst;
    s.dl_noga *= m.rost_mnst;
    m.kof_rst = (m.rost_mnst - 1) * 10;
}

// Each point is built on an earlier one, so the order matters. Limbs subtract 90 from their angle
// and the torso adds 90, so at angle 0 they point opposite ways.
void monster_joints(Skeleton& s, const MonsterBody& m, double x, double y) {
    Joints& j = s.joints;
    const double f = m.rost_mnst;
    const double r = s.razv;
    const double torso = s.dir[Bone::torso];
    // The hips stand twice the unscaled thigh of 25 above the owner's position, times the size
    // factor: 62.5 at a factor of 1.25.
    j.R1 = {x, y - 50 * f};
    j.R51 = {j.R1.x + 2 * r, j.R1.y};
    j.R52 = offset(j.R51, s.dl_noga, s.dir[Bone::l_thigh] - 90 + 5 * f * r);
    j.yyR52St = j.R52.y + engine::length_dir_y(s.dl_ogrn, s.dir[Bone::l_shin] - 90);
    j.R41 = {j.R1.x - 5 * r, j.R1.y + 2};
    j.R42 = offset(j.R41, s.dl_noga, s.dir[Bone::r_thigh] - 90);
    j.yyR42St = j.R42.y + engine::length_dir_y(s.dl_ogrn, s.dir[Bone::r_shin] - 90);
    const bool hips = m.mytant == arms_from_hips;
    // The two shoulders lie on either side of the torso line: for variant 0 facing 1, the right
    // one is turned by +10 degrees and the left one by -15.
    j.R21 = hips ? j.R41 : offset(j.R1, s.dl_telo, torso + 90 + m.dl_rukB_R * r);
    j.R22 = offset(j.R21, s.dl_ruka, s.dir[Bone::r_upper_arm] - 90 - 20 * f * r);
    j.R31 = hips ? j.R51 : offset(j.R1, s.dl_telo - 2, torso + 90 - m.dl_rukB_L * r);
    j.R32 = offset(j.R31, s.dl_ruka - 1, s.dir[Bone::l_upper_arm] - 90 + 10 * f * r);
    // This comes after the arms because it hangs the legs from `R21` and `R31`. The shin heights
    // `yyR52St` and `yyR42St` stay as worked out from the hips.
    if (m.mytant == legs_from_shoulders) {
        j.R51 = j.R31;
        j.R52 = offset(j.R51, s.dl_noga, s.dir[Bone::l_thigh] - 90 + 5 * f * r);
        j.R41 = j.R21;
        j.R42 = offset(j.R41, s.dl_noga, s.dir[Bone::r_thigh] - 90);
    }
    // `dl_gol_A` is not scaled by size: variant 0 has its neck at 32 + 7 = 39 at factor 1 and at
    // 40 + 7 = 47 at 1.25.
    j.R11 = offset(j.R1, s.dl_telo + m.dl_gol_A, torso + 90 + m.dl_gol_B * r);
    j.R23 = j.R22;  // monsters hold nothing: there is no hand point
}

void update_monster(Skeleton& s, const MonsterBody& m, double x, double y, bool walking) {
    if (s.Akt_Anim != 1) return;
    settle_ground(s, y, m.koff_Pol);
    // While walking, a `sk_sis` of 0 makes the step 0; otherwise the factor plays no part.
    const double step = s.sk_anin * (walking ? m.sk_sis : 1) * s.x_VTM;
    for (std::size_t i = 0; i < bone_count; ++i) {
        const Bone b = static_cast<Bone>(i);
        if (s.cost[b] != 0) continue;
        if (b == Bone::item) {
            tween_item(s, step, false);
        } else {
            tween_bone(s, b, step);
        }
    }
    // The joints follow the tween and precede the clearing of `Akt_Anim`, so the frame that
    // completes a pose still leaves them matching its final angles. Later calls return early and
    // keep them.
    monster_joints(s, m, x, y);
    if (all_reached(s)) s.Akt_Anim = 0;
}

// Covers every field of `MonsterBody`; a new field has to be listed here too, or states that
// differ in it alone will hash the same.
void hash_monster_body(std::uint64_t& hash, const MonsterBody& m) {
    for (double v : {m.tip_broni, m.dl_gol_A, m.dl_gol_B, m.dl_rukB_R, m.dl_rukB_L, m.rost_mnst, m.kof_rst, m.koff_Pol,
                     m.mytant, m.Stoi_m, m.tipan_A, m.tipan_B, m.tipan_C, m.sk_sis, m.SK_V}) {
        engine::hash_mix(hash, v);
    }
}

std::array<Bone, 10> monster_draw_order(double mytant) {
    // Forms 1 and 2 draw the near shin behind the near thigh, like people; the crawlers and
    // the turned forms draw the thigh first.
    if (mytant >= 3) {
        return {Bone::l_upper_arm, Bone::l_forearm, Bone::l_shin, Bone::l_thigh,     Bone::torso,
                Bone::head,        Bone::r_thigh,   Bone::r_shin, Bone::r_upper_arm, Bone::r_forearm};
    }
    return {Bone::l_upper_arm, Bone::l_forearm, Bone::l_shin,  Bone::l_thigh,     Bone::torso,
            Bone::head,        Bone::r_shin,    Bone::r_thigh, Bone::r_upper_arm, Bone::r_forearm};
}

void draw_monster(engine::Draw& d, const Skeleton& s, const MonsterBody& m, const MonsterSheets& sheets,
                  engine::Color tint, double alpha) {
    const Joints& j = s.joints;
    const double f = m.rost_mnst;
    for (Bone b : monster_draw_order(m.mytant)) {
        const engine::Point at = bone_joint(j, b);
        // `dl_y` is added at drawing time alone, so the joints hold positions without it. A facing
        // of -1 mirrors the picture through its x scale.
        d.sprite(sheets.part[b], sheets.frame[b], at.x, at.y + s.dl_y, f * s.razv, f, s.dir[b], tint, alpha);
    }
}

}  // namespace holdout
