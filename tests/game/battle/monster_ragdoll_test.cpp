/*
 * Follows a monster from its death to the disappearance of its body, after checking the angle and
 * tint helpers on their own. When an ob_Vrag_A runs out of health, its own frame puts an ob_Vrag_D
 * in its place, which takes over knockback, decay and look, then throws its limbs and fades, or
 * falls if death came on a ladder. The tests therefore set the monster's fields before the fatal
 * frame and read the body after it.
 */
#include "game/battle/monster_ragdoll.h"

#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::BattleRoom;

TEST(Ragdoll, LyingAnglesAreOddRightAnglesChosenByPositionAndTwoFlips) {
    // The fixed seed gives the same draws on each run.
    engine::Random rnd(7);
    struct Case {
        double angle;
        std::vector<double> allowed;
    };
    // Near upright few results are possible: 10 gives only 90, while 100 may give 90 or 270.
    // Angles far out, such as 500 and -460, come back unchanged.
    const Case cases[] = {
        {10, {90}},        {-10, {-90, 90}},    {100, {90, 270}},     {200, {270, 90}}, {270, {270, 90}},
        {400, {450, 270}}, {-200, {-270, -90}}, {-430, {-450, -270}}, {500, {500}},     {-460, {-460}},
    };
    // Each angle is tried 40 times because the result is partly drawn at random.
    for (const Case& c : cases)
        for (int i = 0; i < 40; ++i) {
            const double got = rasch_ygl(c.angle, rnd);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end())
                << c.angle << " gave " << got;
        }
}

TEST(Ragdoll, DecayTintsFollowTheScaleBands) {
    EXPECT_FALSE(acid_tint(0.6).changes) << "a band's end keeps the previous tint";
    EXPECT_EQ(acid_tint(0.55).tint, (engine::Color{131, 153, 128}));
    EXPECT_TRUE(acid_tint(0.15).stops);
    EXPECT_FALSE(fire_tint(1.2).changes) << "a grown body stays white until below 1";
    EXPECT_EQ(fire_tint(0.9).tint, (engine::Color{125, 125, 125}));
    EXPECT_TRUE(fire_tint(0.69).stops);
    EXPECT_EQ(fire_tint(0.69).tint, engine::Color::black());
}

struct Graveyard : BattleRoom {
    // The monster returned is set up and still alive. A test kills it by putting HP_V below 0 and
    // running a frame.
    ob_Vrag_A& dying(double health = 10) {
        ob_Vrag_A& m = make_monster(w(), 800, 975, 1, false);
        m.pm_tip_un = 1;
        m.mytant = 1;
        m.HP_V = health;
        m.SK_V = 2;
        frames(1);
        return m;
    }
    // Dereferences the result without a check, so call it only once a body exists.
    ob_Vrag_D& body() { return *w().first<ob_Vrag_D>(); }
};

TEST(Ragdoll, ABodyTakesTheMonstersLookThrowsLimbsAwayFromTheHitAndFades) {
    Graveyard r;
    ob_Vrag_A& m = r.dying();
    m.Dir_OTD = 180;
    m.OTdcha = 40;
    // Acid and fire are both set, so that the body has to choose between them.
    m.Kislot = 5;
    m.Eff_OSD = 10;
    m.HP_V = -1;
    r.frames(1);
    ASSERT_TRUE(r.w().exists<ob_Vrag_D>());
    ob_Vrag_D& d = r.body();
    EXPECT_EQ(d.Kislot, static_cast<int>(BodyDecay::fire)) << "burning wins over acid";
    EXPECT_EQ(d.OTdcha, 40);
    // The throw is worked out in the body's own step, one frame after the body was made.
    r.frames(1);
    EXPECT_EQ(d.kontr_ygl, -1) << "a hit from the right throws the limbs left";
    for (double k : d.klik) EXPECT_LE(k, 0);
    // Read through a handle from here: once the body has gone, its memory is gone too.
    const engine::Handle<ob_Vrag_D> body(d);
    int frames = 0;
    // The limit of 2000 ends the loop if the body never goes, so that the test fails instead of
    // hanging.
    while (body.get() && frames < 2000) {
        r.frames(1);
        ++frames;
    }
    EXPECT_EQ(body.get(), nullptr) << "the body fades and goes";
    EXPECT_GT(frames, 75);
}

TEST(Ragdoll, ARisenSoldiersBodyKeepsHisOwnLook) {
    // The real game's sheets, so that the pictures are drawn.
    testing::RealGame r("risen-body");
    r.enter("rm_maps_102");
    ob_Vrag_A& m = make_monster(r.w(), 500, 955, 1, false);
    m.pm_tip_un = 2;
    m.mytant = 1;
    m.HP_V = 100;
    m.AT_V = 10;
    m.SK_V = 1.8;
    m.BR_V = 3;
    m.rost_mnst = 1;
    m.soldat_vstal = 1;
    r.frames(1);
    m.HP_V = -1;
    r.frames(2);
    ASSERT_FALSE(r.w().exists<ob_Vrag_A>());
    ASSERT_TRUE(r.w().exists<ob_Vrag_D>());
    const engine::SheetTable& sheets = r.w().sheets();
    // Sheets are told apart by the start of their names. Those ending in _w are left out of the
    // monsters' count, since a wounded part may use them.
    int own = 0, monsters = 0;
    for (const engine::DrawRequest& q : r.w().draw_list().requests()) {
        if (q.kind != engine::DrawRequest::Kind::sprite) continue;
        const std::string& name = sheets.get(q.sprite.sheet)->name;
        own += name.starts_with("r_vst_");
        monsters += name.starts_with("r_mn_") && !name.ends_with("_w");
    }
    EXPECT_GT(own, 0) << "the body is drawn in the soldier's own images";
    EXPECT_EQ(monsters, 0) << "only a wounded part takes a monster's image";
}

TEST(Ragdoll, WithoutKnockbackThrownLimbsStayAPixelAside) {
    Graveyard r;
    ob_Vrag_A& m = r.dying();
    m.OTdcha = 0;
    m.HP_V = -1;
    r.frames(3);
    ob_Vrag_D& d = r.body();
    for (std::size_t g = 0; g < d.klik.size(); ++g) {
        // klik is signed, with left negative, so its size is compared.
        EXPECT_LE(std::abs(d.klik[g]), 1);
        EXPECT_LE(d.konty[g], 1);
    }
}

TEST(Ragdoll, ABodyThatDiedOnALadderFallsDarkAndIsGoneBelowTheScene) {
    Graveyard r;
    ob_Vrag_A& m = r.dying();
    // The body learns about the ladder from the action the monster died in, so this has to be set
    // before the fatal frame.
    m.set_action(MonsterAction::climb);
    m.HP_V = -1;
    r.frames(1);
    ob_Vrag_D& d = r.body();
    const engine::Handle<ob_Vrag_D> falling(d);
    r.frames(1);
    EXPECT_EQ(d.y_lesn, 2);
    EXPECT_EQ(d.cvet_go, engine::Color::black());
    EXPECT_EQ(d.depth, 110);
    // During these frames the fall gathers speed past 15 and the depth changes from 110 to -89.
    r.frames(40);
    EXPECT_GT(d.spad_les, 15);
    EXPECT_EQ(d.depth, -89);
    r.frames(40);
    // d is not touched after the last frames, as the body it refers to is gone.
    EXPECT_EQ(falling.get(), nullptr) << "falling without landing it fades out";
}

}  // namespace
}  // namespace holdout
