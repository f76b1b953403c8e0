#pragma once
// The dialogue folder's object types, for the game's type registry.

namespace engine {
class TypeRegistry;
}

namespace holdout {

/// Adds the runner, its bubbles and buttons, the camera holder and the story triggers.
void register_dialogue_types(engine::TypeRegistry& types);

}  // namespace holdout
