/*
 * Tracks structures in numbered slots held by the battle controller, where a code of 0 marks a
 * slot as free. Registering stores the slot number on the building, and later calls use it to add
 * to the code or clear it; with a number below 1 they do nothing.
 */
#include "game/shelter/structure_registry.h"

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/shelter/building.h"

namespace holdout {

void soxran_stroen(engine::World& world, ob_osn_str& building, double code) {
    ob_sis_boi* registry = world.first<ob_sis_boi>();
    if (!registry) return;
    // One pass from the cursor to the last slot; the next attempt starts again from slot 1.
    for (double k = registry->n_tek_stroiki; k <= ob_sis_boi::structure_slots; ++k) {
        const bool last = k >= ob_sis_boi::structure_slots;
        // The cursor moves before the slot is tested: taking slot 29 leaves it at 30, and reaching
        // slot 30 wraps it to 1.
        registry->n_tek_stroiki = last ? 1 : k + 1;
        StructureSlot& slot = registry->str[k];
        if (slot.tp_str != 0) continue;
        slot = {code, building.x, building.y};
        building.nomer_postr = k;
        building.kontr_mesto = 0;
        return;
    }
    registry->n_tek_stroiki = 1;
}

void skr_apgr_lov_sis(engine::World& world, const ob_osn_str& building, double increment) {
    ob_sis_boi* registry = world.first<ob_sis_boi>();
    if (!registry || building.nomer_postr < 1) return;
    registry->str[building.nomer_postr].tp_str += increment;
}

void skr_destr_svld(engine::World& world, ob_osn_str& building) {
    ob_sis_boi* registry = world.first<ob_sis_boi>();
    if (!registry || building.nomer_postr < 1) return;
    registry->str[building.nomer_postr].tp_str = 0;
}

}  // namespace holdout
