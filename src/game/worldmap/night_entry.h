#pragma once
// The way from the world map into the night location of the squad's point.

namespace engine {
class World;
}

namespace holdout {

/// Whether map point `id` has a night location scene (`rm_maps_<id>`).
bool has_night_location(double id);

/// `skr_gorommap`: destroys the view camera, asks for a new one and goes to the night location
/// of the squad marker's point; without one (or without a marker) the scene stays.
void skr_gorommap(engine::World& world);

}  // namespace holdout
