#pragma once
// Turns a recipe into sound: each layer rendered and summed, then echo, reverb, the loop
// seam and the end fade.

#include <string>

#include "recipe.h"
#include "wave.h"

namespace sound_bake {

constexpr int bake_rate = 44100;

/// Renders variant `index` of the recipe; the clip name seeds its noise.
Wave render(const Recipe& recipe, std::size_t index, const std::string& name);

}  // namespace sound_bake
