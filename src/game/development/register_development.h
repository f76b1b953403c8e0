#pragma once
// The soldier development screens' object types, for the game's type registry.

namespace engine {
class TypeRegistry;
}

namespace holdout {

/// Adds the skill cards and toggle, the promotion cards, the catalogue buttons and the
/// modification cards.
void register_development_types(engine::TypeRegistry& types);

}  // namespace holdout
