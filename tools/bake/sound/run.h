#pragma once
// Runs an outside program from an argument vector: no shell, so no text in a source can
// change what is run.

#include <string>
#include <vector>

namespace sound_bake {

/// Runs argv[0] (looked up on PATH) and waits; false with a message unless it exits 0.
bool run_program(const std::vector<std::string>& argv, std::string& error);

}  // namespace sound_bake
