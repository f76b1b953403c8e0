// Bullets in a real world: their flight, range and floor line, and what a hit does to monsters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/test_room.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::TestRoom;

// A set-up monster standing still, with a box 20 wide and 100 high around its position.
ob_Vrag_A& monster(TestRoom& room, double x, double y, double health, double half_width = 10) {
    auto& m = room.w().create<ob_Vrag_A>(x, y);
    m.rasch_or = 0;  // already set up: its health is what the test gives it
    m.HP_V = health;
    m.box = engine::Rect{-half_width, -50, half_width, 50};
    return m;
}

ob_pyli_Osn& bullet(TestRoom& room, int type, double x, double y, double damage, double distance = 1000) {
    ob_pyli_Osn& b = *make_bullet(room.w(), type, x, y);
    b.AT = damage;
    b.Toch_AT = 100;
    b.dlst = distance;
    b.Dir = 0;
    return b;
}

TEST(Bullet, FliesStraightAtItsSpeedAndHitsAMonsterItSweepsPast) {
    TestRoom room;
    // a thin monster between two frame positions of a 55 px/frame bullet
    auto& m = monster(room, 200, 500, 100, 2);
    auto& b = bullet(room, 1, 100, 500, 30);
    EXPECT_EQ(b.speed, 0);  // nothing moves before the launch
    room.frames(1);
    EXPECT_EQ(b.x, 155);
    EXPECT_EQ(m.HP_V, 100);
    room.frames(1);  // travels 155 -> 210, across the monster at 200
    EXPECT_EQ(m.HP_V, 70);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);  // an ordinary bullet ends at its hit
    EXPECT_EQ(m.Dir_OTD, 0);
}

TEST(Bullet, NowAndThenAHitFliesTheMonsterBackAwayFromTheShot) {
    for (const bool from_right : {false, true}) {
        SCOPED_TRACE(from_right ? "shot from the right" : "shot from the left");
        TestRoom room;
        auto& m = monster(room, 300, 500, 1e6, 40);
        int away = 0, towards = 0;
        for (int shot = 0; shot < 40; ++shot) {
            auto& b = bullet(room, 1, from_right ? 500 : 100, 500, 1);
            if (from_right) b.Dir = 180;
            m.otletai_A = m.otletai_B = 0;
            room.frames(3);  // the third frame sweeps the bullet into the monster's box
            away += (from_right ? m.otletai_B : m.otletai_A) > 0;
            towards += (from_right ? m.otletai_A : m.otletai_B) > 0;
        }
        EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);
        EXPECT_GT(away, 0);
        EXPECT_LT(away, 40);  // a chance, not every hit
        EXPECT_EQ(towards, 0);
    }
}

TEST(Bullet, EndsPastItsRangeOrBelowItsFloorLine) {
    TestRoom room;
    auto& far = bullet(room, 2, 100, 300, 10, 100);  // range 150 at 70 px a frame
    room.frames(3);
    EXPECT_TRUE(room.w().count<ob_pyli_Osn>() == 1 && far.x == 310);
    room.frames(2);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);

    // a target at the muzzle: the shot distance counts as 1 and the bullet fades out of range at once
    bullet(room, 1, 100, 300, 10, 0);
    room.frames(3);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);

    auto& falling = bullet(room, 1, 100, 300, 10);
    falling.Dir = 270;  // straight down
    falling.DA_y = 400;
    falling.ytoDA_y = static_cast<int>(FloorMode::below);
    room.frames(2);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 1);  // 355 is above the line
    room.frames(1);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);
}

TEST(Bullet, AMissMarksTheMonsterSoTheBulletFliesThroughAndHitsTheNext) {
    TestRoom room;
    auto& first = monster(room, 130, 500, 100, 40);
    auto& second = monster(room, 400, 500, 100, 40);
    auto& b = bullet(room, 1, 100, 500, 30);
    b.Toch_AT = 0;
    room.frames(1);
    EXPECT_EQ(first.HP_V, 100);
    EXPECT_EQ(b.cntr_id.get(), &first);
    b.Toch_AT = 100;  // even a sure shot no longer sees the marked monster
    room.frames(1);
    EXPECT_EQ(first.HP_V, 100);
    room.frames(5);
    EXPECT_EQ(second.HP_V, 70);
}

