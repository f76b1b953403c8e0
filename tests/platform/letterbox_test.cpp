#include "platform/letterbox.h"

#include <gtest/gtest.h>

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
        {1200, 900, 16.0 / 9.0, {0, 112, 1200, 675}},  // 4:3 window: bars above and below
        {3200, 900, 16.0 / 9.0, {800, 0, 1600, 900}},  // 32:9 window: bars left and right
        {2100, 900, 21.0 / 9.0, {0, 0, 2100, 900}},    // widest held aspect
        {3200, 900, 21.0 / 9.0, {550, 0, 2100, 900}},  //
        {3840, 2160, 16.0 / 9.0, {0, 0, 3840, 2160}},  // a dense screen in output pixels
        {1601, 900, 16.0 / 9.0, {0, 0, 1600, 900}},    // a pixel too wide leaves a bar of none
        {0, 900, 16.0 / 9.0, {0, 0, 0, 900}},          // a window of no width draws nothing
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
    const PixelRect pic = letterbox(1200, 900, cam.aspect);
    const platform::SpaceMap room = platform::room_map(cam, pic);
    // The view's corners are the picture's corners.
    EXPECT_DOUBLE_EQ(room.x(cam.x), pic.x);
    EXPECT_DOUBLE_EQ(room.y(cam.y), pic.y);
    EXPECT_NEAR(room.x(cam.x + cam.width()), pic.x + pic.w, 1e-9);
    EXPECT_NEAR(room.y(cam.y + cam.height), pic.y + pic.h, 1e-9);

    // The view layout is 900 high whatever the zoom; its far corner is the picture's.
    const platform::SpaceMap view = platform::view_map(cam.aspect, pic);
    EXPECT_DOUBLE_EQ(view.x(0), pic.x);
    EXPECT_DOUBLE_EQ(view.y(0), pic.y);
    EXPECT_NEAR(view.x(1600), pic.x + pic.w, 1e-9);
    EXPECT_NEAR(view.y(900), pic.y + pic.h, 1e-9);
}

}  // namespace
