#pragma once
// The missions folder's object types, for the game's type registry.

namespace engine {
class TypeRegistry;
}

namespace holdout {

/// Adds the chapter map and its markers, the goal-battle and briefing controllers, the goal
/// elements and the mission props.
void register_mission_types(engine::TypeRegistry& types);

}  // namespace holdout
