// A recruit in the real night location 102: selected by a tap and sent by a tap to a post on
// the floor above, he walks, climbs and arrives at every game speed.

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

struct Location : testing::RealGame {
    explicit Location(int speed) : RealGame("soldier-play-" + std::to_string(speed)) {}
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
        engine::World& w = loc.w();
        ob_sistem& s = sistem(w);
        // The chosen speed, as the speed button sets it; the wave countdown applies it.
        s.kont_vrem = speed;
        ob_osn_Un_pex* u = s.S[1].id_sold.get();
        ASSERT_NE(u, nullptr) << "no soldier 1 at the start marker";
        EXPECT_EQ(u->Cik_Ak, soldier_state::standby);
        const double start_y = u->y;

        // On his chest, clear of the bar's pause card below him, which a tap nearer the floor
        // would reach first.
        loc.tap_room(u->x, u->y - 90);
        loc.run("wait 30");
        ASSERT_EQ(u->Aktiv_Klik, 2) << "the tap did not select him";
        ASSERT_TRUE(w.in_circle<ob_tock_kk>(post_x, post_y, 1)) << "no marker at the post";

        loc.tap_room(post_x, post_y - 25);
        int frames = 0;
        bool climbed = false;
        // He arrives ready with the main weapon; its loop moves on within the same step.
        while (frames < 2000 && !soldier_state::with_main(u->Cik_Ak)) {
            loc.frames(1);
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
