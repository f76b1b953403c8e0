#pragma once
// The buildings' object types, for the game's type registry.

namespace engine {
class TypeRegistry;
}

namespace holdout {

/// Adds every building of the shelter and of a location's camp.
void register_building_types(engine::TypeRegistry& types);

}  // namespace holdout
