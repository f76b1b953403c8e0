// Goal elements and the props that place them, in a bare room with the global state.

#include <gtest/gtest.h>

#include "game/battle/control_point.h"
#include "game/core/sistem.h"
#include "game/missions/goal_element.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// Checks how goal elements are placed, how they count their work and when they go, frame by frame.
// ElementRoom stores the seconds of work in the global state first, because an element takes its
// full count from there as it is created: 60 becomes a tm_str of 1800, which is 30 a second. The
// tests then write prc_str by hand or let a timer run, and look at the world after each frame.
struct ElementRoom {
    testing::TestRoom room;
    ob_sistem& s;
    explicit ElementRoom(double work_seconds) : s(room.w().create<ob_sistem>(0, 0)) { s.tm_celi_msng = work_seconds; }
    engine::World& w() { return room.w(); }
    /// Frames until no goal element is left, up to `limit`.
    int frames_until_none(int limit) {
        // The frame in which the last element goes is counted too. A result of -1 says the limit
        // ran out, and no test expects it.
        for (int f = 1; f <= limit; ++f) {
            room.frames(1);
            if (!w().exists<ob_osn_miss_el>()) return f;
        }
        return -1;
    }
};

TEST(MissionsGoalElements, PropsPlaceTheirElementAndAPostWhereSoldiersWorkIt) {
    ElementRoom r(60);
    r.w().create<ob_miss_Dinam>(1000, 500);
    r.w().create<ob_skr_taim_330s>(2000, 500);
    const skr_Dinm* plain = r.w().first<skr_Dinm>();
    ASSERT_NE(plain, nullptr);
    // Each prop puts its element below itself by its own offset: 100 here, 50 for the timer.
    EXPECT_EQ(plain->y, 600);
    EXPECT_EQ(plain->tm_str, 1800);
    EXPECT_EQ(plain->nom_str, 9);
    EXPECT_EQ(plain->Miss_str, 1);
    EXPECT_EQ(r.s.Klass_4.value, 0) << "placed without the building sound";
    EXPECT_EQ(r.w().first<ob_skr_tmr_330sek>()->y, 550);
    EXPECT_EQ(r.w().count<ob_KT_not2>(), 1) << "the timer needs no post";
    r.room.frames(1);
    EXPECT_FALSE(r.w().exists<ob_osn_miss_prop>());
}

TEST(MissionsGoalElements, APlainElementGoesOnceItsWorkIsDone) {
    ElementRoom r(60);
    skr_Dinm& e = r.w().create<skr_Dinm>(0, 0);
    r.room.frames(1);
    EXPECT_TRUE(e.alive());
    // One short of 1800 has to keep the element alive, which pins the end to the full count
    // itself.
    e.prc_str = 1799;
    r.room.frames(1);
    EXPECT_TRUE(e.alive());
    e.prc_str = 1800;
    r.room.frames(1);
    EXPECT_FALSE(r.w().exists<ob_osn_miss_el>());
}

TEST(MissionsGoalElements, ATimerCountsOneAFrameWhateverTheSpeed) {
    ElementRoom r(330);
    // If speed counted, the 9900 would be full after 3300 frames.
    r.s.x_klass_speed = 3;
    r.w().create<ob_skr_tmr_330sek>(0, 0);
    EXPECT_EQ(r.frames_until_none(20000), 9901);  // full after 9900 frames, gone on the next step
}

TEST(MissionsGoalElements, MinionSourcesFillTheCollectorWhichReleasesThemAll) {
    ElementRoom r(10);
    ob_skr_minion& a = r.w().create<ob_skr_minion>(0, 0);
    ob_skr_minion& b = r.w().create<ob_skr_minion>(100, 0);
    r.w().create<ob_Misng_Nevidim>(500, 0);
    ob_soberat_msng* collector = r.w().first<ob_soberat_msng>();
    ASSERT_NE(collector, nullptr);
    EXPECT_TRUE(collector->is<skr_not_izob_320s>());
    // The collector is full at 10 * 30 = 300, so 200 + 50 leaves it 50 short while both sources
    // are emptied into it.
    a.prc_str = 200;
    b.prc_str = 50;
    r.room.frames(1);
    EXPECT_EQ(collector->prc_str, 250);
    EXPECT_EQ(a.prc_str, 0) << "work on a source never completes it";
    EXPECT_TRUE(a.alive());
    a.prc_str = 100;  // 350 of 300: full
    r.room.frames(1);
    EXPECT_EQ(a.Aktiv_A, 1) << "released";
    EXPECT_EQ(collector->prc_str, 300);
    EXPECT_TRUE(r.w().exists<ob_soberat_msng>()) << "the collector waits for the sources to go";
    // The sources go on their next step, and the collector, stepping after them, with them.
    EXPECT_EQ(r.frames_until_none(3), 1);
}

}  // namespace
}  // namespace holdout
