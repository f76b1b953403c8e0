// Gestures from raw pointer events, as the platform reports mouse buttons and fingers.

#include "engine/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

RawInput down(int pointer, int x, int y) {
    return {RawInput::Kind::down, pointer, x, y};
}
RawInput move(int pointer, int x, int y) {
    return {RawInput::Kind::move, pointer, x, y};
}
RawInput up(int pointer, int x, int y) {
    return {RawInput::Kind::up, pointer, x, y};
}

std::vector<InputEvent> of_kind(const std::vector<InputEvent>& events, Kind kind) {
    std::vector<InputEvent> out;
    for (const auto& e : events) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

/// Presses, waits `frames` whole frames, then releases; returns the taps of the release frame.
std::size_t taps_after_hold(int frames, double frame_seconds) {
    GestureRecognizer g;
    g.frame({down(1, 100, 100)}, frame_seconds);
    for (int i = 1; i < frames; ++i) {
        auto held = of_kind(g.frame({}, frame_seconds), Kind::held);
        EXPECT_EQ(held.size(), 1u);
    }
    return of_kind(g.frame({up(1, 100, 100)}, frame_seconds), Kind::tap).size();
}

TEST(Gestures, OnlyAMouseAtRestHovers) {
    GestureRecognizer g;
    int x = 0, y = 0;
    EXPECT_FALSE(g.hover(x, y));  // it has not come over the window yet
    g.frame({move(0, 300, 200)}, 1.0 / 30);
    ASSERT_TRUE(g.hover(x, y));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    g.frame({down(0, 310, 205)}, 1.0 / 30);
    EXPECT_FALSE(g.hover(x, y));  // pressed: no rest
    g.frame({up(0, 320, 210)}, 1.0 / 30);
    ASSERT_TRUE(g.hover(x, y));  // it rests where it let go
    EXPECT_EQ(x, 320);
    g.frame({down(1, 500, 500), up(1, 500, 500)}, 1.0 / 30);
    EXPECT_FALSE(g.hover(x, y));  // a finger leaves nothing resting on the screen
}

using Spot = std::optional<std::pair<int, int>>;

/// Where a let-go would tap now, if anywhere.
Spot tap_spot(const GestureRecognizer& g) {
    int x = 0, y = 0;
    if (!g.tap_point(x, y)) return std::nullopt;
    return std::pair{x, y};
}

TEST(Gestures, ATapPointIsWhereALetGoNowWouldTap) {
    GestureRecognizer g;
    const Spot none;
    EXPECT_EQ(tap_spot(g), none);
    // A finger down, and still down: its point, as it rolls within the slop.
    g.frame({down(1, 400, 300)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), Spot({400, 300}));
    g.frame({move(1, 405, 302)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), Spot({405, 302}));
    // Dragged, it would tap nothing.
    g.frame({move(1, 440, 302)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), none);
    g.frame({up(1, 440, 302)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), none) << "a finger leaves nothing resting";
    // Held past the tap's limit, the same.
    g.frame({down(1, 400, 300)}, 1.0 / 30);
    for (int i = 0; i < 16; ++i) g.frame({}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), Spot({400, 300})) << "17 frames down: a let-go would still tap";
    g.frame({}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), none);
    g.frame({up(1, 400, 300)}, 1.0 / 30);
    // Two fingers pinch.
    g.frame({down(1, 400, 300), down(2, 600, 300)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), none);
    g.frame({up(1, 400, 300), up(2, 600, 300)}, 1.0 / 30);
    // The mouse: at rest, and pressed, at its point.
    g.frame({move(0, 300, 200)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), Spot({300, 200}));
    g.frame({down(0, 310, 205)}, 1.0 / 30);
    EXPECT_EQ(tap_spot(g), Spot({310, 205}));
}

TEST(Gestures, HoldOfSixTenthsOfASecondIsNoTap) {
    // Release in frame N after the press frame: held for N frames.
    EXPECT_EQ(taps_after_hold(17, 1.0 / 30), 1u);  // 0.567 s
    EXPECT_EQ(taps_after_hold(18, 1.0 / 30), 0u);  // 0.6 s
    EXPECT_EQ(taps_after_hold(53, 1.0 / 90), 1u);
    EXPECT_EQ(taps_after_hold(54, 1.0 / 90), 0u);
    EXPECT_EQ(taps_after_hold(100, 1.0 / 90), 0u);
}

TEST(Gestures, FingerTapGivesPressHeldReleaseTap) {
    GestureRecognizer g;
    auto first = g.frame({down(1, 300, 200)}, 1.0 / 30);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, Kind::press);
    EXPECT_EQ(first[1].kind, Kind::held);
    EXPECT_EQ(first[0].pointer, 1);
    EXPECT_EQ(first[0].window_x, 300);
    EXPECT_EQ(first[0].window_y, 200);
    auto last = g.frame({move(1, 305, 206), up(1, 305, 206)}, 1.0 / 30);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].kind, Kind::release);
    EXPECT_EQ(last[1].kind, Kind::tap);
    EXPECT_EQ(last[1].window_x, 305);
    EXPECT_EQ(last[1].window_y, 206);
}

