#include "game/battle/ladder.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/test_room.h"

namespace holdout {
namespace {

// Three floors, 250 apart, joined by one shaft at x 1000 that passes through the middle floor.
constexpr double floor1 = 975, floor2 = 725, floor3 = 475, shaft = 1000;

struct Shaft {
    testing::TestRoom room;
    explicit Shaft(bool pieces = true) {
        auto& w = room.w();
        w.create<ob_verx_R>(shaft, floor1);
        w.create<ob_vn_R>(shaft, floor2);
        w.create<ob_vniz_R>(shaft, floor3);
        if (pieces) {
            w.create<ob_osn_lesn>(shaft, floor1 - 100);
            w.create<ob_osn_lesn>(shaft, floor2 - 100);
        }
    }
};

/// Mounts as the climber's rules say and climbs 5 px a frame; the floor where it gets off.
std::optional<double> climb(engine::World& w, double from_y, double target_y) {
    const auto choice = choose_ladder(w, 300, from_y, target_y);
    if (!choice) return std::nullopt;
    double feet = choice->y;
    auto start = choice->start_end;
    for (int frame = 0; frame < 400; ++frame) {
        feet += choice->way == ClimbWay::down ? 5 : -5;
        const LadderStep s = ladder_step(w, choice->x, feet, choice->way, target_y, start);
        if (s.get_off) return s.y;
        start = s.start_end;
    }
    return std::nullopt;
}

TEST(Ladders, APairLinksTheFloorsAboveAndBelowIt) {
    Shaft s;
    // The pair left an up end and a down end of its letter, and went.
    EXPECT_EQ(s.room.w().count<ob_osn_verx>(), 2);
    EXPECT_EQ(s.room.w().count<ob_osn_vniz>(), 2);
    EXPECT_EQ(s.room.w().first<ob_osn_vniz>()->storon, 1);

    struct Trip {
        double from, to, off;
    };
    const Trip trips[] = {
        {floor1, floor3, floor3},  // passes through the middle floor
        {floor1, floor2, floor2},  // gets off at the pair
        {floor3, floor1, floor1}, {floor3, floor2, floor2},
        {floor2, floor1, floor1},  // mounts at the pair going down, never off at its own up end
        {floor2, floor3, floor3},
    };
    for (const Trip& t : trips) {
        const auto off = climb(s.room.w(), t.from, t.to);
        ASSERT_TRUE(off) << t.from << " -> " << t.to;
        EXPECT_EQ(*off, t.off) << t.from << " -> " << t.to;
    }
}

TEST(Ladders, TheClimberFacesTheSideOfItsEnd) {
    testing::TestRoom room;
    room.w().create<ob_vn_L>(shaft, floor2);
    room.w().create<ob_osn_lesn>(shaft, floor2 - 100);
    const auto up = choose_ladder(room.w(), 300, floor2, floor3);
    const auto down = choose_ladder(room.w(), 300, floor2, floor1);
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->storon, -1);
    EXPECT_EQ(down->storon, -1);
    EXPECT_TRUE(up->way == ClimbWay::up);
    EXPECT_TRUE(down->way == ClimbWay::down);
}

TEST(Ladders, ALandingPointStopsEveryClimberOnTheWay) {
    Shaft s;
    s.room.w().create<ob_obm_verx>(shaft, floor2);
    EXPECT_EQ(climb(s.room.w(), floor3, floor1), floor2);
    EXPECT_EQ(climb(s.room.w(), floor1, floor3), floor3);  // it only stops climbers going down
}

TEST(Ladders, AnEndThatStopsTheClimbWinsOverALandingPointBesideIt) {
    Shaft s;
    s.room.w().create<ob_obm_verx>(shaft + 10, floor2);
    const auto c = choose_ladder(s.room.w(), 300, floor3, floor2);
    ASSERT_TRUE(c);
    LadderStep step;
    for (double feet = c->y; !step.get_off && feet < floor2; feet += 5)
        step = ladder_step(s.room.w(), shaft, feet, ClimbWay::down, floor2, c->start_end);
    ASSERT_TRUE(step.get_off);
    EXPECT_EQ(step.x, shaft);
    EXPECT_EQ(step.y, floor2);
}

TEST(Ladders, WithNoWayDownOnItsFloorAClimberGoesUpToLookForOne) {
    testing::TestRoom room;
    room.w().create<ob_verx_L>(2000, floor2);
    room.w().create<ob_vniz_L>(2000, floor3);
    room.w().create<ob_osn_lesn>(2000, floor2 - 100);
    const auto c = choose_ladder(room.w(), 300, floor2, floor1);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->way == ClimbWay::up);
    EXPECT_EQ(c->x, 2000);
    EXPECT_TRUE(c->start_end.get() != nullptr);
    EXPECT_EQ(climb(room.w(), floor2, floor1), floor3);
}

TEST(Ladders, EndsAreNotUsedWithoutALadderPieceOrOffTheirFloor) {
    Shaft bare(false);
    EXPECT_FALSE(choose_ladder(bare.room.w(), 300, floor1, floor3));
    Shaft s;
    EXPECT_FALSE(choose_ladder(s.room.w(), 300, floor1 - 40, floor3));  // no end on that line
    EXPECT_FALSE(choose_ladder(s.room.w(), 300, floor1, floor1));       // nowhere to climb
}

}  // namespace
}  // namespace holdout
