/*
 * Steps a monster through set-up, search, climbing, strikes, death and drawing, frame by frame.
 * Most cases place it with spawn, often give it something to fight with target, run frames until a
 * field changes or a frame limit is used up, and then compare its fields. The first frame turns
 * the given kind, class, growth and stats into the final ones, so inputs are written before it and
 * values such as health are changed only after it.
 */
#include "game/battle/monster.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_room.h"
#include "game/battle/ladder.h"
#include "game/battle/wave_composition.h"
#include "game/core/particle_manager.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/unit.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {
namespace {

using testing::BattleRoom;

// Heights grow downward, so the smaller number is the upper floor, 250 above the lower one.
constexpr double floor1 = 975, floor2 = 725;

// The fields are overwritten after make_monster has returned and before any frame runs, because
// the set-up in the first frame reads them. Health, speed and damage given here are therefore
// starting values, which class and growth may still change.
ob_Vrag_A& spawn(engine::World& w, double x, double y, double kind, double mytant, double growth, MonsterStats st) {
    ob_Vrag_A& m = make_monster(w, x, y, 1, false);
    m.pm_tip_un = kind;
    m.mytant = mytant;
    m.rost_mnst = growth;
    m.HP_V = st.HP;
    m.AT_V = st.AT;
    m.SK_V = st.SK;
    m.BR_V = st.BR;
    return m;
}

// A plain unit whose box reaches 15 to either side and 90 up from its feet. Strikes on it are read
// back from yron_sis and otvlech_at.
ob_osn_Unit& target(engine::World& w, double x, double y) {
    auto& t = w.create<ob_osn_Unit>(x, y);
    t.box = engine::Rect{-15, -90, 15, 0};
    return t;
}

TEST(Monster, SetUpAppliesGrowthAndTheMutationTable) {
    struct Case {
        double kind, mytant, growth;
        MonsterStats given;
        double reach, body_type, speed, health, damage;
    };
    // The last row shows growth at work: scale 1.2 takes reach from 65 to 78, speed from 2 to 2.4
    // and damage from 2 to 2.4, while health goes from 25 to 25 x 2.6 = 65.
    const Case cases[] = {
        {1, 1, 0, {25, 2, 2, 8}, 65, 107, 2, 25, 2},
        {2, 1, 80, {40, 3, 1.4, 8}, 60, 101, 1.4, 40, 3},  // growth up to 100 leaves the body alone
        {2, 2, 0, {40, 3, 1.4, 8}, 75, 103, 1.4 * 1.1, 30, 5},
        {3, 2, 0, {60, 3, 1.1, 8}, 65, 104, 1.1 * 0.7, 75, 3},
        {1, 3, 0, {25, 2, 2, 8}, 70, 105, 2.6, 38, 3},
        {1, 1, 200, {25, 2, 2, 8}, 78, 107, 2.4, 65, 2.4},  // scale 1.2, health x 2.6
    };
    for (const Case& c : cases) {
        BattleRoom r;
        ob_Vrag_A& m = spawn(r.w(), 500, floor1, c.kind, c.mytant, c.growth, c.given);
        r.frames(1);
        EXPECT_EQ(m.dlin_atak, c.reach) << "class " << c.mytant << " kind " << c.kind;
        EXPECT_EQ(m.Stoi_m, c.body_type);
        // Several expected values are products such as 1.4 * 1.1, which doubles can't hold
        // exactly, so the comparison allows for rounding.
        EXPECT_DOUBLE_EQ(m.max_sk, c.speed);
        EXPECT_DOUBLE_EQ(m.HP_V, c.health);
        EXPECT_DOUBLE_EQ(m.maxHP_V, c.health);
        EXPECT_DOUBLE_EQ(m.AT_V, c.damage);
    }
}

TEST(Monster, WalksToATargetOnItsFloorAndStrikesIt) {
    BattleRoom r;
    ob_osn_Unit& t = target(r.w(), 900, floor1);
    ob_Vrag_A& m = spawn(r.w(), 500, floor1, 1, 1, 0, {25, 2, 2, 8});
    // Stopping at the first strike makes the 2 below the damage of a single blow.
    for (int i = 0; i < 600 && t.yron_sis == 0; ++i) r.frames(1);
    EXPECT_EQ(t.yron_sis, 2);
    EXPECT_EQ(t.otvlech_at, 1);
    EXPECT_EQ(m.razv, 1);
    // Its reach is 65, so it has to come closer than 70 and still stop short of the target.
    EXPECT_GT(m.x, 900 - 70);
    EXPECT_LT(m.x, 900);
}

TEST(Monster, ClimbsToATargetOnTheFloorAbove) {
    BattleRoom r;
    auto& w = r.w();
    // The way up stands at x 1000, between the monster at 400 and the target at 1400.
    w.create<ob_verx_R>(1000, floor1);
    w.create<ob_vniz_R>(1000, floor2);
    w.create<ob_osn_lesn>(1000, floor1 - 100);
    ob_osn_Unit& t = target(w, 1400, floor2);
    ob_Vrag_A& m = spawn(w, 400, floor1, 2, 1, 0, {40, 3, 1.4, 8});
    bool climbed = false;
    bool strokes[2] = {false, false};  // both climbing poses, one after the other
    for (int i = 0; i < 2000 && t.yron_sis == 0; ++i) {
        r.frames(1);
        if (m.action() != MonsterAction::climb) continue;
        climbed = true;
        // Both entries must become true, so a climber frozen in one pose fails.
        strokes[m.skel.Cik_Go == 0 ? 0 : 1] = true;
        EXPECT_EQ(m.skel.sk_anin, 4) << "a climber takes the climbing poses";
    }
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(strokes[0] && strokes[1]);
    // An exact match: it has to end on the floor itself, not a step above or below it.
    EXPECT_EQ(m.y, floor2);
    EXPECT_GT(t.yron_sis, 0);
}

TEST(Monster, DiesBelowZeroAndGoesOnTheNextFrame) {
    BattleRoom r;
    ob_Vrag_A& m = spawn(r.w(), 500, floor1, 1, 1, 0, {25, 2, 2, 8});
    // The set-up has to be over before health is changed, or the new value would be taken as a
    // starting stat.
    r.frames(1);
    m.HP_V = 0;
    r.frames(1);
    EXPECT_EQ(m.Aktiv_D, 0) << "exactly 0 still lives";
    m.HP_V = -1;
    r.frames(1);
    EXPECT_EQ(m.Aktiv_D, 2);
    EXPECT_EQ(r.w().count<ob_Vrag_A>(), 1) << "still counted through the frame of its death";
    // Read while the dead monster is still in the world: the kill is counted in the frame that
    // removes it.
    const double kills = r.sistem().dl_mon_stat;
    r.frames(1);
    EXPECT_EQ(r.w().count<ob_Vrag_A>(), 0);
    EXPECT_EQ(r.sistem().dl_mon_stat, kills + 1);
}

TEST(Monster, WithoutTargetsItWaitsAtItsSpawnAndFindsASoldierWhoComesLater) {
    BattleRoom r;
    ob_Vrag_A& m = spawn(r.w(), 500, floor1, 1, 1, 0, {25, 2, 2, 8});
    // Gives the monster a reason to leave its spawn, so that standing at spawn_x later means
    // something.
    ob_osn_Unit* early = &target(r.w(), 900, floor1);
    r.frames(30);
    early->destroy();
    // Back at the spawn with nobody to fight, it neither swings at the air nor stops searching.
    bool attacked_air = false;
    for (int i = 0; i < 900; ++i) {
        r.frames(1);
        // The first frames are left out to give it time to walk back; from 40 up Cik_Ak counts as
        // a swing here.
        if (i > 600) attacked_air = attacked_air || m.Cik_Ak >= 40;
    }
    EXPECT_EQ(m.x, m.spawn_x);
    EXPECT_FALSE(attacked_air);
    ob_osn_Unit& late = target(r.w(), 900, floor1);
    for (int i = 0; i < 900 && late.yron_sis == 0; ++i) r.frames(1);
    EXPECT_GT(late.yron_sis, 0) << "a soldier who came later was never found";
}

TEST(Monster, WhenItsTargetDiesInItsAttackItTurnsToAnotherWithinAFewFrames) {
    // The attack holds the search back; once the attack is over, the refresh of the dead target
    // hands over to the search within a few frames instead of leaving the monster to walk on to
    // where the dead one stood for the rest of its search wait.
    for (const double first_x : {1800.0, 1900.0, 2000.0, 2100.0, 2200.0}) {
        // The first target is 300 to 700 away and the other one 1200, on the opposite side. At
        // speed 2 each further 100 adds about 50 frames of walking, so the attacks begin at
        // different moments of the search wait.
        BattleRoom r;
        auto* first = &target(r.w(), first_x, floor1);
        ob_osn_Unit& other = target(r.w(), 300, floor1);
        ob_Vrag_A& m = spawn(r.w(), 1500, floor1, 1, 1, 0, {25, 2, 2, 8});
        for (int i = 0; i < 600 && m.action() != MonsterAction::wind_up; ++i) r.frames(1);
        ASSERT_EQ(m.action(), MonsterAction::wind_up) << first_x;
        ASSERT_EQ(m.cel_id.get(), first) << first_x;
        // Removed during the wind-up, so the attack has to run out with nobody to hit.
        first->destroy();
        for (int i = 0; i < 300 && m.Cik_Ak >= 14; ++i) r.frames(1);
        ASSERT_LT(m.Cik_Ak, 14) << "the attack ends without its target";
        int waited = 0;
        while (m.cel_id.get() != &other && waited < 60) {
            r.frames(1);
            ++waited;
        }
        EXPECT_LE(waited, 6) << "first target at " << first_x;
    }
}

TEST(Monster, ABulletFliesAMonsterAtZeroHealthBackByTheCap) {
    engine::Random rnd(4);
    // Zero health gives exactly the cap of 3, while 1000 health leaves less than 0.5 on every draw
    // below.
    EXPECT_EQ(bullet_flyback(10, 0, rnd), 3);
    for (int i = 0; i < 50; ++i) {
        const double f = bullet_flyback(10, 1000, rnd);
        EXPECT_GE(f, 0);
        EXPECT_LT(f, 0.5);
    }
}

TEST(Monster, ABruteBecomesACrawlerAboutOnceInThreeAtItsSetUp) {
    BattleRoom r;
    std::vector<ob_Vrag_A*> brutes;
    brutes.reserve(200);
    // The class asked for is 4; the set-up may turn it into 5, which is how the crawlers are told
    // apart below.
    for (int i = 0; i < 200; ++i) brutes.push_back(&spawn(r.w(), 100 + 20 * i, floor1, 2, 4, 0, {100, 4, 2, 8}));
    r.frames(1);
    int crawlers = 0;
    for (const ob_Vrag_A* m : brutes) {
        if (m->mytant != 5) {
            EXPECT_EQ(m->Stoi_m, 106);
            continue;
        }
        ++crawlers;
        EXPECT_EQ(m->Stoi_m, 109);
        EXPECT_EQ(m->koff_Pol, m->tipan_B == 2 ? 3 : 22);
    }
    // One in three of 200 is about 67, and 36 to 84 pass, which leaves room for chance.
    EXPECT_GT(crawlers, 35);
    EXPECT_LT(crawlers, 85);
}

TEST(Monster, ASoldierStruckAtTheEndOfTheStrikePoseBleedsAndAWallDoesNot) {
    for (const bool living : {true, false}) {
        BattleRoom r;
        // Created in both rounds, so a wall without blood can't be explained by a missing effect.
        r.w().create<ob_ef_krov>(10, 10);
        ob_osn_Unit* t = nullptr;
        if (living) {
            t = &r.w().create<ob_Unit_A>(900, floor1);
        } else {
            t = &target(r.w(), 900, floor1);
        }
        spawn(r.w(), 800, floor1, 1, 1, 0, {25, 2, 2, 8});
        std::size_t most = 0;
        for (int i = 0; i < 900; ++i) {
            r.frames(1);
            // Particles die out again, so the highest count is kept instead of the one after the
            // last frame.
            most = std::max(most, r.w().particles().live_count());
        }
        if (living) {
            EXPECT_GT(most, 0u) << "the soldier never bled";
        } else {
            // Without a proven strike, a particle count of zero would say nothing.
            EXPECT_EQ(t->otvlech_at, 1) << "the wall was never struck";
            EXPECT_EQ(most, 0u) << "the wall bled";
        }
    }
}

TEST(Monster, AHurtMonsterShowsItsBarInItsFrameAndItsAcidAndChargeMarks) {
    // The real game's sheets, so that the pictures are drawn.
    testing::RealGame r("monster-bar");
    r.enter("rm_maps_102");
    ob_Vrag_A& m = spawn(r.w(), 500, 955, 1, 1, 0, {100, 2, 2, 8});
    r.frames(1);
    const auto drawn = [&](engine::SheetId sheet, int frame, double x, double y) {
        for (const engine::DrawRequest& q : r.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheet && q.sprite.frame == frame &&
                q.sprite.x == x && q.sprite.y == y)
                return true;
        return false;
    };
    // The same picture is looked for before and after the wound, which ties the bar to lost
    // health.
    EXPECT_FALSE(drawn(sheets::r_tab_RR, 2, m.x, m.y - 175)) << "an unhurt monster shows no bar";
    m.HP_V = 50;
    m.Kislot = 1;
    m.ElekOT = 5;
    r.frames(1);
    EXPECT_TRUE(drawn(sheets::r_tab_RR, 2, m.x, m.y - 175)) << "the bar's frame";
    EXPECT_TRUE(drawn(sheets::ris_shtraf, 1, m.x - 10, m.y - 190)) << "the acid mark";
    EXPECT_TRUE(drawn(sheets::ris_shtraf, 0, m.x + 10, m.y - 190)) << "the electric mark";
}

TEST(Monster, ARisenSoldierFacingLeftTurnsIntoHisOwnFacingFromTheRightFacingPose) {
    BattleRoom r;
    ob_Vrag_A& m = spawn(r.w(), 500, floor1, 2, 1, 1, {100, 10, 1.8, 3});
    m.soldat_vstal = 1;
    m.razv = -1;
    ob_Vrag_A& plain = spawn(r.w(), 700, floor1, 2, 1, 1, {100, 10, 1.8, 3});
    plain.razv = -1;
    r.frames(1);
    // Both start in the right-facing pose; only the risen soldier keeps his own facing's
    // targets, so his bones still have a way to go.
    bool turning = false;
    for (std::size_t i = 0; i < bone_count; ++i) {
        EXPECT_EQ(plain.skel.sdir.v[i], plain.skel.dir.v[i]) << "bone " << i;
        // One bone with a way to go is enough, since some may point the same way in both poses.
        turning = turning || m.skel.sdir.v[i] != m.skel.dir.v[i];
    }
    EXPECT_TRUE(turning) << "the risen soldier was set to stay in the right-facing pose";
}

TEST(Monster, ARisenSoldierWearsHisOwnBodyUntilAPartIsHit) {
    const engine::SheetTable& sheets = testing::baked_data().sheets;
    const auto name = [&](engine::SheetId id) { return sheets.get(id)->name; };
    PerBone<double> rana;
    // Only the head is marked as hit; the other parts keep zero and so the soldier's own sheets.
    rana[Bone::head] = 1;
    // A soldier in outfit frame 55 rose; his head has been hit since.
    const MonsterSheets risen = monster_part_sheets(sheets, rana, 0, 0, 55, true);
    EXPECT_EQ(name(risen.part[Bone::torso]), "r_vst_telo");
    EXPECT_EQ(risen.frame[Bone::torso], 55);
    EXPECT_EQ(name(risen.part[Bone::head]), "r_mn_gol_w");
    EXPECT_EQ(risen.frame[Bone::head], 55 - monster_skin_count);  // in a monster skin
    // Every frame drawn exists in its sheet.
    for (std::size_t i = 0; i < bone_count; ++i) {
        if (Bone(i) == Bone::item) continue;
        EXPECT_LT(risen.frame.v[i], sheets.get(risen.part.v[i])->frames) << name(risen.part.v[i]);
    }
    // Without the risen flag the frame is used as given, 12 here, and nothing is subtracted.
    const MonsterSheets plain = monster_part_sheets(sheets, {}, 1, 0, 12);
    EXPECT_EQ(name(plain.part[Bone::torso]), "r_mn_telo");
    EXPECT_EQ(name(plain.part[Bone::r_forearm]), "r_mn_ship_p");
    EXPECT_EQ(plain.frame[Bone::r_forearm], 12);
}

}  // namespace
}  // namespace holdout
