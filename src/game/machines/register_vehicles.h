#pragma once
// Registers the squad's machines: the battle car and its sortie buttons, the garage halves
// and their upgrade cards, the combat robots with their placement markers and the drone.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_vehicle_types(engine::TypeRegistry& types);

}  // namespace holdout
