// A resumed battle rebuilds every recorded structure from its registry code.

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/dialogue/dialogue_room.h"
#include "game/machines/traps.h"
#include "game/machines/turret.h"
#include "game/machines/wall.h"
#include "game/machines/wall_site.h"
#include "game/shelter/structure_registry.h"
#include "game/shelter/trap_site.h"

namespace holdout {
namespace {

using Room = testing::DialogueRoom;  // a room with every real type

/// Rebuilds the codes into a fresh room and returns what the structures registered.
std::vector<double> rebuilt(const std::vector<double>& codes, Room& r) {
    ob_sis_boi& boi = r.w().create<ob_sis_boi>(0, 0);
    r.s->zsr_pltr = 3;
    r.s->lov_oxkp = 2;
    double x = 500;
    for (double c : codes) skr_sozd_sttrr(r.w(), c, x += 400, 975);
    r.frames(3);
    std::vector<double> out;
    for (const StructureSlot& slot : boi.str)
        if (slot.tp_str != 0) out.push_back(slot.tp_str);
    return out;
}

TEST(StructureRebuild, WallsAndTrapsComeBackAsTheyStoodAndKeepTheirCodesOverTwoResumes) {
    const double wall = 1031 + 200 + 100 + 100 + 1 + 10000 + 30000;  // every upgrade and the flamethrower
    const double trap = 200000 + 393;                                // a bear trap at level 3, facing right
    const std::vector<double> codes{wall, trap, 231, 100091, 1};
    Room first;
    const std::vector<double> once = rebuilt(codes, first);
    EXPECT_EQ(once, codes);
    auto* site = first.w().first<str_stena_R>();
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->active());
    EXPECT_EQ(site->n_stena, 3);
    ASSERT_NE(site->wall(), nullptr);
    EXPECT_EQ(site->wall()->gol_pik, 1);
    ASSERT_NE(site->turret(), nullptr);
    EXPECT_EQ(site->turret()->modif2, 4);
    ob_kapkan* bear = first.w().first<ob_kapkan>();
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->lvl_lov, 3);
    EXPECT_EQ(bear->dmax_ataka, 2) << "released as fast as one upgraded to level 3";
    EXPECT_EQ(first.w().first<ob_str_Kolia>()->razv, -1);

    Room second;
    EXPECT_EQ(rebuilt(once, second), codes);
}

TEST(StructureRebuild, ACodeThatNamesNothingBuildsNothing) {
    Room r;
    EXPECT_TRUE(rebuilt({0, -5, 97, 33, 150031}, r).empty());
}

}  // namespace
}  // namespace holdout
