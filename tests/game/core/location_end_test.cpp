/*
 * Checks two things: the pure function that rolls for a horde from a pressure value and two draws,
 * and the object that closes a turn after a location is left. The second group builds a room with
 * the global state and the closing object, sets the outcome flags before the first frame, then
 * steps frames and reads the result back from the global state. The checks depend on exact frame
 * counts, so an extra frame anywhere shifts them all.
 */
#include "game/core/location_end.h"

#include <gtest/gtest.h>

#include "game/core/sistem.h"
#include "game/shelter/building.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// Both draws are passed in, so the limits can be tested exactly. At 19 even a draw just under 19
// brings no horde, while at 39 the lowest draw, 0, is enough.
TEST(HordeRoll, NeverAtNineteenCertainFromThirtyNine) {
    constexpr double just_below_7 = 6.999999;
    EXPECT_FALSE(roll_horde(19, 18.999999, 0).horde);
    EXPECT_EQ(roll_horde(19, 0, 0).proc_ord, 22) << "pressure grows by 3 only when r7 is 0";
    // The gain is 3 plus the second draw, rounded: 19 + 3 + 6.999999 comes to 29, where cutting
    // off the fraction would give 28.
    EXPECT_EQ(roll_horde(19, 0, just_below_7).proc_ord, 29);
    const HordeRoll certain = roll_horde(39, 0, 3);
    EXPECT_TRUE(certain.horde);
    EXPECT_EQ(certain.ran_orda, 20);
    EXPECT_EQ(certain.proc_ord, 0);
    EXPECT_FALSE(roll_horde(20, 0, 0).horde);
    EXPECT_TRUE(roll_horde(20, 19.5, 0).horde);
}

struct Leaving {
    double evokyat, port, avia;
    TravelMode expected;
};

// The cases also fix the precedence of the flags: the port flag wins over evacuation, and the
// plane flag wins over the port.
TEST(LocationEnd, ClosesTheTurnInTheThirtyFirstFrame) {
    for (const Leaving c : {Leaving{0, 0, 0, TravelMode::choose_next}, Leaving{1, 0, 0, TravelMode::return_to_shelter},
                            Leaving{1, 1, 0, TravelMode::ship}, Leaving{0, 1, 1, TravelMode::plane}}) {
        testing::TestRoom room;
        auto& s = room.w().create<ob_sistem>(0, 0);
        s.rs_ed1 = 7;
        s.day = 4;
        s.atk_ogon = 25;
        s.akt_battle = BattleResume::snapshot_taken;
        s.S[3].aktiv = 0;
        auto& building = room.w().create<ob_osn_str>(0, 0);
        auto& end = room.w().create<ob_kntr_save_boi>(0, 0);
        end.evokyat = c.evokyat;
        end.Port_A = c.port;
        end.Avia_A = c.avia;
        room.frames(10);
        EXPECT_EQ(building.maps_exit, 0) << "the buildings get ten frames";
        double counted = 0;
        EXPECT_TRUE(end.get_field("tm_sis_A", counted)) << "its counter is named for the drive tool's listing";
        EXPECT_EQ(counted, 10);
        room.frames(1);
        EXPECT_EQ(building.maps_exit, 1);
        // 10 + 1 + 19 makes 30 frames, the last one in which the day must still be unchanged.
        room.frames(19);
        EXPECT_EQ(s.day, 4);
        room.frames(1);
        EXPECT_EQ(s.day, 5);
        EXPECT_TRUE(s.go_car == c.expected) << c.evokyat << c.port << c.avia;
        // Half of 7 is 3.5, which goes up to 4.
        EXPECT_EQ(s.rs_ed1, 4);
        EXPECT_EQ(s.atk_ogon, 0);
        EXPECT_TRUE(s.akt_battle == BattleResume::none) << "a stored battle is given up";
        EXPECT_TRUE(s.NGame == ResumeCode::world_map);
        EXPECT_EQ(s.S[3].aktiv, 1);
        EXPECT_EQ(s.vremia, 24);
        EXPECT_EQ(s.Klass_1K, 555);
        EXPECT_EQ(s.sis_save, 1);
        EXPECT_EQ(s.g_save, 1);
        room.frames(1);
        EXPECT_EQ(s.sis_save + s.g_save, 0) << "the global state's next pass serves both saves";
    }
}

// A last single unit survives, since 0.5 goes up to 1, and an empty store stays at 0.
TEST(LocationEnd, FoodHalvesUpwards) {
    for (const auto& [before, after] : {std::pair{1.0, 1.0}, std::pair{7.0, 4.0}, std::pair{0.0, 0.0}}) {
        testing::TestRoom room;
        auto& s = room.w().create<ob_sistem>(0, 0);
        s.rs_ed1 = before;
        room.w().create<ob_kntr_save_boi>(0, 0);
        room.frames(31);
        EXPECT_EQ(s.rs_ed1, after) << before;
    }
}

}  // namespace
}  // namespace holdout
