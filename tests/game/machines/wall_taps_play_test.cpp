// A wall and its turret put up through taps in the real night location 102: the soldier is sent
// to the wall spot, builds the wall from his context button, is offered the machine gun when he
// comes back to the finished wall, builds it, and takes the turret's sortie button.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/machines/turret.h"
#include "game/machines/wall.h"
#include "game/machines/wall_site.h"
#include "game/real_game.h"
#include "game/shelter/construction_card.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"

namespace holdout {
namespace {

constexpr double spot_x = 1000, spot_y = 955;  // the wall spot facing the street

struct Night : testing::RealGame {
    Night() : RealGame("wall-taps") {
        enter("rm_maps_102");
        run("wait 60");
    }
    ob_osn_Un_pex& soldier() { return *sistem(w()).S[1].id_sold.get(); }
    void select() {
        tap_figure(soldier());
        run("wait 20");
    }
    void send_to(double x, double y) {
        select();
        tap_room(x, y - 25);
        for (int i = 0; i < 3000 && !(soldier().x == x && soldier().y == y && soldier().Cik_Ak >= 20); ++i) frames(1);
    }
    ob_menu_un* button(SoldierCard code) {
        for (ob_menu_un& b : w().each<ob_menu_un>())
            if (b.knop_kntr == static_cast<int>(code)) return &b;
        return nullptr;
    }
    void look_at_street() {
        run("press 300 450");
        for (int x = 400; x <= 1300; x += 150) {
            run("move " + std::to_string(x) + " 450");
            run("wait 1");
        }
        run("release");
        frames(3);
    }
};

TEST(WallTapsPlay, AWallAndItsTurretAreBuiltAndMannedThroughTaps) {
    Night n;
    ob_sistem& s = sistem(n.w());
    s.zsr_pltr = 2;
    s.rs_xl2 = s.rs_mt1 = 10;
    n.send_to(spot_x, spot_y);
    ASSERT_EQ(n.soldier().x, spot_x) << "he never reached the wall spot";

    n.select();
    ob_menu_un* context = n.button(SoldierCard::context);
    ASSERT_NE(context, nullptr);
    n.tap_room(context->x, context->y);
    n.run("wait 5");
    str_stena_L* site = n.w().first<str_stena_L>();
    ASSERT_NE(site, nullptr) << "the context button built no wall site";
    for (int i = 0; i < 30000 && !site->active(); ++i) n.frames(1);
    ASSERT_TRUE(site->active()) << "the soldier never finished the wall";
    ASSERT_NE(site->wall(), nullptr);
    n.look_at_street();
    n.keep_picture("defences-taps-wall.png");

    // Set to work at the finished wall, he is offered its upgrades: the machine gun among them.
    n.run("wait 60");
    n.select();
    context = n.button(SoldierCard::context);
    ASSERT_NE(context, nullptr);
    n.tap_room(context->x, context->y);
    n.run("wait 20");
    ob_k_str* gun_card = nullptr;
    for (ob_k_str& c : n.w().each<ob_k_str>())
        if (c.knop_kntr == 44) gun_card = &c;
    ASSERT_NE(gun_card, nullptr) << "no machine-gun card at the finished wall";
    n.keep_picture("defences-taps-offer.png");
    n.tap_room(gun_card->x, gun_card->y);
    n.run("wait 5");
    EXPECT_EQ(s.rs_xl2, 9);
    EXPECT_EQ(s.rs_mt1, 8);
    EXPECT_TRUE(site->site());
    for (int i = 0; i < 30000 && !site->turret(); ++i) n.frames(1);
    ob_TyrOsn* turret = site->turret();
    ASSERT_NE(turret, nullptr) << "the machine gun was never built";
    n.run("wait 10");

    SCOPED_TRACE(::testing::Message() << "soldier at " << n.soldier().x << " state " << n.soldier().Cik_Ak << " click "
                                      << n.soldier().Aktiv_Klik << " turret ready " << turret->Akt_Car);
    // Still selected from his work order: deselected and selected again at the ready turret.
    if (ob_menu_un* off = n.button(SoldierCard::deselect)) {
        n.tap_room(off->x, off->y);
        n.run("wait 20");
    }
    n.select();
    ob_cont_tyr* sortie = n.w().first<ob_cont_tyr>();
    ASSERT_NE(sortie, nullptr) << "no sortie button at the ready turret";
    n.run("wait 15");
    n.keep_picture("defences-taps-sortie.png");
    n.tap_room(sortie->x, sortie->y);
    n.run("wait 5");
    EXPECT_TRUE(turret->manned());

    for (int i = 0; i < 3; ++i) {
        ob_Vrag_A& m = make_monster(n.w(), 300 + 50 * i, spot_y, 1, false);
        m.pm_tip_un = 1;
        m.mytant = 1;
        m.HP_V = 200;
        m.AT_V = 10;
        m.SK_V = 2;
        m.BR_V = 8;
    }
    n.look_at_street();
    n.run("wait 20");
    n.keep_picture("defences-taps-firing.png");
    EXPECT_LT(turret->fire_a.magz, turret->gun_a.bbk) << "the manned turret never fired";
}

}  // namespace
}  // namespace holdout
