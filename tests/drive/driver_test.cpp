/*
 * Plays script lines through a `Driver` on this build's baked data and checks what is printed,
 * which outcome each line gives and how many frames it runs. `play` runs a whole script in a fresh
 * driver; the tests that need the world itself keep one driver and give it lines with `run_line`.
 * Such a driver carries its game from one line to the next, so the order of the cases matters.
 * Monsters made at known places with known values serve as the battle that listings, taps and
 * waits are checked against.
 */
#include "drive/driver.h"

#include "drive/data_check.h"
#include "drive/screen_texts.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/game.h"
#include "game/real_game.h"

namespace holdout::drive {
namespace {

namespace fs = std::filesystem;

/// The baked data of this build, loaded once for all the tests here. These tests are about
/// the driver: problems in the data are the data check's business, so they are not failures.

/// A folder of the test's own, removed afterwards.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already named in the environment; otherwise pictures are
        // drawn with no display at all.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests running side by side out of each other's
        // folders.
        folder_ = fs::temp_directory_path() /
                  (std::string("holdout-drive-") + info->name() + "-" + std::to_string(::getpid()));
        // A run that was killed may have left a folder under the same name, and its saves would
        // leak into this test.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    DriveOptions options(const std::string& save) const {
        DriveOptions o;
        o.data_folder = HOLDOUT_TEST_DATA_DIR;
        // Each save name is a subfolder of its own, so two drivers in one test do not read each
        // other's saves.
        o.save_folder = (folder_ / save).string();
        // A fixed seed makes runs repeatable; a test that wants another game changes it in its own
        // copy.
        o.seed = 11;
        return o;
    }

    /// Runs a script in a new driver; returns what it printed.
    std::string play(const std::string& save, const std::string& script, int expected_code = 0) {
        Driver driver(testing::baked_data(), options(save));
        std::istringstream in(script);
        std::ostringstream out, err;
        // "script" is the name that errors put before the line number, as in "script:5:".
        EXPECT_EQ(driver.run_script(in, "script", out, err), expected_code) << err.str();
        // Kept for tests that expect a failure; the next `play` overwrites it.
        last_error_ = err.str();
        return out.str();
    }

