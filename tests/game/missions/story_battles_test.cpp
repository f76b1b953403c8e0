// Goal battles and story battles in the real game: wave timing, the exit held closed, the
// results, and the end dialogues that wait for the snapshot and the prize cards.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/battle_bar.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/exploration/exit_menu.h"
#include "game/missions/briefing_controller.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::RealGame;

// Brings battles to their turning points without fighting them: the tests set the wave number,
// destroy soldiers or elements, or write request flags, then run a few frames and see which
// dialogue opened. The global ob_sistem is shared by the controllers and the tests, and its
// chapter and rescue numbers have to be set before a scene or controller is created, because a
// controller looks at them as it starts. An open dialogue has to be dismissed before the battle
// behind it can go on.
void start_up(RealGame& g) {
    g.past_first_dialogue();
    // The tutorial is over, so its controller leaves the night locations alone.
    sistem(g.w()).trng_1 = 777;
    sistem(g.w()).str_save = StageSaveRequest::asked;
    g.run("wait 2");
}

/// Lets the open dialogue come in, closes it and lets the world run again.
void dismiss(RealGame& g) {
    g.run("wait 30");
    close_dialogue(g.w());
    g.run("wait 30");
}

// Zero means that no dialogue is open.
double opened_step(RealGame& g) {
    const ob_osn_chat* c = g.w().first<ob_osn_chat>();
    return c ? c->N_Syget : 0;
}

/// The location's wave generator; the test stops where there is none.
ob_osn_Gener* generator(RealGame& g) {
    return g.w().first<ob_osn_Gener>();
}

TEST(MissionsGoalBattle, SetsItsWaveTimingAndHoldsTheExitClosed) {
    struct Case {
        const char* scene;
        double dop, min, next;
        bool stop_marker;
    };
    for (const Case c : {Case{"rm_M3_map1", 5, 5, 90, false}, Case{"rm_M1_map2", 30, 10, 60, true}}) {
        SCOPED_TRACE(c.scene);
        RealGame g("missions-battle");
        start_up(g);
        // Set before the scene loads, since elements take their amount of work from it when they
        // are placed.
        sistem(g.w()).tm_celi_msng = 100;
        g.run(std::string("scene ") + c.scene);
        g.run("wait 3");
        const ob_cntr_Miss* ctl = g.w().first<ob_cntr_Miss>();
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->Statys, static_cast<double>(GoalBattleState::watching));
        // Neither scene has a stop marker object left by now; the difference between them lives on
        // in the controller's stop_natisk.
        EXPECT_EQ(ctl->stop_natisk, c.stop_marker ? 1 : 0);
        EXPECT_FALSE(g.w().exists<ob_msng_stop>());
        g.run("wait 10");
        ASSERT_NE(generator(g), nullptr);
        const ob_osn_Gener& gen = *generator(g);
        EXPECT_EQ(gen.tm_volna_dop, c.dop);
        EXPECT_EQ(gen.tm_volna_min, c.min);
        EXPECT_EQ(gen.tm_volna, c.next);
        // The countdown starts at 30 * 30 = 900 and has been running during the waits, so the
        // check allows a margin of less than 30.
        EXPECT_LE(gen.tm_vn, 900) << "the first countdown is 30 seconds";
        EXPECT_GT(gen.tm_vn, 870);
        sistem(g.w()).aktv_exit_map = 1;  // as a wave generator would at the end of a group
        g.run("wait 1");
        EXPECT_EQ(sistem(g.w()).aktv_exit_map, 0);
    }
}

TEST(MissionsGoalBattle, TheLastElementDoneAsTheLastSoldierFallsIsAWin) {
    RealGame g("missions-battle");
    start_up(g);
    sistem(g.w()).tm_celi_msng = 100;
    g.run("scene rm_M1_map1");
    g.run("wait 3");
    // Without soldiers at the start, the destruction below would prove nothing about the last one
    // falling.
    ASSERT_TRUE(g.w().exists<ob_osn_Un_pex>());
    // Both gone in the same frame: the last element finished, the last soldier fallen.
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.destroy();
    // No frame runs between the two loops, so the controller finds both conditions at once. It has
    // to open the win, 2000, and not the loss, 1999.
    for (ob_osn_Un_pex& u : g.w().each<ob_osn_Un_pex>()) u.destroy();
    g.run("wait 3");
    EXPECT_EQ(opened_step(g), 2000);
}

