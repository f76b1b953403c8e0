// holdout-bench: the heaviest battle of the game, timed frame by frame on one core, with the
// picture it draws, scene changes and the memory it holds. Prints the benchmark's own table,
// then the figures against the game's targets. Run it by hand on a quiet machine:
//   build/holdout-bench --benchmark_min_time=2
// or `build/holdout-bench --shot FILE.png` for a picture of the battle it times
// (`--window-shot FILE.png` for the same picture drawn by the window's renderer).
// The picture is also shown through the renderer the game's window makes, in a hidden window:
// that needs a display (`xvfb-run -a build/holdout-bench ...` gives a virtual one).
// (docs/performance.md has the figures it gave).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "engine/world.h"
#include "game/game.h"
#include "heavy_battle.h"
#include "picture_bench.h"
#include "platform/mixer.h"
#include "platform/renderer.h"

namespace {

using holdout::bench::HeavyBattle;
using holdout::bench::PictureBench;
using Clock = std::chrono::steady_clock;

constexpr int heavy_monsters = 62, heavy_bodies = 70;
constexpr int picture_w = 1600, picture_h = 900;
constexpr double frame_budget_ms = 1000.0 / 90;  // speed x3 of a 30-frame second

std::string data_folder;
/// SDL_VIDEODRIVER as the bench was started with it (empty when unset), for the window.
std::string asked_video_driver;
bool video_driver_asked = false;
const holdout::GameData* game_data = nullptr;
/// The sound device the battles play through, as the player's program has one (SDL's dummy
/// driver unless SDL_AUDIODRIVER names another): the clips a battle plays are decoded and held.
std::unique_ptr<platform::Mixer> mixer;

/// What the run measured, for the closing table; the mean of the last repetition of each.
struct Figures {
    double frame_ms = 0, double_frame_ms = 0;
    double frame_cpu_ms = 0, double_frame_cpu_ms = 0;  ///< the same on the thread's own clock
    double picture_ms = 0, plain_ms = 0;
    double window_ms = 0, window_plain_ms = 0;  ///< the same through the window's renderer
    std::string window_renderer, window_skipped;
    int draw_calls = 0, quads = 0;
    double enter_worst_ms = 0;
    std::string enter_worst;
    double rss_battle = 0, rss_after = 0, rss_after_more = 0;
    double textures_battle = 0, textures_after = 0, textures_after_more = 0;  ///< MB the renderer holds
    double sound_battle = 0, sound_after_more = 0;                            ///< MB of decoded clips
    holdout::bench::BattleCount heavy, doubled;
} figures;

/// One battle per size, set up once for all the runs of a benchmark.
std::map<int, std::unique_ptr<HeavyBattle>> battles;

HeavyBattle& battle(int monsters) {
    auto& b = battles[monsters];
    if (!b)
        b = std::make_unique<HeavyBattle>(*game_data, data_folder, monsters, heavy_bodies * monsters / heavy_monsters,
                                          mixer.get());
    return *b;
}

/// The window's pictures come after the memory figure, whose scene changes leave the battle
/// above for other places; they draw a battle of their own, set up the same way.
std::unique_ptr<HeavyBattle> window_battle_held;

HeavyBattle& window_battle() {
    if (!window_battle_held)
        window_battle_held =
            std::make_unique<HeavyBattle>(*game_data, data_folder, heavy_monsters, heavy_bodies, mixer.get());
    return *window_battle_held;
}

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

/// The time this thread has spent on a core: what a frame costs on one core, whatever else
/// the machine runs (the wall clock also counts the time the thread waits for a core).
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void report_battle(benchmark::State& state, const holdout::bench::BattleCount& c) {
    state.counters["monsters"] = c.monsters;
    state.counters["bodies"] = c.bodies;
    state.counters["turrets"] = c.manned_turrets;
    state.counters["drones"] = c.drones;
    state.counters["bullets"] = c.bullets;
    state.counters["car_out"] = c.car_out;
    state.counters["robot"] = c.robot_driven;
    state.counters["requests"] = c.draw_requests;
    state.counters["panel"] = c.soldier_panel;
}

/// A whole frame of the battle: input, steps, motion, collisions and its draw list.
void BM_BattleFrame(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    HeavyBattle& b = battle(monsters);
    if (!b.problem().empty()) {
        state.SkipWithError(b.problem().c_str());
        return;
    }
    double total = 0, on_core = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        b.keep_up();
        const double core_start = thread_seconds();
        const auto t = Clock::now();
        b.frame();
        const double s = seconds_since(t);
        on_core += thread_seconds() - core_start;
        state.SetIterationTime(s);
        total += s;
        ++frames;
    }
    const holdout::bench::BattleCount c = b.count();
    report_battle(state, c);
    const double mean_ms = frames ? total * 1000 / double(frames) : 0;
    const double cpu_ms = frames ? on_core * 1000 / double(frames) : 0;
    state.counters["on_core_us"] = cpu_ms * 1000;
    if (monsters == heavy_monsters) {
        figures.frame_ms = mean_ms;
        figures.frame_cpu_ms = cpu_ms;
        figures.heavy = c;
    } else {
        figures.double_frame_ms = mean_ms;
        figures.double_frame_cpu_ms = cpu_ms;
        figures.doubled = c;
    }
}
BENCHMARK(BM_BattleFrame)->Arg(heavy_monsters)->Arg(2 * heavy_monsters)->UseManualTime()->Unit(benchmark::kMicrosecond);

