/*
 * Checks how the game's object types answer to their base types, on which counting, lookup and
 * field setting rely. Each test builds its own TestRoom, creates objects in its world and then
 * asks the world or work_place_here about them, so nothing carries over from one test to another.
 * A count by a base type takes in objects of derived types, which is what the first test adds up.
 * The others cover the search for a work place near a point and the setting of fields by name.
 */
#include <gtest/gtest.h>

#include "game/core/camera_target.h"
#include "game/exploration/debris.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/shelter/building.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_work_steps.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// Derives from ob_osn_Unit but not from ob_osn_Un_pex, so the counts below can tell those two
// bases apart.
struct HallFigure : engine::Object<HallFigure, ob_osn_Unit> {
    static constexpr std::string_view type_name = "test_hall_figure";
};

TEST(Families, TheTiesOtherPartsOfTheGameCountOn) {
    testing::TestRoom room;
    auto& w = room.w();
    w.create<ob_osn_miss_el>(0, 0);
    w.create<ob_osn_intr>(0, 0);
    w.create<HallFigure>(0, 0);
    w.create<ob_Unit_A>(0, 0);
    w.create<ob_cntr_Naki>(0, 0);
    EXPECT_EQ(w.count<ob_osn_str>(), 1);     // goal elements are buildings
    EXPECT_EQ(w.count<ob_osn_rabot>(), 2);   // buildings and debris piles are work places
    EXPECT_EQ(w.count<ob_osn_Unit>(), 2);    // monsters see soldiers and hall figures
    EXPECT_EQ(w.count<ob_osn_Un_pex>(), 1);  // but only soldiers are soldiers
    EXPECT_TRUE(w.exists<ob_cntr_Miss>());   // a quest controller counts as a goal controller
}

TEST(Families, AClearedPileIsNoLongerAWorkPlace) {
    testing::TestRoom room;
    auto& pile = testing::boxed(room.w().create<ob_osn_intr>(500, 500), 20);
    EXPECT_EQ(work_place_here(room.w(), 510, 500), &pile);
    // Aktiv_A at 1 takes the pile out of the search although the object still exists, which leaves
    // the building placed next on the same point as the one candidate.
    pile.Aktiv_A = 1;
    EXPECT_EQ(work_place_here(room.w(), 510, 500), nullptr);
    auto& site = testing::boxed(room.w().create<ob_osn_str>(500, 500), 20);
    EXPECT_EQ(work_place_here(room.w(), 510, 500), &site);
}

TEST(Families, AWorkPlaceWithoutABoxTakesTheFloorNearItsPoint) {
    testing::TestRoom room;
    auto& spot = room.w().create<ob_osn_rabot>(1000, 700);
    struct Case {
        double x, y;
        bool found;
    };
    // The accepted floor includes its limits: x 1050 and y 720 still match, while 1051, 721 and
    // 679 do not.
    const Case cases[] = {{1000, 700, true}, {1050, 700, true},  {950, 700, true},   {1051, 700, false},
                          {1000, 720, true}, {1000, 721, false}, {1000, 679, false}, {1040, 690, true}};
    for (const Case& c : cases)
        EXPECT_EQ(work_place_here(room.w(), c.x, c.y), c.found ? &spot : nullptr) << c.x << ", " << c.y;
}

TEST(Families, FieldsAreSetByNameThroughTheWholeLineage) {
    testing::TestRoom room;
    auto& u = room.w().create<ob_Unit_A>(0, 0);
    EXPECT_TRUE(u.set_field("sold_N", 3));      // the soldier's own
    EXPECT_TRUE(u.set_field("yron_sis", 7));    // the monster target's
    EXPECT_TRUE(u.set_field("Aktiv_Klik", 1));  // the tap target's
    // A soldier has no nom_str in its lineage, so the call reports false; the goal element below
    // accepts the same name.
    EXPECT_FALSE(u.set_field("nom_str", 1));
    EXPECT_EQ(u.sold_N, 3);
    EXPECT_EQ(u.yron_sis, 7);
    EXPECT_EQ(u.Aktiv_Klik, 1);
    auto& el = room.w().create<ob_osn_miss_el>(0, 0);
    EXPECT_TRUE(el.set_field("nom_str", 12));
    EXPECT_TRUE(el.set_field("prc_str", 4));
    EXPECT_EQ(el.nom_str, 12);

    // Both hashes start from 0, so the change of Aktiv_Klik from 1 to 0 is what sets them apart.
    // The field is inherited, so hashing has to cover the bases too.
    std::uint64_t before = 0, after = 0;
    u.hash_state(before);
    u.Aktiv_Klik = 0;
    u.hash_state(after);
    EXPECT_NE(before, after);
}

}  // namespace
}  // namespace holdout
