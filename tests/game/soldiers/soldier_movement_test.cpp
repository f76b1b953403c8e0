// Routes across floors: walking, climbing, sliding and stepping off, at every game speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

namespace st = soldier_state;

// Four floors, 250 apart. Shaft A at x 2200 joins the bottom two; shaft B at x 600 runs
// from the second floor through the third to the top.
constexpr double floor1 = 955, floor2 = 705, floor3 = 455, floor4 = 205;
constexpr double shaft_a = 2200, shaft_b = 600;

struct Building {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    Building() {
        auto& w = room.w();
        w.create<ob_verx_R>(shaft_a, floor1);
        w.create<ob_vniz_R>(shaft_a, floor2);
        w.create<ob_osn_lesn>(shaft_a, floor1 - 100);
        w.create<ob_verx_L>(shaft_b, floor2);
        w.create<ob_vn_L>(shaft_b, floor3);
        w.create<ob_vniz_L>(shaft_b, floor4);
        w.create<ob_osn_lesn>(shaft_b, floor2 - 100);
        w.create<ob_osn_lesn>(shaft_b, floor3 - 100);
    }

    ob_Unit_A& soldier(double x, double y) { return room.w().create<ob_Unit_A>(x, y); }

    static void send(ob_osn_Un_pex& u, double x, double y) {
        u.Aktiv_Klik = 2;
        u.d_aktiv_go = 3;
        u.d_ftgo_x = x;
        u.d_ftgo_y = y;
    }

    /// Runs frames until he stands ready at his post; the frames taken, or -1. Notes each
    /// floor on which he stepped off a ladder, and the lowest and highest he was.
    struct Trip {
        int frames = -1;
        std::vector<double> stepped_off;
        double top = 1e9, bottom = -1e9;
    };
    Trip run(ob_osn_Un_pex& u, int limit = 3000) {
        Trip t;
        for (int f = 1; f <= limit; ++f) {
            const bool was_on_ladder = u.depth == ob_osn_Un_pex::depth_ladder;
            room.frames(1);
            t.top = std::min(t.top, u.y);
            t.bottom = std::max(t.bottom, u.y);
            if (was_on_ladder && u.depth != ob_osn_Un_pex::depth_ladder) t.stepped_off.push_back(u.y);
            if (st::with_main(u.Cik_Ak)) {
                t.frames = f;
                return t;
            }
        }
        return t;
    }
};

TEST(SoldierMovement, HeWalksClimbsAndArrivesOnAnotherFloorAtEverySpeed) {
    int frames_at[4] = {};
    for (int speed = 1; speed <= 3; ++speed) {
        Building b;
        b.s.x_klass_speed = speed;
        auto& u = b.soldier(1800, floor1);
        Building::send(u, 1400, floor2);
        const auto trip = b.run(u);
        SCOPED_TRACE(speed);
        ASSERT_GT(trip.frames, 0) << "he never arrived";
        EXPECT_EQ(u.x, 1400);
        EXPECT_EQ(u.y, floor2);
        EXPECT_EQ(trip.stepped_off, std::vector<double>{floor2});
        EXPECT_EQ(u.depth, ob_osn_Un_pex::depth_normal);
        EXPECT_EQ(u.cvet_go, engine::Color::white());
        EXPECT_EQ(u.razv, -1) << "he walked left from the ladder's head";
        frames_at[speed] = trip.frames;
    }
    EXPECT_LT(frames_at[2], frames_at[1]);
    EXPECT_LT(frames_at[3], frames_at[2]);
}

TEST(SoldierMovement, ThroughAJunctionHeStepsOffOnlyWhereHisPostIs) {
    struct Case {
        double from_y, to_y;
        std::vector<double> stepped_off;
    };
    const Case cases[] = {
        {floor1, floor4, {floor2, floor4}},  // off at the top of shaft A, through the junction
        {floor1, floor3, {floor2, floor3}},  // off at the junction
        {floor4, floor1, {floor2, floor1}},  // slides through the junction
        {floor3, floor2, {floor2}},          // mounts at the junction going down
        {floor3, floor4, {floor4}},          // and going up, never off at his own end
    };
    for (const Case& c : cases) {
        Building b;
        auto& u = b.soldier(1000, c.from_y);
        Building::send(u, 1100, c.to_y);
        const auto trip = b.run(u);
        SCOPED_TRACE(c.to_y);
        ASSERT_GT(trip.frames, 0);
        EXPECT_EQ(u.y, c.to_y);
        EXPECT_EQ(u.x, 1100);
        EXPECT_EQ(trip.stepped_off, c.stepped_off);
    }
}

