#pragma once
// The stance and movement poses of people: standing, the idle shuffle, the mounted gun, the
// ragdoll's fall, the run and walk cycles' poses, ladders and the hall figures' fidgets.
// Each sets `Akt_Anim` 1, its speed and its targets (times the facing).

#include "engine/random.h"
#include "game/skeleton/pose_row.h"

namespace holdout {

/// Standing, the default pose; slow while the soldier is weak.
void skst_stoi(Skeleton& s, bool weak);
/// Idle shuffle, a random break in work loops.
void skst_stoi2(Skeleton& s);
/// Manning a mounted gun.
void skst_stoi_tyr(Skeleton& s);
/// The ragdoll falling, at its fall speed.
void skst_D2(Skeleton& s, double fall_speed);
/// The ragdoll lying, face down or up by a draw; the shins keep the fall's targets.
void skst_D2b2(Skeleton& s, double fall_speed, engine::Random& random);
/// The two poses of the run cycle; their swing and speed follow the speed stat.
void skst_beg_a(Skeleton& s, bool weak);
void skst_beg_c(Skeleton& s, bool weak);
/// The two poses of the hall figures' walk cycle.
void skst_hodba_a(Skeleton& s);
void skst_hodba_c(Skeleton& s);
/// Ladder entry, and the climb cycle's second pose.
void skst_les_a(Skeleton& s);
void skst_les_b(Skeleton& s);
/// Sliding down a ladder.
void skst_les_dop(Skeleton& s);
/// The hall figures' relaxed standing between walks.
void skst_stoi_sheld(Skeleton& s);
/// The hall figures' fidgets `skst_sheld_1` .. `skst_sheld_5`; other numbers set nothing.
void skst_sheld(Skeleton& s, int n);

/// The run poses' speed at a speed stat.
double run_speed(double sk, bool weak);

}  // namespace holdout
