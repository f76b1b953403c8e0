/*
 * Fills one engine::TypeRegistry with the game's object types. register_game_types is the entry
 * point: it passes the same registry by reference first through the lists in the unnamed
 * namespace, then through registration functions declared in the included headers. Nothing is
 * stored here and no call is conditional, so the set of types is fixed at compile time and the
 * order of the lines is the order in which the registry receives them. A type added to one of
 * these lists also needs its header among the includes.
 */
#include "engine/type_info.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/battle/control_point.h"
#include "game/battle/ladder.h"
#include "game/battle/monster.h"
#include "game/battle/monster_ragdoll.h"
#include "game/battle/post_markers.h"
#include "game/battle/prize_card.h"
#include "game/battle/scene_markers.h"
#include "game/battle/tap_marker.h"
#include "game/battle/wave_generator.h"
#include "game/core/camera_target.h"
#include "game/core/difficulty_menu.h"
#include "game/core/location_end.h"
#include "game/core/market_button.h"
#include "game/core/particle_manager.h"
#include "game/core/settings_menu.h"
#include "game/core/settings_menu_close.h"
#include "game/core/sistem.h"
#include "game/core/start_object.h"
#include "game/core/tap_layers.h"
#include "game/development/register_development.h"
#include "game/dialogue/dialogue_family.h"
#include "game/dialogue/register_dialogue.h"
#include "game/dialogue/story_trigger.h"
#include "game/exploration/debris.h"
#include "game/exploration/register_exploration.h"
#include "game/game.h"
#include "game/machines/register_machines.h"
#include "game/machines/register_vehicles.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/missions/register_missions.h"
#include "game/research/register_research.h"
#include "game/shelter/building.h"
#include "game/shelter/light.h"
#include "game/shelter/register_buildings.h"
#include "game/shelter/room_marker.h"
#include "game/shelter/shelter_controller.h"
#include "game/soldiers/register_soldier_screens.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/register_tutorial.h"
#include "game/tutorial/tutorial.h"
#include "game/weapons/bullet.h"
#include "game/weapons/register_combat.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/register_worldmap.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

