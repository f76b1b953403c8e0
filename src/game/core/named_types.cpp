/*
 * Resolves a type name through the world's registry to find instances of that type or set a field
 * on them, and passes creation by name straight to the world.
 */
#include "game/core/named_types.h"

#include "engine/world.h"

namespace holdout {

bool any_named(const engine::World& world, std::string_view type, bool active_only) {
    const engine::TypeInfo* info = world.types().find(type);
    if (!info) return false;
    if (active_only) {
        const auto members = world.each_of(*info);
        // One member settles the answer, so the query is not walked further.
        return members.begin() != members.end();
    }
    // Paused members are in no query, so only the whole order finds them.
    for (const engine::Instance* i : world.all()) {
        if (i->alive() && i->is_a(*info)) return true;
    }
    return false;
}

engine::Instance* create_named_type(engine::World& world, std::string_view type, double x, double y) {
    return world.create_named(type, x, y);
}

void set_on_named_type(engine::World& world, std::string_view type, std::string_view field, double value) {
    const engine::TypeInfo* info = world.types().find(type);
    if (!info) return;
    // The result of set_field() is dropped, so an instance that does not take the field is passed
    // over without notice.
    for (engine::Instance& i : world.each_of(*info)) i.set_field(field, value);
}

}  // namespace holdout
