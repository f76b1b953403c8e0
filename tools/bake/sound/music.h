#pragma once
// A score to a looping track: the score plays its body twice (a repeat around the whole
// piece); the second pass, which begins with the first pass's tails still sounding, is the
// loop, so its end runs on into its start without a seam.

#include <string>

#include "clip_out.h"

namespace bake {

bool bake_music(const std::string& score, const std::string& soundfont, const ClipTarget& target, std::string& error);

}  // namespace bake