TEST(MissionsGoalBattle, QuestControllersOpenTheRewardOfTheQuestJustFought) {
    RealGame g("missions-battle");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    // The quest numbers are written straight into the state and the controllers asked for their
    // dialogues, with no battle run.
    s.LM_PSK = 3;
    s.LM_SOS = 10;
    s.LM_MED = 1;
    EXPECT_EQ(g.w().create<ob_cntr_Alex>(0, 0).win_dialogue(), 722);
    EXPECT_EQ(g.w().create<ob_cntr_Naki>(0, 0).win_dialogue(), 739);
    EXPECT_EQ(g.w().create<ob_cntr_Ygo>(0, 0).win_dialogue(), 740);
    // The loss has its own dialogue too, not the 1999 of an ordinary goal battle.
    EXPECT_EQ(g.w().create<ob_cntr_Ygo>(0, 0).loss_dialogue(), 1989);
    // Quest battles count as goal battles for the battle's own rules.
    EXPECT_TRUE(g.w().first<ob_cntr_Miss>()->is<ob_cntr_Alex>());
}

/// A tap on the battle bar's leave button; false when the bar shows none.
bool tap_leave(RealGame& g) {
    for (ob_menu_osn& b : g.w().each<ob_menu_osn>()) {
        if (b.knop_kntr != static_cast<double>(GeneralCard::leave)) continue;
        // The click flag is set on the button itself, so its place on the screen does not matter.
        // The function returns right after the frames have run, because the tap may have changed
        // the buttons the loop walks over.
        b.Aktiv_Klik = 1;
        g.run("wait 3");
        return true;
    }
    return false;
}

/// Sets the generator's wave number, as if so many waves had ended.
bool set_wave(RealGame& g, double n) {
    ob_osn_Gener* gen = generator(g);
    // Only the number changes. Nothing that comes with the end of a real wave happens, so tests
    // that need prize cards or a snapshot set those flags themselves.
    if (gen) gen->N_volna = n;
    return gen != nullptr;
}

/// A night location with a story battle controller placed in it, its start dialogue closed.
template <class Controller>
Controller& story_battle(RealGame& g) {
    g.run("scene rm_maps_102");
    g.run("wait 2");
    // The start dialogue is still open on return, and callers dismiss it. A controller that is not
    // due removes itself during the wait, so the reference may be used only where the battle is
    // known to be due.
    Controller& c = g.w().create<Controller>(0, 0);
    g.run("wait 2");
    return c;
}

TEST(MissionsStoryBattle, TheApproachHoldsTheExitUntilItsWaveGoalThenTurnsTheExitIntoTheLeavingBriefing) {
    RealGame g("missions-story");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = 1;
    s.Aktv_Osn_Miss = ChapterState::approach;
    ob_Brif_M1& b = story_battle<ob_Brif_M1>(g);
    dismiss(g);  // 1010
    ASSERT_TRUE(b.alive());
    // Before the wave goal an opened exit is shut again within a frame, and a tap on it is not
    // taken.
    s.aktv_exit_map = 1;
    g.run("wait 1");
    EXPECT_EQ(s.aktv_exit_map, 0);
    EXPECT_FALSE(take_exit_tap(g.w()));
    ASSERT_TRUE(set_wave(g, 16));
    g.run("wait 1");
    EXPECT_EQ(b.Statys, static_cast<double>(BriefingState::exit_allowed));
    dismiss(g);  // 1011
    // Clearing the flag by hand shows that the controller now sets it again on its own, the
    // reverse of the check before the wave goal.
    s.aktv_exit_map = 0;
    g.run("wait 1");
    EXPECT_EQ(s.aktv_exit_map, 1) << "held open for the rest of the battle";
    // The controller takes the tap for itself, and the briefing opens on the following frame.
    EXPECT_TRUE(take_exit_tap(g.w()));
    g.run("wait 1");
    EXPECT_EQ(opened_step(g), 1012);
}

TEST(MissionsStoryBattle, AnApproachThatIsNotDueLeavesAnOrdinaryLocation) {
    RealGame g("missions-story");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    // Chapter 5 fits neither controller. Both leave, but the second one still opens a dialogue
    // first.
    s.Osn_Miss = 5;
    story_battle<ob_Brif_M1>(g);
    EXPECT_FALSE(g.w().exists<ob_osn_Brif>());
    story_battle<ob_Brif_M8>(g);
    EXPECT_FALSE(g.w().exists<ob_osn_Brif>());
    EXPECT_EQ(opened_step(g), 1807) << "the sealed ship, below chapter 8";
}

