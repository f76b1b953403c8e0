/*
 * Hands the missions' object types to the engine's type registry, one template call per type, in
 * three groups that a single public function runs on the same registry.
 */
#include "game/missions/register_missions.h"

#include "engine/type_info.h"
#include "game/missions/briefing_controller.h"
#include "game/missions/chapter_map.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/missions/goal_markers.h"

namespace holdout {

namespace {

// The ten numbered cell types are separate classes, so each needs a call of its own: a loop
// counter cannot choose a template argument at run time.
void register_chapter_map(engine::TypeRegistry& t) {
    t.add<ob_sis_Missing>();
    t.add<ob_osn_misscel>();
    t.add<ob_mis_cel0>();
    t.add<ob_mis_cel1>();
    t.add<ob_mis_cel2>();
    t.add<ob_mis_cel3>();
    t.add<ob_mis_cel4>();
    t.add<ob_mis_cel5>();
    t.add<ob_mis_cel6>();
    t.add<ob_mis_cel7>();
    t.add<ob_mis_cel8>();
    t.add<ob_mis_cel9>();
    t.add<strt_otriad>();
    t.add<ob_OtrMissng>();
    t.add<ob_eff_otrd>();
    t.add<ob_cntr_Otr_4>();
    t.add<ob_cntr_misng_10>();
}

// Types are passed as template arguments, not as strings, so a class that is renamed or removed
// stops the build here and is not first noticed in a running game.
void register_goal_battles(engine::TypeRegistry& t) {
    t.add<ob_cntr_quest>();
    t.add<ob_msng_stop>();
    t.add<Obkonmisng>();
    t.add<skr_Dinm>();
    t.add<skr_Poik>();
    t.add<skr_Gentk>();
    t.add<skr_Elektrmsng>();
    t.add<skr_msng_Arhiv>();
    t.add<skr_Signlng>();
    t.add<skr_Vzlommsng>();
    t.add<ob_soberat_msng>();
    t.add<skr_not_izob_320s>();
    t.add<ob_skr_minion>();
    t.add<ob_skr_tmr_330sek>();
    t.add<ob_osn_miss_prop>();
    t.add<ob_miss_Dinam>();
    t.add<ob_miss_poisk>();
    t.add<ob_miss_Genet>();
    t.add<ob_miss_Energ>();
    t.add<ob_miss_Arhiv>();
    t.add<ob_miss_Signalng>();
    t.add<ob_miss_Vzlommsng>();
    t.add<ob_miss_Minion>();
    t.add<ob_Misng_Nevidim>();
    t.add<ob_skr_taim_330s>();
}

// The eight numbered briefings and the five numbered rescues are listed singly, so a ninth or a
// sixth would need its own line.
void register_briefing_battles(engine::TypeRegistry& t) {
    t.add<ob_osn_Brif>();
    t.add<ob_Brif_approach>();
    t.add<ob_Brif_M1>();
    t.add<ob_Brif_M2>();
    t.add<ob_Brif_M3>();
    t.add<ob_Brif_M4>();
    t.add<ob_Brif_M5>();
    t.add<ob_Brif_M6>();
    t.add<ob_Brif_M7>();
    t.add<ob_Brif_M8>();
    t.add<ob_sos_rescue>();
    t.add<ob_sos_1Misng>();
    t.add<ob_sos_2Misng>();
    t.add<ob_sos_3Misng>();
    t.add<ob_sos_4Misng>();
    t.add<ob_sos_5Misng>();
}

}  // namespace

// The group functions sit in the unnamed namespace and can be reached only from here; a new group
// takes effect once it is called in this list.
void register_mission_types(engine::TypeRegistry& types) {
    register_chapter_map(types);
    register_goal_battles(types);
    register_briefing_battles(types);
}

}  // namespace holdout
