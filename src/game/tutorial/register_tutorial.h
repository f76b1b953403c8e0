#pragma once
// The tutorial's object types (the controller itself is registered with the families).

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_tutorial_types(engine::TypeRegistry& types);

}  // namespace holdout
