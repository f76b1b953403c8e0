// Trap sites arm their trap when finished and raise its level with each upgrade, adding
// what stands to their registry code.

#include "game/shelter/trap_site.h"

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"

namespace holdout {
namespace {

struct FakeBearTrap : testing::StandIn<FakeBearTrap> {
    static constexpr std::string_view type_name = "ob_kapkan";
};

TEST(TrapSite, ArmsItsTrapThenRaisesItsLevelWithEachUpgrade) {
    engine::TypeRegistry types;
    types.add<FakeBearTrap>();
    engine::SceneTable scenes;
    engine::WorldSetup setup;
    setup.types = &types;
    const std::unique_ptr<engine::World> world = testing::world_in_empty_room(scenes, std::move(setup), 2000, 1000);
    engine::World& w = *world;
    ob_sistem& s = w.create<ob_sistem>(0, 0);
    ob_sis_boi& battle = w.create<ob_sis_boi>(0, 0);
    s.lov_oxkp = 2;

    ob_str_kapkan& site = w.create<ob_str_kapkan>(400, 700);
    site.razv = -1;
    EXPECT_EQ(site.tm_str, 20);
    site.prc_str = 20;
    w.frame({});
    ASSERT_EQ(w.count<FakeBearTrap>(), 1);
    FakeBearTrap& trap = *w.first<FakeBearTrap>();
    EXPECT_EQ(trap.get("max_ataka"), 60);
    EXPECT_EQ(trap.get("razv"), -1);
    EXPECT_EQ(site.lvl_lov, 2);
    EXPECT_EQ(battle.str[site.nomer_postr].tp_str, 93 + 100000);

    for (double stage : {3.0, 4.0}) {
        site.Aktiv_A = 0;  // the upgrade card puts it back to building
        site.prc_str = 1000;
        w.frame({});
        EXPECT_EQ(site.lvl_lov, stage);
    }
    EXPECT_EQ(trap.get("lvl_lov"), 3);
    EXPECT_EQ(trap.get("dmax_ataka"), 2);
    EXPECT_EQ(battle.str[site.nomer_postr].tp_str, 93 + 100000 + 200 + 100);

    // A site re-created at level 3 comes back with the same code from a fresh slot.
    ob_str_kapkan& again = w.create<ob_str_kapkan>(800, 700);
    again.razv = -1;
    again.Dop_apgreid = 3;
    again.prc_str = 1000;
    w.frame({});
    EXPECT_EQ(again.lvl_lov, 4);
    EXPECT_EQ(battle.str[again.nomer_postr].tp_str, 93 + 100000 + 300);
}

TEST(TrapSite, AnUpgradeWhoseTrapIsGoneCompletesWithoutEffect) {
    testing::BattleRoom room;  // knows no armed trap at all
    ob_sis_boi& battle = room.w().create<ob_sis_boi>(0, 0);
    ob_str_mina& site = room.w().create<ob_str_mina>(400, 700);
    EXPECT_EQ(site.tm_str, 25);
    site.prc_str = 25;
    room.frames(1);
    EXPECT_EQ(site.lvl_lov, 2);
    site.Aktiv_A = 0;
    site.prc_str = 100;
    room.frames(1);
    EXPECT_EQ(site.lvl_lov, 2);
    EXPECT_EQ(battle.str[site.nomer_postr].tp_str, 94 + 200000);
}

}  // namespace
}  // namespace holdout