TEST(SoldierMovement, ANewSoldierStandsOnTheFloorUntilHisFirstOrder) {
    // Put down at the start of a battle, he settles into his standing pose and waits: his lower
    // foot is drawn on the floor line in every frame, and stays there once the pose is still.
    Building b;
    auto& u = b.soldier(1800, floor1);
    for (int f = 1; f <= 120; ++f) {
        b.room.frames(1);
        const double foot = std::max(u.body.joints.yyR42St, u.body.joints.yyR52St) + u.body.dl_y;
        ASSERT_NEAR(foot, u.y, 0.5) << "frame " << f;
    }
    EXPECT_EQ(u.body.Akt_Anim, 0) << "the standing pose came to rest";
}

TEST(SoldierMovement, OffALadderHisFigureGoesWithHim) {
    // Put down at the exit point, he is drawn there at once: climbing up, his feet stand on the
    // floor; sliding down, the slide's bent legs still hold the figure low for a while (the
    // ground offset eases by 1.5 px a frame), but it never hangs above the floor where he let go.
    struct Trip {
        double from_x, from_y, to_x, to_y;
        bool up;
    };
    for (const Trip& t : {Trip{1800, floor1, 1400, floor2, true}, Trip{1400, floor2, 1800, floor1, false}}) {
        SCOPED_TRACE(t.up ? "up" : "down");
        Building b;
        auto& u = b.soldier(t.from_x, t.from_y);
        Building::send(u, t.to_x, t.to_y);
        int off_for = -1;
        for (int f = 0; f < 1500 && off_for < 10; ++f) {
            const bool was_on = u.depth == ob_osn_Un_pex::depth_ladder;
            b.room.frames(1);
            if (was_on && u.depth != ob_osn_Un_pex::depth_ladder) off_for = 0;
            if (off_for < 0) continue;
            ++off_for;
            // where the lower foot is drawn against his floor line; the walk swings it 3.5 px
            const double foot = std::max(u.body.joints.yyR42St, u.body.joints.yyR52St) + u.body.dl_y;
            EXPECT_GE(foot, u.y - 3.5) << "frame " << off_for << ": his feet hang above the floor";
            if (t.up) {
                EXPECT_NEAR(foot, u.y, 3.5) << "frame " << off_for;
            }
        }
        EXPECT_EQ(off_for, 10) << "he never stepped off";
    }
}

TEST(SoldierMovement, AFastSlideNeverPassesTheFloorItShouldStopAt) {
    // At speed 3 and full slide a frame moves 66 px, more than the exit probe reaches; from
    // every phase of the frame's travel he still gets off at the foot.
    for (double offset = 0; offset < 66; offset += 3) {
        testing::TestRoom room(16.0 / 9.0, 4000, 4000);
        auto& w = room.w();
        w.create<ob_sistem>(0, 0).x_klass_speed = 3;
        w.create<ob_verx_R>(1000, 1955);
        w.create<ob_vniz_R>(1000, 205);
        w.create<ob_osn_lesn>(1000, 1000);
        auto& u = w.create<ob_Unit_A>(1000, 1955 - 400 - offset);
        u.Cik_Ak = st::on_ladder;
        u.lesnic = 1;
        u.kof_lessvn = 5;
        u.depth = ob_osn_Un_pex::depth_ladder;
        u.ftgo_x = 900;
        u.ftgo_y = 1955;
        double lowest = 0;
        for (int f = 0; f < 300 && !st::with_main(u.Cik_Ak); ++f) {
            room.frames(1);
            lowest = std::max(lowest, u.y);
        }
        SCOPED_TRACE(offset);
        EXPECT_EQ(u.y, 1955);
        EXPECT_EQ(u.x, 900);
        EXPECT_LE(lowest, 1955) << "he went below the floor he gets off at";
    }
}

TEST(SoldierMovement, SlidingSpeedsUpToFiveTimesAndClimbingIsHalfAStep) {
    testing::TestRoom room(16.0 / 9.0, 4000, 8000);
    auto& w = room.w();
    w.create<ob_sistem>(0, 0);
    w.create<ob_verx_R>(1000, 7955);
    w.create<ob_vniz_R>(1000, 205);
    w.create<ob_osn_lesn>(1000, 4000);
    auto& down = w.create<ob_Unit_A>(1000, 205);
    Building::send(down, 1000, 7955);
    auto& up = w.create<ob_Unit_A>(1000, 7955);
    Building::send(up, 1000, 205);
    room.frames(30);
    double d0 = down.y, u0 = up.y;
    room.frames(1);
    EXPECT_NEAR(u0 - up.y, 2.2, 1e-9);
    EXPECT_GT(down.y - d0, 4.4);
    room.frames(200);
    d0 = down.y;
    room.frames(1);
    EXPECT_NEAR(down.y - d0, 22, 1e-9) << "the slide is capped at five times the base step";
}

