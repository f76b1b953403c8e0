#pragma once
// Measures that compare clips with each other: the family a clip's level is matched within,
// a coarse spectrum that tells a near copy from a real variant, and what a clip costs held
// in memory.

#include <string>
#include <vector>

#include "wave.h"

namespace sound_bake {

/// The family whose clips share a level band: shots, hits, blows, deaths, explosions,
/// roars, engines, machines, special, work, interface, voices, announcer or music. Told by
/// the clip's name, as the cue tables name them; an unknown name goes by its kind.
std::string clip_family(const std::string& name, const std::string& kind);

/// Band energies of a dozen slices of the clip, in dB under its loudest band (floored at
/// -50): the shape of the sound over its length, whatever its level.
std::vector<double> fingerprint(const Wave& wave);

/// How far apart two shapes are: the mean difference of their band energies, in dB.
double fingerprint_distance(const std::vector<double>& a, const std::vector<double>& b);

/// Two clips this close in shape are one sound twice, not two variants: a clip against itself
/// sped up by 6 % or trimmed by 5 ms stays under it, the closest real variants are over 0.7.
constexpr double copy_distance = 0.5;

/// Bytes a clip takes decoded as baked: 16-bit samples of its own channels and rate.
double baked_bytes(const Wave& wave);
/// Bytes it takes once the mixer has converted it for the device (44.1 kHz, stereo, 16 bit).
double device_bytes(double seconds);

/// What the clips other than music may take together, as baked.
constexpr double clip_memory_limit = 48.0 * 1024 * 1024;

}  // namespace sound_bake