    // Reads the bytes unchanged. A file that cannot be opened reads as empty, so callers check the
    // size before comparing two of them.
    static std::string read_file(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
    std::string last_error_;
};

// Runs one script twice, each time in a new driver with its own save folder, and compares the
// printed states and the picture files. The second status comes five frames after the screenshot,
// so it also covers the game going on after the picture was taken.
TEST_F(DriverTest, SameSeedAndScriptGiveTheSameGameAndPicture) {
    // The shelter, so that the picture holds a whole drawn scene.
    const std::string script =
        "scene rm_Sheld_Osn\nwait 20\ntap 800 450\nwait 40\npinch 80\nwheel 2\nkey m\nstatus\nshot " +
        (folder_ / "SAVE.png").string() + "\nwait 5\nstatus\n";
    auto run = [&](const std::string& name) {
        std::string s = script;
        // Each run writes its picture under its own name; with a shared one the second would
        // overwrite the first and the comparison would prove nothing.
        s.replace(s.find("SAVE"), 4, name);
        return play(name, s);
    };
    const std::string first = run("a");
    const std::string second = run("b");
    // Two runs that printed nothing would be equal too, so a status must be there first.
    ASSERT_NE(first.find("frame="), std::string::npos);
    EXPECT_EQ(first, second);
    const std::string picture = read_file(folder_ / "a.png");
    // The same guard for the pictures: two files that were not written would both read as empty
    // and match.
    ASSERT_GT(picture.size(), 8u);
    // A PNG file carries these letters in its second to fourth bytes.
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(picture == read_file(folder_ / "b.png")) << "the two screenshots differ";
}

TEST_F(DriverTest, TheStateHashFollowsTheSeed) {
    // Without this, a hash that ignores the game would pass the test above.
    const std::string still = play("a", "wait 30\nstatus\n");
    // `play` uses seed 11 and this driver 12, with nothing else different: `frames(30)` stands for
    // "wait 30", and the added newline for the one the script prints after a status.
    const std::string other_seed = [&] {
        DriveOptions o = options("b");
        o.seed = 12;
        Driver driver(testing::baked_data(), o);
        driver.frames(30);
        return driver.status() + "\n";
    }();
    // All that comes before the hash must agree, so the difference asked for next cannot come
    // from, say, another frame number.
    EXPECT_EQ(still.substr(0, still.find("hash=")), other_seed.substr(0, other_seed.find("hash=")));
    EXPECT_NE(still, other_seed) << "the seed does not reach the state hash";
}

TEST_F(DriverTest, ABadLineStopsTheScriptWithItsNumber) {
    const std::string out = play("a", "wait 1\n\n# a comment\nstatus\nfly 3 4\nstatus\n", 2);
    EXPECT_NE(last_error_.find("script:5:"), std::string::npos) << last_error_;
    EXPECT_NE(last_error_.find("fly"), std::string::npos) << last_error_;
    // The first and the last status are the same one when the status after the bad line did not
    // run.
    EXPECT_EQ(out.find("frame="), out.rfind("frame=")) << "a line after the error ran";

    // These lines are well formed and fail only when run, because the game has no such room, type
    // or text; they stop the script with the same code and a line number.
    for (const char* bad : {"scene no_such_room", "list no_such_type", "tap-text No such words drawn anywhere"}) {
        play("a", std::string("wait 1\n") + bad + "\n", 2);
        EXPECT_NE(last_error_.find("script:2:"), std::string::npos) << bad << ": " << last_error_;
    }
}

TEST_F(DriverTest, AWaitEndsOnAnyOfItsAlternativesAndAStallNamesThemAll) {
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(100);
    const std::vector<ScreenText> shown = screen_texts(driver.world());
    // The wait below uses the first text shown, so there must be one.
    ASSERT_FALSE(shown.empty()) << "nothing is written on the first screen";
    std::ostringstream out;
    std::string error;
    const auto start = driver.world().frame_number();
    // The first alternative is not on the screen and the second is, so the wait passes only if it
    // looks beyond the first.
    ASSERT_EQ(driver.run_line("until-text 50 no such words drawn | " + shown.front().text, out, error), Outcome::ok)
        << error;
    EXPECT_EQ(driver.world().frame_number(), start) << "a text already shown did not end the wait at once";

    // With neither text shown the wait runs its full limit of 3 frames, then fails. That is
    // `failed`, not `bad_script`: the line itself was fine, but the game did not get there.
    EXPECT_EQ(driver.run_line("until-text 3 no such words drawn | nor these", out, error), Outcome::failed);
    EXPECT_EQ(driver.world().frame_number(), start + 3);
    EXPECT_NE(error.find("stalled in scene"), std::string::npos) << error;
    EXPECT_NE(error.find("no such words drawn | nor these"), std::string::npos) << error;
}

// Writes one entry before a frame ends and one after it, then relaunches with no frame in between,
// as when the game is killed.
TEST_F(DriverTest, RelaunchKeepsCommittedSavesAndLosesStagedOnes) {
    Driver driver(testing::baked_data(), options("save"));
    driver.world().storage().write("drive_test_committed", "1\n");
    driver.frame({});  // commits at the end of the frame
    driver.world().storage().write("drive_test_staged", "2\n");
    driver.relaunch();
    // A count of 0 shows that the game began anew, so the saves read next come from what was kept
    // and not from the old world.
    EXPECT_EQ(driver.world().frame_number(), 0u);
    EXPECT_EQ(driver.world().storage().read("drive_test_committed"), std::optional<std::string>("1\n"));
    EXPECT_FALSE(driver.world().storage().exists("drive_test_staged"));
    // Looks on disk too: the staged entry must not have been written out on the way down.
    EXPECT_FALSE(fs::exists(folder_ / "save" / "drive_test_staged"));
}

TEST_F(DriverTest, ListsTheNamedFieldsOfEachInstance) {
    // A monster's fields live in the shared field table; map points and the map controller keep
    // their own field lists: a listing shows the values of both, and "?" for an unknown name.
    struct Case {
        const char* type;
        double x, y;
        std::vector<std::pair<const char*, double>> fields;
        const char* line;
        // The start and the end of the printed line are checked apart, because the window position
        // between them depends on the camera.
        const char* head;
        const char* values;
    };
    // The lines name a family, ob_Vrag_A or ob_osnmap_a, while the instances are of types within
    // it. The value of ob_tip_st is not set here: 6 is what the map point has by itself.
    const std::vector<Case> cases = {
        {"obV_MA1",
         100,
         200,
         {{"HP_V", 42.5}, {"mytant", 3}},
         "list ob_Vrag_A HP_V mytant no_such_field",
         "obV_MA1 100 200 ",
         " HP_V=42.5 mytant=3 no_such_field=?\n"},
        {"ob_map_6a",
         300,
         400,
         {{"n_toh", 108}, {"aktport", 1}},
         "list ob_osnmap_a n_toh aktport ob_tip_st",
         "ob_map_6a 300 400 ",
         " n_toh=108 aktport=1 ob_tip_st=6\n"},
    };
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::Instance* instance = driver.world().create_named(c.type, c.x, c.y);
        ASSERT_NE(instance, nullptr);
        // A field the instance does not know makes `set_field` return false, which would otherwise
        // show up only as a puzzling listing.
        for (const auto& [name, value] : c.fields) ASSERT_TRUE(instance->set_field(name, value)) << name;
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver.run_line(c.line, out, error), Outcome::ok) << error;
        EXPECT_NE(out.str().find(c.head), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.values), std::string::npos) << out.str();
    }
}

