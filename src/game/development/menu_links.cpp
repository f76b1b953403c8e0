// Reaching the soldier menu's pieces by their type names.

#include "game/development/menu_links.h"

#include <vector>

namespace holdout::menu_links {

namespace {

const engine::TypeInfo* type_named(const engine::World& world, std::string_view type) {
    return world.types().find(type);
}

// The members are gathered first, so that a field whose write closes or makes instances
// never disturbs the walk.
std::vector<engine::Instance*> members(const engine::World& world, std::string_view type) {
    std::vector<engine::Instance*> out;
    if (const engine::TypeInfo* info = type_named(world, type))
        for (engine::Instance& i : world.each_of(*info)) out.push_back(&i);
    return out;
}

}  // namespace

bool exists(const engine::World& world, std::string_view type) {
    return first(world, type) != nullptr;
}

engine::Instance* first(const engine::World& world, std::string_view type) {
    if (const engine::TypeInfo* info = type_named(world, type))
        for (engine::Instance& i : world.each_of(*info)) return &i;
    return nullptr;
}

bool set_all(engine::World& world, std::string_view type, std::string_view field, double value) {
    bool any = false;
    for (engine::Instance* i : members(world, type)) any = i->set_field(field, value) || any;
    return any;
}

engine::Instance* create(engine::World& world, std::string_view type,
                         std::initializer_list<std::pair<std::string_view, double>> fields) {
    if (!type_named(world, type)) return nullptr;
    engine::Instance* made = world.create_named(type, -500, -500);
    if (!made) return nullptr;
    for (const auto& [name, value] : fields) made->set_field(name, value);
    return made;
}

void close_all(engine::World& world, std::string_view type) {
    set_all(world, type, "Aktiv_D", 2);
}

void open_weapon_panel(engine::World& world, double code, double xto, double yto, bool at_once) {
    create(world, weapon_panel, {{"knop_kntr", code}, {"xto", xto}, {"yto", yto}, {"mgnov", at_once ? 1.0 : 0.0}});
}

void refresh_weapon_panels(engine::World& world) {
    set_all(world, weapon_panel, "ras_spat", 1);
}

}  // namespace holdout::menu_links
