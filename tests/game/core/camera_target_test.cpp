/*
 * Checks how drags scroll the camera's target and how the view zooms. Input leaves a remaining
 * scroll in skrol_x and skrol_y, and the following frames turn it into movement of the target
 * within its limits. The zoom lives in ob_sistem as a view height and width, from which the
 * target's limits follow. Apart from the inertia test, the cases share a fixture that builds a new
 * room, ob_sistem and target for each of them.
 */
#include "game/core/camera_target.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/core/sistem.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// inertia_step takes its step out of the scroll it is given, so the loop ends when nothing
// remains. The distance moved need not equal the scroll: 100 moves 101 and 300 moves 388.
TEST(Inertia, ARemainingScrollIsCarriedOutInSteps) {
    struct Case {
        double scroll, moved;
        int frames;
    };
    const Case cases[] = {{30, 30, 16}, {100, 101, 26}, {300, 388, 37}, {-100, -101, 26}, {1, 1, 1}};
    for (const Case& c : cases) {
        double s = c.scroll, moved = 0;
        int frames = 0;
        // The limit of 1000 frames turns a scroll that never reaches 0 into a failed check instead
        // of an endless loop.
        while (s != 0 && frames < 1000) {
            const double step = inertia_step(s);
            EXPECT_LE(std::fabs(step), 33);
            moved += step;
            ++frames;
        }
        EXPECT_EQ(moved, c.moved) << "scroll " << c.scroll;
        EXPECT_EQ(frames, c.frames) << "scroll " << c.scroll;
    }
}

class CameraTest : public ::testing::Test {
protected:
    // Must stay the first member: the two below are created in this room while the fixture is
    // being built.
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    osn_sis_mb& target = room.w().create<osn_sis_mb>(1000, 600);

    // Takes a position within the view and adds the camera's place, as the events carry room
    // coordinates.
    engine::InputEvent finger(engine::InputEvent::Kind kind, double vx, double vy, int pointer = 1) {
        engine::InputEvent e;
        e.kind = kind;
        e.pointer = pointer;
        e.room_x = room.w().camera().x + vx;
        e.room_y = room.w().camera().y + vy;
        return e;
    }
};

TEST_F(CameraTest, ADragStartsOnlyPastFiftyPixels) {
    using Kind = engine::InputEvent::Kind;
    target.on_input(finger(Kind::press, 800, 450));
    target.on_input(finger(Kind::held, 760, 450));
    EXPECT_EQ(target.skrol_x, 0);
    EXPECT_EQ(target.kntr_ms, 0);
    target.on_input(finger(Kind::held, 740, 450));
    // The drag counts from the press, so passing the threshold scrolls the full 800 - 740 = 60,
    // not just the part beyond fifty.
    EXPECT_EQ(target.skrol_x, 60);  // finger left, view right
    EXPECT_EQ(target.kntr_ms, 1);
    // A move of 4 is ignored and does not shift the reference point either. The next one, to 730,
    // is therefore measured from 740 and adds 10, giving 70.
    target.on_input(finger(Kind::held, 736, 450));  // under the follow step
    EXPECT_EQ(target.skrol_x, 60);
    target.on_input(finger(Kind::held, 730, 450));
    EXPECT_EQ(target.skrol_x, 70);
    target.on_input(finger(Kind::press, 100, 100, 2));  // a second finger pinches, it does not drag
    target.on_input(finger(Kind::held, 100, 100, 2));
    EXPECT_EQ(target.skrol_x, 70);
    target.on_input(finger(Kind::release, 730, 450));
    target.on_input(finger(Kind::press, 100, 100));  // a new touch stops the inertia
    EXPECT_EQ(target.skrol_x, 0);
}

