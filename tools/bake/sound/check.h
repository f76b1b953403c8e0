#pragma once
// Measures every baked clip: none silent, none with a peak at -1 dBFS or above, none a copy
// of another, each at its kind's level and as long as the clip table says.

#include <string>

namespace sound_bake {

/// Prints a line per clip and each fault; false when there is one.
bool check_clips(const std::string& table, const std::string& sound_dir, const std::string& work, std::string& error);

}  // namespace sound_bake
