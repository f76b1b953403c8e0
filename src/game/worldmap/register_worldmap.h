#pragma once
// The world map's object types.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_worldmap_types(engine::TypeRegistry& t);

}  // namespace holdout
