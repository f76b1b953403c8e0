#pragma once
// A contact sheet for artists: every frame of one sheet on a grid, numbered, over a
// checkerboard, with the origin marked and the collision box outlined.

#include <filesystem>

namespace bake {

struct ContactStep {
    std::filesystem::path toml, out, art_root;  ///< art_root empty: the nearest folder named "art" above the TOML
    double zoom = 1;                            ///< display pixels per atlas pixel
};
void run_contact_step(const ContactStep& step);

}  // namespace bake