TEST(SoldierMovement, WithoutALadderOnHisFloorHeWaitsToChooseALeg) {
    testing::TestRoom room;
    room.w().create<ob_sistem>(0, 0);
    room.w().create<ob_osn_lesn>(3000, 500);
    auto& u = room.w().create<ob_Unit_A>(1000, floor1);
    Building::send(u, 1000, floor2);
    room.frames(100);
    EXPECT_EQ(u.Cik_Ak, st::choose_leg);
    EXPECT_EQ(u.x, 1000);
}

TEST(SoldierMovement, OnlyAnEndOfTheOtherWaySendsHimThatWayFirst) {
    // His post is on the floor below, but his floor has only a ladder up: he climbs it, and
    // from the top floor slides down a long ladder that passes his own floor by.
    testing::TestRoom room;
    auto& w = room.w();
    w.create<ob_sistem>(0, 0);
    w.create<ob_verx_R>(2000, floor1);  // the long ladder first: the top floor takes it
    w.create<ob_vniz_R>(2000, floor3);
    w.create<ob_osn_lesn>(2000, floor1 - 100);
    w.create<ob_verx_L>(1000, floor2);
    w.create<ob_vniz_L>(1000, floor3);
    auto& u = w.create<ob_Unit_A>(1500, floor2);
    Building::send(u, 1600, floor1);
    double top = floor2;
    for (int f = 0; f < 3000 && !st::with_main(u.Cik_Ak); ++f) {
        room.frames(1);
        top = std::min(top, u.y);
    }
    EXPECT_EQ(u.y, floor1);
    EXPECT_EQ(u.x, 1600);
    EXPECT_LT(top, floor2 - 200) << "he went up first";
}

TEST(SoldierMovement, WalkingSpeedsUpOverTenFramesAndScalesWithSpeedAndStimulant) {
    struct Case {
        double speed, x_VTM, full_step;
    };
    // Ten rises of 0.1 fall just short of 1, so an eleventh lifts the pace to 1.1 of the
    // step; the stimulant's rises of 0.2 land on 1 exactly.
    const Case cases[] = {{1, 1, 4.84}, {2, 1, 9.68}, {3, 1, 14.52}, {1, 2, 8.8}};
    for (const Case& c : cases) {
        testing::TestRoom room;
        room.w().create<ob_sistem>(0, 0).x_klass_speed = c.speed;
        auto& u = room.w().create<ob_Unit_A>(0, floor1);
        Building::send(u, 3000, floor1);
        u.tm_VTM = c.x_VTM > 1 ? 1000 : 0;
        u.m_tm_VTM = 1000;
        double last = u.x, step = 0;
        for (int f = 0; f < 40; ++f) {
            room.frames(1);
            step = u.x - last;
            last = u.x;
        }
        SCOPED_TRACE(c.speed * 10 + c.x_VTM);
        EXPECT_NEAR(step, c.full_step, 1e-9);
        EXPECT_NEAR(u.arrival_window(), 4.4 * c.speed * c.x_VTM * 4 / 3, 1e-9);
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(SoldierMovement, ASearchOrderTakenOnTheWayUpWaitsUntilHeIsOffTheLadder) {
    Building b;
    auto& u = b.soldier(1800, floor1);
    Building::send(u, 1400, floor2);
    // Walk to the ladder and mount it.
    for (int f = 0; f < 400 && u.Cik_Ak != st::on_ladder; ++f) b.room.frames(1);
    ASSERT_EQ(u.Cik_Ak, st::on_ladder);
    u.poisk_sh = 1;
    u.psk_x = 3000;
    u.psk_y = floor2;
    b.room.frames(1);
    EXPECT_EQ(u.Cik_Ak, st::on_ladder) << "still climbing";
    EXPECT_EQ(u.poisk_sh, 1);
    for (int f = 0; f < 400 && u.poisk_sh == 1; ++f) b.room.frames(1);
    EXPECT_EQ(u.y, floor2) << "he set out from the floor he climbed to";
    EXPECT_EQ(u.ftgo_x, 3000);
    for (int f = 0; f < 600 && u.poisk_sh == 2; ++f) b.room.frames(1);
    EXPECT_EQ(u.poisk_sh, 3) << "he reached the search point";
    EXPECT_LT(std::abs(u.x - 3000), 10) << "within reach of it";
}

}  // namespace
}  // namespace holdout