PictureBench& picture() {
    static std::unique_ptr<PictureBench> p;
    if (!p) p = std::make_unique<PictureBench>(battle(heavy_monsters).world(), data_folder, picture_w, picture_h);
    return *p;
}

/// The same picture in a hidden window, through the renderer the game's window makes. SDL is
/// given back the video driver the bench was started with, so that it finds the display.
PictureBench& window_picture() {
    static std::unique_ptr<PictureBench> p;
    if (!p) {
        if (video_driver_asked)
            setenv("SDL_VIDEODRIVER", asked_video_driver.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        HeavyBattle& b = window_battle();
        p = std::make_unique<PictureBench>(b.world(), data_folder, picture_w, picture_h, PictureBench::Target::window);
        // The pages load when first drawn: once here, so that no timed frame uploads them.
        if (p->problem().empty()) p->draw_frame(b.world());
    }
    return *p;
}

/// The battle's frame drawn by the game's renderer, and right after it the same corners as
/// plain quads, untextured, in one call: what SDL itself costs for them. Both are timed in
/// each iteration, up to a pixel read back after the picture is shown, so that the machine's
/// load weighs on the two alike and both count all of their drawing.
/// Returns the draw calls of the last frame, or 0 when it did not run.
int time_picture(benchmark::State& state, HeavyBattle& b, PictureBench& p, double& picture_ms, double& plain_ms) {
    if (!b.problem().empty() || !p.problem().empty()) {
        state.SkipWithError((b.problem() + p.problem()).c_str());
        return 0;
    }
    double total = 0, plain_total = 0;
    std::int64_t n = 0;
    int calls = 0;
    for (auto _ : state) {
        b.keep_up();
        b.frame();
        const auto t = Clock::now();
        calls = p.draw_frame(b.world());
        const double s = seconds_since(t);
        const auto plain_start = Clock::now();
        p.draw_plain();
        plain_total += seconds_since(plain_start);
        state.SetIterationTime(s);
        total += s;
        ++n;
    }
    state.counters["draw_calls"] = calls;
    state.counters["quads"] = p.quads();
    state.counters["screens"] = p.screens();
    state.counters["screens_shown"] = p.screens_shown();
    picture_ms = n ? total * 1000 / double(n) : 0;
    plain_ms = n ? plain_total * 1000 / double(n) : 0;
    state.counters["plain_us"] = plain_ms * 1000;
    state.SetLabel(p.renderer_name());
    return calls;
}

/// The picture drawn into memory by SDL's software renderer.
void BM_BattlePicture(benchmark::State& state) {
    figures.draw_calls = time_picture(state, battle(heavy_monsters), picture(), figures.picture_ms, figures.plain_ms);
    figures.quads = picture().quads();
}
BENCHMARK(BM_BattlePicture)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The picture drawn in a hidden window by the renderer the game's window makes (OpenGL on a
/// desktop), shown each time as the window shows a frame. Without a display it is skipped.
void BM_WindowPicture(benchmark::State& state) {
    PictureBench& p = window_picture();
    figures.window_renderer = p.renderer_name();
    if (p.no_display()) {
        figures.window_skipped = p.problem();
        state.SkipWithError(("skipped: " + p.problem() + "; xvfb-run -a gives a virtual one").c_str());
        return;
    }
    time_picture(state, window_battle(), p, figures.window_ms, figures.window_plain_ms);
}

/// Where the picture's time goes: the battle's frame drawn kind by kind (its upright textured
/// quads, its turned ones, its plain colour ones), each as the frame draws it and right after
/// as the floor draws it, each from a picture started alike; and the start alone, which every
/// figure here includes. Not a target: it shows which quads the ratio above comes from. Run it
/// alone with --benchmark_filter=BM_PictureByKind (BM_WindowPictureByKind for the window's).
void picture_by_kind(benchmark::State& state, HeavyBattle& b, PictureBench& p) {
    if (!b.problem().empty() || !p.problem().empty()) {
        state.SkipWithError((b.problem() + p.problem()).c_str());
        return;
    }
    using Kind = PictureBench::QuadKind;
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::upright, "upright"}, {Kind::turned, "turned"}, {Kind::plain_colour, "plain_colour"}};
    double textured[3] = {}, plain[3] = {}, start = 0;
    int quads[3] = {};
    double shown[3] = {};
    std::int64_t n = 0;
    for (auto _ : state) {
        b.keep_up();
        b.frame();
        p.draw_frame(b.world());
        double all = 0;
        for (int i = 0; i < 3; ++i) {
            quads[i] = p.pick_kind(kinds[i].first);
            shown[i] = p.picked_screens_shown();
            auto t = Clock::now();
            p.draw_kind(true);
            const double s = seconds_since(t);
            textured[i] += s;
            all += s;
            t = Clock::now();
            p.draw_kind(false);
            plain[i] += seconds_since(t);
        }
        const auto t = Clock::now();
        p.draw_start();
        start += seconds_since(t);
        state.SetIterationTime(all);
        ++n;
    }
    state.counters["start_us"] = n ? start * 1e6 / double(n) : 0;
    for (int i = 0; i < 3; ++i) {
        state.counters[std::string(kinds[i].second) + "_quads"] = quads[i];
        state.counters[std::string(kinds[i].second) + "_screens_shown"] = shown[i];
        state.counters[std::string(kinds[i].second) + "_us"] = n ? textured[i] * 1e6 / double(n) : 0;
        state.counters[std::string(kinds[i].second) + "_plain_us"] = n ? plain[i] * 1e6 / double(n) : 0;
    }
}
void BM_PictureByKind(benchmark::State& state) {
    picture_by_kind(state, battle(heavy_monsters), picture());
}
BENCHMARK(BM_PictureByKind)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WindowPictureByKind(benchmark::State& state) {
    PictureBench& p = window_picture();
    if (p.no_display()) {
        state.SkipWithError(("skipped: " + p.problem() + "; xvfb-run -a gives a virtual one").c_str());
        return;
    }
    picture_by_kind(state, window_battle(), p);
}

