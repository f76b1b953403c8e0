#pragma once
// The squad's soldiers as a battle scene begins at its start marker: fresh at the marker, or
// at their saved posts when a battle is resumed.

namespace engine {
class World;
}

namespace holdout {

/// Creates a soldier for every soldier of the squad who takes part in the location, around
/// the start marker at (marker_x, marker_y), or at his saved post when a battle is resumed.
void skr_start_squad(engine::World& world, double marker_x, double marker_y);

/// Where a fresh soldier n (1-8) stands, across from the start marker's x.
double start_offset(int n);

}  // namespace holdout
