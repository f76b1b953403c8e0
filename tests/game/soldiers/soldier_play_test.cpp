// A recruit in the real night location 102: selected by a tap and sent by a tap to a post on
// the floor above, he walks, climbs and arrives at every game speed.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "drive/driver.h"
#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

const GameData& game_data() {
    static const GameData* data = [] {
        auto* d = new GameData;
        std::vector<std::string> problems;
        d->load(HOLDOUT_TEST_DATA_DIR, problems);
        return d;
    }();
    return *data;
}

struct Location {
    fs::path folder;
    std::unique_ptr<drive::Driver> driver;

    explicit Location(int speed) {
        folder = fs::temp_directory_path() /
                 ("holdout-soldier-play-" + std::to_string(speed) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        drive::DriveOptions o;
        o.data_folder = HOLDOUT_TEST_DATA_DIR;
        o.save_folder = folder.string();
        driver = std::make_unique<drive::Driver>(game_data(), o);
    }
    ~Location() {
        driver.reset();
        fs::remove_all(folder);
    }

    void run(const std::string& line) {
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver->run_line(line, out, error), drive::Outcome::ok) << line << ": " << error;
    }
    /// Taps a room point where the window shows it.
    void tap_room(double x, double y) {
        const engine::Point p = driver->world().room_to_window(x, y);
        run("tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)));
    }
};

TEST(SoldierPlay, ARecruitSentUpstairsWalksClimbsAndArrivesAtEverySpeed) {
    constexpr double post_x = 1400, post_y = 705;  // a plain post in the room above
    int frames_at[4] = {};
    for (int speed = 1; speed <= 3; ++speed) {
        SCOPED_TRACE(speed);
        Location loc(speed);
        loc.run("wait 300");
        loc.run("scene rm_maps_102");
        loc.run("wait 60");
        engine::World& w = loc.driver->world();
        ob_sistem& s = sistem(w);
        // The chosen speed, as the speed button sets it; the wave countdown applies it.
        s.kont_vrem = speed;
        ob_osn_Un_pex* u = s.S[1].id_sold.get();
        ASSERT_NE(u, nullptr) << "no soldier 1 at the start marker";
        EXPECT_EQ(u->Cik_Ak, soldier_state::standby);
        const double start_y = u->y;

        loc.tap_room(u->x, u->y - 45);
        loc.run("wait 30");
        ASSERT_EQ(u->Aktiv_Klik, 2) << "the tap did not select him";
        ASSERT_TRUE(w.in_circle<ob_tock_kk>(post_x, post_y, 1)) << "no marker at the post";

        loc.tap_room(post_x, post_y - 25);
        int frames = 0;
        bool climbed = false;
        while (frames < 2000 && u->Cik_Ak != soldier_state::main_fire) {
            loc.driver->frames(1);
            ++frames;
            climbed = climbed || u->depth == ob_osn_Un_pex::depth_ladder;
        }
        EXPECT_TRUE(climbed);
        EXPECT_EQ(u->x, post_x);
        EXPECT_EQ(u->y, post_y);
        EXPECT_LT(u->y, start_y);
        EXPECT_EQ(s.SN[1].cor_x, post_x);
        frames_at[speed] = frames;
    }
    EXPECT_LT(frames_at[2], frames_at[1]);
    EXPECT_LT(frames_at[3], frames_at[2]);
}

}  // namespace
}  // namespace holdout
