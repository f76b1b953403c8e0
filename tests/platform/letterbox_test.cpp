#include "platform/letterbox.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using platform::letterbox;
using platform::PixelRect;

TEST(Letterbox, HeldAspectFillsOneWayWithBarsTheOther) {
    struct Case {
        int w, h;
        double aspect;
        PixelRect expected;
    };
    const Case cases[] = {
        {1600, 900, 16.0 / 9.0, {0, 0, 1600, 900}},    // exact fit, no bars
        {1200, 900, 16.0 / 9.0, {0, 113, 1200, 675}},  // 4:3 window: bars above and below (112.5)
        {3200, 900, 16.0 / 9.0, {800, 0, 1600, 900}},  // 32:9 window: bars left and right
        {2100, 900, 21.0 / 9.0, {0, 0, 2100, 900}},    // widest held aspect
        {3200, 900, 21.0 / 9.0, {550, 0, 2100, 900}},  //
        {3840, 2160, 16.0 / 9.0, {0, 0, 3840, 2160}},  // a dense screen in output pixels
        {1601, 900, 16.0 / 9.0, {1, 0, 1600, 900}},    // half-pixel bars round, the width stays
        {0, 900, 16.0 / 9.0, {0, 0, 0, 0}},            // a window of no width draws nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterbox(c.w, c.h, c.aspect), c.expected) << c.w << "x" << c.h << " at " << c.aspect;
    }
}

TEST(Letterbox, RoomAndViewLandInThePicture) {
    engine::Camera cam;
    cam.aspect = 16.0 / 9.0;
    cam.x = 400;
    cam.y = 100;
    cam.height = 1080;  // zoomed out
    const engine::Rect exact = platform::picture_rect(1200, 900, cam.aspect);
    const platform::SpaceMap room = platform::room_map(cam, exact);
    // The view's corners are the picture's corners.
    EXPECT_DOUBLE_EQ(room.x(cam.x), exact.left);
    EXPECT_DOUBLE_EQ(room.y(cam.y), exact.top);
    EXPECT_NEAR(room.x(cam.x + cam.width()), exact.right, 1e-9);
    EXPECT_NEAR(room.y(cam.y + cam.height), exact.bottom, 1e-9);

    // The view layout is 900 high whatever the zoom; its far corner is the picture's.
    const platform::SpaceMap view = platform::view_map(cam.aspect, exact);
    EXPECT_DOUBLE_EQ(view.x(0), exact.left);
    EXPECT_DOUBLE_EQ(view.y(0), exact.top);
    EXPECT_NEAR(view.x(1600), exact.right, 1e-9);
    EXPECT_NEAR(view.y(900), exact.bottom, 1e-9);
}

TEST(Letterbox, DrawingAgreesWithWhereTheWorldPutsATouch) {
    engine::WorldSetup setup;
    setup.aspect = 21.0 / 9.0;
    engine::World world(setup);
    for (auto [w, h] : {std::pair{1200, 900}, std::pair{3440, 1440}, std::pair{3840, 1080}}) {
        world.viewport().window_w = w;
        world.viewport().window_h = h;
        world.camera().x = 250;
        world.camera().y = 40;
        world.camera().height = 1000;
        const platform::SpaceMap room =
            platform::room_map(world.camera(), platform::picture_rect(w, h, world.camera().aspect));
        const engine::Point p = world.room_to_window(700, 520);
        EXPECT_NEAR(room.x(700), p.x, 1e-6) << w << "x" << h;
        EXPECT_NEAR(room.y(520), p.y, 1e-6) << w << "x" << h;
    }
}

}  // namespace
