// The tutorial's later stages in the real game: the battle's end, the squad hall, the first
// location and the world map, each entered with its stage in the stage file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/tutorial/tutorial_play.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

using testing::RealGame;
using testing::TutorialPlayer;

/// A new game that enters `scene` with the tutorial at `stage`.
struct StageRun {
    RealGame g;
    TutorialPlayer p{g};

    StageRun(const std::string& scene, double stage, const std::function<void(ob_sistem&)>& prepare = {})
        : g("tutstage") {
        g.run("wait 300");
        ob_sistem& s = sistem(g.w());
        if (prepare) prepare(s);
        const double kept = s.trng_1;
        s.trng_1 = stage;
        s_save_trng(g.w().storage(), s);
        s.trng_1 = kept;
        g.run("scene " + scene);
        g.run("wait 5");
    }
    ob_sistem& s() { return sistem(g.w()); }
    ob_trng& t() {
        ob_trng* t = p.tutorial();
        EXPECT_TRUE(t);
        return *t;
    }
    double stored_stage() {
        double stage = 0;
        s_load_trng(g.w().storage(), stage);
        return stage;
    }
    /// Answers the dialogues shown one after another, and gives their step numbers.
    std::vector<double> answer_all(int count) {
        std::vector<double> shown;
        for (int i = 0; i < count; ++i) {
            auto showing = [&]() -> double {
                for (const ob_chat_otvet& b : g.w().each<ob_chat_otvet>())
                    if (b.otvet > 0 && b.Aktiv_D != 2 && b.runner.get() && b.runner.get()->Aktiv_D != 2)
                        return b.runner.get()->N_Syget;
                return 0;
            };
            if (!p.wait_until([&] { return showing() > 0; }, 400)) break;
            shown.push_back(showing());
            p.answer();
            g.run("wait 20");
        }
        return shown;
    }
};

TEST(TutorialBattle, AnExitThatOpensEarlyEndsTheBattleStageAndItsSaveKeepsTheKit) {
    StageRun r("rm_train_A107", 20);
    ASSERT_TRUE(r.p.answer());  // 8130
    r.g.run("wait 30");
    ASSERT_EQ(r.t().akt_trng, 1);
    // The player fights on without sending anyone to the wall; the tenth wave opens the exit.
    r.t().akt_trng = 5;
    r.s().aktv_exit_map = 1;
    r.g.run("wait 1");
    r.s().aktv_exit_map = 1;
    r.g.run("wait 60");
    EXPECT_EQ(r.stored_stage(), 20);  // nothing saved while the kit is still to come
    EXPECT_EQ(r.answer_all(3), (std::vector<double>{8134, 8140, 8135}));
    EXPECT_EQ(r.s().grn_A1, 5);
    r.s().aktv_exit_map = 1;  // kept open: no new wave in these frames
    ASSERT_TRUE(r.p.wait_until([&] { return r.stored_stage() == 50; }, 100));
    // The stock went with it: a relaunch replays the battle with the kit in hand.
    r.s().grn_A1 = 0;
    r.s().rs_tp0 = 0;
    s_load_rs(r.g.w().storage(), r.s());
    EXPECT_EQ(r.s().grn_A1, 5);
    EXPECT_EQ(r.s().rs_tp0, 55);

    // Read back as the hall stage, the controller still shows the way out ...
    r.s().aktv_exit_map = 1;
    r.g.run("wait 5");
    EXPECT_EQ(r.t().trng_1, 50);
    EXPECT_EQ(r.t().akt_trng, 12);
    EXPECT_EQ(r.t().blok_kntr, 1);
    const engine::Point leave =
        layout_point(Anchor::bottom_centre, 500, 835, {r.t().x_ekran, r.t().y_ekran, r.t().rs_W, r.t().rs_H});
    EXPECT_EQ(r.t().xtopl, leave.x);
    EXPECT_EQ(r.t().ytopl, leave.y);
    // ... and a new wave that closes the exit frees every tap until it opens again.
    r.s().aktv_exit_map = 0;
    r.g.run("wait 1");
    EXPECT_EQ(r.t().blok_kntr, 0);
    EXPECT_EQ(r.t().xtopl, pointer_parked.x);
}

