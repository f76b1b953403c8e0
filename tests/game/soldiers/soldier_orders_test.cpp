// Selecting a soldier, the orders a tap marker hands him, and his arrival at the post.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/shelter/light.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

struct Squad {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    Squad() { room.w().camera().y = floor_y - 450; }  // the view shows his floor

    ob_Unit_A& soldier(double x, double n = 1) {
        auto& u = room.w().create<ob_Unit_A>(x, floor_y);
        u.sold_N = n;
        return u;
    }
    /// What a tapped marker does: every unit hears the order.
    void hand_order(double kind, double x, double y) {
        for (ob_osn_Unit& unit : room.w().each<ob_osn_Unit>()) {
            unit.d_aktiv_go = kind;
            unit.d_ftgo_x = x;
            unit.d_ftgo_y = y;
        }
    }
};

TEST(SoldierOrders, ATapSelectsHimAloneAndAsksForTheMarkers) {
    Squad q;
    auto& light = q.room.w().create<ob_sis_Svet>(0, 0);
    auto& a = q.soldier(1000, 1);
    auto& b = q.soldier(1200, 2);
    b.Aktiv_Klik = 2;  // selected before
    q.s.N_otr = 3;     // soldier 1 leads squad 3 and speaks with its leader's voice
    a.d_aktiv_go = 3;  // a stale order from before the tap
    a.Aktiv_Klik = 1;
    q.room.frames(1);
    EXPECT_EQ(a.Aktiv_Klik, 2);
    EXPECT_EQ(b.Aktiv_Klik, 0);
    EXPECT_EQ(a.d_aktiv_go, 0) << "the selection clears a pending order";
    EXPECT_EQ(light.aktv_tkk, 1);
    EXPECT_EQ(b.aktD, 2) << "every soldier is asked to take his post off the new set";
    EXPECT_EQ(q.s.Klass_3, 3110) << "voice set 3, line 110";

    // A weak soldier speaks the weak line.
    b.slabost = 1;
    b.Aktiv_Klik = 1;
    q.room.frames(1);
    EXPECT_EQ(q.s.Klass_3, 120);
    EXPECT_EQ(a.Aktiv_Klik, 0);
}

TEST(SoldierOrders, WithoutALightNoMarkersAreAskedForButHeIsStillSelectedAlone) {
    Squad q;
    auto& a = q.soldier(1000, 1);
    auto& b = q.soldier(1200, 2);
    b.Aktiv_Klik = 2;
    a.Aktiv_Klik = 1;
    q.room.frames(1);
    EXPECT_EQ(a.Aktiv_Klik, 2);
    EXPECT_EQ(b.Aktiv_Klik, 0) << "two soldiers are never selected at once";
    EXPECT_EQ(b.aktD, 0) << "no set is coming, so no marker hiding is asked";
}

TEST(SoldierOrders, WithTwoMarkersShownTheyStayAndOthersAreDeselected) {
    Squad q;
    auto& w = q.room.w();
    w.create<ob_sis_Svet>(0, 0);
    auto& a = q.soldier(1000, 1);
    auto& b = q.soldier(1200, 2);
    w.create<ob_tock_kk>(400, floor_y);
    w.create<ob_tock_kk>(800, floor_y);
    b.Aktiv_Klik = 2;
    a.Aktiv_Klik = 1;
    q.room.frames(1);
    EXPECT_EQ(w.count<ob_tock_kk>(), 2);
    EXPECT_EQ(b.Aktiv_Klik, 0);
    EXPECT_EQ(b.aktD, 0) << "no marker hiding asked while markers stay";
}

