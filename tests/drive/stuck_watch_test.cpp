// The watch for a screen that takes no input: a made-up screen shows when it is judged dead,
// alive or locked, and the real game shows that its first screen answers the probe while a
// world with every instance paused is a lock that a relaunch lifts.

#include "drive/stuck_watch.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/driver_probe.h"
#include "engine/world.h"
#include "game/real_game.h"

namespace holdout::drive {
namespace {

/// A screen that shows one page. A button, when there is one, turns the page when a tap lands
/// within its reach; it may work only once the game has been relaunched. The page may also
/// turn by itself after some frames, as a timed story page does.
class MadeUpScreen final : public ScreenProbe {
public:
    std::vector<engine::Point> shown_labels;
    std::optional<engine::Point> button;
    double reach = 72;
    bool button_needs_relaunch = false;
    bool locked_by_tutorial = false;
    int turns_after_frames = -1;  ///< below 0: never by itself

    int page = 1;
    int relaunches = 0, taps = 0, keys = 0;
    std::uint64_t frames_run = 0;

    ScreenPrint print() override {
        return {relaunches > 0 ? "rm_after" : "rm_before", static_cast<std::uint64_t>(page)};
    }
    std::vector<engine::Point> labels() override { return shown_labels; }
    engine::Rect view() override { return {0, 0, 1600, 900}; }
    void tap(int x, int y) override {
        ++taps;
        frames(2);
        if (button && (!button_needs_relaunch || relaunches > 0) && std::hypot(x - button->x, y - button->y) <= reach)
            ++page;
    }
    void key(int) override {
        ++keys;
        frames(1);
    }
    void frames(int count) override {
        for (int i = 0; i < count; ++i)
            if (++frames_run == static_cast<std::uint64_t>(turns_after_frames)) ++page;
    }
    void relaunch() override {
        ++relaunches;
        frames_run = 0;
    }
    bool tutorial_lock() override { return locked_by_tutorial; }
    std::uint64_t frame_number() override { return 1000 + frames_run; }
    int window_w() override { return 1600; }
    int window_h() override { return 900; }
};

TEST(StuckWatch, SuspectsOnlyAStretchOfPlayerActionsThatChangeNothing) {
    StuckWatch watch;
    const ScreenPrint still{"rm_menu", 7}, other{"rm_menu", 8};
    watch.note(still, true);
    for (int i = 1; i < StuckWatch::suspect_after; ++i) ASSERT_FALSE(watch.note(still, true)) << i;
    // A change, a scene jump or a relaunch starts the count again.
    EXPECT_FALSE(watch.note(other, true));
    for (int i = 1; i < StuckWatch::suspect_after; ++i) ASSERT_FALSE(watch.note(other, true)) << i;
    EXPECT_FALSE(watch.note(other, false));
    for (int i = 1; i < StuckWatch::suspect_after; ++i) ASSERT_FALSE(watch.note(other, true)) << i;
    EXPECT_TRUE(watch.note(other, true));
}

TEST(StuckWatch, AScreenThatTakesNothingEvenAfterARelaunchIsReportedDead) {
    MadeUpScreen screen;
    screen.shown_labels = {{400, 300}, {-50, 300}, {800, 600}};  // one of them outside the window
    StuckWatch watch;
    std::string report;
    EXPECT_EQ(watch.judge(screen, report), StuckWatch::Verdict::dead);
    EXPECT_EQ(watch.dead_screens(), 1);
    EXPECT_EQ(watch.locks(), 0);
    EXPECT_EQ(screen.relaunches, 1);
    // The report names the scene, the frame and what was tried, before and after the relaunch.
    EXPECT_NE(report.find("scene rm_before took no input from frame 1000"), std::string::npos) << report;
    EXPECT_NE(report.find("tapped 2 labels and 144 grid points"), std::string::npos) << report;
    EXPECT_NE(report.find("pressed 2 keys"), std::string::npos) << report;
    EXPECT_NE(report.find("relaunched into scene rm_after"), std::string::npos) << report;
    EXPECT_EQ(screen.taps, 2 * (2 + 144));
    EXPECT_EQ(screen.keys, 4);
}

TEST(StuckWatch, AScreenThatAnswersAProbeOrTurnsByItselfIsNotReported) {
    // A button anywhere in the window, in a corner or between grid points, is found by the
    // grid; a label is tried first; a timed page turns while the watch waits at the end, after
    // the view's rest, one label, the grid and two keys.
    constexpr int last_try_starts =
        10 + (1 + 144) * (2 + StuckWatch::frames_after_tap) + 2 * (1 + StuckWatch::frames_after_tap);
    struct Case {
        const char* what;
        std::optional<engine::Point> button;
        std::vector<engine::Point> labels;
        int turns_after;
        int most_taps;
    };
    const Case cases[] = {
        {"top left corner", engine::Point{0, 0}, {}, -1, 1},
        {"bottom right corner", engine::Point{1599, 899}, {}, -1, 144},
        {"between grid points", engine::Point{1000, 400}, {}, -1, 144},
        {"a label", engine::Point{1234, 567}, {{1234, 567}}, -1, 1},
        {"a timed page", std::nullopt, {{300, 300}}, last_try_starts + StuckWatch::last_wait_frames / 2, 145},
    };
    for (const Case& c : cases) {
        MadeUpScreen screen;
        screen.button = c.button;
        screen.shown_labels = c.labels;
        screen.turns_after_frames = c.turns_after;
        StuckWatch watch;
        std::string report;
        EXPECT_EQ(watch.judge(screen, report), StuckWatch::Verdict::takes_input) << c.what;
        EXPECT_EQ(screen.relaunches, 0) << c.what;
        EXPECT_LE(screen.taps, c.most_taps) << c.what;
        EXPECT_EQ(watch.dead_screens() + watch.locks(), 0) << c.what;
        EXPECT_TRUE(report.empty()) << c.what;
    }
}

TEST(StuckWatch, ALockThatARelaunchLiftsIsCountedNotFailed) {
    for (const bool tutorial : {true, false}) {
        MadeUpScreen screen;
        screen.button = engine::Point{800, 450};
        screen.button_needs_relaunch = true;
        screen.locked_by_tutorial = tutorial;
        StuckWatch watch;
        std::string report;
        EXPECT_EQ(watch.judge(screen, report),
                  tutorial ? StuckWatch::Verdict::tutorial_lock : StuckWatch::Verdict::other_lock);
        EXPECT_EQ(screen.relaunches, 1);
        EXPECT_EQ(watch.locks(), 1);
        EXPECT_EQ(watch.tutorial_locks(), tutorial ? 1 : 0);
        EXPECT_EQ(watch.dead_screens(), 0);
        // Only the other locks name their scene: the tutorial's is the one that is allowed.
        EXPECT_EQ(watch.lock_scenes(), tutorial ? std::vector<std::string>{} : std::vector<std::string>{"rm_before"});
    }
}

TEST(StuckWatch, TheRealGameAnswersItsFirstScreenAndAPausedWorldIsALock) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("holdout-stuck-watch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DriveOptions options;
    options.data_folder = HOLDOUT_TEST_DATA_DIR;
    options.save_folder = folder.string();
    Driver driver(testing::baked_data(), options);
    driver.frames(300);
    DriverProbe probe(driver);
    StuckWatch watch;
    std::string report;
    EXPECT_EQ(watch.judge(probe, report), StuckWatch::Verdict::takes_input) << report;

    // Every instance paused: nothing steps, draws or hears a tap, until the game is relaunched.
    driver.frames(300);
    const std::string scene = driver.world().scene().name;
    driver.world().deactivate_all_except({});
    driver.frames(1);
    EXPECT_EQ(watch.judge(probe, report), StuckWatch::Verdict::other_lock) << report;
    EXPECT_EQ(watch.lock_scenes(), std::vector<std::string>{scene});
    EXPECT_EQ(watch.dead_screens(), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace holdout::drive
