// Scene files: a plan becomes markers and backdrop, roles come first, and every problem
// names its file and line.

#include "engine/scene_file.h"

#include "game/battle/soldier_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SceneDef;
using engine::SheetId;

// A scene folder in a temporary directory, with one role and one small theme.
class SceneFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("holdout_scenes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        write("roles/battle.toml", R"(min_size = [1200, 750]
place = [{ type = "ob_sis_boi", at = [10, 20] }, "ob_sis_Svet"]
)");
        write("themes/base.toml", R"(clear = "#0e141b"
[cells]
"." = {}
"_" = { street = true }
"P" = { markers = ["ob_kr_onlynot"] }
)");
        write("themes/test.toml", R"(extends = "base"
[cells]
"S" = { markers = ["ob_kr_Start", "ob_kr_onlynot"], building = true, kit = ["room:1"] }
"H" = { ladder = "R", kit = ["shaft"] }
"B" = { building = true, kit = ["room:0"] }
"D" = { markers = ["ob_kr_onlynot", { type = "ob_inter_osn", at = [0, 100] }] }
[edges]
left = "wall:0"
right = "wall:1"
left_open = "wall:2"
right_open = "wall:3"
top = "roof"
top_under = "roof:2"
[[skyline]]
sheet = "sky"
tile = 800
parallax = 0.25
y = -600
[[ground]]
sheet = "earth"
frame = [0, 1]
tile = 1000
)");
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name) << text;
    }

    std::vector<SceneDef> read(const engine::SceneLookups& lookups = {}) {
        return engine::read_scene_folder(root_.string(), lookups, problems_);
    }

    std::string path(const std::string& name) const { return (root_ / name).string(); }

    bool has_problem(const std::string& start) const {
        for (const std::string& p : problems_)
            if (p.rfind(start, 0) == 0) return true;
        return false;
    }

    std::string problems() const {
        std::string all;
        for (const std::string& p : problems_) all += p + "\n";
        return all;
    }

    fs::path root_;
    std::vector<std::string> problems_;
};

struct Expected {
    const char* type;
    double x, y;
};

TEST_F(SceneFolder, PlanBecomesMarkersInRoleThenPlanThenListOrder) {
    write("rm_test.toml", R"(role = "battle"
theme = "test"
size = [1200, 850]
plan_at = [0, 100]
plan = """
.P.
PHP
SHD
"""
[[place]]
type = "ob_Genr_S2"
cell = [1, 3]
offset = [0, -5]
fields = { Sila_gen = 3 }
[[place]]
type = "ob_ef_test"
at = [10, 20]
)");
    auto scenes = read();
    ASSERT_TRUE(problems_.empty()) << problems();
    ASSERT_EQ(scenes.size(), 1u);
    const SceneDef& scene = scenes[0];
    EXPECT_EQ(scene.name, "rm_test");
    EXPECT_EQ(scene.width, 1200);
    EXPECT_EQ(scene.height, 850);

    // Cell centres are (200 + 400 c, 225 + 250 r); floors, and ladder ends, 100 below.
    const std::vector<Expected> expected = {
        {"ob_sis_boi", 10, 20},       {"ob_sis_Svet", 0, 0},        {"ob_kr_onlynot", 600, 225},
        {"ob_vniz_R", 600, 325},      {"ob_kr_onlynot", 200, 475},  {"ob_vn_R", 600, 575},
        {"ob_osn_lesn", 600, 475},    {"ob_kr_onlynot", 1000, 475}, {"ob_kr_Start", 200, 725},
        {"ob_kr_onlynot", 200, 725},  {"ob_verx_R", 600, 825},      {"ob_osn_lesn", 600, 725},
        {"ob_kr_onlynot", 1000, 725}, {"ob_inter_osn", 1000, 825},  {"ob_Genr_S2", 200, 720},
        {"ob_ef_test", 10, 20},
    };
    ASSERT_EQ(scene.placements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scene.placements[i].type, expected[i].type);
        EXPECT_EQ(scene.placements[i].x, expected[i].x);
        EXPECT_EQ(scene.placements[i].y, expected[i].y);
    }
    ASSERT_EQ(scene.placements[14].fields.size(), 1u);
    EXPECT_EQ(scene.placements[14].fields[0].first, "Sila_gen");
    EXPECT_EQ(scene.placements[14].fields[0].second, 3);
}

