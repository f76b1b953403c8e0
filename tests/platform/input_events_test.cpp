/*
 * Checks how SDL finger, mouse and key events become RawInput records, from the bare pixel
 * arithmetic and finger numbering up to whole sequences sent through InputTranslator. The
 * translator tests feed hand-built events to translate(), which appends to the caller's vector and
 * returns false for an event it drops. The translator remembers held pointers between calls, so
 * order matters: a finger's move or lift counts only after its press, and release_all() ends
 * whatever is still held.
 */
#include "platform/input_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_events.h"

namespace {

using engine::RawInput;
using platform::PixelSizes;
using platform::test::button;
using platform::test::finger;
using platform::test::key;

TEST(PointerMaths, FingersAndMouseLandOnWholeOutputPixels) {
    // Shares of the width land on columns 0 to 1599: 0.5 * 1600 gives 800, while 1.0 would give
    // 1600, one past the last column, and is held at 1599.
    EXPECT_EQ(platform::finger_to_pixel(0.0, 1600), 0);
    EXPECT_EQ(platform::finger_to_pixel(0.5, 1600), 800);
    EXPECT_EQ(platform::finger_to_pixel(1.0, 1600), 1599);  // the far edge is still inside
    EXPECT_EQ(platform::finger_to_pixel(-0.2, 900), 0);     // a finger sliding off the glass
    EXPECT_EQ(platform::finger_to_pixel(1.3, 900), 899);

    // Window units to output pixels on a screen twice as dense, and on a plain one.
    EXPECT_EQ(platform::window_to_output(0, 800, 1600), 1);
    // The results fit the middle of a window unit, scaled and rounded down: (400 + 0.5) * 1600 /
    // 800 = 801, and at equal sizes 123.5 falls back to 123.
    EXPECT_EQ(platform::window_to_output(400, 800, 1600), 801);
    EXPECT_EQ(platform::window_to_output(799, 800, 1600), 1599);
    EXPECT_EQ(platform::window_to_output(123, 1600, 1600), 123);
}

TEST(PointerMaths, FingerIdsStartAtOneAndReuseTheLowestFree) {
    platform::FingerIds ids;
    EXPECT_EQ(ids.press(9001), 1);
    EXPECT_EQ(ids.press(42), 2);
    EXPECT_EQ(ids.press(9001), 1);  // the same finger again keeps its number
    EXPECT_EQ(ids.lift(9001), 1);
    // Zero means the finger is not held, so it can't serve as a finger's number.
    EXPECT_EQ(ids.find(9001), 0);
    // The lift freed 1 while finger 42 still holds 2, so the new finger fills the gap instead of
    // becoming 3.
    EXPECT_EQ(ids.press(7), 1);
    EXPECT_EQ(ids.find(42), 2);
    EXPECT_EQ(ids.lift(555), 0);
}

TEST(InputTranslator, TwoFingersBecomePointersOneAndTwoInOutputPixels) {
    platform::InputTranslator t;
    // Output is twice as dense as the window, so scaling by the wrong pair shows: 0.25 across is
    // 400 output pixels but only 200 window units.
    const PixelSizes s{800, 450, 1600, 900};
    std::vector<RawInput> out;
    t.translate(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), s, out);
    t.translate(finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f), s, out);
    t.translate(finger(SDL_FINGERMOTION, 78, 0.875f, 0.5f), s, out);
    t.translate(finger(SDL_FINGERUP, 77, 0.25f, 0.5f), s, out);
    EXPECT_FALSE(t.translate(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f), s, out));  // never went down
    // ASSERT ends the test on a wrong count, so the indexing below can't run past the vector.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, RawInput::Kind::down);
    EXPECT_EQ(out[0].pointer, 1);
    EXPECT_EQ(out[0].x, 400);
    EXPECT_EQ(out[0].y, 450);
    EXPECT_EQ(out[1].pointer, 2);
    EXPECT_EQ(out[2].kind, RawInput::Kind::move);
    EXPECT_EQ(out[2].pointer, 2);
    EXPECT_EQ(out[2].x, 1400);
    EXPECT_EQ(out[3].kind, RawInput::Kind::up);
    EXPECT_EQ(out[3].pointer, 1);
}

