/*
 * Drives story battles as a chain of statuses in Statys, which step() walks from the check through
 * the start dialogue and the wave goal to the open exit. The status tests are separate ifs in
 * rising order, so one step can pass through several statuses. Both kinds of battle share
 * open_and_hold and steer the exit through aktv_exit_map in ob_sistem. They differ at the end: an
 * approach battle stays in exit_allowed and answers exit taps with a briefing, while a rescue
 * writes its campaign progress and moves past that status at once.
 */
#include "game/missions/briefing_controller.h"

#include "engine/world.h"
#include "game/battle/prize_card.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"

namespace holdout {

namespace {

constexpr double alice = 7;
constexpr double sealed_ship_page = 1807;

// Statys is held as a double; the statuses are small whole numbers, so the equality test is exact.
bool at(double statys, BriefingState st) {
    return statys == static_cast<double>(st);
}

}  // namespace

void ob_osn_Brif::open(double step, double okmisng) {
    ob_osn_chat& chat = world().create<ob_osn_chat>(900, 450);
    chat.N_Syget = step;
    chat.otrdoas = alice;
    chat.otrdoas2 = sistem(world()).N_otr;
    chat.okmisng = okmisng;
}

// One of the four signs is enough to hold the end dialogue back.
bool ob_osn_Brif::snapshot_or_prize_pending() const {
    const ob_sistem& s = sistem(world());
    return s.save_boi != SnapshotRequest::none || s.load_priz_ak == 1 || s.boi_hold == 1 ||
           world().exists<ob_kontr_priz>();
}

// The comparison is strict: with a goal of 15 the wave number must reach 16. With no generator the
// function returns before it touches the exit flag.
bool ob_osn_Brif::wave_goal_reached(double goal) {
    const ob_osn_Gener* gen = world().first<ob_osn_Gener>();
    if (!gen) return false;
    // The goal falls on the end of a group of waves, where the battle snapshot is taken and
    // the prize cards come. The end dialogue waits for both, so that the snapshot sees the
    // squad and the dialogue does not pause the world under the cards.
    if (gen->N_volna > goal && !snapshot_or_prize_pending()) return true;
    // Written again on each waiting step, including those where the goal has passed but the
    // snapshot or the cards are pending.
    sistem(world()).aktv_exit_map = 0;
    return false;
}

void ob_osn_Brif::open_and_hold(double goal) {
    if (at(Statys, BriefingState::open_start)) {
        open(sygt_strt);
        Statys = static_cast<double>(BriefingState::wave_goal);
    }
    if (at(Statys, BriefingState::wave_goal) && wave_goal_reached(goal))
        Statys = static_cast<double>(BriefingState::goal_reached);
}

// Chapter 1 gives 15, chapters 2 and 3 give 20, 4 and 5 give 25, and later ones 30.
double ob_Brif_approach::wave_goal() const {
    const int c = chapter();
    if (c <= 1) return 15;
    if (c <= 3) return 20;
    if (c <= 5) return 25;
    return 30;
}

void ob_Brif_approach::step() {
    ob_sistem& s = sistem(world());
    if (at(Statys, BriefingState::check)) {
        // Both the stage and the chapter must match, or the controller removes itself and leaves
        // the battle without a briefing.
        if (s.Aktv_Osn_Miss == ChapterState::approach && s.Osn_Miss == chapter()) {
            Statys = static_cast<double>(BriefingState::open_start);
        } else {
            if (chapter() == 8 && s.Osn_Miss < 8) open(sealed_ship_page);
            destroy();
            return;
        }
    }
    open_and_hold(wave_goal());
    if (at(Statys, BriefingState::goal_reached)) {
        open(sygt_stop);
        Statys = static_cast<double>(BriefingState::exit_allowed);
    }
    // Status 5 returns here after the leaving briefing, so a further exit tap opens that briefing
    // again.
    if (at(Statys, BriefingState::exit_allowed)) s.aktv_exit_map = 1;
    if (at(Statys, BriefingState::exit_tapped)) {
        open(sygt_exit);
        Statys = static_cast<double>(BriefingState::exit_allowed);
    }
}

// Sos_Miss lets the rescues come due one at a time, in order. Mission 4 brings no companion, so it
// looks at squad record 5 instead; mission 5 also needs the main story to be waiting for it.
bool ob_sos_rescue::due() const {
    const ob_sistem& s = sistem(world());
    const auto met = [&s](int companion) { return s.pers[companion] != CompanionState::not_met; };
    switch (mission()) {
        case 1:
            return !met(103) && s.Sos_Miss == 1;
        case 2:
            return !met(104) && s.Sos_Miss == 2;
        case 3:
            return !met(102) && s.Sos_Miss == 3;
        case 4:
            return s.otr[5].AkOtr == SquadAvailability::not_owned && s.Sos_Miss == 4;
        case 5:
            return !met(106) && s.Sos_Miss == 5 && s.Aktv_Osn_Miss == ChapterState::waiting_for_sos;
        default:
            return false;
    }
}

void ob_sos_rescue::write_effects() {
    ob_sistem& s = sistem(world());
    switch (mission()) {
        case 1:
            s.Sos_Miss = 2;
            s.pers[103] = CompanionState::in_shelter;
            break;
        case 2:
            s.Sos_Miss = 3;
            s.pers[104] = CompanionState::in_shelter;
            break;
        case 3:
            s.Sos_Miss = 4;
            s.pers[102] = CompanionState::in_shelter;
            break;
        case 4:
            s.Sos_Miss = 5;
            break;
        case 5:
            // Sets exactly the pair that the chapter 7 approach controller checks for, so that
            // battle becomes due.
            if (s.Aktv_Osn_Miss == ChapterState::waiting_for_sos) {
                s.Osn_Miss = 7;
                s.Aktv_Osn_Miss = ChapterState::approach;
            }
            // No case in due() tests for 777, so no rescue comes due after the fifth.
            s.Sos_Miss = 777;
            s.pers[106] = CompanionState::in_shelter;
            break;
        default:
            return;
    }
    // Asked for after the progress is written; an unknown mission returns earlier and asks for
    // nothing.
    s.g_save = 1;
}

void ob_sos_rescue::step() {
    if (at(Statys, BriefingState::check)) {
        if (!due()) {
            destroy();
            return;
        }
        Statys = static_cast<double>(BriefingState::open_start);
    }
    open_and_hold(wave_goal());
    if (at(Statys, BriefingState::goal_reached)) {
        write_effects();
        // For mission 4 the squad is not granted in write_effects; the action goes along with the
        // end dialogue.
        open(sygt_stop, mission() == 4 ? static_cast<double>(SquadAction::form_squad_5) : 0);
        Statys = static_cast<double>(BriefingState::exit_allowed);
    }
    if (at(Statys, BriefingState::exit_allowed)) {
        sistem(world()).aktv_exit_map = 1;
        // Leaving status 4 within the same step means take_exit_tap does not claim the tap for a
        // rescue, and the ordinary leave menu opens.
        Statys = static_cast<double>(BriefingState::exit_tapped);
    }
}

// Only the first controller's status decides, but all of them are moved to status 5, whatever
// status they were in.
bool take_exit_tap(engine::World& world) {
    const ob_osn_Brif* first = world.first<ob_osn_Brif>();
    if (!first || !at(first->Statys, BriefingState::exit_allowed)) return false;
    for (ob_osn_Brif& b : world.each<ob_osn_Brif>()) b.Statys = static_cast<double>(BriefingState::exit_tapped);
    return true;
}

}  // namespace holdout