/// A dark-room marker the loader placed: where it stands, and how far its shade reaches past
/// its own room to the left and to the right.
struct Shade {
    double x, y, left, right;
    bool operator==(const Shade&) const = default;
};

std::vector<Shade> dark_room_shades(const SceneDef& scene) {
    std::vector<Shade> shades;
    for (const auto& p : scene.placements) {
        if (p.type != "ob_kr_SVET") continue;
        Shade s{p.x, p.y, 0, 0};
        for (const auto& [name, value] : p.fields) (name == "dark_left" ? s.left : s.right) += value;
        shades.push_back(s);
    }
    return shades;
}

/// A theme whose `K` rooms hold a dark-room marker, with the cells `more` adds.
std::string dark_theme(const std::string& more = "") {
    return R"(extends = "test"
[cells]
"K" = { building = true, markers = ["ob_kr_SVET"] }
)" + more;
}

TEST_F(SceneFolder, UnmarkedRoomsGoDarkWithTheNearestMarkedRoomOfTheirBuilding) {
    write("themes/dark.toml", dark_theme());
    // Bottom row, by column: 0 K, 1 B, 2 a ladder room, 3 B, 4 K | street | 6 B, 7 B, 8 K |
    // open air | 10 B, a building with no dark room at all. The room over the ladder is a storey
    // of the first building with no dark room of its own: it gets one.
    write("rm_dark.toml", R"(role = "battle"
theme = "dark"
size = [4400, 850]
plan_at = [0, 100]
plan = """
..B........
KBHBK_BBK.B
"""
)");
    auto scenes = read();
    ASSERT_TRUE(problems_.empty()) << problems();
    ASSERT_EQ(scenes.size(), 1u);
    // The ladder room, as far from either marked room, goes with the left one.
    const std::vector<Shade> expected = {
        {200, 475, 0, 800},
        {1800, 475, 400, 0},
        {3400, 475, 800, 0},
        {1000, 225, 0, 0},
    };
    EXPECT_EQ(dark_room_shades(scenes[0]), expected);
}

