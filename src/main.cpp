// The player's program: options, then the platform loop around one Game.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/storage.h"
#include "game/game.h"
#include "platform/app_loop.h"
#include "platform/device.h"
#include "platform/mixer.h"
#include "platform/renderer.h"
#include "platform/version.h"
#include "platform/window.h"

namespace {

// An empty `size` leaves the window's default dimensions untouched.
struct Options {
    std::string save_dir;
    std::string size;
    bool fullscreen = false;
};

// Returns the exit code, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "holdout: %s\n", message.c_str());
    return 1;
}

// Prints every collected problem, so several broken data files can be seen in one run.
int fail_all(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) std::fprintf(stderr, "holdout: %s\n", p.c_str());
    return 1;
}

// Each stage returns 1 with its reason on failure. Declaration order matters: locals are destroyed
// in reverse, so the game goes before the files, mixer and data it was given, and the renderer
// before the window.
int play(const Options& options, const char* argv0) {
    platform::WindowOptions window_options;
    window_options.fullscreen = options.fullscreen;
    if (!options.size.empty() && !platform::parse_size(options.size, window_options.width, window_options.height))
        return fail("--size wants WxH, e.g. 1600x900, not \"" + options.size + "\"");

    // Without a display there is nothing to play on; say so before anything else.
    platform::Window window;
    std::string error;
    if (!window.start(error)) return fail(error);

    const std::string data_folder = holdout::find_data_folder(platform::program_path(argv0));
    holdout::GameData data;
    std::vector<std::string> problems;
    // Loaded before the window opens, so broken data is reported without a window appearing.
    if (!data.load(data_folder, problems)) return fail_all(problems);

    if (!window.open(window_options, error)) return fail(error);
    platform::Renderer renderer(window.renderer(), data.sheets, data.fonts);
    if (!renderer.load(data_folder, window.pixel_density(), problems)) return fail_all(problems);

    holdout::LaunchOptions launch;
    launch.save_folder = platform::save_folder(options.save_dir, error);
    // An empty folder is the failure signal here; the reason is in `error`.
    if (launch.save_folder.empty()) return fail(error);
    launch.language = platform::device_language();
    launch.aspect = engine::held_aspect(window.launch_aspect());
    launch.open_page = [](const std::string& url) { platform::open_web_page(url); };

    platform::Mixer mixer(data.clips, data_folder);
    mixer.open();
    std::unique_ptr<engine::FileSystem> files = engine::make_disk_file_system();
    holdout::Game game(data, launch, *files, &mixer);
    // The callback holds `game` by reference, which lives until `play` returns.
    platform::run_loop(window, renderer, game.world(),
                       [&game](const std::vector<engine::RawInput>& input) { game.frame(input); });
    return 0;
}

}  // namespace

namespace {

// `options` is bound to the parser by reference and is filled during the parse.
int run(int argc, char** argv) {
    CLI::App app{"Holdout: keep a shelter alive in a frozen, ruined world."};
    Options options;
    app.add_option("--save-dir", options.save_dir, "Keep saves in this folder instead of the usual one")
        ->type_name("DIR");
    app.add_option("--size", options.size, "Window size in pixels")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.set_version_flag("--version", std::string("holdout ") + platform::version());
    // This macro returns from `run` itself on `--help`, `--version` or a bad option, so `play` is
    // not reached and no window opens.
    CLI11_PARSE(app, argc, argv);
    return play(options, argc > 0 ? argv[0] : "holdout");
}

}  // namespace

/// Whatever the run lets through ends the program with its reason, not an abort.
int main(int argc, char** argv) {
    // Catching here also makes the stack unwind, so the destructors of `play`'s locals run before
    // the exit.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdout: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "holdout: stopped by an unknown error\n");
    }
    // Reached only after one of the handlers, since the `try` block returns on its own.
    return 1;
}