/// Entering each scene of the game in turn, from the one before it: the scene change and its
/// first frame. The worst scene is kept for the table.
std::unique_ptr<holdout::drive::Driver> scene_driver;
std::string scene_folder;

void BM_EnterScene(benchmark::State& state) {
    std::unique_ptr<holdout::drive::Driver>& driver = scene_driver;
    static std::vector<std::string> names;
    if (!driver) {
        holdout::drive::DriveOptions o;
        o.data_folder = data_folder;
        scene_folder =
            (std::filesystem::temp_directory_path() / ("holdout-bench-scenes-" + std::to_string(::getpid()))).string();
        o.save_folder = scene_folder;
        driver = std::make_unique<holdout::drive::Driver>(*game_data, o);
        driver->frames(100);
        names = driver->world().scenes().names();
    }
    std::size_t next = 0;
    int failed = 0;
    double worst = 0;
    std::string worst_name;
    for (auto _ : state) {
        const std::string& name = names[next++ % names.size()];
        std::ostringstream out;
        std::string error;
        const auto t = Clock::now();
        const bool ok = driver->run_line("scene " + name, out, error) == holdout::drive::Outcome::ok;
        const double s = seconds_since(t);
        state.SetIterationTime(s);
        if (!ok) ++failed;
        if (ok && s > worst) {
            worst = s;
            worst_name = name;
        }
    }
    state.counters["scenes"] = double(names.size());
    state.counters["failed"] = failed;
    state.counters["worst_ms"] = worst * 1000;
    if (worst * 1000 > figures.enter_worst_ms) {
        figures.enter_worst_ms = worst * 1000;
        figures.enter_worst = worst_name;
    }
}
BENCHMARK(BM_EnterScene)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The resident memory with the battle up and shown, its atlas pages loaded as the window
/// loads them, then after 100 and 200 scene changes (night locations in turn, back to the
/// battle). As in the window, every frame is drawn, so that a new scene's renderer lets go of
/// the pages that it does not draw.
void BM_Memory(benchmark::State& state) {
    HeavyBattle& b = battle(heavy_monsters);
    PictureBench& p = picture();
    if (!b.problem().empty() || !p.problem().empty()) {
        state.SkipWithError((b.problem() + p.problem()).c_str());
        return;
    }
    const auto shown_frames = [&](int n) {
        for (int k = 0; k < n; ++k) {
            b.driver().frames(1);
            p.draw_frame(b.world());
        }
    };
    const auto sound_mb = [] { return mixer ? double(mixer->cached_bytes()) / (1024 * 1024) : 0.0; };
    shown_frames(3);
    const std::vector<std::string> all = b.world().scenes().names();
    std::vector<std::string> nights;
    for (const std::string& n : all)
        if (n.rfind("rm_maps_", 0) == 0) nights.push_back(n);
    int changes = 0;
    for (auto _ : state) {
        const auto t = Clock::now();
        figures.rss_battle = holdout::bench::resident_mb();
        figures.textures_battle = p.texture_mb();
        figures.sound_battle = sound_mb();
        auto change = [&](int times) {
            for (int i = 0; i < times; ++i) {
                std::ostringstream out;
                std::string error;
                const std::string& name =
                    i % 2 ? std::string("rm_maps_513") : nights[std::size_t(i / 2) % nights.size()];
                if (b.driver().run_line("scene " + name, out, error) == holdout::drive::Outcome::ok) ++changes;
                shown_frames(3);
            }
        };
        change(100);
        figures.rss_after = holdout::bench::resident_mb();
        figures.textures_after = p.texture_mb();
        change(100);
        figures.rss_after_more = holdout::bench::resident_mb();
        figures.textures_after_more = p.texture_mb();
        figures.sound_after_more = sound_mb();
        state.SetIterationTime(seconds_since(t));
    }
    state.counters["changes"] = changes;
    state.counters["rss_battle_MB"] = figures.rss_battle;
    state.counters["rss_100_MB"] = figures.rss_after;
    state.counters["rss_200_MB"] = figures.rss_after_more;
    state.counters["textures_MB"] = figures.textures_battle;
    state.counters["textures_200_MB"] = figures.textures_after_more;
    state.counters["sound_MB"] = figures.sound_battle;
    state.counters["sound_200_MB"] = figures.sound_after_more;
}
BENCHMARK(BM_Memory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// The window's pictures run last: the window's renderer holds its own copy of the pages,
// which the memory figure above must not count.
BENCHMARK(BM_WindowPicture)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowPictureByKind)->UseManualTime()->Unit(benchmark::kMicrosecond);