// Lists the same two monsters before and after one is deactivated, so the extra line is shown to
// appear only when something is held.
TEST_F(DriverTest, AListingCountsTheMembersAPauseHolds) {
    // A dialogue or a menu deactivates the scene: its monsters are not listed, but a line says
    // how many there are, so that a paused battle does not read as an empty one.
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    engine::Instance* walking = driver.world().create_named("obV_MA1", 100, 200);
    engine::Instance* held = driver.world().create_named("obV_MB3", 150, 200);
    ASSERT_NE(walking, nullptr);
    ASSERT_NE(held, nullptr);
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(driver.run_line("list ob_Vrag_A", out, error), Outcome::ok) << error;
    EXPECT_EQ(out.str().find("not active"), std::string::npos) << out.str();

    driver.world().set_active(*held, false);
    std::ostringstream paused;
    ASSERT_EQ(driver.run_line("list ob_Vrag_A", paused, error), Outcome::ok) << error;
    // The active monster keeps its line, the held one loses its own, and the count names the
    // family asked for rather than the held monster's type.
    EXPECT_NE(paused.str().find("obV_MA1 100 200 "), std::string::npos) << paused.str();
    EXPECT_EQ(paused.str().find("obV_MB3"), std::string::npos) << paused.str();
    EXPECT_NE(paused.str().find("(1 more of ob_Vrag_A not active)\n"), std::string::npos) << paused.str();
}

