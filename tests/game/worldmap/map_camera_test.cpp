// The map camera's icon strip: built on request, rebuilt over an old strip, deaf to taps.

#include <gtest/gtest.h>

#include "game/core/sistem.h"
#include "game/test_room.h"
#include "game/worldmap/map_camera.h"

namespace holdout {
namespace {

TEST(MapCamera, RebuildingTheStripReplacesTheOldCards) {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    room.w().create<ob_sistem>(0, 0);
    auto& cam = room.w().create<ob_sis_map>(3900, 400);
    room.frames(2);
    EXPECT_EQ(room.w().count<ob_mm_kntr>(), 0) << "nothing asks for the strip by itself";

    // Writing 2 is the request; the camera must put it back to 0 within these three frames, which
    // lets the same write below count as a new request.
    cam.aktiv_A = 2;
    room.frames(3);
    EXPECT_EQ(cam.aktiv_A, 0);
    ASSERT_EQ(room.w().count<ob_mm_kntr>(), 5);
    std::vector<double> icons;
    for (ob_mm_kntr& c : room.w().each<ob_mm_kntr>()) {
        icons.push_back(c.n_kntr);
        EXPECT_TRUE(c.fully_in());
        // Exact equality holds because the slide is over by now; all five cards share one spot and
        // differ in n_kntr.
        EXPECT_EQ(c.x, room.w().camera().x + 100);
        EXPECT_EQ(c.y, room.w().camera().y + 835);
        c.Aktiv_Klik = 1;
    }
    // Compared as a list, so the order in which the cards are visited matters too.
    EXPECT_EQ(icons, (std::vector<double>{7, 9, 6, 11, 3}));
    room.frames(1);
    for (ob_mm_kntr& c : room.w().each<ob_mm_kntr>()) EXPECT_EQ(c.Aktiv_Klik, 0);

    cam.aktiv_A = 2;
    // One frame is short enough to catch both strips, 5 + 5 cards; three more must remove the old
    // five.
    room.frames(1);
    EXPECT_EQ(room.w().count<ob_mm_kntr>(), 10) << "the old strip slides out while the new slides in";
    room.frames(3);
    EXPECT_EQ(room.w().count<ob_mm_kntr>(), 5);
}

}  // namespace
}  // namespace holdout