TEST_F(SceneFolder, AStoreyWithNoDarkRoomGoesDarkWithItsBuildingAndABuildingWithNoneStaysLit) {
    write("themes/dark.toml", dark_theme(R"("g" = { street = true, indoors = true }
)"));
    // The first building, columns 0 to 4: a storey on top (2, 3), the marked one (K at 0, and a
    // gallery walked as the street but drawn as a room at 4) and a cellar under it, joined by
    // the shaft. The second, columns 6 and 7, has no dark room.
    write("rm_stack.toml", R"(role = "battle"
theme = "dark"
size = [4000, 1100]
plan_at = [0, 100]
plan = """
..BB......
KBHBg_BB..
BBHB..BB..
"""
)");
    auto scenes = read();
    ASSERT_TRUE(problems_.empty()) << problems();
    ASSERT_EQ(scenes.size(), 1u);
    // Each storey of the first building shaded whole, by one overlay, up to the street; nothing
    // on the second.
    const std::vector<Shade> expected = {{200, 475, 0, 1600}, {1000, 225, 0, 400}, {600, 725, 400, 800}};
    EXPECT_EQ(dark_room_shades(scenes[0]), expected);

    // A storey the light has no overlay left for is named, and none is spent past its twenty.
    problems_.clear();
    fs::remove(root_ / "rm_stack.toml");
    write("rm_full.toml", R"(role = "battle"
theme = "dark"
size = [8000, 850]
plan_at = [0, 100]
plan = """
B...................
KKKKKKKKKKKKKKKKKKKK
"""
)");
    scenes = read();
    ASSERT_EQ(scenes.size(), 1u);
    int markers = 0;
    for (const auto& p : scenes[0].placements) markers += p.type == "ob_kr_SVET";
    EXPECT_EQ(markers, engine::kDarkRoomOverlays);
    EXPECT_TRUE(has_problem(path("rm_full.toml:6: plan row 1 columns 1 to 1: the light has no dark room left")))
        << problems();
}

TEST_F(SceneFolder, BackdropFollowsThePlanWithWallsOpenToTheStreet) {
    write("rm_row.toml", R"(role = "battle"
theme = "test"
size = [1600, 750]
plan_at = [0, 500]
plan = "_BB."
[[piece]]
sheet = "room"
frame = 2
at = [130, 40]
[[piece]]
sheet = "nothing"
at = [0, 0]
)");
    std::map<std::string, SheetId> ids = {
        {"room", SheetId(1)}, {"wall", SheetId(2)}, {"roof", SheetId(3)}, {"sky", SheetId(4)}, {"earth", SheetId(5)}};
    engine::SceneLookups lookups;
    lookups.sheet_id = [&](std::string_view name) {
        auto found = ids.find(std::string(name));
        return found == ids.end() ? SheetId::none : found->second;
    };
    auto scenes = read(lookups);
    // A piece of an unknown sheet is named at its entry.
    ASSERT_EQ(problems_.size(), 1u) << problems();
    EXPECT_TRUE(has_problem(path("rm_row.toml:10: 'nothing' is no known sheet"))) << problems();
    const auto& backdrop = scenes.at(0).backdrop;

    // Skyline: ceil(1600 / 800) + 1 tiles, then ground: ceil(1600 / 1000) + 1, on the ground line.
    ASSERT_GE(backdrop.size(), 3u + 3u + 6u);
    EXPECT_EQ(backdrop[0].sheet, SheetId(4));
    EXPECT_EQ(backdrop[0].parallax, 0.25);
    EXPECT_EQ(backdrop[1].x, 800);
    EXPECT_EQ(backdrop[0].y, 725 - 600);
    EXPECT_EQ(backdrop[3].sheet, SheetId(5));
    EXPECT_EQ(backdrop[3].y, 725);
    EXPECT_EQ(backdrop[3].frame, 0);  // the ground's tiles take its frames in turn
    EXPECT_EQ(backdrop[4].frame, 1);
    EXPECT_EQ(backdrop[5].frame, 0);
    EXPECT_GT(backdrop[0].depth, backdrop[3].depth);

    struct Piece {
        SheetId sheet;
        int frame;
        double x;
    };
    // First building cell: its room, the wall left open to the street, its roof; the second:
    // room, closed wall to the empty cell, roof.
    const std::vector<Piece> pieces = {{SheetId(1), 0, 400}, {SheetId(2), 2, 400}, {SheetId(3), 0, 400},
                                       {SheetId(1), 0, 800}, {SheetId(2), 1, 800}, {SheetId(3), 0, 800}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& layer = backdrop[6 + i];
        EXPECT_EQ(layer.sheet, pieces[i].sheet);
        EXPECT_EQ(layer.frame, pieces[i].frame);
        EXPECT_EQ(layer.x, pieces[i].x);
        EXPECT_EQ(layer.y, 500);
        EXPECT_LT(layer.depth, backdrop[3].depth);
        if (i > 0) {
            EXPECT_LT(layer.depth, backdrop[6 + i - 1].depth);  // later pieces in front
        }
    }
    // Listed pieces stand at their room points, in front of the plan's.
    ASSERT_EQ(backdrop.size(), 12u + 2u);
    EXPECT_EQ(backdrop[12].sheet, SheetId(1));
    EXPECT_EQ(backdrop[12].frame, 2);
    EXPECT_EQ(backdrop[12].x, 130);
    EXPECT_EQ(backdrop[12].y, 40);
    EXPECT_LT(backdrop[12].depth, backdrop[11].depth);
    EXPECT_LT(backdrop[13].depth, backdrop[12].depth);
}

TEST_F(SceneFolder, RoomsBelowTheGroundLineGetACeilingForARoof) {
    // The street row is the ground; the cellar under its open cell has earth above it.
    write("rm_cellar.toml",
          "role = \"battle\"\ntheme = \"test\"\nsize = [1600, 800]\nground_row = 1\nplan = \"\"\"\nB_\n.B\n\"\"\"\n");
    std::map<std::string, SheetId> ids = {
        {"room", SheetId(1)}, {"wall", SheetId(2)}, {"roof", SheetId(3)}, {"sky", SheetId(4)}, {"earth", SheetId(5)}};
    engine::SceneLookups lookups;
    lookups.sheet_id = [&](std::string_view name) { return ids.at(std::string(name)); };
    auto scenes = read(lookups);
    ASSERT_TRUE(problems_.empty()) << problems();
    std::vector<std::pair<double, int>> roofs;  // (y, frame) of every roof piece
    for (const auto& layer : scenes.at(0).backdrop)
        if (layer.sheet == SheetId(3)) roofs.emplace_back(layer.y, layer.frame);
    const std::vector<std::pair<double, int>> expected = {{0, 0}, {250, 2}};
    EXPECT_EQ(roofs, expected);
}

TEST_F(SceneFolder, SkylineStandsOnTheGroundLineInTheOpeningView) {
    // The view opens 900 high around a start 100 above the ground line (1225), kept in the
    // scene: its top at 600. A layer lagging the camera by three quarters is drawn 450 lower
    // there, so it is placed 450 higher; the ground moves with the room and is not moved.
    write("rm_deep.toml",
          "role = \"battle\"\ntheme = \"test\"\nsize = [1600, 1500]\nplan_at = [0, 1000]\nplan = \"_BB.\"\n");
    auto scenes = read();
    ASSERT_TRUE(problems_.empty()) << problems();
    const auto& backdrop = scenes.at(0).backdrop;
    EXPECT_EQ(backdrop[0].y, 1225 - 600 - 600 * 0.75);
    EXPECT_EQ(backdrop[3].y, 1225);
}

TEST_F(SceneFolder, EachProblemNamesItsFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;  ///< what the problem line starts with, after the folder
    };
    const std::vector<Case> cases = {
        {"rm_broken.toml", "role = \"battle\"\nsize = [1200, 750]\nplan = \"\"\"\n.P.\n", "rm_broken.toml:4:"},
        {"rm_char.toml", "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"\"\"\nPPP\nP?P\n\"\"\"\n",
         "rm_char.toml:6: plan row 2 column 2: '?' means nothing"},
        {"rm_wide.toml", "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"\"\"\nPPP\nPP\n\"\"\"\n",
         "rm_wide.toml:6: plan row 2 is 2 cells wide"},
        {"rm_roof.toml", "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"\"\"\nPHP\n\"\"\"\n",
         "rm_roof.toml:5: plan row 1 column 2: a ladder in the top row"},
        {"rm_small.toml", "role = \"battle\"\ntheme = \"test\"\n\nsize = [800, 750]\n",
         "rm_small.toml:4: a 'battle' scene is at least"},
        {"rm_fit.toml", "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"PPPP\"\n",
         "rm_fit.toml:4: the plan"},
        {"rm_role.toml", "role = \"bogus\"\nsize = [1200, 750]\n", "rm_role.toml:1: this role is not in roles/"},
        {"rm_list.toml",
         "role = \"battle\"\nsize = [1200, 750]\n[[place]]\ntype = \"ob_x\"\n\n[[place]]\nat = [1, 2]\n",
         "rm_list.toml:3: 'ob_x' needs at"},
        {"rm_cell.toml",
         "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"PP\"\n[[place]]\ntype = \"ob_x\"\ncell = "
         "[3, 1]\n",
         "rm_cell.toml:7: cell [3, 1] is not in the plan"},
        {"rm_huge.toml", "role = \"battle\"\nsize = [1e300, 750]\n", "rm_huge.toml:2: a scene's size is above 0"},
        {"rm_far.toml",
         "role = \"battle\"\nsize = [1200, 750]\nplan = \"P\"\n[[place]]\ntype = \"ob_x\"\ncell = [1e300, -1e300]\n",
         "rm_far.toml:6: cell ["},
        {"rm_frame.toml", "role = \"battle\"\nsize = [1200, 750]\n[legend]\nQ = { kit = [\"room:99999999999\"] }\n",
         "rm_frame.toml:4: 'room' has a frame number too large"},
        {"themes/tiny.toml", "[[skyline]]\nsheet = \"sky\"\ntile = 0.5\n",
         "themes/tiny.toml:1: a strip needs its repeat width"},
        {"rm_field.toml",
         "role = \"battle\"\nsize = [1200, 750]\n[[place]]\ntype = \"ob_x\"\nat = [0, 0]\nfields = { a = \"no\" }\n",
         "rm_field.toml:6: field 'a' must be a number"},
    };
    for (const Case& c : cases) write(c.file, c.text);
    read();
    for (const Case& c : cases) EXPECT_TRUE(has_problem(path(c.problem))) << c.problem << "\ngot:\n" << problems();
    // The untyped list entry is a problem of its own, at its own line.
    EXPECT_TRUE(has_problem(path("rm_list.toml:6:"))) << problems();
}

