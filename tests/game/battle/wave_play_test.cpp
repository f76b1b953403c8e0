// The waves in the real night location 102: the countdown holds in the quiet start, the
// next-wave call brings the first wave, and its monsters leave the spawner, cross the street
// and strike the squad.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "drive/screen_texts.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

struct NightLocation : testing::RealGame {
    // The start-up first settles into the story's opening room, then the test enters the night.
    NightLocation() : RealGame("waves") { enter("rm_maps_102"); }
    ob_osn_Gener& generator() { return *w().first<ob_osn_Gener>(); }
};

TEST(WavePlay, QuietStartHoldsTheFirstCountdownUntilTheNextWaveIsCalled) {
    NightLocation night;
    night.run("wait 200");
    ASSERT_NE(night.w().first<ob_osn_Gener>(), nullptr);
    EXPECT_EQ(night.generator().Akt_V[1], 1);
    EXPECT_EQ(night.generator().tm_vn, 210 * 30);
    EXPECT_EQ(night.w().count<ob_Vrag_A>(), 0);

    call_next_wave(night.w());
    night.run("wait 12");
    EXPECT_EQ(night.w().first<ob_tichina>(), nullptr);
    EXPECT_EQ(night.generator().Start_V, static_cast<int>(WaveCycle::spawning));
    EXPECT_GT(night.w().count<ob_Vrag_A>(), 0);
}

/// A text of the last frame holds these words.
bool shows(const engine::World& w, std::string_view words) {
    for (const drive::ScreenText& t : drive::screen_texts(w))
        if (t.text.find(words) != std::string::npos) return true;
    return false;
}

TEST(WavePlay, WhileTheExitIsOpenANoteSaysSoUntilASoldierIsPicked) {
    NightLocation night;
    night.run("wait 200");
    constexpr std::string_view note = "The way out is open";
    EXPECT_FALSE(shows(night.w(), note)) << "the night has only begun";
    sistem(night.w()).aktv_exit_map = 1;
    night.run("wait 2");
    EXPECT_FALSE(shows(night.w(), note)) << "the quiet start's note has the place";
    call_next_wave(night.w());
    night.run("wait 12");
    EXPECT_TRUE(shows(night.w(), note));
    night.keep_picture("exit-note.png");
    night.run("tap-object 1 ob_Unit_A 0 -35");
    night.run("wait 20");
    EXPECT_FALSE(shows(night.w(), note)) << "a picked soldier's markers stand where it would";
    sistem(night.w()).aktv_exit_map = 0;
    night.run("tap-object 1 ob_menu_un knop_kntr=1");
    night.run("wait 30");
    EXPECT_FALSE(shows(night.w(), note)) << "the exit has shut";
    sistem(night.w()).aktv_exit_map = 1;
    night.run("wait 2");
    EXPECT_TRUE(shows(night.w(), note));
}

/// A monster stands at a soldier, winding up or striking.
bool striking_a_soldier(engine::World& w) {
    for (auto& m : w.each<ob_Vrag_A>())
        if ((m.action() == MonsterAction::wind_up || m.action() == MonsterAction::strike) && m.cel_id) return true;
    return false;
}

TEST(WavePlay, MonstersCrossTheStreetToTheSquadAndStrike) {
    NightLocation night;
    night.run("wait 5");
    ASSERT_GT(night.w().count<ob_osn_Un_pex>(), 0);
    call_next_wave(night.w());
    bool struck = false;
    for (int i = 0; i < 400 && !struck; ++i) {
        night.run("wait 10");
        for (auto& s : night.w().each<ob_osn_Un_pex>())
            if (s.yron_sis > 0) struck = true;
        struck = struck || striking_a_soldier(night.w());
    }
    night.keep_picture("wave-striking.png");
    EXPECT_TRUE(struck);
}

}  // namespace
}  // namespace holdout
