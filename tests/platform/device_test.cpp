/*
 * Checks the platform layer's small decisions: which addresses may be opened, which size strings
 * parse, which video drivers count as a display, and how SDL events steer the main loop. Nearly
 * all are plain calls with made-up input, so no window or running loop is needed. The tests share
 * no state and can run in any order.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/app_loop.h"
#include "platform/window.h"

namespace {

TEST(Device, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/holdout", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},                 // no host
        {"https:///etc/passwd", false},      // no host, a path
        {"https://example.org/a b", false},  // a space could split the address
        {"https://example.org/\n--x", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::is_web_url(c.url), c.ok) << c.url;
    // The opener itself is called only with an address it must refuse; an acceptable one could
    // start a browser on the machine running the tests.
    EXPECT_FALSE(platform::open_web_page("file:///etc/passwd"));
}

TEST(Device, WindowSizeOption) {
    int w = 0, h = 0;
    EXPECT_TRUE(platform::parse_size("1600x900", w, h));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
    EXPECT_TRUE(platform::parse_size("2560X1080", w, h));
    EXPECT_EQ(w, 2560);
    // The whole string has to match, so a trailing space or a third number fails it. 10x10 is well
    // formed but still refused: the numbers must also be plausible for a window.
    for (const char* bad : {"", "1600", "1600x", "x900", "1600x900x2", "1600*900", "-5x900", "10x10", "1600x900 "})
        EXPECT_FALSE(platform::parse_size(bad, w, h)) << bad;
}

TEST(Device, DriversThatDrawNowhereAreNoDisplay) {
    EXPECT_TRUE(platform::shows_a_picture("x11", nullptr));
    EXPECT_TRUE(platform::shows_a_picture("wayland", "wayland"));
    EXPECT_FALSE(platform::shows_a_picture("offscreen", nullptr));  // SDL's fallback with no display
    // Asking for a driver by name excuses a pictureless one only when that same driver is running:
    // here x11 was asked for but dummy runs.
    EXPECT_FALSE(platform::shows_a_picture("dummy", "x11"));
    EXPECT_TRUE(platform::shows_a_picture("offscreen", "offscreen"));  // asked for by name, e.g. in tests
}

TEST(Device, LoopRestsWhenOutOfSight) {
    auto window_event = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    using platform::LoopSignal;
    EXPECT_EQ(platform::loop_signal(window_event(SDL_WINDOWEVENT_MINIMIZED), false), LoopSignal::rest);
    EXPECT_EQ(platform::loop_signal(window_event(SDL_WINDOWEVENT_RESTORED), false), LoopSignal::wake);
    // A desktop window in the background keeps playing; a phone app does not.
    EXPECT_EQ(platform::loop_signal(window_event(SDL_WINDOWEVENT_FOCUS_LOST), false), LoopSignal::none);
    EXPECT_EQ(platform::loop_signal(window_event(SDL_WINDOWEVENT_FOCUS_LOST), true), LoopSignal::rest);
    SDL_Event e{};
    // Only the type changes from here on, the rest of the event staying zero, so the signal has to
    // follow from the type alone.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(platform::loop_signal(e, true), LoopSignal::rest);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(platform::loop_signal(e, true), LoopSignal::wake);
    e.type = SDL_QUIT;
    EXPECT_EQ(platform::loop_signal(e, false), LoopSignal::quit);
}

}  // namespace