TEST_F(SceneFolder, UnregisteredTypesAreReportedWhereTheyAreNamed) {
    write("rm_types.toml", R"(role = "battle"
theme = "test"
size = [1200, 750]
plan = "PSP"
[[place]]
type = "ob_later"
at = [0, 0]
)");
    write("rm_types2.toml", "role = \"battle\"\ntheme = \"test\"\nsize = [1200, 750]\nplan = \"SP\"\n");
    engine::SceneLookups lookups;
    lookups.known_type = [](std::string_view name) { return name != "ob_kr_Start" && name != "ob_later"; };
    auto scenes = read(lookups);
    // The scene keeps the unknown placement, so nothing is silently dropped.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].placements.size(), 2u + 4u + 1u);
    // Named in the theme, said once however many scenes use it; named in a list, at the entry.
    EXPECT_EQ(problems_.size(), 2u) << problems();
    EXPECT_TRUE(has_problem(path("themes/test.toml:3: 'ob_kr_Start' is no registered type"))) << problems();
    EXPECT_TRUE(has_problem(path("rm_types.toml:5: 'ob_later' is no registered type"))) << problems();
}

TEST_F(SceneFolder, TheSameNameTwiceIsAProblem) {
    write("a/rm_twice.toml", "role = \"battle\"\nsize = [1200, 750]\n");
    write("b/rm_twice.toml", "role = \"battle\"\nsize = [1200, 750]\n");
    auto scenes = read();
    EXPECT_EQ(scenes.size(), 1u);
    EXPECT_TRUE(has_problem(path("b/rm_twice.toml:0: scene 'rm_twice' is also in"))) << problems();
}