void print_targets() {
    const Figures& f = figures;
    auto mark = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf(
        "\nThe heaviest battle: %d monsters, %d bodies, %d manned turrets, car %s, walking machine %s, %d drone(s),"
        " soldier panel %s\n",
        f.heavy.monsters, f.heavy.bodies, f.heavy.manned_turrets, f.heavy.car_out ? "out" : "home",
        f.heavy.robot_driven ? "driven" : "empty", f.heavy.drones, f.heavy.soldier_panel ? "up" : "down");
    std::printf("%-58s %14s %14s  %s\n", "figure", "measured", "target", "");
    if (f.frame_ms > 0) {
        const double times = frame_budget_ms / f.frame_ms;
        std::printf("%-58s %11.3f ms %14s  %s (%.0fx faster than 11.1 ms)\n", "a whole frame, draw list included",
                    f.frame_ms, "<= 0.370 ms", mark(times >= 30), times);
        const double on_core = frame_budget_ms / f.frame_cpu_ms;
        std::printf("%-58s %11.3f ms %14s  %s (%.0fx faster than 11.1 ms)\n", "... on the thread's own clock",
                    f.frame_cpu_ms, "<= 0.370 ms", mark(on_core >= 30), on_core);
    }
    if (f.frame_ms > 0 && f.double_frame_ms > 0) {
        const double ratio = f.double_frame_ms / f.frame_ms;
        std::printf("%-58s %11.2f x  %14s  %s (%d monsters, %.3f ms)\n", "the same with twice the monsters", ratio,
                    "<= 2.2 x", mark(ratio <= 2.2), f.doubled.monsters, f.double_frame_ms);
        const double on_core = f.double_frame_cpu_ms / f.frame_cpu_ms;
        std::printf("%-58s %11.2f x  %14s  %s (%.3f ms)\n", "... on the thread's own clock", on_core, "<= 2.2 x",
                    mark(on_core <= 2.2), f.double_frame_cpu_ms);
    }
    if (f.picture_ms > 0)
        std::printf("%-58s %14d %14s  %s\n", "draw calls a frame", f.draw_calls, "<= 50", mark(f.draw_calls <= 50));
    if (f.picture_ms > 0 && f.plain_ms > 0) {
        const double ratio = f.picture_ms / f.plain_ms;
        std::printf("%-58s %11.2f x  %14s  %s (%.2f ms against %.2f ms, %d quads)\n",
                    "showing it, against as many plain quads (software)", ratio, "<= 1.25 x", mark(ratio <= 1.25),
                    f.picture_ms, f.plain_ms, f.quads);
    }
    if (f.window_ms > 0 && f.window_plain_ms > 0) {
        const double ratio = f.window_ms / f.window_plain_ms;
        const std::string what = "... in the window, through its renderer (" + f.window_renderer + ")";
        std::printf("%-58s %11.2f x  %14s  %s (%.2f ms against %.2f ms)\n", what.c_str(), ratio, "<= 1.25 x",
                    mark(ratio <= 1.25), f.window_ms, f.window_plain_ms);
    } else if (!f.window_skipped.empty()) {
        std::printf("%-58s %14s %14s  skipped: %s\n", "... in the window, through its renderer", "-", "<= 1.25 x",
                    f.window_skipped.c_str());
    }
    if (f.enter_worst_ms > 0) {
        const double frames = f.enter_worst_ms / (1000.0 / 30);
        std::printf("%-58s %9.2f frames %11s  %s (%s, %.1f ms)\n", "entering any scene (the worst)", frames,
                    "<= 3 frames", mark(frames <= 3), f.enter_worst.c_str(), f.enter_worst_ms);
    }
    if (f.rss_battle > 0) {
        const bool flat = f.rss_after_more - f.rss_after <= 0.05 * f.rss_after;
        std::printf("%-58s %11.0f MB %14s  %s\n", "memory in that battle", f.rss_battle, "<= 400 MB",
                    mark(f.rss_battle <= 400));
        std::printf("%-58s %5.0f, %.0f MB %14s  %s\n", "... after 100 and after 200 scene changes", f.rss_after,
                    f.rss_after_more, "flat", mark(flat));
        std::printf("%-58s %.0f, %.0f, %.0f MB of textures; %.0f, %.0f MB of sound\n", "... of which",
                    f.textures_battle, f.textures_after, f.textures_after_more, f.sound_battle, f.sound_after_more);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Only the window's picture opens a (hidden) window; everything else draws into memory.
    if (const char* asked = std::getenv("SDL_VIDEODRIVER")) {
        asked_video_driver = asked;
        video_driver_asked = true;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_folder = holdout::find_data_folder(argv[0]);
    auto* data = new holdout::GameData;
    std::vector<std::string> problems;
    if (!data->load(data_folder, problems))
        std::fprintf(stderr, "warning: %zu data problems (holdout-drive --check lists them)\n", problems.size());
    game_data = data;
    mixer = std::make_unique<platform::Mixer>(data->clips, data_folder);
    mixer->open();
    // --shot FILE.png: a picture of the battle as it is timed, to see that it is the one meant.
    if (argc == 3 && std::string(argv[1]) == "--shot") {
        HeavyBattle& b = battle(heavy_monsters);
        if (!b.problem().empty()) std::fprintf(stderr, "%s\n", b.problem().c_str());
        std::string error;
        if (!platform::save_frame_png(b.world(), data_folder, picture_w, picture_h, argv[2], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const int code = b.problem().empty() ? 0 : 1;
        battles.clear();
        mixer.reset();
        return code;
    }
    // --window-shot FILE.png: the same picture, drawn by the window's renderer and read back.
    if (argc == 3 && std::string(argv[1]) == "--window-shot") {
        HeavyBattle& b = window_battle();
        if (!b.problem().empty()) std::fprintf(stderr, "%s\n", b.problem().c_str());
        std::string error;
        const bool saved = window_picture().save_frame(b.world(), argv[2], error);
        if (!saved) std::fprintf(stderr, "%s\n", error.c_str());
        const int code = saved && b.problem().empty() ? 0 : 1;
        window_battle_held.reset();
        mixer.reset();
        return code;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_targets();
    // The battles' and the scenes' save folders go with them.
    battles.clear();
    window_battle_held.reset();
    scene_driver.reset();
    mixer.reset();
    if (!scene_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scene_folder, ignored);
    }
    return 0;
}
