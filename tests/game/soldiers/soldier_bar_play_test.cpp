// The selected soldier's bar in the real night location 102: a soldier sent to a building
// spot opens the build panel from his context button, pays a card, builds the site with his
// hammer until it stands, and the bar and its panels go when his selection ends.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

constexpr double spot_x = 1400, spot_y = 705;  // the building spot above the squad's start

struct Night : testing::RealGame {
    Night() : RealGame("soldier-bar") {
        run("wait 300");
        run("scene rm_maps_102");
        run("wait 60");
    }
    ob_osn_Un_pex& soldier() { return *sistem(w()).S[1].id_sold.get(); }
    ob_menu_un* button(SoldierCard code) {
        for (ob_menu_un& b : w().each<ob_menu_un>())
            if (b.knop_kntr == static_cast<int>(code)) return &b;
        return nullptr;
    }
    void tap_button(SoldierCard code) {
        ob_menu_un* b = button(code);
        ASSERT_NE(b, nullptr);
        tap_room(b->x, b->y);
        run("wait 20");
    }
    void select() {
        tap_room(soldier().x, soldier().y - 45);
        run("wait 20");
    }
};

TEST(SoldierBarPlay, TheContextButtonOpensTheBuildPanelAtABuildingSpotAndTheSoldierBuildsThere) {
    Night n;
    ob_osn_Un_pex& u = n.soldier();
    n.select();
    ASSERT_EQ(u.Aktiv_Klik, 2);
    ASSERT_NE(n.button(SoldierCard::context), nullptr) << "no soldier bar";
    // His first order: the building spot on the floor above.
    n.tap_room(spot_x, spot_y - 25);
    for (int i = 0; i < 2000 && !(u.x == spot_x && u.y == spot_y && u.Cik_Ak >= 20); ++i) n.frames(1);
    ASSERT_EQ(u.x, spot_x);
    EXPECT_EQ(n.w().count<ob_menu_un>(), 0) << "the order ended his selection";

    n.select();
    ASSERT_EQ(u.Aktiv_Klik, 2);
    n.tap_button(SoldierCard::context);
    ASSERT_GE(n.w().count<ob_k_str>(), 3) << "the build panel did not open";
    EXPECT_EQ(n.w().count<ob_otmen_k2>(), 1);

    // With the materials in stock, the warehouse card puts a site at his feet.
    sistem(n.w()).rs_xl1 = 100;
    ob_k_str* warehouse = nullptr;
    for (ob_k_str& c : n.w().each<ob_k_str>())
        if (c.knop_kntr == 1) warehouse = &c;
    ASSERT_NE(warehouse, nullptr);
    n.tap_room(warehouse->x, warehouse->y);
    n.run("wait 5");
    str_sklad* site = n.w().first<str_sklad>();
    ASSERT_NE(site, nullptr) << "the card built nothing";
    EXPECT_FALSE(site->active());
    n.run("wait 30");
    EXPECT_GE(u.Cik_Ak, 110);
    EXPECT_LE(u.Cik_Ak, 115);
    EXPECT_EQ(u.ak_org, 4) << "no hammer in hand";

    // He hammers until the warehouse stands, then stops.
    for (int i = 0; i < 20000 && !site->active(); ++i) n.frames(1);
    ASSERT_TRUE(site->active());
    n.run("wait 120");
    EXPECT_EQ(u.rabota, 0);
    EXPECT_EQ(u.Cik_Ak >= 110 && u.Cik_Ak <= 115, false);
}

TEST(SoldierBarPlay, DeselectingClosesTheBarAndEveryPanelOpenForTheSoldier) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    ASSERT_GE(n.w().count<obosn_or1_k2>(), 6) << "the soldier menu did not open";
    // Layer 2 is open, so the bar is out of reach; the selection ends another way (the car,
    // sleep): the menu must not outlive it.
    end_selection(n.w());
    n.run("wait 30");
    EXPECT_EQ(n.w().count<obosn_or1_k2>(), 0);
    EXPECT_EQ(n.w().count<ob_menu_un>(), 0);
    EXPECT_GE(n.w().count<ob_menu_osn>(), 5) << "the battle bar did not come back";
}

TEST(SoldierBarPlay, TheMenusCancelTabClosesItAndTheBarComesBack) {
    Night n;
    n.select();
    n.tap_button(SoldierCard::soldier_menu);
    obosn_or1_k2* cancel = nullptr;
    for (obosn_or1_k2& t : n.w().each<obosn_or1_k2>())
        if (t.knop_kntr == static_cast<int>(MenuTab::cancel)) cancel = &t;
    ASSERT_NE(cancel, nullptr);
    n.tap_room(cancel->x, cancel->y);
    n.run("wait 20");
    EXPECT_EQ(n.w().count<obosn_or1_k2>(), 0);
    EXPECT_NE(n.button(SoldierCard::deselect), nullptr) << "the soldier is still selected";
}

}  // namespace
}  // namespace holdout
