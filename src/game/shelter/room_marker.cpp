#include "game/shelter/room_marker.h"

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/shelter/light.h"

namespace holdout {

void osn_kont_rym::create() {
    start_aktiv = 1;
    svet_aktv = 0;
    kntr_camer = 0;
}

void osn_kont_rym::step() {
    if (start_aktiv == 1) take_dark_room();
    if (start_aktiv == 0) finish();
}

void osn_kont_rym::take_dark_room() {
    if (svet_aktv == 0) {
        start_aktiv = 0;
        return;
    }
    // Without a light controller, or with all its overlays taken, the marker waits.
    ob_sis_Svet* light = world().first<ob_sis_Svet>();
    if (light && light->claim_dark_room(x, y, dark_left, dark_right)) start_aktiv = 0;
}

void osn_kont_rym::finish() {
    if (kntr_camer != 1) {
        destroy();
        return;
    }
    osn_sis_mb* target = world().first<osn_sis_mb>();
    if (!target) return;  // waits for the room's camera target
    target->x = x;
    target->y = y;
    destroy();
}

}  // namespace holdout
