// Real finger events, as the device sends them, all the way to the gestures the game sees.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "platform/input_events.h"
#include "platform/sdl_events.h"

namespace {

using Kind = engine::InputEvent::Kind;
using platform::test::finger;

class FingerGestures : public ::testing::Test {
protected:
    /// One frame: the events that arrived during it, through the translator and the recogniser.
    std::vector<engine::InputEvent> frame(const std::vector<SDL_Event>& events) {
        std::vector<engine::RawInput> raw;
        for (const SDL_Event& e : events) translator.translate(e, sizes, raw);
        return gestures.frame(raw, 1.0 / 30);
    }
    static int count(const std::vector<engine::InputEvent>& events, Kind kind) {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }
    platform::InputTranslator translator;
    engine::GestureRecognizer gestures;
    const platform::PixelSizes sizes{800, 450, 1600, 900};
};

TEST_F(FingerGestures, TwoFingersSpreadingPinchAndATouchTaps) {
    frame({finger(SDL_FINGERDOWN, 501, 0.4f, 0.5f), finger(SDL_FINGERDOWN, 502, 0.6f, 0.5f)});
    auto spread = frame({finger(SDL_FINGERMOTION, 501, 0.35f, 0.5f), finger(SDL_FINGERMOTION, 502, 0.65f, 0.5f)});
    ASSERT_EQ(count(spread, Kind::pinch), 1);
    for (const auto& e : spread) {
        if (e.kind != Kind::pinch) continue;
        EXPECT_NEAR(e.pinch, 160, 1.5);  // 0.2 to 0.3 of 1600 pixels
        EXPECT_NEAR(e.window_x, 800, 1);
        EXPECT_EQ(e.window_y, 450);
    }
    auto lift = frame({finger(SDL_FINGERUP, 501, 0.35f, 0.5f), finger(SDL_FINGERUP, 502, 0.65f, 0.5f)});
    EXPECT_EQ(count(lift, Kind::release), 2);
    EXPECT_EQ(count(lift, Kind::tap), 0);

    auto tap = frame({finger(SDL_FINGERDOWN, 503, 0.25f, 0.25f), finger(SDL_FINGERUP, 503, 0.25f, 0.25f)});
    ASSERT_EQ(count(tap, Kind::tap), 1);
    EXPECT_EQ(tap.back().kind, Kind::tap);
    EXPECT_EQ(tap.back().pointer, 1);  // the lowest free finger number again
    EXPECT_EQ(tap.back().window_x, 400);
    EXPECT_EQ(tap.back().window_y, 225);
}

}  // namespace
