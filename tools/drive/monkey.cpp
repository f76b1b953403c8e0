// Random play: a careless player who taps labels and anywhere else, drags and pinches the
// view, turns the wheel, presses the debug keys, jumps between scenes and now and then
// relaunches the game. It has a generator of its own, so the same seed plays the same round.
// The sanitizer builds turn any fault it provokes into a report; here it watches that no
// frame hangs and that no screen stops taking input (stuck_watch.h).

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "driver.h"
#include "driver_probe.h"
#include "engine/random.h"
#include "engine/world.h"
#include "gesture_frames.h"
#include "screen_texts.h"
#include "stuck_watch.h"

namespace holdout::drive {

namespace {

using Kind = engine::RawInput::Kind;

/// A step that takes more processor time than this is taken for a hang (processor time, so
/// that a busy machine does not count).
constexpr double longest_frame_seconds = 2;

/// The result: what was done, and what the stuck-screen watch found; the other locks name
/// their scenes.
std::string result_line(std::uint64_t seed, std::uint64_t frames, int actions, int scene_jumps, int relaunches,
                        const StuckWatch& watch) {
    std::string line = fmt::format(
        "monkey {}: {} frames, {} actions, {} scene jumps, {} relaunches, {} still screens tried, {} locks lifted by a "
        "relaunch ({} the tutorial's",
        seed, frames, actions, scene_jumps, relaunches, watch.tried(), watch.locks(), watch.tutorial_locks());
    if (!watch.lock_scenes().empty()) line += fmt::format("; others in {}", fmt::join(watch.lock_scenes(), " "));
    return line + fmt::format("), {} dead screens", watch.dead_screens());
}

}  // namespace

Outcome Driver::monkey(std::uint64_t seed, int frame_count, std::ostream& out, std::string& error) {
    engine::Random rnd(seed + 1);
    const std::vector<std::string> scenes = world().scenes().names();
    const int w = options_.window_w, h = options_.window_h;
    const std::uint64_t first_frame = frames_run_;
    const std::uint64_t end = first_frame + static_cast<std::uint64_t>(frame_count);
    int actions = 0, relaunches = 0, scene_jumps = 0;
    double slowest = 0;
    StuckWatch watch;
    DriverProbe probe(*this);
    const auto timed = [&](auto&& step) {
        const std::clock_t start = std::clock();
        step();
        const double s = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (s > slowest) slowest = s;
        return s;
    };
    while (frames_run_ < end) {
        const double roll = rnd.random(100);
        std::string what;
        double took = 0;
        if (roll < 45) {
            // A label on screen: what a player reads is what he taps.
            const std::vector<ScreenText> shown = screen_texts(world());
            if (!shown.empty()) {
                const ScreenText& t =
                    shown[static_cast<std::size_t>(rnd.irandom(static_cast<long long>(shown.size()) - 1))];
                what = fmt::format("tap-text {}", one_line(t.text));
                took = timed([&] { tap(t.centre_x(), t.centre_y()); });
            }
        } else if (roll < 70) {
            const int x = static_cast<int>(rnd.irandom(w - 1)), y = static_cast<int>(rnd.irandom(h - 1));
            what = fmt::format("tap {} {}", x, y);
            took = timed([&] { tap(x, y); });
        } else if (roll < 80) {
            const int x = static_cast<int>(rnd.irandom(w - 1)), y = static_cast<int>(rnd.irandom(h - 1));
            const int dx = static_cast<int>(rnd.irandom_range(-400, 400)),
                      dy = static_cast<int>(rnd.irandom_range(-300, 300));
            what = fmt::format("drag {} {} by {} {}", x, y, dx, dy);
            took = timed([&] {
                pointer(Kind::down, x, y);
                for (int i = 1; i <= 4; ++i) pointer(Kind::move, x + dx * i / 4, y + dy * i / 4);
                pointer(Kind::up, x + dx, y + dy);
            });
        } else if (roll < 85) {
            const int spread = static_cast<int>(rnd.irandom_range(-300, 300));
            what = fmt::format("pinch {}", spread);
            took = timed([&] {
                for (const auto& input : pinch_frames(w / 2, h / 2, spread)) frame(input);
            });
        } else if (roll < 90) {
            engine::RawInput e = pointer_event(Kind::wheel, mouse_pointer, pointer_x_, pointer_y_);
            e.wheel = static_cast<int>(rnd.irandom_range(-3, 3));
            what = fmt::format("wheel {}", e.wheel);
            took = timed([&] { frame({e}); });
        } else if (roll < 90.3) {
            engine::RawInput e;
            e.kind = Kind::key;
            e.key = rnd.irandom(1) == 0 ? int{'R'} : int{'M'};  // the debug keys: restart, point numbers
            what = fmt::format("key {}", static_cast<char>(e.key));
            took = timed([&] { frame({e}); });
        } else if (roll < 93.3 && !scenes.empty()) {
            const std::string& name =
                scenes[static_cast<std::size_t>(rnd.irandom(static_cast<long long>(scenes.size()) - 1))];
            what = "scene " + name;
            ++scene_jumps;
            took = timed([&] {
                world().goto_scene(name);
                frame({});
            });
        } else if (roll < 93.8) {
            what = "relaunch";
            ++relaunches;
            took = timed([&] { relaunch(); });
        } else {
            const int n = static_cast<int>(rnd.irandom_range(1, 90));
            what = fmt::format("wait {}", n);
            for (int i = 0; i < n && frames_run_ < end; ++i) took = std::max(took, timed([&] { frame({}); }));
        }
        if (what.empty()) continue;
        ++actions;
        if (took > longest_frame_seconds) {
            error = fmt::format("monkey {}: after {} actions, '{}' took {:.1f} s in {} (frame {})", seed, actions, what,
                                took, world().scene().name, world().frame_number());
            return Outcome::failed;
        }
        const bool player = what != "relaunch" && !what.starts_with("scene ");
        if (!watch.note(screen_print(world()), player)) continue;
        // The same screen through a whole stretch of random actions: try it on purpose.
        const std::string scene = world().scene().name;
        std::string report;
        probe.longest = 0;
        const StuckWatch::Verdict verdict = watch.judge(probe, report);
        slowest = std::max(slowest, probe.longest);
        if (probe.longest > longest_frame_seconds) {
            error = fmt::format("monkey {}: after {} actions, trying a still screen in {} took {:.1f} s for one step",
                                seed, actions, scene, probe.longest);
            return Outcome::failed;
        }
        if (verdict == StuckWatch::Verdict::tutorial_lock || verdict == StuckWatch::Verdict::other_lock)
            std::fprintf(stderr, "monkey %llu: %s lock in %s, lifted by a relaunch\n",
                         static_cast<unsigned long long>(seed),
                         verdict == StuckWatch::Verdict::tutorial_lock ? "the tutorial's" : "a", scene.c_str());
        if (verdict == StuckWatch::Verdict::dead) {
            out << result_line(seed, frames_run_ - first_frame, actions, scene_jumps, relaunches, watch) << "\n";
            error = fmt::format("monkey {}: after {} actions, {}", seed, actions, report);
            return Outcome::failed;
        }
    }
    // The printed line is the same on every run of a seed; the time it took is not.
    out << result_line(seed, frames_run_ - first_frame, actions, scene_jumps, relaunches, watch) << "; now " << status()
        << "\n";
    std::fprintf(stderr, "monkey %llu: slowest step %.3f s of processor time\n", static_cast<unsigned long long>(seed),
                 slowest);
    return Outcome::ok;
}

}  // namespace holdout::drive
