#pragma once
// How long the music of a standard MIDI file lasts: to the bar line after its last note, with
// its tempo changes.

#include <string>

namespace bake {

/// Seconds to the bar line after the last note; false with a message for a file it cannot read.
bool midi_seconds(const std::string& path, double& seconds, std::string& error);

}  // namespace bake
