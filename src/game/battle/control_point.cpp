#include "game/battle/control_point.h"

#include "engine/world.h"
#include "game/shelter/light.h"

namespace holdout {

void ob_osn_KonT::step() {
    if (save_obek != 1) return;
    // Without a light controller, or once its hundred slots are taken, the point waits.
    ob_sis_Svet* light = world().first<ob_sis_Svet>();
    if (!light || !light->register_point(n_kontrl, x, y)) return;
    save_obek = 0;
    destroy();
}

}  // namespace holdout