TEST_F(DriverTest, ANotedListingIsHeldAgainstTheFamilyLaterAndOverARelaunch) {
    // A resumed battle is checked against the one left: the same members in the same order and
    // places, each field within its margin, whatever the relaunch in between.
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    // Makes a monster at height 200 with the given HP_V. It uses EXPECT and a null test because
    // ASSERT returns without a value, which a function returning a pointer cannot do.
    auto place = [&driver](const char* type, double x, double hp) {
        engine::Instance* m = driver.world().create_named(type, x, 200);
        EXPECT_NE(m, nullptr);
        if (m) {
            EXPECT_TRUE(m->set_field("HP_V", hp));
        }
        return m;
    };
    // Kept so that its values can be changed below; it belongs to this game and must not be used
    // after the relaunch.
    engine::Instance* first = place("obV_MA1", 100, 40);
    place("obV_MB3", 150, 60);
    std::ostringstream out;
    std::string error;
    // Prints the listing like "list" and also remembers it under the family's name, with the
    // members in order and HP_V for each.
    ASSERT_EQ(driver.run_line("note-list ob_Vrag_A HP_V", out, error), Outcome::ok) << error;
    EXPECT_NE(out.str().find("obV_MA1 100 200 "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" HP_V=60\n"), std::string::npos) << out.str();

    struct Case {
        const char* line;
        Outcome outcome;
        const char* said;  ///< part of the error, or "" when it passes
    };
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.line);
            std::ostringstream ignored;
            std::string why;
            EXPECT_EQ(driver.run_line(c.line, ignored, why), c.outcome) << why;
            // An empty `said` is found in any text, so the passing cases need the separate check
            // that no error was written.
            EXPECT_NE(why.find(c.said), std::string::npos) << why;
            if (c.outcome == Outcome::ok) {
                EXPECT_TRUE(why.empty()) << why;
            }
        }
    };
    // Nothing has changed yet, so the plain line passes. The others cannot be judged at all: a
    // family never noted, a negative margin, a field that was not in the note and a field without
    // a margin. They are script errors, not failed checks.
    check({{"expect-noted ob_Vrag_A", Outcome::ok, ""},
           {"expect-noted ob_Unit_A", Outcome::bad_script, "no listing of 'ob_Unit_A' was noted"},
           {"expect-noted ob_Vrag_A HP_V=-1", Outcome::bad_script, "HP_V=-1"},
           {"expect-noted ob_Vrag_A SK_V=1", Outcome::bad_script, "SK_V=1"},
           {"expect-noted ob_Vrag_A HP_V", Outcome::bad_script, "FIELD=MARGIN"}});
    // A drop from 40 to 39 is a difference of 1: margins of 0 and 0.5 refuse it and a margin of 1
    // accepts it, so the margin itself is still allowed.
    ASSERT_TRUE(first->set_field("HP_V", 39));
    check({{"expect-noted ob_Vrag_A", Outcome::failed, "member 1 (obV_MA1) has HP_V=39 now, 40 noted (margin 0)"},
           {"expect-noted ob_Vrag_A HP_V=0.5", Outcome::failed, "HP_V=39 now"},
           {"expect-noted ob_Vrag_A HP_V=1", Outcome::ok, ""}});
    // The margin of 1 is for HP_V only; a move of one room pixel fails, since places must match
    // exactly.
    first->x = 101;
    check({{"expect-noted ob_Vrag_A HP_V=1", Outcome::failed, "member 1 (obV_MA1) stands at 101 200 now, at 100 200"}});

    // The relaunched game has no monsters until they are made again where they stood.
    driver.relaunch();
    // The note outlives the relaunch although the monsters do not, hence 0 listed now against 2
    // noted.
    driver.frames(30);
    check({{"expect-noted ob_Vrag_A", Outcome::failed, "0 listed now (0 more held by a pause), 2 noted"}});
    // The same two monsters with their noted places and values, but made in the other order, so
    // only the order can fail the check.
    place("obV_MB3", 150, 60);
    place("obV_MA1", 100, 40);
    check({{"expect-noted ob_Vrag_A", Outcome::failed, "member 1 (obV_MA1) is obV_MB3 now"}});
}

