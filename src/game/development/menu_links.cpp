// Reaching the soldier menu's pieces by their type names.

#include "game/development/menu_links.h"

#include "game/core/named_types.h"

namespace holdout::menu_links {

// Forwards reads and writes on the soldier menu's pieces to the engine's lookup by type name, so
// the cards need none of their class declarations. Fields are passed by name as doubles, which
// also serve as flags and requests that the pieces act on themselves.
bool exists(const engine::World& world, std::string_view type) {
    return any_named(world, type);
}

void set_all(engine::World& world, std::string_view type, std::string_view field, double value) {
    set_on_named_type(world, type, field, value);
}

engine::Instance* create(engine::World& world, std::string_view type,
                         std::initializer_list<std::pair<std::string_view, double>> fields) {
    engine::Instance* made = create_named_type(world, type, -500, -500);
    if (!made) return nullptr;
    // Fields are written after the instance exists, in list order, and a name it does not accept
    // goes unreported.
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

double first_weapon_panel_code(const engine::World& world) {
    const engine::TypeInfo* info = world.types().find(weapon_panel);
    if (!info) return -1;
    for (const engine::Instance& panel : world.each_of(*info)) {
        double code = -1, closing = 0;
        panel.get_field("Aktiv_D", closing);
        // Only the first panel is judged: if it is closing, the answer is -1 even when another
        // panel stands open.
        if (closing == 2 || !panel.get_field("knop_kntr", code)) return -1;
        return code;
    }
    return -1;
}

}  // namespace holdout::menu_links
