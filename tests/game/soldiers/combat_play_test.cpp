// A recruit at a post of the night location 102 when a wave is called: he fires his rifle,
// changes to the pistol and then the blade as the monsters close in, strikes, reloads and
// earns experience; he is hit and falls, and a comrade sent onto his body brings him back.
// A grenade armed for another soldier is thrown and hurts the monsters it blasts among.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/soldiers/combat_actions.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/grenade.h"

namespace holdout {
namespace {

constexpr double post_x = 1400, floor_y = 955;

/// Distance along his floor to the nearest monster on it.
double nearest_on_floor(engine::World& w, const ob_osn_Un_pex& u) {
    double best = std::numeric_limits<double>::infinity();
    for (const ob_Vrag_A& m : w.each<ob_Vrag_A>())
        if (std::abs(m.y - u.y) < 10) best = std::min(best, std::abs(m.x - u.x));
    return best;
}

TEST(CombatPlay, ARecruitFightsAWaveWithRiflePistolAndBladeFallsAndIsRevived) {
    testing::RealGame g("combat-play");
    g.enter("rm_maps_102");
    g.run("wait 100");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    ob_osn_Un_pex* u = g.select_first_soldier(30);
    ASSERT_NE(u, nullptr);
    g.tap_room(post_x, floor_y - 25);
    g.run("wait 200");
    ASSERT_EQ(u->x, post_x);
    g.run("tap 150 835");  // the battle bar's next-wave button

    bool rifle_shot = false, pistol_near = false, blade_near = false, blow = false, reloaded = false;
    double rifle_rounds = u->S3_RR, hurt_at = 0;
    const engine::Handle<ob_osn_Un_pex> recruit(u);
    for (int f = 0; f < 4000 && recruit.get() && u->HP > 0; ++f) {
        g.frames(1);
        const double near = nearest_on_floor(w, *u);
        if (u->ak_org == 3 && u->S3_RR < rifle_rounds) rifle_shot = true;
        if (u->S3_RR > rifle_rounds && rifle_shot) reloaded = true;
        rifle_rounds = u->S3_RR;
        if (u->ak_org == 2) pistol_near = pistol_near || near < 463;
        if (u->ak_org == 1) blade_near = blade_near || near < 80;
        if (u->Cik_Ak == 47 && u->S1_RR < u->max_RR1) blow = true;
        if (u->HP < 100 && hurt_at == 0) hurt_at = f;
    }
    EXPECT_TRUE(rifle_shot);
    EXPECT_TRUE(reloaded);
    EXPECT_TRUE(pistol_near) << "he never took the pistol with a monster inside its reach";
    EXPECT_TRUE(blade_near) << "he never took the blade with a monster inside 80 px";
    EXPECT_TRUE(blow);
    if (const ob_osn_Un_pex* alive = recruit.get()) {
        EXPECT_GT(alive->NV_opiy + alive->NV_lvla, 0);
    }
    EXPECT_GT(hurt_at, 0) << "the monsters never hurt him";

    // Worn down to his last point of health, he falls to the next monster that reaches him:
    // his body lies where he stood, and his slot is out of the battle.
    if (recruit.get()) {
        u->HP = 1;
        ob_Vrag_A& m = make_monster(w, u->x - 300, u->y, 2, false);
        m.HP_V = 1e6;
        m.AT_V = 40;
        m.SK_V = 2;
        m.pm_tip_un = 2;
    }
    const auto his_body = [&]() -> ob_Unit_D* {
        for (ob_Unit_D& d : w.each<ob_Unit_D>())
            if (d.sold_N == 1) return &d;
        return nullptr;
    };
    for (int f = 0; f < 6000 && !his_body(); ++f) g.frames(1);
    ob_Unit_D* body = his_body();
    ASSERT_NE(body, nullptr) << "he never fell";
    const double sold = body->sold_N;
    EXPECT_EQ(s.S[static_cast<int>(sold)].aktiv, 0);

    // A comrade sent onto the body revives him (after its first 90 frames).
    ob_osn_Un_pex* comrade = nullptr;
    for (int n = 2; n <= 8 && !comrade; ++n)
        if (ob_osn_Un_pex* c = s.S[n].id_sold.get(); c && c->HP > 0) comrade = c;
    ASSERT_NE(comrade, nullptr);
    // The monsters go first: a comrade standing by does not fight, and the one that felled the
    // recruit would otherwise race the revival for his life.
    std::vector<ob_Vrag_A*> monsters;
    for (ob_Vrag_A& m : w.each<ob_Vrag_A>()) monsters.push_back(&m);
    for (ob_Vrag_A* m : monsters) w.destroy(*m);
    comrade->x = body->x;  // he steps onto it
    comrade->y = body->y;
    for (int f = 0; f < 200 && his_body(); ++f) g.frames(1);
    EXPECT_EQ(s.S[static_cast<int>(sold)].aktiv, 1);
    ob_osn_Un_pex* risen = s.S[static_cast<int>(sold)].id_sold.get();
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->ultra_delet, 1);
}

TEST(CombatPlay, AnArmedGrenadeIsThrownAndItsWaveHurtsMonsters) {
    testing::RealGame g("combat-grenade");
    g.enter("rm_maps_102");
    g.run("wait 100");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    ob_osn_Un_pex* u = g.select_first_soldier(30);
    ASSERT_NE(u, nullptr);
    g.tap_room(post_x, floor_y - 25);
    g.run("wait 200");
    s.grn_A1 = 1;
    ASSERT_EQ(arm_grenade(s, *u), ActionOutcome::done);
    g.run("tap 150 835");  // the battle bar's next-wave button
    bool thrown = false, wave_hurt = false;
    for (int f = 0; f < 3000 && !wave_hurt; ++f) {
        // While a grenade flies, each monster's health before the frame in which it may blast.
        std::vector<std::pair<engine::Handle<ob_Vrag_A>, double>> before;
        if (w.exists<ob_granata>())
            for (ob_Vrag_A& m : w.each<ob_Vrag_A>()) before.emplace_back(engine::Handle<ob_Vrag_A>(&m), m.HP_V);
        thrown = thrown || !before.empty();
        g.frames(1);
        for (auto& [m, hp] : before)
            if (m.get() != nullptr && m->HP_V <= hp - 400) wave_hurt = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(u->Aktiv_RGA, 0);
    EXPECT_TRUE(wave_hurt) << "no monster took the grenade's 400";
}

}  // namespace
}  // namespace holdout
