#pragma once

namespace engine {
class TypeRegistry;
}

namespace holdout {

/// The debris piles of locations and the world map's pile keeper.
void register_exploration_types(engine::TypeRegistry& t);

}  // namespace holdout
