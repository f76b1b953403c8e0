// holdout-drive: the game with no window and no sound device, run from a script of commands
// (one a line, from a file or standard input), or `--check` to load and check all its data.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "data_check.h"
#include "driver.h"
#include "engine/texts.h"
#include "game/game.h"

namespace {

namespace fs = std::filesystem;
using holdout::drive::DriveOptions;

bool parse_size(const std::string& text, int& w, int& h) {
    int width = 0, height = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (width < 64 || height < 64 || width > 16384 || height > 16384) return false;
    w = width;
    h = height;
    return true;
}

/// A save folder of its own for this run, removed at the end, when none was given.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "holdout-drive-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

int drive(const DriveOptions& options, const std::string& script) {
    holdout::GameData data;
    std::vector<std::string> problems;
    if (!data.load(options.data_folder, problems)) {
        // The drive plays whatever loaded, so that one unfinished scene does not stop work on
        // the rest; `--check` is what fails on data problems.
        const std::size_t shown = std::min<std::size_t>(problems.size(), 5);
        for (std::size_t i = 0; i < shown; ++i) std::cerr << "warning: " << problems[i] << "\n";
        std::cerr << "warning: " << problems.size() << " data problems in all (--check lists them); playing on\n";
    }
    holdout::drive::Driver driver(data, options);
    if (script.empty() || script == "-") return driver.run_script(std::cin, "stdin", std::cout, std::cerr);
    std::ifstream in(script);
    if (!in) {
        std::cerr << script << ": cannot be read\n";
        return 1;
    }
    return driver.run_script(in, script, std::cout, std::cerr);
}

}  // namespace

namespace {

int run(int argc, char** argv) {
    CLI::App app{"Runs Holdout without a window or sound, from a script of commands."};
    std::string save_dir, locale, size = "1600x900", script, data_dir;
    std::uint64_t seed = 1;
    bool check = false;
    app.add_option("--save-dir", save_dir, "Save folder (default: a temporary one, removed at the end)");
    app.add_option("--seed", seed, "Seed of the game's random numbers")->capture_default_str();
    app.add_option("--locale", locale, "Language, such as de or ru (default: English)");
    app.add_option("--size", size, "Window size in pixels, WxH")->capture_default_str();
    app.add_option("--data", data_dir, "Baked data folder (default: the one the game uses)");
    app.add_flag("--check", check, "Load every scene, sheet, clip and catalogue and report each problem");
    app.add_option("SCRIPT", script, "Script of commands (default: standard input)");
    CLI11_PARSE(app, argc, argv);

    // Screenshots use the real renderer, drawing into memory: never a window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    DriveOptions options;
    options.data_folder = data_dir.empty() ? holdout::find_data_folder(argv[0]) : data_dir;
    if (check) return holdout::drive::check_data_folder(options.data_folder, std::cout) == 0 ? 0 : 1;

    if (!parse_size(size, options.window_w, options.window_h)) {
        std::cerr << "--size must be WxH, such as 1600x900\n";
        return 2;
    }
    options.seed = seed;
    options.language = locale.empty() ? 0 : engine::language_from_locale(locale);

    TemporaryFolder temporary;
    options.save_folder = save_dir.empty() ? temporary.path() : save_dir;
    if (options.save_folder.empty()) {
        std::cerr << "no save folder: could not make a temporary one\n";
        return 1;
    }
    return drive(options, script);
}

}  // namespace

/// Whatever the run lets through ends the program with its reason, not an abort.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdout-drive: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "holdout-drive: stopped by an unknown error\n");
    }
    return 1;
}
