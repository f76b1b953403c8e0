#pragma once
// Registers the combat types: explosion waves, the hand grenade, the special rounds and the
// downed soldier.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_combat_types(engine::TypeRegistry& types);

}  // namespace holdout
