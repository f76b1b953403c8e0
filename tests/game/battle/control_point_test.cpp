/*
 * Drives the point markers through a bare test room and reads what ends up in the slots of
 * ob_sis_Svet. Objects are created first and then one or more frames run, because registration
 * happens in the objects' own steps. A point that gets a slot is gone afterwards, while one that
 * finds no controller or no free slot stays and tries again.
 */
#include "game/battle/control_point.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/battle/post_markers.h"
#include "game/shelter/light.h"
#include "game/test_room.h"

namespace holdout {
namespace {

struct Slot {
    double kind, x, y;
};

using Place = std::function<void(engine::World&, double, double)>;

template <class Marker>
Place place() {
    return [](engine::World& w, double x, double y) { w.create<Marker>(x, y); };
}

struct MarkerCase {
    const char* name;
    Place make;
    std::vector<Slot> slots;  ///< for a marker at (1000, 400)
    double dark_rooms = 0;
    bool waits = false;  ///< still there after its first step
};

TEST(ControlPoints, EachRoomMarkerRegistersItsKindsOnTheFloorBelowIt) {
    // With the marker at (1000, 400) each point lands 100 lower, at y 500. The garage bays give
    // two points, 100 to either side, at x 900 and 1100.
    const std::vector<MarkerCase> cases = {
        {"building spot", place<ob_kr_Stroika>(), {{1, 1000, 500}}},
        {"trap spot", place<ob_kr_not>(), {{2, 1000, 500}}},
        {"plain post", place<ob_kr_onlynot>(), {{3, 1000, 500}}},
        {"garage bays", place<ob_kr_avto_LR>(), {{4, 900, 500}, {8, 1100, 500}}},
        {"left wall", place<ob_kr_Zab_b>(), {{5, 1000, 500}}},
        {"right wall", place<ob_kr_Zab_d>(), {{6, 1000, 500}}},
        {"roof post left 1", place<ob_kr_krich_L1>(), {{11, 1000, 500}}},
        {"roof post left 5", place<ob_kr_krich_L5>(), {{15, 1000, 500}}},
        {"roof post right 1", place<ob_kr_krich_R1>(), {{21, 1000, 500}}},
        {"roof post right 5", place<ob_kr_krich_R5>(), {{25, 1000, 500}}},
        {"dark room", place<ob_kr_SVET>(), {}, 1},
        {"second dark room", place<ob_kr_SVET2>(), {}, 1},
        {"start, without a camera target to move", place<ob_kr_Start>(), {}, 0, true},
    };
    for (const MarkerCase& c : cases) {
        // A fresh room and controller for each case, so that slots are counted from 1 again.
        testing::TestRoom room;
        auto& light = room.w().create<ob_sis_Svet>(0, 0);
        c.make(room.w(), 1000, 400);
        room.frames(1);
        // n_kk is the next free slot, so a marker with one point leaves it at 2 and the garage
        // bays leave it at 3.
        EXPECT_EQ(light.n_kk, 1 + static_cast<double>(c.slots.size())) << c.name;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const PointSlot& got = light.points[static_cast<double>(i + 1)];
            EXPECT_EQ(got.kkn, c.slots[i].kind) << c.name;
            EXPECT_EQ(got.kkx, c.slots[i].x) << c.name;
            EXPECT_EQ(got.kky, c.slots[i].y) << c.name;
        }
        // One frame has to be enough both for the marker to make its points and for those points
        // to register.
        EXPECT_FALSE(room.w().exists<ob_osn_KonT>()) << c.name;
        EXPECT_EQ(light.n_rym, c.dark_rooms) << c.name;
        EXPECT_EQ(room.w().exists<osn_kont_rym>(), c.waits) << c.name;
    }
}

TEST(ControlPoints, SlotsFillInTheOrderThePointsRunAndStopAtAHundred) {
    testing::TestRoom room;
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    // Points 0 to 99 take slots 1 to 100, so slot 100 holds x 10 * 99 = 990, and the point at x
    // 1000 finds the table full.
    for (int i = 0; i < 101; ++i) room.w().create<ob_KT_not>(10.0 * i, 700);
    room.w().create<ob_KT_stroi>(5, 5);
    room.frames(1);
    EXPECT_EQ(light.n_kk, 101);
    EXPECT_EQ(light.points[1].kkx, 0);
    EXPECT_EQ(light.points[100].kkx, 990);
    EXPECT_EQ(light.points[100].kkn, 3);
    // The 101st and the late building spot find no slot and keep waiting.
    EXPECT_EQ(room.w().count<ob_osn_KonT>(), 2);
    room.frames(3);
    EXPECT_EQ(room.w().count<ob_osn_KonT>(), 2);
}

TEST(ControlPoints, WithoutALightControllerPointsWaitUntilOneExists) {
    testing::TestRoom room;
    room.w().create<ob_kr_onlynot>(400, 125);
    room.w().create<ob_KT_start>(800, 225);
    room.frames(5);
    // The room marker has turned into its point even without a controller, which is why both are
    // counted here.
    EXPECT_EQ(room.w().count<ob_osn_KonT>(), 2);
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    room.frames(1);
    EXPECT_EQ(room.w().count<ob_osn_KonT>(), 0);
    // The wait does not change the order: the first point made still gets slot 1.
    EXPECT_EQ(light.points[1].kkn, 3);
    EXPECT_EQ(light.points[2].kkn, 7);
}

}  // namespace
}  // namespace holdout
