#pragma once
// Loudness by kind: every clip of a kind is brought to the same level, voices above
// effects and music below, and no peak reaches -1 dBFS.

#include <string>

#include "wave.h"

namespace sound_bake {

struct LevelKind {
    std::string name;
    double target_db;       ///< RMS of the loudest window, dBFS
    double window_seconds;  ///< 0: the whole clip
};

/// The known kinds; false when the name is none of them.
bool level_kind(const std::string& name, LevelKind& kind);

/// RMS of the loudest window (all channels together), dBFS; -120 for silence.
double loudness_db(const Wave& wave, double window_seconds);
/// Highest absolute sample, dBFS.
double peak_db(const Wave& wave);

/// Brings the wave to its kind's level, then holds every peak under the ceiling with a
/// short look-ahead limiter.
void finish_level(Wave& wave, const LevelKind& kind);

/// The limiter holds peaks below this, with room for what the encoder adds.
constexpr double ceiling_db = -2.2;
/// No encoded peak reaches this.
constexpr double max_peak_db = -1.1;

}  // namespace sound_bake
