#pragma once
// The last steps every clip shares: level by kind, encode to Ogg Vorbis, and the clip's
// line for the clip table.

#include <string>

#include "wave.h"

namespace sound_bake {

struct ClipTarget {
    std::string name;
    std::string ogg;   ///< where the clip goes
    std::string info;  ///< its entry for the clip table
    std::string work;  ///< a folder of its own for passing files
};

/// The clip table's group for a kind of sound.
std::string group_of_kind(const std::string& kind);

/// How a clip ends.
enum class Ending { trim, whole };

/// Levels `wave` for `kind`, cuts a trailing fade below hearing (unless the clip loops),
/// encodes it and writes the clip's table entry.
bool finish_clip(Wave wave, const std::string& kind, Ending ending, const ClipTarget& target, std::string& error);

}  // namespace sound_bake
