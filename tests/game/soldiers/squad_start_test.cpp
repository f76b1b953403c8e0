// The squad at a battle's start marker: fresh soldiers around it, or the resumed battle's.

#include "game/soldiers/squad_start.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/post_markers.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// Creating the start marker places the squad at once, so both tests fill the soldier slots and
// stored posts first and check the result before a frame has run. A fresh battle lines the squad
// up around the marker in standby and overwrites their post records. With akt_battle set to
// restored, places and readied gear come from storage instead. A slot whose aktiv is 0 gets no
// soldier either way.
TEST(SquadStart, EveryTakingPartSoldierStandsByAroundTheMarkerWithHisOwnPost) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& s = w.create<ob_sistem>(0, 0);
    for (int n = 1; n <= 8; ++n) s.S[n].aktiv = 1;
    s.S[3].aktiv = 0;                        // fell in this location
    s.SN[2] = SoldierPost{4000, 100, 3, 1};  // an older scene's post
    w.create<ob_kr_Start>(1800, 855);
    EXPECT_EQ(w.count<ob_osn_Un_pex>(), 7);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        ob_osn_Un_pex* u = s.S[n].id_sold.get();
        if (n == 3) {
            EXPECT_EQ(u, nullptr);
            continue;
        }
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->sold_N, n);
        // Marker x plus his own offset: number 1 stands at 1800 + 5 = 1805, number 8 at 1800 - 10
        // = 1790.
        EXPECT_EQ(u->x, 1800 + start_offset(n));
        EXPECT_EQ(u->y, 955);
        EXPECT_EQ(u->Cik_Ak, soldier_state::standby);
        EXPECT_EQ(s.SN[n].cor_x, u->x) << "his post record is where he stands";
        EXPECT_EQ(s.SN[n].cor_y, 955);
        EXPECT_EQ(s.SN[n].aktgo, 0);
        EXPECT_EQ(s.SN[n].zavl, 0);
    }
    EXPECT_EQ(start_offset(1), 5);
    EXPECT_EQ(start_offset(8), -10);

    // Standing by, he does nothing until an order comes.
    const double x = s.S[1].id_sold->x;
    room.frames(60);
    EXPECT_EQ(s.S[1].id_sold->x, x);
    EXPECT_EQ(s.S[1].id_sold->Cik_Ak, soldier_state::standby);
}

TEST(SquadStart, AResumedBattlePutsEachSoldierReadyAtHisSavedPost) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& s = w.create<ob_sistem>(0, 0);
    for (int n = 1; n <= 8; ++n) {
        // The SB_ fields are one buffer shared by all soldiers, so they are refilled before each
        // s_sold_boi call stores soldier n.
        s.SB_cor_x = 100 * n;
        s.SB_cor_y = 705;
        s.SB_aktgo = 5;
        s.SB_zavl = n == 6 ? 1 : 0;
        s.SB_S3_RR = n;
        s.SB_Aktiv_RGA = n == 4 ? 1 : n == 5 ? 1e9 : 0;  // 5: a damaged file
        s.SB_razrvn = s.SB_Aktiv_RGA;
        s_sold_boi(w.storage(), n, s);
    }
    s.akt_battle = BattleResume::restored;
    for (int n = 1; n <= 7; ++n) s.S[n].aktiv = 1;
    // Soldier 8 has a saved record as well, but aktiv decides: seven soldiers appear, not eight.
    s.S[8].aktiv = 0;
    w.create<ob_kr_Start>(1800, 855);
    EXPECT_EQ(w.count<ob_osn_Un_pex>(), 7);
    ob_osn_Un_pex& u = *s.S[4].id_sold;
    // From the saved 100 * 4; the marker's own 1800 plays no part in a resumed battle.
    EXPECT_EQ(u.x, 400);
    EXPECT_EQ(u.y, 705);
    EXPECT_EQ(u.aktiv_go, 5);
    EXPECT_EQ(u.S3_RR, 4);
    EXPECT_EQ(u.Aktiv_RGA, 1) << "the grenade he had readied, and paid for, is still ready";
    // The 1e9 stored for soldier 5 loads as 0; it is not cut down to 1.
    EXPECT_EQ(s.S[5].id_sold->Aktiv_RGA, 0);
    EXPECT_EQ(s.S[3].id_sold->Aktiv_RGA, 0);
    EXPECT_EQ(u.razrvn, 1) << "and so are the explosive rounds he had loaded";
    EXPECT_EQ(s.S[5].id_sold->razrvn, 0);
    EXPECT_EQ(u.Cik_Ak, soldier_state::arrived);
    EXPECT_EQ(s.SN[4].cor_x, 400);
    EXPECT_EQ(s.S[6].id_sold->osn_zaval, 1);
    EXPECT_EQ(s.SN[6].zavl, 1) << "his post record keeps the pile, so the next snapshot keeps it too";
    EXPECT_EQ(s.SN[3].zavl, 0);
    room.frames(1);
    EXPECT_EQ(u.Cik_Ak, soldier_state::ready) << "he takes up readiness at once";
}

}  // namespace
}  // namespace holdout
