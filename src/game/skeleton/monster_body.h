#pragma once
// A monster's skeleton: its proportions from the body table, its size factor, its joint
// chain (arms from the hips in form 4, legs from the shoulders in form 5), its ground rule
// and its drawing. The monster and its dead body hold a `Skeleton` and a `MonsterBody`.

#include "engine/draw_list.h"
#include "game/skeleton/skeleton.h"

namespace holdout {

/// What a monster adds to its skeleton. The dead body receives a copy.
struct MonsterBody {
    double tip_broni = 0;   ///< body variant 0-37: the body table's row and every part sheet's frame
    double dl_gol_A = 4;    ///< added to the torso length to reach the neck point
    double dl_gol_B = 0;    ///< angle offset of the neck point, degrees (times the facing)
    double dl_rukB_R = 20;  ///< angle offset of the right shoulder (times the facing)
    double dl_rukB_L = 10;  ///< angle offset of the left shoulder (times the facing, subtracted)
    double rost_mnst = 1;   ///< size factor (the spawner's growth value until set-up)
    double kof_rst = 0;     ///< growth term, (size factor - 1) x 10, for the attack poses
    double koff_Pol = 1;    ///< ground factor: the ground offset follows the gap by its inverse
    double mytant = 1;      ///< monster form 1-5
    double Stoi_m = 0;      ///< monster stance code 101-109
    double tipan_A = 1;     ///< head posture roll 1-3
    double tipan_B = 1;     ///< torso posture roll 1-3
    double tipan_C = 1;     ///< arm posture roll 1-3
    double sk_sis = 0;      ///< walking factor 0-1: scales the bones' steps while walking
    double SK_V = 1;        ///< speed stat, the monster poses' speed
};

/// One row of the monster body table.
struct MonsterProportions {
    double dl_gol_A, dl_gol_B, dl_rukB_R, dl_rukB_L, dl_telo, dl_ruka;
};

/// The row of a body variant; null for a variant outside 0-37.
const MonsterProportions* monster_proportions(double variant);

/// `skr_kontr_Telo`: writes the variant's row (and a thigh of 25); nothing for no row.
void skr_kontr_Telo(Skeleton& s, MonsterBody& m);

/// The set-up of the monster's first step, before any pose: the variant `BR_V`, its row, the
/// size factor from the growth value in `rost_mnst`, the scaled lengths and the growth term.
void setup_monster(Skeleton& s, MonsterBody& m, double BR_V);

/// The monsters' joint chain from the owner's position.
void monster_joints(Skeleton& s, const MonsterBody& m, double x, double y);

/// The per-frame update of monsters: ground offset by the ground factor, the tween (scaled by
/// the walking factor while `walking`), joints and completion. Nothing while `Akt_Anim` is 0.
void update_monster(Skeleton& s, const MonsterBody& m, double x, double y, bool walking);

/// Folds the monster's body fields into a state hash.
void hash_monster_body(std::uint64_t& hash, const MonsterBody& m);

/// Body looks of the monsters' own images (`tip_broni` 0-37).
inline constexpr int monster_skin_count = 38;

/// The monster's ten body-part sprites, chosen by the monster, by `Bone` (the item unused),
/// each with the frame it is drawn in; `body_part_sheets` (person_drawing.h) finds a set by
/// name.
struct MonsterSheets {
    PerBone<engine::SheetId> part;
    PerBone<double> frame;
};

/// Every sheet a monster's parts can be drawn from: its own, a risen soldier's, the wounded
/// images and the spikes of each side.
struct MonsterPartSet {
    PerBone<engine::SheetId> own, risen, wounded;
    engine::SheetId spike_r = engine::SheetId::none, spike_r_hurt = engine::SheetId::none;
    engine::SheetId spike_l = engine::SheetId::none, spike_l_hurt = engine::SheetId::none;
};

/// The order a monster's bones are drawn in, back to front, for its form.
std::array<Bone, 10> monster_draw_order(double mytant);

void draw_monster(engine::Draw& d, const Skeleton& s, const MonsterBody& m, const MonsterSheets& sheets,
                  engine::Color tint = engine::Color::white(), double alpha = 1);

}  // namespace holdout
