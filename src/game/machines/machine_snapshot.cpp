#include "game/machines/machine_snapshot.h"

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"

namespace holdout {

void record_machines(ob_sistem& s) {
    engine::World& w = s.world();
    if (const ob_Car_Osn* car = w.first<ob_Car_Osn>()) {
        // A car that is out has a timer of 0 and is not ready: it is kept so.
        s.Car_tm_dop = car->tm_dop;
        s.Car_Akt_Car = car->Akt_Car;
    } else {
        s.Car_tm_dop = 0;
        s.Car_Akt_Car = 0;
    }
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    const engine::Instance* named = battle ? battle->id_droid.get() : nullptr;
    if (!named || !named->is<Ob_OsnBot_A>()) return;
    const auto* drone = static_cast<const Ob_OsnBot_A*>(named);
    s.sozd_droid = DroidRecord::recorded;
    s.svbots_bbk_1 = drone->kit.bbk_1;
    s.svbots_TIP_bot = drone->TIP_bot;
    s.svbots_x = drone->x;
    s.svbots_y = drone->y;
}

}  // namespace holdout