TEST_F(CameraTest, AClickAfterADragWhoseReleaseWentUnheardLeavesTheViewWhereItIs) {
    using Raw = engine::RawInput;
    auto raw = [](Raw::Kind kind, int x, int y) {
        Raw r;
        r.kind = kind;
        r.x = x;
        r.y = y;
        return r;
    };
    engine::World& w = room.w();
    // The view dragged 150 px, and a dialogue holds the room before the button comes up.
    w.frame({raw(Raw::Kind::down, 800, 400)});
    w.frame({raw(Raw::Kind::move, 650, 400)});
    // With the target inactive, the release in the next frame never reaches it, and it still holds
    // the old drag when it wakes.
    w.deactivate_all_except({&s});
    w.frame({raw(Raw::Kind::up, 650, 400)});
    w.activate_all();
    room.frames(100);  // what is left of the drag glides out
    ASSERT_EQ(target.skrol_x, 0);
    const double x = target.x, y = target.y;
    // A click far from there, the button held down for a few frames as a hand holds it.
    w.frame({raw(Raw::Kind::move, 200, 700), raw(Raw::Kind::down, 200, 700)});
    // If the old drag were still followed, the jump from 650 to 200 would become a scroll during
    // these frames.
    room.frames(3);
    w.frame({raw(Raw::Kind::up, 200, 700)});
    // No scroll left, so the tap dispatch takes the click, and the view has not moved.
    EXPECT_EQ(target.skrol_x, 0);
    EXPECT_EQ(target.skrol_y, 0);
    room.frames(60);
    EXPECT_EQ(target.x, x);
    EXPECT_EQ(target.y, y);
}

TEST_F(CameraTest, TheTargetMovesByInertiaInsideItsClamps) {
    // Far more than the 200 pixels between the start at 1000 and the left limit of 800, which is
    // half the view's width of 1600.
    target.skrol_x = -3000;
    room.frames(200);
    EXPECT_EQ(target.x, target.gran_x);
    EXPECT_EQ(target.gran_x, 800);
    EXPECT_EQ(target.skrol_x, 0);
    EXPECT_EQ(target.kntr_ms, 0);
}

TEST_F(CameraTest, ZoomStepsByTenBetweenItsLimits) {
    for (int i = 0; i < 10; ++i) zoom_view(s, Zoom::in);
    EXPECT_EQ(s.rs_H_in, 800);
    // 800 * 16 / 9 is 1422.2, rounded up to 1423; half of that, rounded up again, is the 712
    // expected in xto below.
    EXPECT_EQ(s.rs_W_in, std::ceil(800 * 16.0 / 9));
    target.xto = 5;
    zoom_view(s, Zoom::in);  // at the limit: no change, but the freeze and the re-centring
    EXPECT_EQ(s.rs_H_in, 800);
    EXPECT_EQ(target.blok_dvig, 3);
    EXPECT_EQ(target.xto, std::ceil(std::ceil(800 * 16.0 / 9) / 2));
    // Thirty steps would reach 1100, so the height stops at 1080. The limits follow the new view:
    // 540 is half its height, and 960 is half its width.
    for (int i = 0; i < 30; ++i) zoom_view(s, Zoom::out);
    EXPECT_EQ(s.rs_H_in, 1080);
    EXPECT_EQ(s.rs_W_in, 1920);
    EXPECT_EQ(target.blok_dvig, 5);
    EXPECT_EQ(target.gran_y, 540);
    EXPECT_EQ(target.rum_x, 4000 - 960);
    EXPECT_EQ(room.w().camera().height, 1080);
}

TEST_F(CameraTest, TheZoomLockAndTheInputsThatZoom) {
    engine::InputEvent wheel;
    wheel.kind = engine::InputEvent::Kind::wheel;
    wheel.wheel = 1;
    s.on_input(wheel);
    // One wheel notch is one step in, from 900 to 890; the two pinches after it are one step out
    // each.
    EXPECT_EQ(s.rs_H_in, 890);
    engine::InputEvent pinch;
    pinch.kind = engine::InputEvent::Kind::pinch;
    pinch.pinch = -12;
    s.on_input(pinch);
    s.on_input(pinch);
    EXPECT_EQ(s.rs_H_in, 910);
    s.Blok_kamr = 1;
    s.on_input(wheel);
    EXPECT_EQ(s.rs_H_in, 910);
}

TEST_F(CameraTest, TheRebuildResetsTheZoomAndFollowsTheTarget) {
    // Moves the height away from 900 first, so that finding 900 later proves the reset.
    zoom_view(s, Zoom::out);
    skr_del_kam(room.w());
    EXPECT_FALSE(room.w().camera().enabled);
    // A request flag: the next frame rebuilds the camera and puts the flag back to 0.
    s.ld_kam_osn = 1;
    room.frames(1);
    EXPECT_EQ(s.ld_kam_osn, 0);
    EXPECT_EQ(s.rs_H_in, 900);
    EXPECT_EQ(room.w().camera().height, 900);
    EXPECT_TRUE(room.w().camera().enabled);
    EXPECT_EQ(room.w().camera().target.get(), &target);
}

}  // namespace
}  // namespace holdout
