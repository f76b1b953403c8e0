#include "game/tutorial/start_markers.h"

#include "engine/world.h"
#include "game/battle/control_point.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/worldmap/corner_button.h"

namespace holdout {

namespace {

// The squad leader wakes beside the marker: this far to its left, on its room's floor.
constexpr double leader_dx = -90;
constexpr double marker_over_floor = 100;

}  // namespace

void ob_trng_Start_a1::create() {
    osn_kont_rym::create();
    kntr_camer = 1;
    start_aktiv = 0;
    ob_sistem* s = find_sistem(world());
    if (!s || s->S[1].aktiv != 1) return;
    ob_Unit_A& u = world().create<ob_Unit_A>(x + leader_dx, y + marker_over_floor);
    u.sold_N = 1;
    s->S[1].id_sold = engine::Handle<ob_osn_Un_pex>(&u);
}

void ob_dop_Poisk::create() {
    osn_kont_rym::create();
    start_aktiv = 0;
    world().create<ob_KT_start>(x, y + marker_over_floor);
    world().create<ob_Psk_nch>(x, y);
}

}  // namespace holdout
