#include "game/battle/battle_controller.h"

#include <algorithm>

#include "engine/storage.h"
#include "engine/world.h"
#include "game/battle/defeat_dialogues.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/machines/drone.h"
#include "game/missions/goal_controller.h"
#include "game/save/save.h"
#include "game/shelter/building.h"
#include "game/shelter/structure_registry.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

// Frames between two temperature updates (plain frames, not scaled by the game speed).
constexpr double temperature_period = 30;

/// Band edges: a temperature below `below` falls in `band`; above the last row, band 5.
struct BandRow {
    double below;
    TemperatureBand band;
};
constexpr BandRow band_rows[] = {
    {-20, TemperatureBand::below_minus_20},
    {0, TemperatureBand::below_0},
    {10, TemperatureBand::below_10},
    {18, TemperatureBand::below_18},
};
constexpr double warm_top = 24;  ///< 18 to 24 inclusive is the comfortable band

constexpr double tutorial_battle_stage = 20;
constexpr engine::Point dialogue_place{900, 450};

constexpr double battle_music = 1;

}  // namespace

double temperature_band(double degrees) {
    for (const BandRow& row : band_rows)
        if (degrees < row.below) return num(row.band);
    return degrees <= warm_top ? num(TemperatureBand::up_to_24) : num(TemperatureBand::above_24);
}

void ob_sis_boi::create() {
    osn_sis_mb::create();
    depth = -900;  // its soldier panel lies over the room and what moves in it
    // The quiet start, which goes on its own in a resumed battle.
    create_named_type(world(), "ob_tichina", 0, 0);
    ob_sistem& s = sistem(world());
    s.Blok_kamr = 0;
    s.ld_kam_osn = 1;

    aktiv_A = BarState::build_general_bar;
    aktiv_id.reset();
    x_cntr = 400;
    vverx_cn = 745;
    dop_mnv[1] = 2;
    dop_mnv[2] = 37;
    dop_mnv[3] = 72;
    dop_mnv[4] = 106;
    razm = 80;
    n_tur_id = 1;
    golovi = 0;
    tm_tmp = 0;
    StatysB = DefeatWatch::waiting;
    poisk_dpth = 5000;
    skr_xran_str();
    sartsv_str = 0;
    // The soldiers' call-signs for the panel are filled by the soldiers' own naming rule.

    s.Klass_1 = battle_music;
    recreate_droid();
    if (s.akt_battle > 0) restore_structures();
}

void ob_sis_boi::recreate_droid() {
    ob_sistem& s = sistem(world());
    if (s.sozd_droid != DroidRecord::recreate) return;
    // A place outside the room (a damaged snapshot) would leave the droid beyond reach.
    const double x = std::clamp(s.svbots_x, 0.0, world().scene().width);
    const double y = std::clamp(s.svbots_y, 0.0, world().scene().height);
    Ob_OsnBot_A& drone = world().create<Ob_OsnBot_A>(x, y);
    drone.TIP_bot = s.svbots_TIP_bot;
    drone.razvor = 1;
    drone.bbk_1s = s.svbots_bbk_1;
    s.sozd_droid = DroidRecord::none;
}

void ob_sis_boi::skr_xran_str() {
    n_tek_stroiki = 1;
    for (StructureSlot& slot : str) slot = {};
}

void ob_sis_boi::restore_structures() {
    // A missing or short file reads as zeros: every slot empty, nothing re-created.
    load_str(world().storage(), *this);
    for (int k = 1; k <= structure_slots; ++k) dp_str[k] = str[k];
    skr_xran_str();
    // Each entry comes back finished at its position, slot by slot; the structures then
    // register again as they start.
    for (const StructureSlot& slot : dp_str) skr_sozd_sttrr(world(), slot.tp_str, slot.xk_str, slot.yk_str);
}

void ob_sis_boi::step() {
    osn_sis_mb::step();
    save_registry_if_asked();
    step_bars();
    update_temperature();
    watch_defeat();
}

void ob_sis_boi::save_registry_if_asked() {
    if (sartsv_str != 1) return;
    save_str(world().storage(), *this);
    sartsv_str = 0;
}

void ob_sis_boi::update_temperature() {
    if (tm_tmp > 0) {
        tm_tmp -= 1;
        return;
    }
    tm_tmp = temperature_period;
    for (const engine::Handle<ob_osn_str>& stove : pech)
        if (const ob_osn_str* p = stove.get()) pech_dop += p->heat();
    ob_sistem& s = sistem(world());
    s.rs_tmp = s.rs_tmp_osn + s.razn_tm + pech_dop;
    pech_dop = 0;
    s.n_tmp = temperature_band(s.rs_tmp);
}

void ob_sis_boi::watch_defeat() {
    const bool soldiers = world().exists<ob_osn_Un_pex>();
    if (StatysB == DefeatWatch::armed && !soldiers) open_defeat_dialogue();
    if (StatysB == DefeatWatch::waiting && !world().exists<ob_cntr_Miss>()) StatysB = DefeatWatch::watching;
    if (StatysB == DefeatWatch::watching && soldiers) StatysB = DefeatWatch::armed;
}

void ob_sis_boi::open_defeat_dialogue() {
    ob_sistem& s = sistem(world());
    // The ordinary defeat dialogue, or the tutorial's at its battle stage and before it.
    BattleDialogue step = BattleDialogue::defeat;
    // The tutorial's own stage decides, not the global state's hand-over slot, which is 0
    // once a stage has been saved.
    if (const ob_trng* tutorial = world().first<ob_trng>()) {
        if (tutorial->trng_1 == tutorial_battle_stage) step = BattleDialogue::defeat_tutorial_battle;
        if (tutorial->trng_1 < tutorial_battle_stage) step = BattleDialogue::defeat_tutorial_early;
    }
    auto& chat = world().create<ob_osn_chat>(dialogue_place.x, dialogue_place.y);
    chat.N_Syget = static_cast<int>(step);
    chat.otrdoas2 = s.N_otr;
    chat.otrdoas = 0;
    StatysB = DefeatWatch::done;
}

}  // namespace holdout