TEST(InputTranslator, MouseIsPointerZeroAndTouchMadeMouseEventsAreDropped) {
    platform::InputTranslator t;
    const PixelSizes s{800, 450, 1600, 900};
    std::vector<RawInput> out;
    EXPECT_TRUE(t.translate(button(SDL_MOUSEBUTTONDOWN, 100, 50), s, out));
    // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. Passing
    // them on would report one touch twice, as a finger and as the mouse.
    EXPECT_FALSE(t.translate(button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID), s, out));
    EXPECT_FALSE(t.translate(button(SDL_MOUSEBUTTONDOWN, 100, 50, 0, SDL_BUTTON_RIGHT), s, out));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(t.translate(motion, s, out));
    EXPECT_TRUE(t.translate(button(SDL_MOUSEBUTTONUP, 100, 50), s, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].pointer, 0);
    EXPECT_EQ(out[0].kind, RawInput::Kind::down);
    EXPECT_EQ(out[0].x, 201);  // window units doubled onto the dense screen
    EXPECT_EQ(out[0].y, 101);
    EXPECT_EQ(out[1].kind, RawInput::Kind::up);
}

TEST(InputTranslator, GoingToTheBackgroundEndsHeldTouchesWhereTheyWere) {
    platform::InputTranslator t;
    const PixelSizes s{1600, 900, 1600, 900};
    std::vector<RawInput> out;
    t.translate(finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f), s, out);
    t.translate(finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f), s, out);
    t.translate(finger(SDL_FINGERMOTION, 6, 0.75f, 0.25f), s, out);
    t.translate(finger(SDL_FINGERUP, 5, 0.25f, 0.5f), s, out);
    t.translate(button(SDL_MOUSEBUTTONDOWN, 10, 20), s, out);
    // Drops the events so far, leaving just what release_all() adds.
    out.clear();
    t.release_all(out);
    ASSERT_EQ(out.size(), 2u);  // finger 2 and the mouse; finger 1 was already up
    EXPECT_EQ(out[0].kind, RawInput::Kind::up);
    EXPECT_EQ(out[0].pointer, 2);
    // The lift carries the last place the finger moved to, 0.75 * 1600 = 1200 and 0.25 * 900 =
    // 225, not the 800, 450 where it went down.
    EXPECT_EQ(out[0].x, 1200);
    EXPECT_EQ(out[0].y, 225);
    EXPECT_EQ(out[1].pointer, 0);
    EXPECT_EQ(out[1].x, 10);
    out.clear();
    t.release_all(out);
    EXPECT_TRUE(out.empty());
    // A late lift of the old finger means nothing; a new finger starts again at 1.
    EXPECT_FALSE(t.translate(finger(SDL_FINGERUP, 6, 0.75f, 0.25f), s, out));
    t.translate(finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), s, out);
    EXPECT_EQ(out.back().pointer, 1);
}

TEST(InputTranslator, LettersAndBack) {
    platform::InputTranslator t;
    std::vector<RawInput> out;
    t.translate(key(SDLK_r), {}, out);
    t.translate(key(SDLK_m), {}, out);
    t.translate(key(SDLK_ESCAPE), {}, out);
    t.translate(key(SDLK_AC_BACK), {}, out);
    EXPECT_FALSE(t.translate(key(SDLK_F1), {}, out));
    // SDL sends more key-down events with repeat set while a key is held; dropping them makes one
    // press count once.
    SDL_Event repeat = key(SDLK_r);
    repeat.key.repeat = 1;
    EXPECT_FALSE(t.translate(repeat, {}, out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].key, 'R');
    EXPECT_EQ(out[1].key, 'M');
    EXPECT_EQ(out[2].key, engine::key_back);
    EXPECT_EQ(out[3].key, engine::key_back);
    EXPECT_EQ(out[0].kind, RawInput::Kind::key);
}

}  // namespace
