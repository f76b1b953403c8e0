#pragma once
// The real game for tests: the baked data of this build, a save folder of its own that is
// removed afterwards, and a driver that runs lines of the drive language on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "drive/driver.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/game.h"
#include "game/soldiers/soldier.h"

namespace holdout::testing {

/// The baked game data, loaded once for the whole test program.
inline const GameData& baked_data() {
    static const GameData* data = [] {
        auto* d = new GameData;
        std::vector<std::string> problems;
        d->load(HOLDOUT_TEST_DATA_DIR, problems);
        return d;
    }();
    return *data;
}

/// What one instance draws in a frame, on a list of its own, with the baked pictures and fonts.
inline engine::DrawList drawn(engine::Instance& instance) {
    engine::DrawList list;
    engine::Draw d(list, baked_data().sheets, baked_data().fonts);
    instance.draw(d);
    return list;
}

class RealGame {
public:
    /// `tag` names the save folder, so that tests running side by side never share one.
    /// `data` is the baked data unless a test plays it with additions of its own; `language`
    /// is the device's, as the launch reads it (0 English).
    /// `window_w` x `window_h` is the window it draws for, and so the view's aspect.
    explicit RealGame(const std::string& tag, std::uint64_t seed = 0, const GameData& data = baked_data(),
                      int language = 0, int window_w = 1600, int window_h = 900) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "holdout-" + tag + "-" + std::to_string(::getpid());
        if (info) name += std::string("-") + info->name();
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        drive::DriveOptions o;
        o.data_folder = HOLDOUT_TEST_DATA_DIR;
        o.save_folder = folder_.string();
        if (seed) o.seed = seed;
        o.language = language;
        o.window_w = window_w;
        o.window_h = window_h;
        driver_ = std::make_unique<drive::Driver>(data, o);
    }
    ~RealGame() {
        driver_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    /// Runs one line of the drive language and fails the test if it does not succeed.
    void run(const std::string& line) {
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver_->run_line(line, out, error), drive::Outcome::ok) << line << ": " << error;
    }
    /// Lets the start-up settle and closes the dialogue it opened (a new game's prologue).
    void past_first_dialogue() {
        run("wait 300");
        close_dialogue(w());
        run("wait 30");
    }
    /// Lets the start-up settle, then opens a scene.
    void enter(const std::string& scene, int settle = 300) {
        run("wait " + std::to_string(settle));
        run("scene " + scene);
    }
    /// Taps a room point where the window shows it.
    void tap_room(double x, double y) {
        const engine::Point p = driver_->world().room_to_window(x, y);
        run("tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)));
    }
    /// Taps a figure (a soldier, a stroller) above its feet, where a player's tap picks it: at
    /// the feet a tap can miss a soldier who stands in a group.
    void tap_figure(const engine::Instance& figure) { tap_room(figure.x, figure.y - 45); }
    /// Soldier 1 of the squad in the scene now, selected with a tap as a player selects him and
    /// given `settle` frames to show it; null, and a test failure, where no soldier 1 stands.
    ob_osn_Un_pex* select_first_soldier(int settle) {
        ob_osn_Un_pex* soldier = sistem(w()).S[1].id_sold.get();
        EXPECT_NE(soldier, nullptr) << "no soldier 1 in the scene";
        if (soldier) {
            tap_figure(*soldier);
            run("wait " + std::to_string(settle));
        }
        return soldier;
    }
    /// Keeps a picture of the last frame as `name` in the folder HOLDOUT_TEST_PICTURES names, so
    /// that a run can be looked at; without it the test draws nothing to disk.
    void keep_picture(const std::string& name) {
        if (const char* folder = std::getenv("HOLDOUT_TEST_PICTURES"))
            run("shot " + (std::filesystem::path(folder) / name).string());
    }
    void frames(int n) { driver_->frames(n); }

    engine::World& w() { return driver_->world(); }
    drive::Driver& driver() { return *driver_; }
    const std::filesystem::path& save_folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace holdout::testing
