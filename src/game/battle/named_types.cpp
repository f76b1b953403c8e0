/*
 * Resolves a type name through the world's registry and then works on the instances that each_of
 * lists for it. An unknown name ends in an empty walk or a plain false.
 */
#include "game/battle/named_types.h"

#include "engine/world.h"

namespace holdout {

namespace {

template <class F>
void each_named(const engine::World& w, std::string_view type, F&& visit) {
    const engine::TypeInfo* info = w.types().find(type);
    if (!info) return;
    for (engine::Instance& i : w.each_of(*info)) visit(i);
}

}  // namespace

engine::Instance* create_named_type(engine::World& world, std::string_view type, double x, double y) {
    return world.create_named(type, x, y);
}

bool named_type_exists(const engine::World& world, std::string_view type) {
    const engine::TypeInfo* info = world.types().find(type);
    if (!info) return false;
    // Comparing begin with end asks only for a first member, so no instance is visited.
    const auto members = world.each_of(*info);
    return members.begin() != members.end();
}

void set_on_named_type(engine::World& world, std::string_view type, std::string_view field, double value) {
    each_named(world, type, [&](engine::Instance& i) { i.set_field(field, value); });
}

}  // namespace holdout
