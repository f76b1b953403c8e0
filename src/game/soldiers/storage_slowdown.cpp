#include "game/soldiers/storage_slowdown.h"

#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout {

int speed_frame_rate(double kont_vrem) {
    if (kont_vrem == 2) return 60;
    if (kont_vrem == 3) return 90;
    return 30;
}

void skr_Zamed_A(engine::World& world, double& kont_vrem) {
    if (kont_vrem == 0) {
        const int rate = world.frame_rate();
        if (rate == 30) kont_vrem = 1;
        if (rate == 60) kont_vrem = 2;
        if (rate == 90) kont_vrem = 3;
    }
    world.set_frame_rate(storage_frame_rate);
}

void skr_Zamed_B(engine::World& world, double& kont_vrem) {
    if (kont_vrem != 1 && kont_vrem != 2 && kont_vrem != 3) return;
    // The remembered code only says that this screen slowed the game; the rate to go back
    // to is that of the speed chosen now, which the speed button may have changed meanwhile.
    const ob_sistem* s = find_sistem(world);
    world.set_frame_rate(speed_frame_rate(s ? s->kont_vrem : kont_vrem));
    kont_vrem = 0;
}

}  // namespace holdout
