#include "game/missions/goal_controller.h"

#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/chapter_map.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/goal_element.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

/// The generator's timing for a goal battle: seconds after a group, between waves, of the
/// countdown it starts next, and the running countdown in frames.
struct GoalTiming {
    double tm_volna_dop, tm_volna_min, tm_volna, tm_vn;
};

constexpr double first_countdown_frames = 900;
constexpr GoalTiming slowed{30, 10, 60, first_countdown_frames};

void open(engine::World& w, double step, double left, double right, double okmisng = 0) {
    ob_osn_chat& chat = w.create<ob_osn_chat>(900, 450);
    chat.N_Syget = step;
    chat.otrdoas = left;
    chat.otrdoas2 = right;
    chat.okmisng = okmisng;
}

bool goal_is(const ob_sis_Missing& map, int g, GoalStatus st) {
    return map.p.statys[g] == static_cast<double>(st);
}

}  // namespace

void ob_cntr_Miss::step() {
    watch_step();
    setup_step();
    arming_step();
}

void ob_cntr_Miss::hold_first_countdown() {
    // A generator that begins its first countdown after the timing was written would start it
    // at the full `tm_volna`; a goal battle's first countdown is 30 seconds either way.
    for (ob_osn_Gener& g : world().each<ob_osn_Gener>())
        if (g.N_volna <= 1 && g.tm_vn > first_countdown_frames) g.tm_vn = first_countdown_frames;
}

void ob_cntr_Miss::watch_step() {
    if (Statys != static_cast<double>(GoalBattleState::watching)) return;
    hold_first_countdown();
    ob_sistem& s = sistem(world());
    s.aktv_exit_map = 0;
    if (!world().exists<ob_osn_miss_el>()) {
        open_result(win_dialogue());
    } else if (!world().exists<ob_osn_Un_pex>()) {
        open_result(loss_dialogue());
    }
}

void ob_cntr_Miss::open_result(double step) {
    open(world(), step, 0, sistem(world()).N_otr);
    Statys = static_cast<double>(GoalBattleState::result_opened);
}

void ob_cntr_Miss::setup_step() {
    if (Statys != static_cast<double>(GoalBattleState::waiting_for_waves) || !world().exists<ob_osn_Gener>()) return;
    if (world().exists<ob_msng_stop>()) {
        stop_natisk = 1;
        world().destroy_all<ob_msng_stop>();
    }
    const GoalTiming t = stop_natisk == 1 ? slowed : GoalTiming{5, 5, first_countdown(), first_countdown_frames};
    for (ob_osn_Gener& g : world().each<ob_osn_Gener>()) {
        g.tm_volna_dop = t.tm_volna_dop;
        g.tm_volna_min = t.tm_volna_min;
        g.tm_volna = t.tm_volna;
        g.tm_vn = t.tm_vn;
    }
    Statys = static_cast<double>(GoalBattleState::arming);
}

void ob_cntr_Miss::arming_step() {
    if (Statys != static_cast<double>(GoalBattleState::arming)) return;
    hold_first_countdown();
    sistem(world()).aktv_exit_map = 0;
    if (world().exists<ob_osn_Un_pex>() && world().exists<ob_osn_miss_el>())
        Statys = static_cast<double>(GoalBattleState::watching);
}

namespace {

/// The reward of the quest a line's counter names; none (0) past the line's tenth quest, so
/// that a finished line never opens the next line's first reward.
double quest_reward(double first_reward, double counter) {
    return counter >= 1 && counter <= 10 ? first_reward - 1 + counter : 0;
}

}  // namespace

double ob_cntr_Alex::win_dialogue() const {
    return quest_reward(720, sistem(world()).LM_PSK);
}

double ob_cntr_Naki::win_dialogue() const {
    return quest_reward(730, sistem(world()).LM_SOS);
}

double ob_cntr_Ygo::win_dialogue() const {
    return quest_reward(740, sistem(world()).LM_MED);
}

void ob_cntr_Otr_4::step() {
    if (Statys == 2) {
        const ob_sis_Missing* map = world().first<ob_sis_Missing>();
        const ob_sistem& s = sistem(world());
        const double squad_4 = s.otr[4].AkOtr.value;
        // The goal statuses count only once the map has loaded them and applied a pending win.
        const bool settled = map && map->load_miss == 0 && s.mis_pbd == 0;
        if (settled && goal_is(*map, 3, GoalStatus::closed) && squad_4 == 0) {
            open(world(), 4004, 2, 1, static_cast<double>(SquadAction::form_squad_4));
            Statys = 7;
        }
        if (squad_4 > 0) Statys = 7;
    }
    if (Statys == 0) Statys = 2;
    if (Statys == 7) destroy();
}

void ob_cntr_misng_10::step() {
    const ob_sis_Missing* map = world().first<ob_sis_Missing>();
    ob_sistem& s = sistem(world());
    if (!map || map->load_miss != 0 || s.mis_pbd != 0) return;  // statuses not settled yet
    const double hank = 10;
    if (dialog_1a == 1 && goal_is(*map, 1, GoalStatus::open) && goal_is(*map, 2, GoalStatus::open)) {
        dialog_1a = 0;
        open(world(), 2190, hank, s.N_otr);
    }
    if (s.blok_msng_dlg == 1) {
        destroy();
        return;
    }
    if (dialog_2a == 1 && s.mis_nmr == 0 && s.blok_msng_dlg == 0 && goal_is(*map, 3, GoalStatus::open) &&
        goal_is(*map, 4, GoalStatus::open) && goal_is(*map, 5, GoalStatus::closed) &&
        goal_is(*map, 6, GoalStatus::closed) && goal_is(*map, 1, GoalStatus::closed) &&
        goal_is(*map, 2, GoalStatus::closed)) {
        s.blok_msng_dlg = 1;
        dialog_2a = 0;
        open(world(), 2199, hank, s.N_otr);
    }
}

void Obkonmisng::step() {
    ob_sistem& s = sistem(world());
    if (s.Aktv_Osn_Miss == ChapterState::approach) s.Aktv_Osn_Miss = ChapterState::chapter_map;
}

}  // namespace holdout
