/*
 * Starts whole games from data built in memory and checks their first frame, their independence
 * and their random seed, then checks how loading an empty folder reports its problems. tiny_data()
 * registers the types and adds a single scene, and NoFiles takes the place of the disk for the
 * games. The data, files and options are declared before the games that use them, so they outlive
 * them.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/sistem.h"

namespace holdout {
namespace {

/// Game data with the registered types and a first room that places the global state.
GameData tiny_data() {
    GameData data;
    register_game_types(data.types);
    engine::SceneDef start;
    start.name = "rm_start";
    start.placements.push_back({"ob_sistem", 0, 0, {{"svdop_b", 3}}});
    data.scenes.add(start);
    return data;
}

// Reads fail and nothing exists, so a game finds no saved state here; writes report success but
// keep nothing.
class NoFiles : public engine::FileSystem {
public:
    bool read(const std::string&, std::string&) override { return false; }
    bool write_and_sync(const std::string&, const std::string&) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    bool exists(const std::string&) override { return false; }
    bool make_dirs(const std::string&) override { return true; }
    bool sync_dir(const std::string&) override { return true; }
};

TEST(Game, StartsInTheFirstRoomWithTheGlobalStateAndItsFields) {
    const GameData data = tiny_data();
    NoFiles files;
    LaunchOptions options;
    options.seed = 5;
    options.aspect = 3.0;  // wider than the game shows: held at 21:9
    Game a(data, options, files, nullptr);
    Game b(data, options, files, nullptr);
    a.frame({});
    b.frame({});
    EXPECT_EQ(a.world().scene().name, "rm_start");
    ob_sistem& sa = sistem(a.world());
    EXPECT_EQ(sa.svdop_b, 3);  // set from the scene's field list
    EXPECT_DOUBLE_EQ(sa.soot_rs, 21.0 / 9);
    // 2100 is 900 times the held ratio of 21 / 9; the requested 3.0 would have given 2700.
    EXPECT_EQ(sa.rs_W, 2100);
    sa.day = 40;  // two games in one process share nothing
    EXPECT_EQ(sistem(b.world()).day, 1);
    EXPECT_NE(b.world().state_hash(), a.world().state_hash());
}

TEST(Game, ASeedOfZeroIsTakenFromTheClock) {
    const GameData data = tiny_data();
    NoFiles files;
    // The seed keeps its default here, and two games made one after the other still draw different
    // first numbers.
    LaunchOptions options;
    Game a(data, options, files, nullptr);
    Game b(data, options, files, nullptr);
    EXPECT_NE(a.world().random().next_u64(), b.world().random().next_u64());
}

TEST(GameData, EachProblemNamesItsFile) {
    const auto folder = std::filesystem::temp_directory_path() / "holdout_game_data_test_empty";
    std::filesystem::create_directories(folder);
    GameData data;
    std::vector<std::string> problems;
    EXPECT_FALSE(data.load(folder.string(), problems));
    ASSERT_FALSE(problems.empty());
    // rfind from position 0 can match only at the start, so this asks whether the first problem
    // begins with the file's name.
    EXPECT_EQ(problems.front().rfind("sheets.toml", 0), 0u) << problems.front();
    // The test registers no types itself; they are present even though the load failed.
    EXPECT_NE(data.types.find("ob_sistem"), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace holdout
