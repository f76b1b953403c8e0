#include "game/core/start_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/core/start_up_fixture.h"
#include "game/save/save.h"

namespace holdout {
namespace {

using testing::StartUpWorld;

/// Runs frames until the start object is gone, noting each stage it showed after a frame.
std::vector<double> stages_until_gone(StartUpWorld& g, int limit = 200) {
    std::vector<double> seen;
    for (int f = 0; f < limit; ++f) {
        g.frames(1);
        const ob_ngame* start = g.w().first<ob_ngame>();
        if (!start) break;
        if (seen.empty() || seen.back() != start->cikl_ngame) seen.push_back(start->cikl_ngame);
    }
    return seen;
}

TEST(StartUp, ANewGameShowsTheLoadingScreenThenStoresTheDefaultsAndOpensTheFirstStoryScene) {
    StartUpWorld g(2);  // a German device
    g.frames(59);
    ASSERT_NE(g.w().first<ob_ngame>(), nullptr);
    EXPECT_EQ(g.w().first<ob_ngame>()->cikl_ngame, 0) << "the loading screen stands about 60 frames";
    EXPECT_EQ(g.w().scene().name, "rm_start");
    EXPECT_FALSE(g.w().storage().exists("sts.vrk"));

    const std::vector<double> rest = stages_until_gone(g);
    // The particle manager signals at frame 60; settings and passing then share one frame,
    // and the choice, the wait and the fade follow a frame apart.
    EXPECT_EQ(rest, (std::vector<double>{1, 3, 4, 5}));
    EXPECT_EQ(g.w().scene().name, "rm_syget_101");
    EXPECT_EQ(g.record("sts.vrk"), (std::vector<double>{101, 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int k = 1; k <= 11; ++k) {
        const std::vector<double> region = g.record("mps" + std::to_string(k) + ".vrk");
        ASSERT_EQ(region.size(), 50u) << k;
        EXPECT_EQ(region[0], 0);
        EXPECT_EQ(region[4], 100) << "every point starts rich";
        EXPECT_EQ(region[49], 100);
    }
    EXPECT_EQ(g.w().count<ob_ef_krov>(), 1) << "the particle manager lives on";
    EXPECT_EQ(g.w().texts().language(), 2);
}

TEST(StartUp, TheFadeOutlivesTheRoomChangeAndTakesTwentyOneFrames) {
    StartUpWorld g;
    int fading = 0;
    for (int f = 0; f < 200; ++f) {
        g.frames(1);
        const ob_ngame* start = g.w().first<ob_ngame>();
        if (start && start->cikl_ngame == 5) {
            ++fading;
            EXPECT_EQ(g.w().scene().name, "rm_syget_101") << "the room changes as the fade begins";
        }
        if (!start && fading > 0) break;
    }
    // It fades in the frame it asks for the room and in the 19 after; the next one removes it,
    // 21 frames in all.
    EXPECT_EQ(fading, 20);
}

TEST(StartUp, APauseInTheFirstFramesOfTheRoomDoesNotBringTheLoadingPictureBack) {
    StartUpWorld g;
    for (int f = 0; f < 200; ++f) {
        g.frames(1);
        const ob_ngame* start = g.w().first<ob_ngame>();
        if (start && start->cikl_ngame == 5) break;
    }
    ob_ngame* start = g.w().first<ob_ngame>();
    ASSERT_NE(start, nullptr);
    g.frames(3);
    // A briefing opens and pauses everything but itself, for longer than the fade.
    g.w().deactivate_all_except({});
    g.frames(60);
    g.w().activate_all();
    g.frames(1);
    EXPECT_EQ(g.w().first<ob_ngame>(), nullptr) << "the fade is over once the pause ends";
}

TEST(StartUp, AStoredCampaignIsContinuedWithItsOwnSettings) {
    StartUpWorld g(2);
    // Shelter, Russian, sound off, music on, difficulty 3.
    g.store("sts.vrk", {10, 0, 0, 1, 0, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    g.frames(120);
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    const ob_sistem& s = sistem(g.w());
    EXPECT_EQ(s.Lang, 1) << "the device's language applies only to a new game";
    EXPECT_EQ(s.sound, 0);
    EXPECT_EQ(s.svdop_b, 3);
    EXPECT_FALSE(g.w().storage().exists("mps1.vrk")) << "a continued campaign writes no fresh regions";
    EXPECT_EQ(g.record("sts.vrk")[0], 10);
}

TEST(StartUp, TheLoadingScreenShowsNoFiguresButThePlayersOwn) {
    // The top bar showed through the loading screen with a new game's day 1 and empty stocks
    // until the stored campaign was read.
    StartUpWorld g;
    ob_sistem& s = sistem(g.w());
    s.day = 7;
    s.rs_mt0 = 275;
    save_campaign(g.w().storage(), s);
    s.day = 1;  // the launch's own fields hold the defaults until the load
    s.rs_mt0 = 0;
    g.store("sts.vrk", {10, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    int frames_with_the_bar = 0;
    for (int f = 0; f < 120; ++f) {
        g.frames(1);
        bool day_shown = false;
        for (const engine::DrawRequest& r : g.w().draw_list().requests()) {
            if (r.kind != engine::DrawRequest::Kind::text) continue;
            EXPECT_NE(r.text.text, "Day 1") << "frame " << f;
            if (r.text.text == "Day 7") day_shown = true;
        }
        if (day_shown) ++frames_with_the_bar;
    }
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    EXPECT_GT(frames_with_the_bar, 30) << "the player's own figures show once they are read";
}

TEST(StartUp, AResumeCodeWithoutARoomOpensTheShelterOnceTheStoryReachedItElseTheMap) {
    struct Case {
        double chapter;
        const char* room;
    };
    for (const Case c : {Case{0, "rm_map_Osn"}, Case{3, "rm_Sheld_Osn"}}) {
        StartUpWorld g(0, {{"Osn_Miss", c.chapter}});
        ASSERT_NE(find_sistem(g.w()), nullptr);
        s_save_mps(g.w().storage(), "mps.vrk", sistem(g.w()));  // the chapter as the campaign stored it
        g.store("sts.vrk", {55});
        g.frames(120);
        EXPECT_EQ(g.w().scene().name, c.room) << "chapter " << c.chapter;
        EXPECT_EQ(g.w().first<ob_ngame>(), nullptr);
    }
}

TEST(StartUp, ADamagedSettingsRecordBesideAStoredCampaignContinuesItInsteadOfWritingANewGameOverIt) {
    struct Case {
        const char* settings;  // the damaged file, or null for none
        double chapter;
        const char* room;
        double lang, sound;  // what the mended settings hold
    };
    const std::string whole_without_code = "word\n0\n0\n3\n0\n1\n1\n1\n1\n1\n2\n0\n0\n0\n0\n0\n0\n0\n0\n";
    for (const Case c :
         {Case{nullptr, 0, "rm_map_Osn", 2, 1}, Case{"0\n", 3, "rm_Sheld_Osn", 2, 1},
          Case{"garbled", 3, "rm_Sheld_Osn", 2, 1}, Case{whole_without_code.c_str(), 0, "rm_map_Osn", 3, 0}}) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings file");
        StartUpWorld g(2, {{"Osn_Miss", c.chapter}, {"day", 9}, {"rs_tp0", 44}});
        engine::Storage& st = g.w().storage();
        save_campaign(st, sistem(g.w()));
        g.store("trnng.vrk", {777});  // the training is over
        const auto stored_campaign = st.read("mps.vrk"), stored_stock = st.read("rsa.vrk");
        if (c.settings) st.write("sts.vrk", c.settings);
        sistem(g.w()).day = 1;  // what the load must bring back
        sistem(g.w()).rs_tp0 = 0;
        g.frames(120);
        EXPECT_EQ(g.w().scene().name, c.room);
        const ob_sistem& s = sistem(g.w());
        EXPECT_EQ(s.day, 9);
        EXPECT_EQ(s.rs_tp0, 44);
        EXPECT_EQ(st.read("mps.vrk"), stored_campaign);
        EXPECT_EQ(st.read("rsa.vrk"), stored_stock);
        EXPECT_FALSE(st.exists("mps1.vrk")) << "no fresh regions over the stored ones";
        const std::vector<double> settings = g.record("sts.vrk");
        ASSERT_EQ(settings.size(), 19u) << "the settings record is written whole again";
        EXPECT_EQ(settings[0], std::string(c.room) == "rm_map_Osn" ? 1 : 10);
        EXPECT_EQ(settings[3], c.lang);
        EXPECT_EQ(settings[4], c.sound);
        EXPECT_EQ(s.Lang, c.lang);
    }
    // Still in the training, the campaign begins again.
    StartUpWorld g;
    save_campaign(g.w().storage(), sistem(g.w()));
    g.store("trnng.vrk", {50});
    g.frames(120);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101");
    EXPECT_TRUE(g.w().storage().exists("mps1.vrk")) << "a new game's fresh regions";
}

TEST(StartUp, ANewGameTakesTheDevicesLanguageAndEachResumeCodeItsRoom) {
    EXPECT_EQ(ob_ngame::room_of(104), "rm_syget_104");
    EXPECT_EQ(ob_ngame::room_of(107), "rm_train_A107");
    EXPECT_EQ(ob_ngame::room_of(1), "rm_map_Osn");
    EXPECT_EQ(ob_ngame::room_of(1010), "rm_osn_syget_10A");
    EXPECT_EQ(ob_ngame::room_of(108), "");
    EXPECT_EQ(ob_ngame::room_of(0), "");

    struct Device {
        const char* locale;
        double lang;
    };
    for (const Device d : {Device{"zh_CN.UTF-8", 7}, Device{"pt_BR", 0}, Device{"it_IT", 5}}) {
        StartUpWorld g(engine::language_from_locale(d.locale));
        g.frames(70);
        EXPECT_EQ(sistem(g.w()).Lang, d.lang) << d.locale;
    }
}

TEST(StartUp, TheRestartKeyBeginsAgainFromTheStoredRecords) {
    StartUpWorld g;
    g.frames(100);
    ASSERT_EQ(g.w().scene().name, "rm_syget_101");
    sistem(g.w()).day = 9;  // not saved: lost by the restart
    g.w().frame({engine::RawInput{engine::RawInput::Kind::key, 0, 0, 0, 0, 'R'}});
    EXPECT_EQ(g.w().scene().name, "rm_start");
    EXPECT_EQ(sistem(g.w()).day, 1);
    g.frames(100);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101") << "continued from the stored settings";
}

}  // namespace
}  // namespace holdout
