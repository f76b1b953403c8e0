// The defences in the real night location 102: a wall with its turret at the wall spot, and
// each trap and mine field on the street, against monsters coming up it from the left.

#include <gtest/gtest.h>

#include <string>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/monster_ragdoll.h"
#include "game/core/sistem.h"
#include "game/machines/mine_field.h"
#include "game/machines/traps.h"
#include "game/machines/turret.h"
#include "game/machines/wall.h"
#include "game/machines/wall_site.h"
#include "game/real_game.h"
#include "game/shelter/trap_site.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

constexpr double street = 955;  // the ground floor's line
constexpr double wall_spot = 1000, trap_spot = 600;

/// A light monster of the first roster row walking in from the street's left end.
ob_Vrag_A& monster(engine::World& w, double x, double health = 60) {
    ob_Vrag_A& m = make_monster(w, x, street, 1, false);
    // These values replace the ones make_monster gave, so the outcome of a fight rests on figures
    // set here, with the health chosen by each test.
    m.pm_tip_un = 1;
    m.mytant = 1;
    m.HP_V = health;
    m.AT_V = 10;
    m.SK_V = 2;
    m.BR_V = 8;
    return m;
}

/// Moves the view over the street's left end, where the defences stand.
void look_at_street(testing::RealGame& g) {
    // The view is dragged: the pointer goes down at 300 and moves right in steps of 150 px up to
    // 1300, which brings the left part of the street in. The wait after each step lets the game
    // take the drag in piece by piece.
    g.run("press 300 450");
    for (int x = 400; x <= 1300; x += 150) {
        g.run("move " + std::to_string(x) + " 450");
        g.run("wait 1");
    }
    g.run("release");
    g.frames(3);
}

/// Finishes a site as its builders would, and lets it complete.
void build(testing::RealGame& g, ob_osn_str& site) {
    // Work is complete when prc_str reaches tm_str. The site acts on that in its own step, so what
    // it builds exists only after the frames below.
    site.prc_str = site.tm_str;
    g.frames(2);
}

struct Night : testing::RealGame {
    Night() : RealGame("defences") {
        enter("rm_maps_102");
        run("wait 60");
    }
    ob_sistem& s() { return sistem(w()); }

    /// The first soldier, set down at the wall spot, takes the turret's sortie.
    ob_osn_Un_pex* man(ob_TyrOsn& turret) {
        ob_osn_Un_pex* gunner = s().S[1].id_sold.get();
        // An empty slot is passed on as null, so callers have to assert the result before they use
        // the gunner.
        if (!gunner) return nullptr;
        gunner->x = wall_spot;
        gunner->y = street;
        turret.order_manning(*gunner, false);
        frames(2);
        return gunner;
    }
};

