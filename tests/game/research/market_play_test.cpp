// The market in the real shelter and the reward offer panel, through taps.

#include <gtest/gtest.h>

#include "drive/screen_texts.h"
#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/market_button.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/research/market.h"
#include "game/research/reward_offer.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

ob_rinok* tile(engine::World& w, double code) {
    for (ob_rinok& c : w.each<ob_rinok>())
        if (c.osn_priz == code) return &c;
    return nullptr;
}

TEST(MarketPlay, TwoFuelPurchasesThenARefusal) {
    testing::RealGame g("market-play");
    g.run("wait 300");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    s.Osn_Miss = 2;
    g.run("scene rm_Sheld_Osn");
    g.run("wait 30");
    const ob_menu_sheld* button = w.first<ob_menu_sheld>();
    ASSERT_NE(button, nullptr) << "the market button from the second chapter";
    s.rs_mt1 = 120;
    s.rs_tp0 = 0;
    g.tap_room(button->x, button->y);
    g.run("wait 5");
    ASSERT_EQ(w.count<ob_rinok>(), 25);
    ob_rinok* fuel = tile(w, 7);
    ASSERT_NE(fuel, nullptr);
    for (int i = 0; i < 3; ++i) {
        g.tap_room(fuel->x, fuel->y);
        g.run("wait 5");
    }
    EXPECT_EQ(s.rs_tp0, 20);
    EXPECT_EQ(s.rs_mt1, 20);

    // The close card takes every card away after its eleven steps; a tap meanwhile trades nothing.
    g.tap_room(tile(w, market_close_code)->x, tile(w, market_close_code)->y);
    s.rs_mt1 = 500;
    g.tap_room(fuel->x, fuel->y);
    EXPECT_EQ(s.rs_tp0, 20);
    g.run("wait 12");
    EXPECT_FALSE(w.exists<ob_rinok>());
}

/// The world map opened with an offer of this kind pending, as the last departure left it.
void map_with_offer(testing::RealGame& g, double kind) {
    g.run("wait 300");
    sistem(g.w()).blok_rekl = kind;
    g.run("scene rm_map_Osn");
    g.run("wait 30");
}

TEST(RewardPlay, TheMapsRewardButtonOpensAnOfferGrantedOnce) {
    testing::RealGame g("reward-play");
    map_with_offer(g, 3);
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    s.drd_A1 = 4;
    const auto reward_button = [&]() -> ob_map_koordnt* {
        for (ob_map_koordnt& b : w.each<ob_map_koordnt>())
            if (b.kind() == CornerKind::reward) return &b;
        return nullptr;
    };
    ASSERT_NE(reward_button(), nullptr);

    // A touch far from the offer closes it and leaves it pending.
    g.tap_room(reward_button()->x, reward_button()->y);
    g.run("wait 10");
    ASSERT_TRUE(w.exists<obj_reklama>());
    const obj_reklama* panel = w.first<obj_reklama>();
    g.tap_room(panel->x, panel->y - 300);
    g.run("wait 2");
    EXPECT_FALSE(w.exists<obj_reklama>());
    EXPECT_EQ(s.blok_rekl, 3);
    EXPECT_EQ(s.drd_A1, 4);

    g.tap_room(reward_button()->x, reward_button()->y);
    g.run("wait 10");
    panel = w.first<obj_reklama>();
    ASSERT_NE(panel, nullptr);
    g.tap_room(panel->x, panel->y);
    g.run("wait 3");
    EXPECT_FALSE(w.exists<obj_reklama>());
    EXPECT_EQ(s.blok_rekl, 0);
    EXPECT_EQ(s.drd_A1, 9);
    EXPECT_EQ(s.rs_tp0, 20);

    open_reward_offer(w);  // nothing pending: nothing opens, nothing more is granted
    g.run("wait 3");
    EXPECT_FALSE(w.exists<obj_reklama>());
    EXPECT_EQ(s.drd_A1, 9);

    // The grant was saved: a relaunch finds the bundle and no offer.
    g.run("relaunch");
    g.run("wait 300");
    EXPECT_EQ(sistem(g.w()).drd_A1, 9);
    EXPECT_EQ(sistem(g.w()).blok_rekl, 0);
}

