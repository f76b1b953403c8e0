#pragma once
// The machines and defences' object types.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_machine_types(engine::TypeRegistry& types);

}  // namespace holdout
