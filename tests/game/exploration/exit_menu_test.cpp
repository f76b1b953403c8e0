// The exit menu of a night location, opened as the leave button opens it: it pauses the
// battle, prices the ways out, refuses what the fuel cannot pay, and a way out ends the
// location and returns to the world map.

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/location_end.h"
#include "game/core/sistem.h"
#include "game/exploration/exit_menu.h"
#include "game/real_game.h"

namespace holdout {
namespace {

TEST(ExitPrices, RoadShipAndPlaneCostLessForEveryWaveFought) {
    ob_sistem s;
    struct Case {
        ExitOption option;
        double location_type, waves_fought, engine_level, fuel_per_move;
        double price;
        bool offered;
    };
    // Moving on costs the fuel per move, less 1 for each wave and 2 for each engine level, and not
    // below 0: 16 - 10 - 2 * 2 = 2, while 16 - 30 gives 0. A price of 0 does not mean the way is
    // open, as special transport at type 3 shows.
    const Case cases[] = {
        {ExitOption::move_on, 1, 10, 0, 16, 6, true},
        {ExitOption::move_on, 1, 10, 2, 16, 2, true},
        {ExitOption::move_on, 1, 10, 1, 16, 4, true},
        {ExitOption::move_on, 1, 30, 0, 16, 0, true},
        {ExitOption::special_transport, 6, 0, 0, 16, 40, true},
        {ExitOption::special_transport, 6, 45, 0, 16, 0, true},
        {ExitOption::special_transport, 7, 10, 0, 16, 50, true},
        {ExitOption::special_transport, 3, 0, 0, 16, 0, false},
        {ExitOption::stay, 6, 0, 0, 16, 0, true},
    };
    for (const Case& c : cases) {
        s.ob_tip_st = c.location_type;
        // The counter stands one above the waves fought, so 10 fought is stored as 11. The state
        // object is shared by the cases, so each must set every field the price uses.
        s.KNVoln = c.waves_fought + 1;
        s.apg_A[1] = c.engine_level;
        const mn_poisk_a::Offer o = mn_poisk_a::offer(c.option, s, c.fuel_per_move);
        EXPECT_EQ(o.price, c.price) << static_cast<int>(c.option) << " at type " << c.location_type;
        EXPECT_EQ(o.offered, c.offered);
    }
}

struct ExitAt102 : testing::RealGame {
    ExitAt102() : RealGame("exit-menu") { enter("rm_maps_102"); }
    ob_sistem& s() { return sistem(w()); }
    // The cards appear some frames after the menu object is made, so the wait must come before any
    // tap.
    void open() {
        w().create<ob_osn_poisk>(0, 0);
        run("wait 25");
    }
    // Taps the middle of the card's own area, so the test follows the layout if cards move. It
    // returns at once, since the tap may close the menu being looped over.
    void tap_option(ExitOption option) {
        for (mn_poisk_a& card : w().each<mn_poisk_a>())
            if (card.knop_kntr == num(option)) {
                const engine::Rect a = card.area();
                tap_room((a.left + a.right) / 2, (a.top + a.bottom) / 2);
                return;
            }
        ADD_FAILURE() << "no card " << static_cast<int>(option);
    }
};

TEST(ExitMenu, StayingClosesTheMenuAndTheBattleGoesOnAtNormalSpeed) {
    ExitAt102 night;
    night.run("wait 30");
    night.s().kont_vrem = 3;
    night.open();
    night.keep_picture("exit-menu.png");
    EXPECT_EQ(night.s().kont_vrem, 1);
    EXPECT_EQ(night.w().count<mn_poisk_a>(), 3);
    // The wave generator cannot be found while the menu is open and is back after staying, which
    // is how the test tells a paused battle from a running one.
    EXPECT_EQ(night.w().first<ob_osn_Gener>(), nullptr) << "the battle is paused";
    night.tap_option(ExitOption::stay);
    night.run("wait 15");
    EXPECT_EQ(night.w().count<ob_osn_poisk2>(), 0);
    EXPECT_NE(night.w().first<ob_osn_Gener>(), nullptr) << "the battle runs again";
    EXPECT_EQ(night.w().scene().name, "rm_maps_102");
}

TEST(ExitMenu, MovingOnPaysTheFuelAndEndsTheLocation) {
    ExitAt102 night;
    night.run("wait 30");
    night.s().rs_tp0 = 5;  // the starting car burns 16 a move
    night.open();
    night.tap_option(ExitOption::move_on);
    night.run("wait 2");
    EXPECT_EQ(night.s().rs_tp0, 5) << "too little fuel: refused";
    // A refusal leaves the three cards up, which the next taps rely on.
    EXPECT_EQ(night.w().count<mn_poisk_a>(), 3);
    night.tap_option(ExitOption::special_transport);
    night.run("wait 2");
    EXPECT_EQ(night.w().count<ob_kntr_save_boi>(), 0) << "102 is no port";

    // No wave has been fought and the engine has no upgrade, so the price is the full 16.
    night.s().rs_tp0 = 16;
    night.tap_option(ExitOption::move_on);
    night.run("wait 2");
    EXPECT_EQ(night.s().rs_tp0, 0) << "fuel exactly equal to the price is enough";
    EXPECT_TRUE(night.s().blok_rekl >= 1 && night.s().blok_rekl <= 3) << night.s().blok_rekl;
    EXPECT_EQ(night.w().count<ob_kntr_save_boi>(), 1);
    // The location's end object appears at once, but the change of scene takes longer.
    night.run("wait 60");
    EXPECT_EQ(night.w().scene().name, "rm_map_Osn");
}

}  // namespace
}  // namespace holdout