TEST_F(DriverTest, TapsAndWaitsForTheMemberThatHoldsSuchValues) {
    // A script picks a soldier by his number, whatever his place in the list, and waits for
    // what it means (a soldier at his post, a task done) rather than for a count of frames.
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    for (const auto& [type, x, hp] : {std::tuple{"obV_MA1", 100.0, 40.0}, std::tuple{"obV_MB3", 150.0, 60.0}}) {
        engine::Instance* m = driver.world().create_named(type, x, 200);
        ASSERT_NE(m, nullptr) << type;
        ASSERT_TRUE(m->set_field("HP_V", hp));
    }
    // Taps are printed in window pixels. This point is worked out once for all the cases, so it
    // holds only while the camera and the second monster stay where they are.
    const engine::Point second = driver.world().room_to_window(150, 200);
    const std::string at_second = std::to_string(std::lround(second.x)) + " " + std::to_string(std::lround(second.y));
    struct Case {
        const char* line;
        Outcome outcome;
        std::string said;  ///< the tap printed, or part of the error
    };
    // The number counts among the members that match, not in the whole family: HP_V=60 makes the
    // second monster number 1, while HP_V<61 takes in both (40 and 60) and leaves it number 2.
    // Several conditions must hold together, x and y work like fields, and offsets come last and
    // in pairs. An unknown field matches nobody, while an unknown type is a script error.
    const Case cases[] = {
        {"tap-object 1 ob_Vrag_A HP_V=60", Outcome::ok, "tap " + at_second + "\n"},
        {"tap-object 1 ob_Vrag_A HP_V>50", Outcome::ok, "tap " + at_second + "\n"},
        {"tap-object 2 ob_Vrag_A HP_V<61", Outcome::ok, "tap " + at_second + "\n"},
        {"tap-object 1 ob_Vrag_A HP_V>39 HP_V<41 0 0", Outcome::ok, "tap "},
        {"tap-object 1 ob_Vrag_A x>120 y=200", Outcome::ok, "tap " + at_second + "\n"},
        {"tap-object 1 ob_Vrag_A HP_V=70", Outcome::bad_script, "no instance 1 of 'ob_Vrag_A HP_V=70'"},
        {"tap-object 1 ob_Vrag_A no_such_field=1", Outcome::bad_script, "(0 found)"},
        {"tap-object 1 ob_Vrag_A HP_V=sixty", Outcome::bad_script, "FIELD=VALUE"},
        {"tap-object 1 ob_Vrag_A 0 -5 HP_V=60", Outcome::bad_script, "before any offsets"},
        {"tap-object 1 ob_Vrag_A HP_V=60 7", Outcome::bad_script, "both offsets"},
        {"until-object 5 ob_Vrag_A 3", Outcome::bad_script, "'3' is not FIELD=VALUE"},
        {"until-object 5 no_such_type HP_V=1", Outcome::bad_script, "unknown type"},
        {"until-object 5 ob_Vrag_A =40", Outcome::bad_script, "FIELD=VALUE"},
        {"until-object 0 ob_Vrag_A HP_V=40", Outcome::ok, ""},
        {"until-object 5 ob_Vrag_A HP_V=41 | ob_Vrag_A HP_V<50 HP_V>39", Outcome::ok, ""},
        {"until-object 5 ob_Vrag_A HP_V=41", Outcome::failed, "waited 5 frames for an instance of 'ob_Vrag_A HP_V=41'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ostringstream out;
        std::string error;
        // Read again for each case, because earlier taps and waits have moved the same game on.
        const auto frame = driver.world().frame_number();
        EXPECT_EQ(driver.run_line(c.line, out, error), c.outcome) << error;
        if (c.outcome == Outcome::ok) {
            // Compares only as much output as `said` holds: "tap " accepts any point, and the
            // empty text of the waits accepts anything.
            EXPECT_EQ(out.str().substr(0, c.said.size()), c.said) << error;
        } else {
            EXPECT_NE(error.find(c.said), std::string::npos) << error;
        }
        // A wait that holds at once runs no frame, one that never holds runs its limit, and a
        // line that cannot be read runs none; a tap takes its two frames.
        const bool tap = std::string_view(c.line).starts_with("tap-object") && c.outcome == Outcome::ok;
        // The one case that stalls has a limit of 5, which is the number of frames expected below.
        const bool stalled = c.outcome == Outcome::failed;
        EXPECT_EQ(driver.world().frame_number() - frame, tap ? 2 : stalled ? 5 : 0);
    }
}

TEST_F(DriverTest, AnIfObjectPassesOverItsLinesWhenNobodyHoldsSuchValues) {
    // A look every so often heals whoever is hurt: when nobody is, the taps that would heal him
    // are passed over rather than tapped into the battle, and the script goes on after them.
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    engine::Instance* m = driver.world().create_named("obV_MA1", 100, 200);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->set_field("HP_V", 40));
    struct Case {
        const char* test;
        bool runs;  ///< whether the two lines after it ran
    };
    // HP_V is 40 and x is 100, so the first and third tests hold. The last shows that an unknown
    // field passes the lines over rather than stopping the script.
    for (const Case& c : {Case{"ob_Vrag_A HP_V<50", true}, Case{"ob_Vrag_A HP_V>50", false},
                          Case{"ob_Vrag_A x=100 HP_V=40", true}, Case{"ob_Vrag_A no_such_field=1", false}}) {
        SCOPED_TRACE(c.test);
        const auto frame = driver.world().frame_number();
        // The comment and the blank line are not counted; the status after the two lines always runs.
        std::istringstream in(std::string("if-object 2 ") + c.test +
                              "\n# heal him\nwait 3\n\nstatus\nwait 1\nstatus\n");
        std::ostringstream printed, err;
        ASSERT_EQ(driver.run_script(in, "script", printed, err), 0) << err.str();
        const std::string out = printed.str();
        // The two lines governed are "wait 3" and the first status. Run, they bring the total to 3
        // + 1 = 4 frames; passed over, only the final "wait 1" counts.
        EXPECT_EQ(driver.world().frame_number() - frame, c.runs ? 4 : 1);
        // Two statuses are printed when the lines ran and one when they did not, so the first and
        // last places differ only in the first case.
        EXPECT_EQ(out.find("frame=") != out.rfind("frame="), c.runs) << out;
        EXPECT_NE(out.find("frame="), std::string::npos) << "the line after the passed-over ones did not run";
    }
    std::string error;
    std::ostringstream out;
    // Only a known type can have nobody who matches; a misspelt one must stop the script, or its
    // lines would be passed over unnoticed for ever.
    EXPECT_EQ(driver.run_line("if-object 2 no_such_type", out, error), Outcome::bad_script);
    EXPECT_NE(error.find("unknown type"), std::string::npos) << error;
    // With the count left out, the type stands where the number belongs, and the error says what
    // was expected there.
    EXPECT_EQ(driver.run_line("if-object ob_Vrag_A", out, error), Outcome::bad_script);
    EXPECT_NE(error.find("whole number of lines"), std::string::npos) << error;
}

