/*
 * Counts frames from creation and, at the sixtieth, moves the start-up from loading to settings,
 * while freeing one unit of burst budget a frame.
 */
#include "game/core/particle_manager.h"

#include "engine/world.h"
#include "game/core/start_object.h"

namespace holdout {

void ob_ef_krov::step() {
    if (kt_eff > 0) kt_eff -= 1;
    // The count stops at ready_after, so the switch below runs only once.
    if (tm_ready >= ready_after) return;
    tm_ready += 1;
    if (tm_ready < ready_after) return;
    // Ready: the start-up leaves its loading stage.
    for (ob_ngame& start : world().each<ob_ngame>()) {
        if (start.cikl_ngame == static_cast<double>(StartStage::loading))
            start.cikl_ngame = static_cast<double>(StartStage::settings);
    }
}

void ob_ef_krov::hash_state(std::uint64_t& hash) const {
    engine::hash_mix(hash, tm_ready);
    engine::hash_mix(hash, kt_eff);
}

}  // namespace holdout