TEST(Bullet, APiercingBulletKillsAndFliesOnWithWhatIsLeft) {
    TestRoom room;
    auto& a = monster(room, 200, 500, 30);
    auto& b = monster(room, 205, 500, 50);
    auto& c = monster(room, 210, 500, 50);
    auto& shot = bullet(room, 2, 100, 500, 100);
    room.frames(2);
    EXPECT_LT(a.HP_V, 0);
    EXPECT_LT(b.HP_V, 0);
    EXPECT_EQ(c.HP_V, 30);  // took the 20 left, which does not kill, and the bullet ended
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);
    (void)shot;
}

TEST(Bullet, AHeavyBulletTakesDecayingSharesThenItsFullDamage) {
    TestRoom room;
    auto& m = monster(room, 1000, 500, 500);
    auto& b = bullet(room, 3, 100, 500, 100);
    room.frames(1);  // launched, far from the monster
    b.OTdcha = 10;
    for (double share : {80.0, 20.0, 10.0}) {
        const double before = m.HP_V;
        b.hit_monster(m);
        EXPECT_DOUBLE_EQ(before - m.HP_V, share);
        EXPECT_EQ(b.AT, 100);
    }
    EXPECT_EQ(b.cikl_pyli_AT, 3);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 1);
    b.hit_monster(m);
    EXPECT_DOUBLE_EQ(m.HP_V, 290);
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);
    // knockback weakens by 0.7 a pass, and each pass hands what is left to the monster
    EXPECT_NEAR(m.OTdcha, 10 * (0.7 + 0.49 + 0.343 + 0.343), 1e-9);
}

TEST(Bullet, ACriticalRollRaisesDamageWithinItsBounds) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        TestRoom room;
        room.w().random().reseed(seed);
        auto& b = bullet(room, 1, 100, 500, 10);
        b.krit = 100;
        room.frames(1);
        EXPECT_GE(b.AT, 10);
        EXPECT_LE(b.AT, 40);
        EXPECT_TRUE(b.AT <= 20 || b.AT == 2 * std::ceil(b.AT / 2)) << b.AT;
    }
}

TEST(Bullet, AGrenadeBlastsFiveFramesAfterItsContact) {
    TestRoom room;
    monster(room, 115, 500, 1000, 40);
    bullet(room, 5, 100, 500, 30);
    room.frames(2);  // launched, then the first flight frame touches the monster
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 1) << i;
        room.frames(1);
    }
    EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 0);
}

TEST(Bullet, ExplosiveAmmunitionHitsHarderSplintersAndNeverPierces) {
    TestRoom room;
    room.w().create<ob_sistem>(0, 0).vig_razr = 5;
    for (int i = 0; i < 12; ++i) room.w().create<ob_pyli_drob>(50, 50);
    auto& m = monster(room, 1000, 500, 5);
    auto& behind = monster(room, 1000, 500, 5);
    auto& b = bullet(room, 2, 100, 500, 10);
    b.razrvn = 1;
    room.frames(1);
    b.hit_monster(m);
    EXPECT_EQ(m.HP_V, 5 - 20);                      // twice the damage at research level 5
    EXPECT_EQ(room.w().count<ob_pyli_drob>(), 15);  // three more, up to the cap
    EXPECT_EQ(room.w().count<ob_pyli_A2>(), 0);     // ended at its kill instead of piercing
    EXPECT_EQ(behind.HP_V, 5);
    room.frames(60);
    EXPECT_EQ(room.w().count<ob_pyli_drob>(), 0);  // splinters fade away
}