TEST(Gestures, PressAndReleaseInOneFrameBothCount) {
    GestureRecognizer g;
    auto events = g.frame({down(0, 40, 50), up(0, 40, 50)}, 1.0 / 60);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::press);
    EXPECT_EQ(events[1].kind, Kind::release);
    EXPECT_EQ(events[2].kind, Kind::tap);
    EXPECT_TRUE(g.frame({}, 1.0 / 60).empty());
}

TEST(Gestures, DragBeyondTheSlopIsNoTapEvenIfItComesBack) {
    GestureRecognizer g;
    g.frame({down(0, 100, 100)}, 1.0 / 30);
    g.frame({move(0, 100 + GestureRecognizer::tap_slop, 100)}, 1.0 / 30);  // just inside
    g.frame({move(0, 100 + GestureRecognizer::tap_slop + 2, 100)}, 1.0 / 30);
    auto events = g.frame({move(0, 100, 100), up(0, 100, 100)}, 1.0 / 30);
    EXPECT_EQ(of_kind(events, Kind::release).size(), 1u);
    EXPECT_TRUE(of_kind(events, Kind::tap).empty());
}

// A flick whose last stretch comes in the frame it lifts (or the whole of it, down to up)
// reports that stretch as held before the release, so the view follows it; a tap that only
// trembles inside the slop gets no such extra report.
TEST(Gestures, AFlickLiftedInTheFrameItMovedReportsWhereItGotFirst) {
    struct Case {
        const char* what;
        std::vector<std::vector<RawInput>> frames;
        std::vector<Kind> last_frame;
        int held_x;
    };
    const int far = 100 + 3 * GestureRecognizer::tap_slop;
    const Case cases[] = {
        {"pressed, then moved and lifted",
         {{down(0, 100, 100)}, {move(0, far, 100), up(0, far, 100)}},
         {Kind::held, Kind::release},
         far},
        {"down, across and up at once",
         {{down(0, 100, 100), move(0, far, 100), up(0, far, 100)}},
         {Kind::press, Kind::held, Kind::release},
         far},
        {"lifted where it was last held",
         {{down(0, 100, 100)}, {move(0, far, 100)}, {up(0, far, 100)}},
         {Kind::release},
         0},
        {"a trembling tap", {{down(0, 100, 100)}, {move(0, 103, 101), up(0, 103, 101)}}, {Kind::release, Kind::tap}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GestureRecognizer g;
        std::vector<InputEvent> events;
        for (const auto& raw : c.frames) events = g.frame(raw, 1.0 / 30);
        std::vector<Kind> kinds;
        for (const InputEvent& e : events) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.last_frame);
        for (const InputEvent& e : of_kind(events, Kind::held)) EXPECT_EQ(e.window_x, c.held_x);
    }
}

TEST(Gestures, TwoFingersPinchAndDoNotTap) {
    GestureRecognizer g;
    g.frame({down(1, 400, 300)}, 1.0 / 30);
    auto second = g.frame({down(2, 500, 300)}, 1.0 / 30);
    EXPECT_TRUE(of_kind(second, Kind::pinch).empty());  // no earlier distance yet
    auto spread = of_kind(g.frame({move(1, 380, 300), move(2, 520, 300)}, 1.0 / 30), Kind::pinch);
    ASSERT_EQ(spread.size(), 1u);
    EXPECT_DOUBLE_EQ(spread[0].pinch, 40);
    EXPECT_EQ(spread[0].window_x, 450);
    EXPECT_EQ(spread[0].window_y, 300);
    auto closer = of_kind(g.frame({move(2, 470, 300)}, 1.0 / 30), Kind::pinch);
    ASSERT_EQ(closer.size(), 1u);
    EXPECT_DOUBLE_EQ(closer[0].pinch, -50);
    EXPECT_TRUE(of_kind(g.frame({}, 1.0 / 30), Kind::pinch).empty());  // still fingers: no change
    auto lift = g.frame({up(1, 380, 300), up(2, 470, 300)}, 1.0 / 30);
    EXPECT_EQ(of_kind(lift, Kind::release).size(), 2u);
    EXPECT_TRUE(of_kind(lift, Kind::tap).empty());
    // A later single finger starts afresh and taps.
    auto tap = g.frame({down(1, 10, 10), up(1, 10, 10)}, 1.0 / 30);
    EXPECT_EQ(of_kind(tap, Kind::tap).size(), 1u);
}

TEST(Gestures, WheelKeysAndHover) {
    GestureRecognizer g;
    auto events = g.frame(
        {move(0, 640, 360), {RawInput::Kind::wheel, 0, 0, 0, -2}, {RawInput::Kind::key, 0, 0, 0, 0, 'P'}}, 1.0 / 30);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::wheel);
    EXPECT_EQ(events[0].wheel, -2);
    EXPECT_EQ(events[0].window_x, 640);  // where the mouse hovers
    EXPECT_EQ(events[1].kind, Kind::key);
    EXPECT_EQ(events[1].key, 'P');
    // A release whose press was never seen is reported, but is no tap.
    auto stray = g.frame({up(0, 5, 5)}, 1.0 / 30);
    ASSERT_EQ(stray.size(), 1u);
    EXPECT_EQ(stray[0].kind, Kind::release);
}

}  // namespace
}  // namespace engine