namespace {

// Lists shared objects and tap layers that other code builds on. add gets the type as its template
// argument and nothing else, so whatever the registry records has to come from the type itself;
// renaming or removing a class means changing its line here too.
void register_core(engine::TypeRegistry& t) {
    // The knowledge base reaches this object through sistem(world), resets its speed fields and
    // keeps it active while the rest of the world is paused.
    t.add<ob_sistem>();
    t.add<ob_ngame>();
    t.add<ob_ef_krov>();
    t.add<ob_mn_str_mn>();
    t.add<ob_mn_str_mn2>();
    t.add<MenuCloseCard>();
    t.add<ob_start_setting>();
    t.add<ob_kntr_save_boi>();
    t.add<ob_menu_sheld>();
    t.add<osn_sis_mb>();
    // osn_knop and the numbered types after it serve as bases for cards: in the knowledge base,
    // MenuCard builds the tips pager on osn_knop, the detail popup on ob_knop_1 and the tabs and
    // item cards on ob_knop_2. The tap router there asks for the layer type, not the concrete
    // card, which is how an open popup takes taps before the tabs do.
    t.add<osn_knop>();
    t.add<ob_knop_1>();
    t.add<ob_knop_2>();
    t.add<ob_knop_3>();
    t.add<ob_knop_4>();
    t.add<ob_knop_5>();
}

void register_families(engine::TypeRegistry& t) {
    t.add<ob_osn_rabot>();
    t.add<ob_osn_str>();
    t.add<osn_kont_rym>();
    t.add<ob_osn_intr>();
    t.add<ob_osn_Unit>();
    t.add<ob_osn_Un_pex>();
    t.add<ob_Unit_A>();
    t.add<ob_osn_KonT>();
    t.add<ob_ves_syget>();
    t.add<ob_Osn_AktSyg>();
    t.add<ob_osn_miss_el>();
    t.add<ob_cntr_Miss>();
    t.add<ob_cntr_Alex>();
    t.add<ob_cntr_Naki>();
    t.add<ob_cntr_Ygo>();
    t.add<ob_map_koordnt>();
    t.add<ob_GPS_Otr>();
    // Opening the knowledge base looks up the first ob_trng and compares its trng_1 with a stage
    // number; with no such object in the world, that step is passed over.
    t.add<ob_trng>();
}

/// The battle scene's controllers, markers and the places soldiers are sent to.
void register_battle(engine::TypeRegistry& t) {
    t.add<ob_sis_boi>();
    t.add<ob_sis_sheld>();
    t.add<ob_sis_Svet>();
    t.add<ob_tock_kk>();
    t.add<ob_KT_stroi>();
    t.add<ob_KT_lovch>();
    t.add<ob_KT_not>();
    t.add<ob_KT_Avto_L>();
    t.add<ob_KT_zab_b>();
    t.add<ob_KT_zab_d>();
    t.add<ob_KT_start>();
    t.add<ob_KT_Avto_R>();
    t.add<ob_KT_not2>();
    // The L1 to L5 and R1 to R5 endings recur in register_room_markers on separate ob_kr_krich
    // types, so extending one run leaves the other unchanged.
    t.add<ob_KT_L1>();
    t.add<ob_KT_L2>();
    t.add<ob_KT_L3>();
    t.add<ob_KT_L4>();
    t.add<ob_KT_L5>();
    t.add<ob_KT_R1>();
    t.add<ob_KT_R2>();
    t.add<ob_KT_R3>();
    t.add<ob_KT_R4>();
    t.add<ob_KT_R5>();
}

void register_room_markers(engine::TypeRegistry& t) {
    t.add<ob_kr_SVET>();
    t.add<ob_kr_SVET2>();
    t.add<ob_kr_Stroika>();
    t.add<ob_kr_not>();
    t.add<ob_kr_onlynot>();
    t.add<ob_kr_avto_LR>();
    t.add<ob_kr_Zab_b>();
    t.add<ob_kr_Zab_d>();
    t.add<ob_kr_krich_L1>();
    t.add<ob_kr_krich_L2>();
    t.add<ob_kr_krich_L3>();
    t.add<ob_kr_krich_L4>();
    t.add<ob_kr_krich_L5>();
    t.add<ob_kr_krich_R1>();
    t.add<ob_kr_krich_R2>();
    t.add<ob_kr_krich_R3>();
    t.add<ob_kr_krich_R4>();
    t.add<ob_kr_krich_R5>();
    t.add<ob_kr_Start>();
    t.add<ob_kr_CAR_L>();
    t.add<ob_kr_CAR_R>();
    t.add<ob_kr_not_avto_L>();
    t.add<ob_kr_not_avto_R>();
    t.add<ob_not_evok>();
}

void register_ladders(engine::TypeRegistry& t) {
    t.add<ob_osn_verx>();
    t.add<ob_verx_L>();
    t.add<ob_verx_R>();
    t.add<ob_osn_vniz>();
    t.add<ob_vniz_L>();
    t.add<ob_vniz_R>();
    t.add<ob_vn_L>();
    t.add<ob_vn_R>();
    t.add<ob_osn_lesn>();
    t.add<ob_obm_verx>();
    t.add<ob_obm_vniz>();
}

/// The waves: the generator, its spawner markers, the quiet start and the monsters.
void register_waves(engine::TypeRegistry& t) {
    t.add<ob_osn_Gener>();
    // Closing the knowledge base sets Aktiv_Klik to 1 on these cards; the pause button, left
    // active among them, then resumes the world.
    t.add<ob_menu_osn>();
    t.add<ob_kontr_priz>();
    t.add<ob_tichina>();
    t.add<ob_Genr_osn>();
    t.add<ob_Genr_S1>();
    t.add<ob_Genr_S2>();
    t.add<ob_Genr_S3>();
    t.add<ob_Genr_S4>();
    t.add<ob_Genr_S1L>();
    t.add<ob_Genr_S2L>();
    t.add<ob_Genr_S3L>();
    t.add<ob_Genr_S4L>();
    t.add<ob_Vrag_A>();
    t.add<obV_MA1>();
    t.add<obV_MA2>();
    t.add<obV_MA3>();
    t.add<obV_MA4>();
    t.add<obV_MA5>();
    t.add<obV_MB1>();
    t.add<obV_MB2>();
    t.add<obV_MB3>();
    t.add<obV_MB4>();
    t.add<obV_MB5>();
    t.add<ob_Vrag_D>();
}

void register_projectiles(engine::TypeRegistry& t) {
    // ob_pyli_A heads the run that goes on with A2 to A8, so the list has no A1 entry.
    t.add<ob_pyli_Osn>();
    t.add<ob_pyli_A>();
    t.add<ob_pyli_A2>();
    t.add<ob_pyli_A3>();
    t.add<ob_pyli_A4>();
    t.add<ob_pyli_A5>();
    t.add<ob_pyli_A6>();
    t.add<ob_pyli_A7>();
    t.add<ob_pyli_A8>();
    t.add<ob_pyli_drob>();
}

}  // namespace

void register_game_types(engine::TypeRegistry& types) {
    register_core(types);
    register_families(types);
    register_battle(types);
    register_room_markers(types);
    register_ladders(types);
    register_waves(types);
    register_projectiles(types);
    // From here on the lists are kept inside the called functions, which add to the same registry
    // after the local lists have been entered.
    register_dialogue_types(types);
    register_building_types(types);
    register_worldmap_types(types);
    register_exploration_types(types);
    register_combat_types(types);
    register_machine_types(types);
    register_research_types(types);
    register_development_types(types);
    register_vehicle_types(types);
    register_soldier_screens(types);
    register_combat_types(types);
    register_mission_types(types);
    register_tutorial_types(types);
}

}  // namespace holdout