// The game's own scenes read cleanly.
TEST(GameScenes, EveryShippedSceneReadsWithoutProblems) {
#ifdef HOLDOUT_TEST_DATA_DIR
    fs::path folder = fs::path(HOLDOUT_TEST_DATA_DIR) / "scenes";  // the build's copy of assets/scenes
#else
    fs::path folder = fs::path(__FILE__).parent_path() / "../../assets/scenes";
#endif
    std::vector<std::string> problems;
    auto scenes = engine::read_scene_folder(folder.lexically_normal().string(), {}, problems);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    std::vector<std::string> names;
    names.reserve(scenes.size());
    for (const SceneDef& scene : scenes) names.push_back(scene.name);
    for (const char* name : {"rm_start", "rm_Sheld_Osn", "rm_maps_102", "rm_maps_104", "rm_syget_101"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const SceneDef& scene : scenes) {
        if (scene.name == "rm_start") {
            ASSERT_EQ(scene.placements.size(), 2u);
            EXPECT_EQ(scene.placements[0].type, "ob_sistem");
            EXPECT_EQ(scene.placements[1].type, "ob_ngame");
        }
    }
}

}  // namespace

namespace {

// What the rules ask of every battle the game ships: counted from the placements the way the
// markers will create their control points (100 below themselves) and ladders.
struct BattleCounts {
    std::map<std::string, int> types;
    std::set<double> floors;                           ///< floor lines with a post, a start or a spawn point
    std::map<std::pair<double, double>, int> ladders;  ///< (upper floor, lower floor) -> ladders
    int control_points = 0;

