#pragma once
// The soldier's screens and bars in the type registry.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_soldier_screens(engine::TypeRegistry& types);

}  // namespace holdout
