// The waves in the real night location 102: the countdown holds in the quiet start, the
// next-wave call brings the first wave, and its monsters leave the spawner, cross the street
// and strike the squad.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/wave_generator.h"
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