    int count(std::string_view prefix) const {
        int n = 0;
        for (const auto& [type, k] : types)
            if (type.rfind(prefix, 0) == 0) n += k;
        return n;
    }
};

bool makes_control_point(const std::string& type) {
    for (const char* prefix : {"ob_kr_Stroika", "ob_kr_not", "ob_kr_onlynot", "ob_kr_Zab_", "ob_kr_krich_"})
        if (type.rfind(prefix, 0) == 0) return true;
    return false;
}

BattleCounts count_battle(const SceneDef& scene) {
    BattleCounts c;
    for (const auto& p : scene.placements) {
        c.types[p.type]++;
        if (makes_control_point(p.type) || p.type == "ob_kr_Start" || p.type.rfind("ob_Genr_", 0) == 0)
            c.floors.insert(p.y + engine::kFloorBelowMarker);
        if (makes_control_point(p.type)) c.control_points++;
        if (p.type == "ob_kr_avto_LR") c.control_points += 2;
        if (p.type == "ob_KT_start") c.control_points++;
        // A ladder piece stands at its cell's centre, between its foot and the floor above.
        if (p.type == "ob_osn_lesn") c.ladders[{p.y - 150, p.y + 100}]++;
    }
    return c;
}

// The tutorial's scenes keep rules of their own (their storeys, starts and spawners).
bool is_battle(const SceneDef& scene) {
    return !scene.placements.empty() && scene.placements[0].type == "ob_sis_boi" &&
           scene.name.rfind("rm_train_", 0) != 0;
}

// Wall spots face a spawner on their floor, with a trap spot between them.
void expect_walls_face_spawners(const SceneDef& scene) {
    for (const auto& wall : scene.placements) {
        bool left = wall.type == "ob_kr_Zab_b", right = wall.type == "ob_kr_Zab_d";
        if (!left && !right) continue;
        bool spawner = false, trap = false;
        for (const auto& p : scene.placements) {
            bool beyond = left ? p.x < wall.x : p.x > wall.x;
            if (p.y != wall.y || !beyond) continue;
            bool mirrored = p.type.size() > 1 && p.type.back() == 'L';
            if (p.type.rfind("ob_Genr_S", 0) == 0 && mirrored == right) spawner = true;
            if (p.type == "ob_kr_not") trap = true;
        }
        EXPECT_TRUE(spawner && trap) << scene.name << ": the wall spot at " << wall.x << ", " << wall.y
                                     << " needs a spawner and a trap spot beyond it";
    }
}

/// The scenes the game ships, as this build baked them (or as the sources hold them).
std::vector<SceneDef> shipped_scenes() {
#ifdef HOLDOUT_TEST_DATA_DIR
    fs::path folder = fs::path(HOLDOUT_TEST_DATA_DIR) / "scenes";
#else
    fs::path folder = fs::path(__FILE__).parent_path() / "../../assets/scenes";
#endif
    std::vector<std::string> problems;
    return engine::read_scene_folder(folder.lexically_normal().string(), {}, problems);
}

}  // namespace

