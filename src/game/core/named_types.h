#pragma once
// Looks for instances of a type by its registered name, for the few places where the core
// loop must know of a type whose subject folder it does not include.

#include <string_view>

namespace engine {
class World;
}

namespace holdout {

/// Whether an instance of the named type (or of a descendant) exists; false for a type the
/// game has not registered. `active_only` skips paused instances, as queries do.
bool any_named(const engine::World& world, std::string_view type, bool active_only = true);

}  // namespace holdout
