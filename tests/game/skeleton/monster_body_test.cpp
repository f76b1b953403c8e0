/*
 * Checks how a monster's body is sized, jointed, settled on the ground, animated and drawn. A
 * Skeleton holds the angles and joints, and a MonsterBody holds what is particular to the monster.
 * The order matters: setup_monster fixes the lengths and the size factor, monster_joints then
 * places the joints from them, and draw_monster reads those joints. The expected values are
 * relative to the position passed in, with y growing downwards.
 */
#include "game/skeleton/monster_body.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holdout {
namespace {

// The growth field is both input and output: it goes in as 250 and comes out as the factor 1.25.
// Each case therefore starts from a fresh body. The torso becomes 32 x 1.25 = 40 and the hip
// height 50 x 1.25 = 62.5.
TEST(MonsterBody, SetUpAppliesTheRowAndTheSizeFactor) {
    struct Case {
        double variant, growth;
        double size, growth_term, torso, hip_above;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 32, 50},                                                        // no growth
        {0, 100, 1, 0, 32, 50},                                                      // 100 is still no growth
        {0, 250, 1.25, 2.5, 40, 62.5}, {5, 0, 1, 0, 37, 50}, {40, 0, 1, 0, 32, 50},  // no row: the people's proportions
    };
    for (const Case& c : cases) {
        Skeleton s;
        MonsterBody m;
        m.rost_mnst = c.growth;
        setup_monster(s, m, c.variant);
        EXPECT_EQ(m.tip_broni, c.variant);
        EXPECT_EQ(m.rost_mnst, c.size) << c.variant << "/" << c.growth;
        EXPECT_EQ(m.kof_rst, c.growth_term);
        EXPECT_EQ(s.dl_telo, c.torso);
        EXPECT_EQ(s.dl_ogrn, 29) << "the shin is never scaled";
        monster_joints(s, m, 0, 1000);
        EXPECT_EQ(1000 - s.joints.R1.y, c.hip_above);
    }
    Skeleton s;
    MonsterBody m;
    setup_monster(s, m, 40);
    EXPECT_EQ(m.dl_gol_A, 4);
    EXPECT_EQ(m.dl_rukB_R, 20);
}

TEST(MonsterBody, TheNeckSitsWhereTheRowSays) {
    Skeleton s;
    MonsterBody m;
    setup_monster(s, m, 6);
    monster_joints(s, m, 100, 500);
    // Together the two offsets put the neck about 43 from the hip, leaning forward about 43
    // degrees from upright.
    EXPECT_NEAR(s.joints.R11.x - s.joints.R1.x, 29.33, 0.01);
    EXPECT_NEAR(s.joints.R1.y - s.joints.R11.y, 31.45, 0.01);
}

TEST(MonsterBody, FormsHangArmsFromHipsAndLegsFromShoulders) {
    Skeleton s;
    // The thighs get unequal angles so that the right and left legs differ and a mix-up of sides
    // would show.
    s.dir[Bone::r_thigh] = 30;
    s.dir[Bone::l_thigh] = -20;
    MonsterBody upright;
    monster_joints(s, upright, 0, 0);
    // This has to be a copy, because the later calls overwrite the joints of the same skeleton.
    const Joints plain = s.joints;

    MonsterBody crawler;
    crawler.mytant = 4;
    monster_joints(s, crawler, 0, 0);
    EXPECT_EQ(s.joints.R21.x, plain.R41.x);
    EXPECT_EQ(s.joints.R21.y, plain.R41.y);
    EXPECT_EQ(s.joints.R31.y, plain.R51.y);

    MonsterBody turned;
    turned.mytant = 5;
    monster_joints(s, turned, 0, 0);
    EXPECT_EQ(s.joints.R41.y, plain.R21.y);
    EXPECT_EQ(s.joints.R51.x, plain.R31.x);
    EXPECT_NEAR(s.joints.R42.y - s.joints.R41.y, plain.R42.y - plain.R41.y, 1e-9) << "the thigh swings the same";
    // With the legs hung from the shoulders the thighs start elsewhere, yet the foot heights used
    // for settling on the ground must not move with them.
    EXPECT_EQ(s.joints.yyR42St, plain.yyR42St) << "the feet stay where the legs from the hip would put them";
    EXPECT_EQ(s.joints.yyR52St, plain.yyR52St);
}

TEST(MonsterBody, AHeavyGroundFactorMovesTheOffsetInHalfSteps) {
    Skeleton s;
    s.joints.yyR42St = s.joints.yyR52St = 490;  // ground gap 10 for a monster at y 500
    // Repeating the call shows that the offset rests at 0.5 and does not gain another half step
    // each frame.
    for (int frame = 0; frame < 3; ++frame) {
        settle_ground(s, 500, 30);
        EXPECT_EQ(s.dl_y, 0.5) << frame;
    }
}

TEST(MonsterBody, WalkingScalesTheStepsByTheWalkingFactor) {
    Skeleton walking, standing;
    MonsterBody m;
    // A factor of 0 stops a walking monster's bones entirely, while a standing one ignores the
    // factor and still turns towards the target of 40.
    m.sk_sis = 0;
    for (Skeleton* s : {&walking, &standing}) {
        s->sdir[Bone::torso] = 40;
        s->sk_anin = 5;
    }
    update_monster(walking, m, 0, 0, true);
    update_monster(standing, m, 0, 0, false);
    EXPECT_EQ(walking.dir[Bone::torso], 0);
    EXPECT_GT(standing.dir[Bone::torso], 0);
}

TEST(MonsterBody, DrawnBackToFrontScaledByTheSizeFactor) {
    engine::SheetTable sheets;
    MonsterSheets parts;
    for (std::size_t i = 0; i < bone_count; ++i) {
        engine::SheetInfo info;
        info.name = "part" + std::to_string(bone_number(Bone(i)));
        info.frames = 40;
        // The sheet name ends in the bone number, so the drawing order can be read back below by
        // cutting off the four letters of the prefix.
        sheets.add(info);
        parts.part.v[i] = sheets.id_of(info.name);
        parts.frame.v[i] = 30;
    }
    engine::FontTable fonts;
    for (double form : {1.0, 3.0}) {
        engine::DrawList list;
        engine::Draw d(list, sheets, fonts);
        Skeleton s;
        s.razv = -1;
        MonsterBody m;
        m.mytant = form;
        m.rost_mnst = 250;
        setup_monster(s, m, 30);
        monster_joints(s, m, 0, 0);
        draw_monster(d, s, m, parts);
        std::string order;
        for (const auto& r : list.requests()) {
            order += sheets.get(r.sprite.sheet)->name.substr(4) + " ";
            // Facing left mirrors only the horizontal scale: -1 x 1.25 across, and 1.25 upright.
            EXPECT_EQ(r.sprite.scale_x, -1.25);
            EXPECT_EQ(r.sprite.scale_y, 1.25);
            EXPECT_EQ(r.sprite.frame, 30);
        }
        // Form 3 swaps just the right thigh and shin, 41 before 42, and leaves the rest of the
        // order alone.
        EXPECT_EQ(order, form == 1 ? "31 32 52 51 1 11 42 41 21 22 " : "31 32 52 51 1 11 41 42 21 22 ");
    }
}

}  // namespace
}  // namespace holdout
