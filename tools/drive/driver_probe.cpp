/*
 * Passes taps, keys, empty frames and relaunches to the driver and reads back what its world
 * shows, so the stuck-screen watch can try a screen through one interface. Whatever advances the
 * game goes through timed(), which keeps the slowest step in longest; the methods that only read
 * leave it alone.
 */
#include "driver_probe.h"

#include <algorithm>
#include <ctime>

#include "engine/world.h"
#include "gesture_frames.h"
#include "screen_texts.h"

namespace holdout::drive {

/// The tutorial controller and its input-lock field, as the game names them.
constexpr std::string_view tutorial_type = "ob_trng";
constexpr std::string_view tutorial_lock_field = "blok_kntr";

// The step runs on the caller's thread of control and only raises longest, so a caller measuring
// one trial sets it to 0 first, as Driver::monkey does.
template <class F>
void DriverProbe::timed(F&& step) {
    const std::clock_t start = std::clock();
    step();
    longest = std::max(longest, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

ScreenPrint DriverProbe::print() {
    return screen_print(driver_.world());
}

std::vector<engine::Point> DriverProbe::labels() {
    std::vector<engine::Point> at;
    for (const ScreenText& t : screen_texts(driver_.world()))
        at.push_back({static_cast<double>(t.centre_x()), static_cast<double>(t.centre_y())});
    return at;
}

engine::Rect DriverProbe::view() {
    return driver_.world().camera().view();
}

void DriverProbe::tap(int x, int y) {
    // Press and release are separate steps: 1.2 s and 1.5 s make longest 1.5, not 2.7.
    for (const auto& input : tap_frames(x, y)) timed([&] { driver_.frame(input); });
}

void DriverProbe::key(int code) {
    engine::RawInput e;
    e.kind = engine::RawInput::Kind::key;
    e.key = code;
    timed([&] { driver_.frame({e}); });
}

void DriverProbe::frames(int count) {
    for (int i = 0; i < count; ++i) timed([&] { driver_.frame({}); });
}

void DriverProbe::relaunch() {
    timed([&] { driver_.relaunch(); });
}

// StuckWatch::judge asks this before its trial, since a relaunch may clear the lock. Exactly 1
// counts as locked; an unknown controller type means no lock.
bool DriverProbe::tutorial_lock() {
    const engine::World& world = driver_.world();
    const engine::TypeInfo* tutorial = world.types().find(tutorial_type);
    if (!tutorial) return false;
    for (const engine::Instance* i : world.all()) {
        double lock = 0;
        if (i->alive() && i->active() && i->type().is_a(tutorial->id) && i->get_field(tutorial_lock_field, lock) &&
            lock == 1)
            return true;
    }
    return false;
}

std::uint64_t DriverProbe::frame_number() {
    return driver_.world().frame_number();
}

}  // namespace holdout::drive
