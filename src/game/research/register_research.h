#pragma once
// The object types of research, production and trade, and the cancel cards they close with.

namespace engine {
class TypeRegistry;
}

namespace holdout {

void register_research_types(engine::TypeRegistry& t);

}  // namespace holdout