TEST(DefencesPlay, AWallWithItsTurretHoldsTheStreetWearsDownFallsAndIsRepaired) {
    Night g;
    engine::World& w = g.w();
    g.s().zsr_dryk = 2;
    g.s().zsr_pltr = 3;
    auto& site = w.create<str_stena_L>(wall_spot, street);
    build(g, site);
    str_Ten_stena* wall = site.wall();
    ASSERT_NE(wall, nullptr) << "the finished site put up no wall";
    EXPECT_EQ(wall->max_hp_st, 150);
    // The wall stands 85 px to the left of its site, at 915, between the spot where the soldier
    // stands and the monsters.
    EXPECT_EQ(wall->x, wall_spot - 85);

    // The turret is further work on the same site: start_upgrade opens it, and build() finishes it
    // just as it finished the wall.
    site.apgr_pylem = 1;
    site.start_upgrade(WallUpgrade::machine_gun);
    build(g, site);
    ob_TyrOsn* turret = site.turret();
    ASSERT_NE(turret, nullptr);
    // It faces left, toward the end of the street the monsters come from.
    EXPECT_EQ(turret->razvor, -1);
    EXPECT_EQ(turret->start_ldid, 1);
    g.frames(2);
    EXPECT_EQ(turret->Akt_Car, 1) << "a turret built before any snapshot starts ready";
    EXPECT_EQ(turret->gun_a.atk, 25);

    // A soldier at the wall spot takes the turret's sortie.
    ob_osn_Un_pex* gunner = g.man(*turret);
    ASSERT_NE(gunner, nullptr);
    EXPECT_TRUE(turret->manned());
    // A soldier at the guns passes through several states, so the whole range from 500 to 509 is
    // accepted.
    EXPECT_TRUE(gunner->Cik_Ak >= 500 && gunner->Cik_Ak <= 509) << gunner->Cik_Ak;

    for (int i = 0; i < 4; ++i) monster(w, 200 + 60 * i);
    double first_hp = 0;
    look_at_street(g);
    // Ends at the first kill, when the count drops below the four placed at 200, 260, 320 and 380.
    for (int f = 0; f < 200 && w.count<ob_Vrag_A>() == 4; ++f) {
        g.frames(1);
        if (f == 30) g.keep_picture("defences-turret-firing.png");
        // Kept for the failure message below; it is 0 when no monster is left.
        first_hp = w.first<ob_Vrag_A>() ? w.first<ob_Vrag_A>()->HP_V : 0;
    }
    look_at_street(g);
    g.keep_picture("defences-turret.png");
    EXPECT_LT(w.count<ob_Vrag_A>(), 4) << "the turret killed nobody; first monster at " << first_hp;
    EXPECT_TRUE(w.exists<ob_Vrag_D>()) << "a monster that died left no body";
    EXPECT_LT(turret->fire_a.magz, turret->gun_a.bbk);

    // Monsters reach the wall and batter it until it falls; the site turns into a repair site.
    for (int i = 0; i < 6; ++i) monster(w, 500 + 30 * i, 5000).AT_V = 40;
    int frames = 0;
    while (site.wall() && frames < 3000) {
        g.frames(1);
        ++frames;
        if (frames == 400) g.keep_picture("defences-wall-battered.png");
    }
    ASSERT_EQ(site.wall(), nullptr) << "the wall never fell";
    // The site outlives its wall. It marks itself for repair and keeps the wall's full strength,
    // 150, which the repaired wall starts with again.
    EXPECT_EQ(site.remont, 1);
    EXPECT_EQ(site.max_hp_stX, 150);
    EXPECT_TRUE(w.exists<str_Not_Zabor>());
    g.frames(40);
    g.keep_picture("defences-wall-fallen.png");

    // The attackers go first, so none of them can hit the new wall before its strength is compared
    // with the full 150.
    for (ob_Vrag_A& m : w.each<ob_Vrag_A>()) m.destroy();
    build(g, site);
    ASSERT_NE(site.wall(), nullptr) << "the repair put no wall back";
    EXPECT_EQ(site.wall()->hp_stena, 150);
    g.frames(3);
    EXPECT_FALSE(w.exists<str_Not_Zabor>()) << "the ruin stayed under the repaired wall";
}

TEST(DefencesPlay, AManningTurretsGunsAndFlashShowInFrontOfTheWallItsTripodBehind) {
    Night g;
    engine::World& w = g.w();
    g.s().zsr_pltr = 3;
    auto& site = w.create<str_stena_L>(wall_spot, street);
    build(g, site);
    site.apgr_pylem = 1;
    site.start_upgrade(WallUpgrade::machine_gun);
    build(g, site);
    ob_TyrOsn* turret = site.turret();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(g.man(*turret), nullptr);
    ASSERT_TRUE(turret->manned());
    // The huge health keeps the target alive until a muzzle flash has been seen.
    monster(w, 400, 1e6);
    look_at_street(g);
    // Where each picture lands in the frame's order: later is in front.
    bool flashed = false;
    for (int f = 0; f < 300 && !flashed; ++f) {
        g.frames(1);
        // -1 means not drawn in this frame. When a sheet is drawn more than once, the last request
        // is kept, which is the one in front.
        int wall = -1, tripod = -1, gun = -1, flash = -1;
        const auto& requests = w.draw_list().requests();
        for (int i = 0; i < static_cast<int>(requests.size()); ++i) {
            const engine::SheetId sheet = requests[static_cast<std::size_t>(i)].sprite.sheet;
            if (sheet == sheets::rstr_stena) wall = i;
            if (sheet == sheets::r_tyr_trenoga) tripod = i;
            if (sheet == sheets::r_tyr_pulem) gun = i;
            if (sheet == sheets::eff_vistr) flash = i;
        }
        ASSERT_GE(wall, 0);
        ASSERT_GE(gun, 0);
        EXPECT_LT(tripod, wall) << "frame " << f;
        EXPECT_GT(gun, wall) << "frame " << f;
        // A flash shows in some frames only, so its place is checked when there is one, and the
        // first one found ends the loop.
        if (flash >= 0) {
            EXPECT_GT(flash, wall) << "frame " << f;
            flashed = true;
        }
    }
    EXPECT_TRUE(flashed) << "the manned turret never fired";
}

