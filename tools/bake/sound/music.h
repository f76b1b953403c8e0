#pragma once
// A score to a looping track: written as MIDI, played twice in a row and rendered with a
// soundfont; the second pass is the loop.

#include <string>

#include "clip_out.h"

namespace sound_bake {

bool bake_music(const std::string& score, const std::string& soundfont, const ClipTarget& target, std::string& error);

}  // namespace sound_bake
