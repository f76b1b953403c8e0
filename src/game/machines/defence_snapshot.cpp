/*
 * Copies each battle turret slot's recharge state into the game record, then has the mine fields
 * recorded too.
 */
#include "game/machines/defence_snapshot.h"

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/machines/mine_field.h"
#include "game/machines/turret.h"

namespace holdout {

void record_defences(ob_sistem& s) {
    engine::World& w = s.world();
    // Cleared first so that an empty slot, one holding something else, or a scene without a battle
    // controller leaves zeros.
    for (TurretRecord& t : s.Tyr) t = {};
    if (const ob_sis_boi* boi = w.first<ob_sis_boi>())
        for (int k = 1; k <= 7; ++k) {
            engine::Instance* slot = boi->tur_id[k].get();
            if (!slot || !slot->is<ob_TyrOsn>()) continue;
            const auto& t = static_cast<const ob_TyrOsn&>(*slot);
            s.Tyr[k].tm_dop = t.tm_dop;
            s.Tyr[k].Akt_Car = t.Akt_Car;
        }
    record_mine_fields(w, s);
}

}  // namespace holdout
