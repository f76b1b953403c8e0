#pragma once
// Reaching object types by their registered names, for the places that open cards, dialogues
// and markers of a subject folder they do not include. Where such a type is not in the game's
// registry, nothing is made and nothing is found.

#include <string_view>

namespace engine {
class Instance;
class World;
}  // namespace engine

namespace holdout {

/// Whether an instance of the named type (or of a descendant) exists; false for a type the
/// game has not registered. `active_only` skips paused instances, as queries do.
bool any_named(const engine::World& world, std::string_view type, bool active_only = true);
/// A new instance of the named type, or null when the game has no such type.
engine::Instance* create_named_type(engine::World& world, std::string_view type, double x, double y);
/// Sets a field on every active instance of the named type.
void set_on_named_type(engine::World& world, std::string_view type, std::string_view field, double value);

}  // namespace holdout
