/*
 * Mounts gun kits and fires them at standing monsters to check their figures, aim and rate of
 * fire. mount_kit fills a pair of guns from a kit number and a level, the machine gun in the first
 * and the kit's own gun in the second. The rounds left are kept apart in a GunState, which the
 * caller must load from the gun's bbk before firing. fire_gun is then called once per frame with
 * that state and the machine's mount, and its result tells whether the gun waited, found no target
 * or fired.
 */
#include "game/machines/gun_kit.h"

#include <gtest/gtest.h>

#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::BattleRoom;

TEST(GunKit, FiguresFollowTheResearchLevel) {
    struct Case {
        GunB kind;
        double level, magazine, damage, knockback;
    };
    const Case cases[] = {
        {GunB::none, 0, 36, 3, 10},
        {GunB::none, 10, 60, 70, 100},
        {GunB::shotgun, 0, 3, 10, 4},
        {GunB::shotgun, 10, 14, 71, 25},
        {GunB::crossbow, 5, 6, 250, 50},
        {GunB::flamethrower, 7, 45, 56, 0},
        {GunB::rocket_launcher, 0, 3, 50, 50},
        {GunB::rocket_launcher, 10, 3, 1500, 200},
    };
    for (const Case& c : cases) {
        // Levels stay below 100, so the traced number shows both the kind and the level: 310 would
        // be kind 3 at level 10.
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.level);
        Gun a, b;
        // Kit numbers run one above the GunB values because 0 means that no kit is mounted.
        mount_kit(a, b, static_cast<int>(c.kind) + 1, c.level);
        const Gun& g = c.kind == GunB::none ? a : b;
        EXPECT_EQ(g.Aktiv_tyr, 1);
        EXPECT_EQ(g.bbk, c.magazine);
        EXPECT_EQ(g.atk, c.damage);
        EXPECT_EQ(g.vvl, c.knockback);
        EXPECT_EQ(a.Aktiv_tyr, 1) << "every kit carries the machine gun";
        EXPECT_EQ(b.Aktiv_tyr, c.kind == GunB::none ? 0 : 1);
    }
    Gun a, b;
    mount_kit(a, b, 0, 5);
    EXPECT_EQ(a.Aktiv_tyr + b.Aktiv_tyr, 0) << "kit level 0 mounts nothing";
}

struct Range : BattleRoom {
    // The default height equals that of the mounts below, so a monster stands on the firing line
    // unless a test moves it.
    ob_Vrag_A& monster(double x, double y = 500) {
        ob_Vrag_A& m = make_monster(w(), x, y, 1, false);
        m.HP_V = 1000;
        m.mytant = 1;
        return m;
    }
};

TEST(GunKit, TheLineStartsFiftyAheadAndRunsAtTheMachinesHeight) {
    Range r;
    const GunMount m{1000, 500, 1, 1000, 430};
    r.monster(1030);       // 30 ahead: too close
    r.monster(800);        // behind
    r.monster(1200, 300);  // above the line
    EXPECT_EQ(gun_line_target(r.w(), m, 1200), nullptr);
    // The farther monster is created first, so taking the first one found would give the wrong
    // answer.
    ob_Vrag_A& far = r.monster(1600);
    ob_Vrag_A& near = r.monster(1300);
    EXPECT_EQ(gun_line_target(r.w(), m, 1200), &near) << "the nearest of several";
    EXPECT_EQ(gun_line_target(r.w(), m, 250), nullptr) << "out of range";
    (void)far;
}

TEST(GunKit, AGunSpendsAShotOnlyWhenItFindsATarget) {
    Range r;
    Gun a, b;
    mount_kit(a, b, 2, 0);  // machine gun and shotgun
    GunState sb;
    sb.magz = b.bbk;
    const GunMount m{1000, 500, 1, 1040, 434};
    // No target: the interval comes round and nothing is spent.
    GunCycle last = GunCycle::waiting;
    // Fifteen calls cover one full interval, and the last of them is the one that looks for a
    // target.
    for (int f = 0; f < 15; ++f) last = fire_gun(r.w(), b, sb, m);
    EXPECT_EQ(last, GunCycle::no_target);
    EXPECT_EQ(sb.magz, b.bbk);
    r.monster(1300);
    r.frames(1);  // the monster sets up its joints
    int fired = 0;
    for (int f = 0; f < 15; ++f) fired += fire_gun(r.w(), b, sb, m) == GunCycle::fired;
    EXPECT_EQ(fired, 1) << "one shot per half second";
    // The magazine falls from 3 to 2: the four pellets together cost one round.
    EXPECT_EQ(sb.magz, b.bbk - 1);
    EXPECT_EQ(r.w().count<ob_pyli_Osn>(), 4) << "a shotgun shot is four pellets";
}

TEST(GunKit, TheFlamethrowerFiresEveryFrameWhileItHasATarget) {
    Range r;
    Gun a, b;
    mount_kit(a, b, 4, 0);
    GunState sb;
    sb.magz = b.bbk;
    r.monster(1200);
    r.frames(1);
    const GunMount m{1000, 500, 1, 1040, 434};
    // The world is not stepped between these calls, so the monster stays on the line, and each
    // call spends one round without an interval.
    for (int f = 0; f < 10; ++f) EXPECT_EQ(fire_gun(r.w(), b, sb, m), GunCycle::fired);
    EXPECT_EQ(sb.magz, b.bbk - 10);
}

}  // namespace
}  // namespace holdout