TEST_F(DriverTest, ListsAFamilyAndTheDrawnTexts) {
    Driver driver(testing::baked_data(), options("a"));
    driver.frames(30);
    std::ostringstream out;
    std::string error;
    ASSERT_FALSE(driver.world().all().empty()) << "the first scene holds nothing";
    // Takes whatever the first scene holds, so the test does not hang on one type being there.
    const std::string first_type(driver.world().all().front()->type().name);
    ASSERT_EQ(driver.run_line("list " + first_type, out, error), Outcome::ok) << error;
    std::istringstream lines(out.str());
    std::string type;
    double rx = 0, ry = 0;
    int wx = 0, wy = 0;
    // A listing gives the type, the place in the room and then the place in the window; the last
    // two are what a tap is checked against.
    ASSERT_TRUE(lines >> type >> rx >> ry >> wx >> wy) << out.str();
    EXPECT_EQ(type, first_type);

    // tap-object taps where the listed instance stands, and names what it lacks.
    std::ostringstream tapped;
    ASSERT_EQ(driver.run_line("tap-object 1 " + first_type, tapped, error), Outcome::ok) << error;
    EXPECT_EQ(tapped.str(), "tap " + std::to_string(wx) + " " + std::to_string(wy) + "\n");
    std::ostringstream moved;
    ASSERT_EQ(driver.run_line("tap-object 1 " + first_type + " 5 -7", moved, error), Outcome::ok) << error;
    // Offsets are window pixels added after the room place has been mapped, so zoom does not scale
    // them.
    EXPECT_EQ(moved.str(), "tap " + std::to_string(wx + 5) + " " + std::to_string(wy - 7) + "\n");
    std::ostringstream room;
    // "tap-room" takes whole numbers, so the room place is rounded first.
    ASSERT_EQ(driver.run_line("tap-room " + std::to_string(std::lround(rx)) + " " + std::to_string(std::lround(ry)),
                              room, error),
              Outcome::ok)
        << error;
    // Mapped again from the rounded place instead of using wx and wy, because rounding in the room
    // can shift the point in the window.
    const engine::Point at = driver.world().room_to_window(std::lround(rx), std::lround(ry));
    EXPECT_EQ(room.str(), "tap " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) + "\n");
    EXPECT_EQ(driver.run_line("tap-object 100000 " + first_type, tapped, error), Outcome::bad_script);
    EXPECT_NE(error.find("no instance 100000"), std::string::npos) << error;

    std::ostringstream texts;
    ASSERT_EQ(driver.run_line("texts", texts, error), Outcome::ok);
    std::istringstream text_lines(texts.str());
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string label;
    // The label is read to the end of its line, since a text may hold blanks. Reading stops at the
    // first line that does not begin with four whole numbers.
    while (text_lines >> left >> top >> right >> bottom && std::getline(text_lines, label)) {
        EXPECT_LE(left, right) << label;
        EXPECT_LE(top, bottom) << label;
    }
}

/// Keeps every input event the world gives it.
class DriveTestRecorder : public engine::Object<DriveTestRecorder, engine::Instance> {
public:
    static constexpr std::string_view type_name = "drive_test_recorder";
    std::vector<engine::InputEvent> events;
    // Stores a copy, so the events can still be looked at after the frame that brought them.
    void on_input(const engine::InputEvent& e) override { events.push_back(e); }

