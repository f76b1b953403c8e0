#pragma once
// Makes a score loop: the MIDI file's music, to the bar line after its last note, is written
// twice in a row. Rendered, the second pass begins with the first pass's tails still
// sounding, so it runs on into its own start without a seam.

#include <string>

namespace sound_bake {

/// Writes `out` as `in` played twice; `seconds` is the length of one pass.
bool double_midi(const std::string& in, const std::string& out, double& seconds, std::string& error);

}  // namespace sound_bake