TEST(TutorialBattle, TheButtonLockHoldsOnlyWhileTheSoldierAtTheWallIsSelected) {
    StageRun r("rm_train_A107", 20);
    ASSERT_TRUE(r.p.answer());  // 8130
    r.g.run("wait 30");
    ob_osn_Un_pex* u = r.g.w().nearest<ob_osn_Un_pex>(1475, 1275);
    ASSERT_TRUE(u);
    u->x = 1475;  // at the wall spot, as if he had walked there
    u->y = 950;
    r.t().akt_trng = 7;
    r.p.tap_room(u->x, u->y - 70);
    r.g.run("wait 20");
    ASSERT_EQ(u->Aktiv_Klik, 2);
    EXPECT_EQ(r.t().blok_kntr, 1);
    const engine::Point magazine =
        layout_point(Anchor::bottom_left, 395, 835, {r.t().x_ekran, r.t().y_ekran, r.t().rs_W, r.t().rs_H});
    EXPECT_EQ(r.t().xtopl, magazine.x);

    // He falls: no button of his is left to tap, and nothing may stay locked on it.
    engine::Handle<ob_osn_Un_pex> gone(u);
    u->destroy();
    r.g.run("wait 2");
    EXPECT_EQ(r.t().blok_kntr, 0);
    ob_osn_Un_pex* next = r.g.w().nearest<ob_osn_Un_pex>(1475, 950);
    ASSERT_TRUE(next);
    EXPECT_EQ(r.t().xtopl, next->x);  // the pointer shows who stands nearest now
    EXPECT_EQ(r.t().akt_trng, 7);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(TutorialHall, TheHallLeadsFromTheSquadToAliceAndThenTheGuard) {
    StageRun r("rm_Sheld_Osn", 50);
    ASSERT_TRUE(r.p.answer());  // 8150
    r.g.run("wait 20");
    const ob_Miss_Un_Otr* leader = r.g.w().first<ob_Miss_Un_Otr>();
    ASSERT_TRUE(leader);
    EXPECT_EQ(r.t().akt_trng, 2);
    EXPECT_EQ(r.t().blok_kntr, 1);
    EXPECT_EQ(r.t().xtopl, leader->x);
    // The squad's leader stands in the view that the hall opens with.
    const engine::Rect view = r.g.w().camera().view();
    EXPECT_TRUE(view.contains(leader->x, leader->y)) << leader->x;

    r.p.tap_room(r.t().xtopl, r.t().ytopl);
    r.g.run("wait 10");
    EXPECT_EQ(r.t().akt_trng, 4);
    const ob_osn_Unit* alice = r.g.w().nearest<ob_osn_Unit>(2300, 500);
    ASSERT_TRUE(alice);
    EXPECT_EQ(static_cast<const ob_Miss_Un*>(alice)->ris_unbr, static_cast<double>(GiverSkin::alice));
    EXPECT_EQ(r.t().xtopl, alice->x);
    EXPECT_EQ(r.t().kamer_akt, 2);

    r.g.run("wait 30");
    r.p.tap_room(r.t().xtopl, r.t().ytopl);
    ASSERT_TRUE(r.p.answer());  // ALICE's word with the squad
    r.g.run("wait 30");
    EXPECT_EQ(r.t().akt_trng, 5);
    const ob_osn_Unit* guard = r.g.w().nearest<ob_osn_Unit>(800, 500);
    ASSERT_TRUE(guard);
    EXPECT_EQ(static_cast<const ob_Miss_Un*>(guard)->ris_unbr, static_cast<double>(GiverSkin::guard));
    EXPECT_EQ(r.t().xtopl, guard->x);
    EXPECT_EQ(r.t().kamer_akt, 5);

    r.g.run("wait 30");
    r.p.tap_room(r.t().xtopl, r.t().ytopl);
    r.g.run("wait 3");
    EXPECT_EQ(r.stored_stage(), 70);
}

TEST(TutorialHall, AliceAndTheGuardStayNearestTheirPointsWhileTheHallStrolls) {
    // Everyone who can stand in the hall does: five squads and every companion.
    StageRun r("rm_Sheld_Osn", 777, [](ob_sistem& s) {
        for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = SquadAvailability::ready;
        for (int n = 102; n <= 106; ++n) s.pers[n] = CompanionState::in_shelter;
        s.Osn_Miss = 8;
    });
    int figures = 0;
    for (const ob_Miss_Un& f : r.g.w().each<ob_Miss_Un>()) figures += f.x > 0;
    EXPECT_GE(figures, 12);
    for (int i = 0; i < 60; ++i) {
        r.g.run("wait 50");
        const auto* alice = static_cast<const ob_Miss_Un*>(r.g.w().nearest<ob_osn_Unit>(2300, 500));
        const auto* guard = static_cast<const ob_Miss_Un*>(r.g.w().nearest<ob_osn_Unit>(800, 500));
        ASSERT_TRUE(alice && guard);
        ASSERT_EQ(alice->ris_unbr, static_cast<double>(GiverSkin::alice)) << i;
        ASSERT_EQ(guard->ris_unbr, static_cast<double>(GiverSkin::guard)) << i;
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(TutorialLater, ThePauseButtonEndsTheFirstLocationsStageAndFreesTheTaps) {
    StageRun r("rm_maps_102", 70);
    ASSERT_TRUE(r.p.answer());  // 8170
    r.g.run("wait 20");
    EXPECT_EQ(r.t().akt_trng, 5);
    EXPECT_EQ(r.t().blok_kntr, 1);
    const ViewBox view{r.t().x_ekran, r.t().y_ekran, r.t().rs_W, r.t().rs_H};
    const engine::Point pause = layout_point(Anchor::bottom_centre, 900, 835, view);
    EXPECT_EQ(r.t().xtopl, pause.x);
    EXPECT_EQ(r.t().ytopl, pause.y);

    r.p.tap_room(pause.x, pause.y);
    r.g.run("wait 5");
    EXPECT_EQ(r.stored_stage(), 700);
    EXPECT_FALSE(r.p.tutorial());  // paused with the rest of the location
    r.g.run("wait 20");
    r.g.run("tap-text CANCEL");  // the knowledge base closes and the pause ends
    r.g.run("wait 5");
    ASSERT_TRUE(r.p.tutorial());
    EXPECT_EQ(r.t().trng_1, 700);
    EXPECT_EQ(r.t().blok_kntr, 0);
    EXPECT_EQ(r.t().xtopl, pointer_parked.x);
}

TEST(TutorialLater, OnTheWorldMapTheViewStaysOnTheSquadUntilTheMainGoalIsLookedUp) {
    StageRun r("rm_map_Osn", 700, [](ob_sistem& s) { s.Osn_Miss = 1; });
    ASSERT_TRUE(r.p.answer());  // 8177
    r.g.run("wait 20");
    const ob_GPS_Otr* marker = r.g.w().first<ob_GPS_Otr>();
    ob_sis_map* target = r.g.w().first<ob_sis_map>();
    ASSERT_TRUE(marker && target);
    EXPECT_EQ(r.t().blok_kntr, 1);
    // A drag away is put back in the next step.
    target->x += 700;
    r.g.run("wait 1");
    EXPECT_EQ(target->x, marker->x);
    EXPECT_EQ(target->y, 450);
    const ViewBox view{r.t().x_ekran, r.t().y_ekran, r.t().rs_W, r.t().rs_H};
    const engine::Point signal = layout_point(Anchor::top_right, 1500, 260, view);
    EXPECT_EQ(r.t().xtopl, signal.x);

    r.p.tap_room(r.t().xtopl, r.t().ytopl);
    ASSERT_TRUE(r.p.answer());  // the main goal's signal
    r.g.run("wait 5");
    EXPECT_EQ(r.stored_stage(), 777);
    EXPECT_FALSE(r.g.w().exists<ob_trng>());
}

}  // namespace
}  // namespace holdout