TEST(SoldierOrders, AMoveOrderBecomesHisPostAndHeArrivesExactly) {
    Squad q;
    auto& u = q.soldier(1000, 4);
    u.Aktiv_Klik = 2;
    u.rabota = 1;
    q.hand_order(3, 1600, floor_y);
    q.room.frames(1);
    EXPECT_EQ(u.Aktiv_Klik, 0) << "an accepted order ends the selection";
    EXPECT_EQ(u.aktiv_go, 3);
    EXPECT_EQ(u.rabota, 0);
    EXPECT_EQ(u.d_aktiv_go, 0);
    EXPECT_EQ(q.s.SN[4].cor_x, 1600) << "the post record holds the new post";
    EXPECT_EQ(q.s.SN[4].aktgo, 3);
    EXPECT_EQ(q.s.Klass_3, 111);
    EXPECT_EQ(u.stop_prib, 0);

    int frames = 0;
    while (!st::with_main(u.Cik_Ak) && frames < 600) {
        q.room.frames(1);
        ++frames;
    }
    EXPECT_EQ(u.x, 1600);
    EXPECT_EQ(u.y, floor_y);
    EXPECT_EQ(u.stop_prib, 1);
    EXPECT_EQ(u.ak_org, 3) << "without monsters or work he holds his main weapon ready";
    EXPECT_EQ(u.razv, 1);
}

TEST(SoldierOrders, ADestinationWhereHeStandsLeadsStraightToArrival) {
    Squad q;
    auto& u = q.soldier(1000);
    u.Aktiv_Klik = 2;
    q.hand_order(3, 1000, floor_y);
    q.room.frames(1);
    // plan -> arrived -> ready in the order's own frame; ready waits for the pose.
    EXPECT_EQ(u.Cik_Ak, st::ready);
}

TEST(SoldierOrders, OrdersAreDroppedOnALadderAndInTheCarButARobotTakesThem) {
    struct Case {
        double state;
        bool taken;
        double state_after;
    };
    const Case cases[] = {
        {st::on_ladder, false, st::on_ladder}, {st::step_off, false, st::step_off}, {st::in_car, false, st::in_car},
        {st::in_robot, true, st::in_robot},    {501, true, st::choose_leg},  // a gunner walks off and plans his route
    };
    for (const Case& c : cases) {
        Squad q;
        auto& u = q.soldier(1000);
        u.Cik_Ak = c.state;
        u.Aktiv_Klik = 2;
        q.hand_order(3, 1500, floor_y);
        q.room.frames(1);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(u.d_aktiv_go, 0);
        EXPECT_EQ(u.ftgo_x == 1500, c.taken);
        EXPECT_EQ(u.Aktiv_Klik == 2, !c.taken);
        if (c.state != st::on_ladder && c.state != st::step_off) {
            EXPECT_EQ(u.Cik_Ak, c.state_after);
        }
    }
}

TEST(SoldierOrders, ASearchOrderStartsTheLoopAndLeavesThePostRecord) {
    Squad q;
    auto& u = q.soldier(1000, 2);
    q.s.SN[2].cor_x = 777;
    u.Aktiv_Klik = 2;
    q.hand_order(num(ControlPointKind::search_post), 1500, floor_y);
    q.room.frames(1);
    EXPECT_EQ(u.poisk_sh, 1);
    EXPECT_EQ(u.psk_x, 1500);
    EXPECT_EQ(u.Aktiv_Klik, 0);
    EXPECT_EQ(q.s.SN[2].cor_x, 777);
    EXPECT_EQ(q.s.Klass_3, 112);
    q.room.frames(1);
    EXPECT_EQ(u.poisk_sh, 2) << "the loop sets out in the next frame";
    EXPECT_EQ(u.ftgo_x, 1500);
    EXPECT_EQ(u.aktiv_go, 50);

    // A tap breaks the loop off; a soldier in a vehicle keeps his vehicle state.
    u.Cik_Ak = st::in_robot;
    u.Aktiv_Klik = 1;
    q.room.frames(1);
    EXPECT_EQ(u.poisk_sh, 0);
    EXPECT_EQ(u.Cik_Ak, st::in_robot);
    EXPECT_EQ(u.Aktiv_Klik, 2);

    // Weak as he sets out, he gives the loop up; in the robot he stays the robot's driver.
    u.Aktiv_Klik = 0;
    u.poisk_sh = 1;
    u.slabost = 1;
    q.room.frames(1);
    EXPECT_EQ(u.poisk_sh, 0);
    EXPECT_EQ(u.Cik_Ak, st::in_robot);
}

