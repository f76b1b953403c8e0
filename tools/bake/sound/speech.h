#pragma once
// A spoken line: the speech synthesiser says it, then it goes through a field radio (a
// narrow band, a little grit, hiss, and the squelch of the key).

#include <string>

#include "clip_out.h"

namespace sound_bake {

/// Bakes line `target.name` of a lines file.
bool bake_speech(const std::string& lines, const ClipTarget& target, std::string& error);

}  // namespace sound_bake