    // Gives the events of one kind in the order they came, so that a check is not upset by other
    // kinds arriving among them.
    std::vector<engine::InputEvent> of(engine::InputEvent::Kind kind) const {
        std::vector<engine::InputEvent> out;
        for (const auto& e : events)
            if (e.kind == kind) out.push_back(e);
        return out;
    }
};

TEST_F(DriverTest, InputCommandsReachTheGameThroughItsGestures) {
    using Kind = engine::InputEvent::Kind;
    Driver driver(testing::baked_data(), options("a"));
    auto& recorder = driver.world().create<DriveTestRecorder>(0, 0);
    // An ASSERT in here leaves only the lambda: after a failed line the test carries on to its own
    // checks.
    auto run = [&](const std::string& line) {
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(driver.run_line(line, out, error), Outcome::ok) << line << ": " << error;
    };

    // A press that moves 50 across and 20 down before it is let go. The release line carries no
    // position, so the game must be given the last one, 150 220.
    run("press 100 200");
    run("move 150 220");
    run("release");
    ASSERT_EQ(recorder.of(Kind::press).size(), 1u);
    EXPECT_EQ(recorder.of(Kind::press)[0].window_x, 100);
    EXPECT_EQ(recorder.of(Kind::press)[0].window_y, 200);
    ASSERT_EQ(recorder.of(Kind::release).size(), 1u);
    EXPECT_EQ(recorder.of(Kind::release)[0].window_x, 150) << "release lets go where the pointer is";
    EXPECT_EQ(recorder.of(Kind::release)[0].window_y, 220);

    // Cleared before each gesture, so the counts below belong to that gesture alone.
    recorder.events.clear();
    run("tap 640 360");
    const auto taps = recorder.of(Kind::tap);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].window_x, 640);
    EXPECT_EQ(taps[0].window_y, 360);

    recorder.events.clear();
    run("wheel -2");
    run("key m");
    run("key escape");
    ASSERT_EQ(recorder.of(Kind::wheel).size(), 1u);
    EXPECT_EQ(recorder.of(Kind::wheel)[0].wheel, -2);
    const auto keys = recorder.of(Kind::key);
    ASSERT_EQ(keys.size(), 2u);
    // The script's "m" reaches the game as 'M', the form in which the parser gives letters.
    EXPECT_EQ(keys[0].key, 'M');
    EXPECT_EQ(keys[1].key, engine::key_escape);

    recorder.events.clear();
    run("pinch 90");
    double spread = 0;
    // Adds up the changes of however many pinch events the gesture was split into. The margin of 1
    // allows for rounding of the finger positions.
    for (const auto& e : recorder.of(Kind::pinch)) spread += e.pinch;
    EXPECT_NEAR(spread, 90, 1) << "the fingers' distance grows by the amount asked";
    EXPECT_TRUE(recorder.of(Kind::tap).empty()) << "a pinch is no tap";
}

TEST_F(DriverTest, TheDataCheckNamesTheFileOfABrokenScene) {
    // A copy, so that the broken scene does not reach the data the other tests share.
    GameData data = testing::baked_data();
    engine::SceneDef broken;
    broken.name = "rm_drive_test_broken";
    broken.source = "scenes/rm_drive_test_broken.toml";
    broken.placements.push_back({"ob_drive_test_no_such_type", 10, 10, {}});
    data.scenes.add(broken);

    // The baked data may have problems of its own, so the check runs with and without the broken
    // scene and only the difference counts.
    const std::vector<std::string> before = check_loaded_data(testing::baked_data(), HOLDOUT_TEST_DATA_DIR);
    const std::vector<std::string> after = check_loaded_data(data, HOLDOUT_TEST_DATA_DIR);
    // One broken placement must give exactly one more line, neither none nor a chain of them.
    ASSERT_EQ(after.size(), before.size() + 1);
    // Counts the lines that begin with the scene's file and name the unknown type; a total that
    // merely grew by one could come from some other problem.
    int named = 0;
    for (const std::string& p : after)
        if (p.rfind(broken.source, 0) == 0 && p.find("ob_drive_test_no_such_type") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace holdout::drive