TEST(Bullet, AnExplosiveBulletStillHitsAsItsTypeDoesWithTheRaisedDamage) {
    struct Case {
        int type;
        double health;
        double loss;       // of the raised damage 200 (100 at research level 5)
        double knockback;  // handed to the monster, of the bullet's 10
    };
    const Case cases[] = {
        {3, 500, 160, 7},   // a heavy bullet's first share, and its knockback weakened by a pass
        {8, 500, 100, 10},  // an electric bullet's first share
        {3, 50, 200, 7},    // a killing heavy bullet weakens its knockback as it would to pierce
        {1, 500, 200, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestRoom room;
        room.w().create<ob_sistem>(0, 0).vig_razr = 5;
        auto& m = monster(room, 1000, 500, c.health);
        auto& b = bullet(room, c.type, 100, 500, 100);
        b.razrvn = 1;
        b.OTdcha = 10;
        room.frames(1);
        b.hit_monster(m);
        EXPECT_DOUBLE_EQ(c.health - m.HP_V, c.loss);
        EXPECT_DOUBLE_EQ(m.OTdcha, c.knockback);
        int flying = 0;
        for (const ob_pyli_Osn& p : room.w().each<ob_pyli_Osn>()) flying += p.tip == c.type;
        EXPECT_EQ(flying, 0);  // ends at this hit whatever its type
    }

    // an ordinary explosive bullet rings on impact now and then, as a plain one does
    TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    int rang = 0;
    for (int shot = 0; shot < 40; ++shot) {
        auto& m = monster(room, 400, 450, 1e6);
        auto& b = bullet(room, 1, 300, 450, 10);
        b.razrvn = 1;
        s.Klass_5 = 0;
        room.frames(1);
        b.hit_monster(m);
        rang += s.Klass_5 == 151;
        room.w().destroy(m);
    }
    EXPECT_GT(rang, 0);
    EXPECT_LT(rang, 40);
}

TEST(Bullet, ExplosiveRocketsGrenadesAndFlamesSplitInThreeOnTheirFirstFlightFrame) {
    for (const int type : {5, 6, 7}) {
        TestRoom room;
        room.w().create<ob_sistem>(0, 0).vig_razr = 2;
        auto& b = bullet(room, type, 100, 500, 100);
        b.razrvn = 1;
        b.Dir = 180;
        b.DA_y = 600;
        b.ytoDA_y = static_cast<int>(FloorMode::below);
        room.frames(1);  // the launch: nothing splits yet
        EXPECT_EQ(room.w().count<ob_pyli_Osn>(), 1) << type;
        room.frames(1);
        std::vector<ob_pyli_Osn*> copies;
        for (ob_pyli_Osn& p : room.w().each<ob_pyli_Osn>())
            if (&p != &b) copies.push_back(&p);
        ASSERT_EQ(copies.size(), 2u) << type;
        EXPECT_EQ(b.razrvn, 0);  // the original flies on at full strength
        EXPECT_EQ(b.AT, 100);
        for (ob_pyli_Osn* c : copies) {
            EXPECT_EQ(c->tip, type);
            EXPECT_EQ(c->AT, 60) << type;  // half, and 5 % more a research level
            EXPECT_EQ(c->krit, 0);
            EXPECT_EQ(c->dlst, 1000);
            EXPECT_EQ(c->razrvn, 0);  // copies neither split again nor stop at a floor line
            EXPECT_EQ(c->ytoDA_y, static_cast<int>(FloorMode::none));
            EXPECT_LE(std::abs(c->Dir - 180), 3);
        }
        room.frames(3);
        EXPECT_LE(room.w().count<ob_pyli_Osn>(), 3) << type;
    }
}

TEST(Bullet, SegmentTouchesARectangleAcrossOrAtItsEdge) {
    const engine::Rect r{0, 0, 10, 10};
    EXPECT_TRUE(segment_touches(r, -5, 5, 15, 5));
    EXPECT_TRUE(segment_touches(r, 10, -5, 10, 15));
    EXPECT_TRUE(segment_touches(r, 2, 2, 3, 3));
    EXPECT_FALSE(segment_touches(r, -5, -5, -1, 20));
    EXPECT_FALSE(segment_touches(r, 11, 0, 20, 0));
}

}  // namespace
}  // namespace holdout