TEST(RewardPlay, TheTapThatTakesTheRewardSendsTheSquadNowhere) {
    // Back from a place the squad's roads are on offer at once; a road's point lying under the
    // offer took the same tap, and the squad drove off for half a day as the reward was taken.
    testing::RealGame g("reward-road");
    map_with_offer(g, 1);
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    open_reward_offer(w);
    g.run("wait 10");
    const obj_reklama* panel = w.first<obj_reklama>();
    ASSERT_NE(panel, nullptr);
    ob_osnmap_a* road = nullptr;
    const ob_GPS_Otr* squad = w.first<ob_GPS_Otr>();
    ASSERT_NE(squad, nullptr);
    for (ob_osnmap_a& n : w.each<ob_osnmap_a>())
        if (!n.bbox().contains(squad->x, squad->y)) road = &n;
    ASSERT_NE(road, nullptr);
    road->x = panel->x;
    road->y = panel->y;
    road->klik_GO = 1;
    const double car_x = s.x_coor_car, car_y = s.y_coor_car;
    g.tap_room(panel->x, panel->y);
    g.run("wait 3");
    EXPECT_EQ(s.blok_rekl, 0);
    EXPECT_GE(s.rs_mt1, 50);
    EXPECT_EQ(road->klik_GO, 1) << "the road under the offer was taken";
    EXPECT_NE(w.first<ob_GPS_Otr>()->state(), MarkerState::driving);
    EXPECT_EQ(s.x_coor_car, car_x);
    EXPECT_EQ(s.y_coor_car, car_y);

    // A quick second tap there was meant for the offer too: the road its going uncovered does
    // not take it.
    g.tap_room(road->x, road->y);
    g.run("wait 3");
    EXPECT_NE(w.first<ob_GPS_Otr>()->state(), MarkerState::driving);
    EXPECT_EQ(s.x_coor_car, car_x);

    // A tap away from the offer closes it, and is the map's as before.
    s.blok_rekl = 1;
    open_reward_offer(w);
    g.run("wait 10");
    panel = w.first<obj_reklama>();
    ASSERT_NE(panel, nullptr);
    road->x = panel->x + 400;
    road->y = panel->y - 200;
    road->klik_GO = 1;
    g.tap_room(road->x, road->y);
    g.run("wait 3");
    EXPECT_FALSE(w.exists<obj_reklama>());
    EXPECT_EQ(s.blok_rekl, 1);
    EXPECT_EQ(s.x_coor_car, road->x);
}

TEST(RewardPlay, TheOfferIsOnePanelOnceItsHalvesHaveMet) {
    // The halves close in from the sides; once the offer shows, no plate edge may run down its
    // middle, through the headline, the stock lines and the crate.
    testing::RealGame g("reward-panel");
    map_with_offer(g, 3);
    engine::World& w = g.w();
    open_reward_offer(w);
    g.run("wait 30");
    const obj_reklama* panel = w.first<obj_reklama>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->start_mn, 3);
    const engine::Point middle = w.room_to_window(panel->x, panel->y);
    int edges = 0, plates = 0;
    for (const drive::ScreenSprite& p : drive::screen_sprites(w, "ui_card")) {
        if (p.frame / 9 != 0) continue;  // the normal look only
        ++plates;
        // the right column's pieces stand 24 pixels left of the plate's right side
        if (p.frame % 3 != 1 && p.x > middle.x - 150 && p.x < middle.x + 150) ++edges;
    }
    EXPECT_GT(plates, 0);
    EXPECT_EQ(edges, 0) << "a plate edge runs down the offer's middle";
}

}  // namespace
}  // namespace holdout