TEST(SoldierOrders, MarkerHidingTakesTheMarkerNearestHisPostOnceThereAreMarkers) {
    Squad q;
    auto& w = q.room.w();
    auto& u = q.soldier(1000);
    u.aktD = 2;
    q.room.frames(1);
    EXPECT_EQ(u.aktD, 2) << "the request waits for markers";
    auto& far = w.create<ob_tock_kk>(1800, floor_y);
    const engine::Handle<ob_tock_kk> near(w.create<ob_tock_kk>(1050, floor_y));
    q.room.frames(1);
    EXPECT_EQ(u.aktD, 0);
    EXPECT_EQ(near.get(), nullptr) << "a taken plain marker goes";
    EXPECT_TRUE(far.alive());
}

TEST(SoldierOrders, LevelUpNeedsMoreThanThreeHundredFiftyTimesTheLevel) {
    struct Case {
        double level, experience, level_after;
    };
    const Case cases[] = {{1, 350, 1}, {1, 351, 2}, {0, 0.5, 1}, {0, 0, 0}, {3, 1051, 4}};
    for (const Case& c : cases) {
        Squad q;
        auto& u = q.soldier(1000);
        q.s.S[1].NV_lvla = c.level;  // his first step loads them
        q.s.S[1].NV_opit = c.experience;
        q.room.frames(1);
        SCOPED_TRACE(c.experience);
        EXPECT_EQ(u.NV_lvla, c.level_after);
        const bool gained = c.level_after > c.level;
        EXPECT_EQ(u.NV_opiy, gained ? 0 : c.experience) << "the surplus is lost";
        EXPECT_EQ(u.NV_bons, gained ? 1 : 0);
        EXPECT_EQ(u.akt_plus, gained ? 1 : 0);
    }
}

TEST(SoldierOrders, AWeakSoldierAtHisPostCollapsesOnHisNineHundredFirstWeakFrame) {
    Squad q;
    q.s.S[1].HP = 9;  // below 10: every needs cycle finds him weak
    auto& u = q.soldier(1000);
    u.Cik_Ak = st::main_fire;
    u.slabost = 1;
    q.room.frames(900);
    EXPECT_TRUE(st::with_main(u.Cik_Ak));
    q.room.frames(1);
    EXPECT_EQ(u.Cik_Ak, st::standby);
    EXPECT_EQ(u.tm_slbst, 0);
    EXPECT_EQ(u.depth, ob_osn_Un_pex::depth_working);

    // Walking, he does not collapse, but the count goes on.
    auto& walker = q.soldier(1200);
    walker.Cik_Ak = st::choose_leg;  // never finds a leg: the destination is where he stands
    walker.slabost = 1;
    q.room.frames(950);
    EXPECT_EQ(walker.Cik_Ak, st::choose_leg);
    EXPECT_EQ(walker.tm_slbst, 950);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(SoldierOrders, HeAnswersSelectionAndOrdersWhereverHeStands) {
    // The view is 1600 x 900 at the room's top-left; he stands far outside it. His answers to
    // the player's taps are not tied to the view, unlike the lines of his own doings.
    struct Case {
        double kind;  // 0: the tap that selects him
        double line;
    };
    const Case cases[] = {{0, 110}, {3, 111}, {num(ControlPointKind::search_post), 112}};
    for (const Case& c : cases) {
        testing::TestRoom room;
        auto& s = room.w().create<ob_sistem>(0, 0);
        room.w().camera().x = 0;
        room.w().camera().y = 0;
        auto& u = room.w().create<ob_Unit_A>(4000, 2500);
        if (c.kind == 0) {
            u.Aktiv_Klik = 1;
        } else {
            u.Aktiv_Klik = 2;
            u.d_aktiv_go = c.kind;
            u.d_ftgo_x = 4400;
            u.d_ftgo_y = 2500;
        }
        room.frames(1);
        EXPECT_EQ(s.Klass_3, c.line) << "order kind " << c.kind;
    }
}

}  // namespace
}  // namespace holdout
