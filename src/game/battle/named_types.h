#pragma once
// Reaching object types by their names: the battle controller opens cards, dialogues and
// markers that belong to other parts of the game. Where such a type is not in the game's
// registry, nothing is made and nothing is found.

#include <string_view>

namespace engine {
class Instance;
class World;
}  // namespace engine

namespace holdout {

/// A new instance of the named type, or null when the game has no such type.
engine::Instance* create_named_type(engine::World& world, std::string_view type, double x, double y);
/// Whether an active instance of the named type (or of a child type) exists.
bool named_type_exists(const engine::World& world, std::string_view type);
/// Sets a field on every active instance of the named type.
void set_on_named_type(engine::World& world, std::string_view type, std::string_view field, double value);

}  // namespace holdout