TEST(GameScenes, ShippedBattlesKeepTheRules) {
    const std::vector<SceneDef> scenes = shipped_scenes();
    int battles = 0;
    for (const SceneDef& scene : scenes) {
        if (!is_battle(scene)) continue;
        ++battles;
        SCOPED_TRACE(scene.name);
        BattleCounts c = count_battle(scene);
        EXPECT_EQ(c.count("ob_sis_boi"), 1);
        EXPECT_EQ(c.count("ob_sis_Svet"), 1);
        EXPECT_EQ(c.count("ob_kr_Start"), 1);
        int spawners = c.count("ob_Genr_");
        EXPECT_TRUE(spawners >= 1 && spawners <= 4) << spawners << " spawners";
        EXPECT_GT(c.control_points, 8) << "more posts than the eight soldiers";
        EXPECT_LE(c.control_points, 100);
        EXPECT_LE(c.count("ob_kr_SVET"), 20);
        EXPECT_LE(c.count("ob_kr_Zab_"), 7);
        EXPECT_LE(c.count("ob_kr_Stroika"), 30);
        EXPECT_GE(scene.width, 2520);
        EXPECT_GE(scene.height, 1080);
        // Floors form one chain: each neighbouring pair joined by exactly one ladder.
        std::vector<double> floors(c.floors.begin(), c.floors.end());
        for (std::size_t i = 1; i < floors.size(); ++i) {
            EXPECT_EQ(floors[i] - floors[i - 1], 250) << "storeys are 250 apart";
            EXPECT_EQ((c.ladders[{floors[i - 1], floors[i]}]), 1)
                << "floors " << floors[i - 1] << " and " << floors[i] << " need one ladder";
        }
        // With the view at the room's bottom, the lowest floor stands above the soldier panel
        // and the bar's buttons, which cover the view's bottom rows: else the figures there
        // stand with their feet behind them and nothing lets the view go lower.
        if (!floors.empty()) {
            EXPECT_GE(scene.height - floors.back(), holdout::soldier_panel_height + holdout::soldier_panel_bottom_gap)
                << "the lowest floor, at " << floors.back() << ", lies under the bottom bars";
        }
        std::size_t ladders = 0;
        for (const auto& [pair, n] : c.ladders) ladders += std::size_t(n);
        EXPECT_EQ(ladders, floors.empty() ? 0 : floors.size() - 1) << "no ladder leads off the chain";
        expect_walls_face_spawners(scene);
        if (c.count("ob_trng")) {  // a night location
            EXPECT_EQ(c.count("ob_inter_osn"), 7);
            EXPECT_EQ(c.count("ob_KT_start"), 1);
            EXPECT_GE(c.count("ob_kr_Stroika"), 4) << "building spots enough for a camp";
        }
    }
    EXPECT_GE(battles, 2);
}

TEST(GameScenes, RoomsThatFadeInWithTheirBuildingLieUnderItsShade) {
    const std::vector<SceneDef> scenes = shipped_scenes();
    // Rooms that stood fully lit while the rest of their building faded in from dark.
    struct Room {
        const char* scene;
        const char* what;
        double x, y;  ///< a point in it
    };
    const Room rooms[] = {
        {"rm_train_A107", "the gate battle's bunker, its start room", 1475, 1100},
        {"rm_train_A107", "the bunker's room by the shaft", 2275, 1100},
        {"rm_train_A106", "the training shelter's store rooms", 600, 625},
        {"rm_train_A106", "the store room by the shaft", 1400, 625},
        {"rm_M10_map4", "the reactor hall's gallery", 2200, 375},
        {"rm_M10_map4", "the corridor mouth monsters break in at", 200, 875},
        {"rm_M4_map5", "the storey of the start", 1400, 625},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(std::string(room.scene) + ": " + room.what);
        const SceneDef* scene = nullptr;
        for (const SceneDef& s : scenes)
            if (s.name == room.scene) scene = &s;
        ASSERT_NE(scene, nullptr);
        bool shaded = false;
        for (const auto& p : scene->placements) {
            if (p.type != "ob_kr_SVET") continue;
            double left = 0, right = 0;
            for (const auto& [name, value] : p.fields) {
                if (name == "dark_left") left += value;
                if (name == "dark_right") right += value;
            }
            shaded = shaded ||
                     (room.x >= p.x - engine::kCellWidth / 2 - left && room.x <= p.x + engine::kCellWidth / 2 + right &&
                      std::abs(room.y - p.y) <= engine::kCellHeight / 2);
        }
        EXPECT_TRUE(shaded);
    }
}