TEST(DefencesPlay, EachTrapAndMineFieldHurtsTheMonstersThatCrossIt) {
    struct Case {
        const char* name;
        double nom_str;
    };
    const Case cases[] = {{"spikes", 91}, {"wire", 92}, {"bear trap", 93},
                          {"mines", 94},  {"acid", 95}, {"electricity", 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a game of its own, so no trap or monster is left over from the case
        // before, and the search for a MineField further down can only find this case's field.
        Night g;
        engine::World& w = g.w();
        ob_sistem& s = g.s();
        // All six fields are set to 3 at once, so a case need not say which of them it depends on.
        s.lov_drkl = s.lov_klpr = s.lov_oxkp = s.lov_ppmn = s.lov_ksbr = s.lov_elvz = 3;
        ob_osn_str* site = nullptr;
        switch (static_cast<int>(c.nom_str)) {
            case 91:
                site = &w.create<ob_str_Kolia>(trap_spot, street);
                break;
            case 92:
                site = &w.create<ob_str_provol>(trap_spot, street);
                break;
            case 93:
                site = &w.create<ob_str_kapkan>(trap_spot, street);
                break;
            case 94:
                site = &w.create<ob_str_mina>(trap_spot, street);
                break;
            case 95:
                site = &w.create<ob_str_kislot>(trap_spot, street);
                break;
            default:
                site = &w.create<ob_str_elektr>(trap_spot, street);
                break;
        }
        site->razv = 1;
        build(g, *site);
        look_at_street(g);
        ob_Vrag_A& m = monster(w, 300, 400);
        // The reference m is not valid once the monster has been removed, while the handle then
        // yields null; the handle is therefore what decides whether m may be read.
        const engine::Handle<ob_Vrag_A> walker(m);
        double lowest = 1e9;
        bool slowed = false;
        for (int f = 0; f < 500 && walker.get(); ++f) {
            g.frames(1);
            // The frame just run may have removed the monster, so the handle is asked again before
            // its health is read.
            if (!walker.get()) break;
            lowest = std::min(lowest, m.HP_V);
            // An effect counts as harm even if it has not cost any health yet.
            slowed = slowed || m.kol_prov > 0 || m.Kislot > 0 || m.ElekOT > 0;
            if (f == 140) g.keep_picture(std::string("defences-trap-") + std::to_string(int(c.nom_str)) + ".png");
        }
        const bool hurt = !walker.get() || lowest < 400 || slowed;
        EXPECT_TRUE(hurt) << "the monster crossed unharmed";
        // Cases 94 to 96 are fields and have a MineField object besides the site. Its Aktiv_Min at
        // 0 shows that the crossing set it off; 91 to 93 have no such check.
        if (c.nom_str >= 94) {
            const MineField* field = w.first<MineField>();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->Aktiv_Min, 0) << "no mine went off";
        }
    }
}

TEST(DefencesPlay, MonstersRageAndFallAsBodiesThatCharOrDissolve) {
    Night g;
    engine::World& w = g.w();
    look_at_street(g);
    ob_Vrag_A& burning = monster(w, 700, 30);
    ob_Vrag_A& acid = monster(w, 820, 30);
    ob_Vrag_A& raging = monster(w, 600, 1e6);
    g.frames(3);
    // With its timer at 0 the monster goes into its rage within the next frames; its health of 1e6
    // keeps it out of the deaths tested here.
    raging.tm_agress = 0;
    // Both effects are applied while the monsters still live, because a body decays according to
    // what was on the monster when it died.
    burning.Eff_OSD = 200;
    acid.Kislot = 400;
    g.frames(2);
    EXPECT_EQ(raging.aktiv_AGR, 1);
    // The burning one is killed by hand, while the acid one is left to die of its effect.
    burning.HP_V = -1;
    g.frames(40);
    g.keep_picture("defences-bodies.png");
    int charring = 0, dissolving = 0;
    for (ob_Vrag_D& d : w.each<ob_Vrag_D>()) {
        // A charring body has lost red and begun to shrink, and it is not marked as acid. A
        // dissolving one is told by more green than red.
        charring += d.cvet_go.r < 255 && d.body.rost_mnst < 1 && d.Kislot != static_cast<int>(BodyDecay::acid);
        dissolving += d.body.rost_mnst < 0.9 && d.cvet_go.g > d.cvet_go.r;
    }
    EXPECT_EQ(charring, 1) << "the burning monster's body chars";
    g.frames(20);
    for (ob_Vrag_D& d : w.each<ob_Vrag_D>())
        dissolving += d.Kislot == static_cast<int>(BodyDecay::acid) || d.cvet_go.g > d.cvet_go.r;
    // One body can be counted in both passes, so this asks for at least 1; charring bodies are
    // counted in a single pass and must be exactly 1.
    EXPECT_GE(dissolving, 1) << "the acid monster died of its acid and its body dissolves";
}

}  // namespace
}  // namespace holdout
