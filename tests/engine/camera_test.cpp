#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

TEST(Camera, AspectIsHeldBetweenSixteenAndTwentyOneNinths) {
    EXPECT_DOUBLE_EQ(held_aspect(4.0 / 3.0), 16.0 / 9.0);
    EXPECT_DOUBLE_EQ(held_aspect(2.0), 2.0);
    EXPECT_DOUBLE_EQ(held_aspect(32.0 / 9.0), 21.0 / 9.0);
    EXPECT_DOUBLE_EQ(held_aspect(0), 16.0 / 9.0);
}

TEST_F(WorldTest, CameraFollowsItsActiveTargetInsideTheScene) {
    SceneDef big;
    big.name = "big";
    big.width = 4000;
    big.height = 1800;
    scenes.add(big);
    World w(setup("big"));
    Camera& cam = w.camera();
    auto& t = probe(w, "t", 2000, 900);
    cam.target = Handle<Instance>(&t);
    w.frame({});
    EXPECT_DOUBLE_EQ(cam.x, 2000 - 800);
    EXPECT_DOUBLE_EQ(cam.y, 900 - 450);
    struct Case {
        double tx, ty, want_x, want_y;
    };
    for (Case c : {Case{10, 10, 0, 0}, Case{3990, 1790, 2400, 900}, Case{3990, 10, 2400, 0}}) {
        t.x = c.tx;
        t.y = c.ty;
        w.frame({});
        EXPECT_DOUBLE_EQ(cam.x, c.want_x) << c.tx;
        EXPECT_DOUBLE_EQ(cam.y, c.want_y) << c.ty;
    }
    // A paused target, and then none at all, leave the view where it is.
    t.x = 2000;
    w.set_active(t, false);
    w.frame({});
    EXPECT_DOUBLE_EQ(cam.x, 2400);
    w.set_active(t, true);
    t.destroy();
    w.frame({});
    EXPECT_DOUBLE_EQ(cam.x, 2400);
}

TEST(Camera, ARoomSmallerThanTheViewIsCentred) {
    Camera cam;
    cam.aspect = 2;  // 1800 x 900
    cam.x = 300;
    cam.clamp(1600, 600);
    EXPECT_DOUBLE_EQ(cam.x, -100);
    EXPECT_DOUBLE_EQ(cam.y, -150);
}

TEST_F(WorldTest, WindowPointsMapThroughBarsAndCamera) {
    World w(setup());
    // Launched at 16:9, so a 4:3 window letterboxes it: 1200 x 675 with 112.5 above and below.
    w.viewport().window_w = 1200;
    w.viewport().window_h = 900;
    Rect pic = w.viewport().picture();
    EXPECT_DOUBLE_EQ(pic.top, 112.5);
    EXPECT_DOUBLE_EQ(pic.height(), 675);
    w.camera().x = 100;
    w.camera().y = 50;
    Point r = w.window_to_room(0, 450);  // left edge, half-way down
    EXPECT_DOUBLE_EQ(r.x, 100);
    EXPECT_DOUBLE_EQ(r.y, 50 + 450);
    Point v = w.window_to_view(600, 112);  // inside the top bar: above the view
    EXPECT_LT(v.y, 0);
    EXPECT_DOUBLE_EQ(v.x, 800);
    Point back = w.room_to_window(r.x, r.y);
    EXPECT_DOUBLE_EQ(back.x, 0);
    EXPECT_DOUBLE_EQ(back.y, 450);

    // A 21:9 launch in a 32:9 window: bars left and right, the picture 2100 wide.
    WorldSetup wide = setup();
    wide.aspect = 32.0 / 9.0;
    World ww(wide);
    EXPECT_DOUBLE_EQ(ww.camera().width(), 2100);
    ww.viewport().window_w = 3200;
    ww.viewport().window_h = 900;
    pic = ww.viewport().picture();
    EXPECT_DOUBLE_EQ(pic.left, 550);
    EXPECT_DOUBLE_EQ(pic.width(), 2100);
    ww.camera().height = 1800;  // zoomed out twice
    r = ww.window_to_room(550 + 210, 90);
    EXPECT_DOUBLE_EQ(r.x, 420);
    EXPECT_DOUBLE_EQ(r.y, 180);
    back = ww.room_to_window(420, 180);
    EXPECT_DOUBLE_EQ(back.x, 760);
    EXPECT_DOUBLE_EQ(back.y, 90);
}

}  // namespace
}  // namespace engine::test