TEST(MissionsStoryBattle, TheRescueWaitsForTheSnapshotAndThePrizeCardsBeforeItsEndDialogue) {
    RealGame g("missions-story");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    s.Sos_Miss = 1;
    ob_sos_1Misng& b = story_battle<ob_sos_1Misng>(g);
    EXPECT_EQ(opened_step(g), 4102);
    dismiss(g);
    ASSERT_TRUE(set_wave(g, 21));
    s.load_priz_ak = 1;  // the wave goal fell on a group's end: cards and snapshot are coming
    s.save_boi = SnapshotRequest::asked;
    // The controller is stepped alone. Running the whole world could serve the two requests and
    // clear them before the check.
    b.step();
    EXPECT_EQ(b.Statys, static_cast<double>(BriefingState::wave_goal));
    EXPECT_EQ(s.aktv_exit_map, 0);
    EXPECT_EQ(s.Sos_Miss, 1) << "no effects while the snapshot is pending";
    s.load_priz_ak = 0;
    s.save_boi = SnapshotRequest::none;
    // The hold is released along with the requests, so that the next step finds nothing left to
    // wait for.
    s.boi_hold = 0;
    b.step();
    EXPECT_EQ(s.Sos_Miss, 2);
    EXPECT_EQ(s.pers[103], CompanionState::in_shelter);
    EXPECT_EQ(s.g_save, 1);
    EXPECT_EQ(opened_step(g), 4103);
}

TEST(MissionsStoryBattle, TheFourthRescueBringsSquadFiveAndTheFifthReopensTheStory) {
    RealGame g("missions-story");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    s.Sos_Miss = 4;
    ob_sos_4Misng& four = story_battle<ob_sos_4Misng>(g);
    dismiss(g);
    ASSERT_TRUE(set_wave(g, 31));
    // With nothing pending, a single step reaches the wave goal and opens the end dialogue.
    s.save_boi = SnapshotRequest::none;
    s.load_priz_ak = 0;
    four.step();
    const ob_osn_chat* end = g.w().first<ob_osn_chat>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->N_Syget, 4403);
    // The dialogue carries the forming of squad 5 as its action, while the rescue number has
    // already moved on.
    EXPECT_EQ(end->okmisng, static_cast<double>(SquadAction::form_squad_5));
    EXPECT_EQ(s.Sos_Miss, 5);
    dismiss(g);

    // The second half relies on Sos_Miss being 5 from the first. The story has to be waiting for
    // the rescues, or the change to approach could not be seen.
    s.Aktv_Osn_Miss = ChapterState::waiting_for_sos;
    s.Osn_Miss = 7;
    ob_sos_5Misng& five = story_battle<ob_sos_5Misng>(g);
    dismiss(g);
    ASSERT_TRUE(set_wave(g, 31));
    s.save_boi = SnapshotRequest::none;
    s.load_priz_ak = 0;
    five.step();
    // The fifth rescue is the last, so the number jumps to 777 instead of going on to 6.
    EXPECT_EQ(s.Sos_Miss, 777);
    EXPECT_EQ(s.Aktv_Osn_Miss, ChapterState::approach);
    EXPECT_EQ(s.pers[106], CompanionState::in_shelter);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(MissionsStoryBattle, TheFirstRescueAndTheFirstApproachRunInTheirLocations) {
    testing::RealGame g("missions-story");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    s.Sos_Miss = 1;
    // Here the locations bring their own controllers; the test creates none.
    g.run("scene rm_maps_111");
    g.run("wait 3");
    EXPECT_EQ(opened_step(g), 4102);
    dismiss(g);
    EXPECT_EQ(s.aktv_exit_map, 0);
    ASSERT_TRUE(set_wave(g, 21));
    s.save_boi = SnapshotRequest::none;
    s.load_priz_ak = 0;
    g.run("wait 1");
    EXPECT_EQ(opened_step(g), 4103);
    EXPECT_EQ(s.Sos_Miss, 2);
    dismiss(g);
    EXPECT_EQ(s.aktv_exit_map, 1);
    ASSERT_TRUE(tap_leave(g));
    EXPECT_TRUE(g.w().exists<ob_osn_poisk>()) << "after a rescue the exit opens the ordinary leave menu";

    s.Osn_Miss = 1;
    // The state is changed before the next scene loads, so that the new location finds its
    // approach due.
    s.Aktv_Osn_Miss = ChapterState::approach;
    g.run("scene rm_maps_109");
    g.run("wait 3");
    dismiss(g);  // 1010
    ASSERT_TRUE(g.w().exists<ob_Brif_M1>());
    ASSERT_TRUE(set_wave(g, 16));
    g.run("wait 1");
    dismiss(g);  // 1011
    ASSERT_TRUE(g.w().exists<ob_Brif_M1>());
    EXPECT_EQ(g.w().first<ob_Brif_M1>()->Statys, static_cast<double>(BriefingState::exit_allowed));
    EXPECT_EQ(s.aktv_exit_map, 1);
    ASSERT_TRUE(tap_leave(g));
    EXPECT_EQ(opened_step(g), 1012) << "the approach's exit is its leaving briefing";
    EXPECT_FALSE(g.w().exists<ob_osn_poisk>());
}

}  // namespace
}  // namespace holdout
