// The machines in real night locations: the car's sortie through taps at the quay (201), the
// walking machine on the street of 111 fighting and being lost, a drone bought and spent at
// 102, and a garage job at the quay's garage raising the vehicle's level.

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"
#include "game/machines/garage.h"
#include "game/machines/robot.h"
#include "game/real_game.h"
#include "game/soldiers/combat_actions.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::RealGame;

ob_osn_Un_pex* first_soldier(engine::World& w) {
    return sistem(w).S[1].id_sold.get();
}

TEST(MachinesPlay, TheCarAtTheQuayMakesItsSortieThroughTapsAndComesBack) {
    RealGame g("machines-car");
    g.enter("rm_maps_201", 100);
    g.run("wait 30");
    engine::World& w = g.w();
    ob_Car_Osn* car = w.first<ob_Car_Osn>();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->ready());
    ob_osn_Un_pex* u = first_soldier(w);
    ASSERT_NE(u, nullptr);
    // Send him to the car's post: tap him, then the post's marker by the car.
    g.tap_room(u->x, u->y - 40);
    g.run("wait 5");
    g.run("press 300 450");
    g.run("move 800 450");
    g.run("move 1300 450");
    g.run("release");
    g.run("wait 30");
    g.tap_room(car->x, car->y - 15);
    g.run("wait 400");
    ASSERT_LT(std::abs(u->x - car->x), 60) << "he did not walk to the car";
    // The battle bar's next-wave card calls the wave in.
    ob_menu_osn* next_wave = nullptr;
    for (ob_menu_osn& c : w.each<ob_menu_osn>())
        if (c.knop_kntr == 34) next_wave = &c;
    ASSERT_NE(next_wave, nullptr);
    g.tap_room(next_wave->x, next_wave->y);
    g.run("wait 120");
    ASSERT_TRUE(w.exists<ob_Vrag_A>());
    // Selecting him at the ready car offers its sortie buttons; the right one sends it out.
    g.tap_room(u->x, u->y - 40);
    g.run("wait 15");
    ob_cont_car* right = nullptr;
    for (ob_cont_car& b : w.each<ob_cont_car>())
        if (b.razvor > 0) right = &b;
    ASSERT_NE(right, nullptr);
    const double home = car->x_str;
    g.tap_room(right->x, right->y);
    g.run("wait 60");
    EXPECT_TRUE(car->out());
    EXPECT_EQ(u->Cik_Ak, soldier_state::in_car);
    EXPECT_GT(car->x, home + 100);
    EXPECT_FALSE(w.exists<ob_cont_car>());
    for (int f = 0; f < 1200 && car->cicl_car != num(CarSortie::home); ++f) g.frames(1);
    EXPECT_EQ(car->cicl_car, num(CarSortie::home));
    EXPECT_LT(std::abs(car->x - home), 5);
    EXPECT_LT(u->Cik_Ak, soldier_state::in_car);
    EXPECT_FALSE(car->ready());  // recharging
}

TEST(MachinesPlay, TheWalkingMachineOfTheStreetFightsRepairsAndIsLost) {
    RealGame g("machines-robot");
    g.enter("rm_maps_111", 100);
    g.run("wait 30");
    engine::World& w = g.w();
    Ob_OsnRobt* robot = w.first<Ob_OsnRobt>();
    ASSERT_NE(robot, nullptr);
    ob_osn_Un_pex* u = first_soldier(w);
    ASSERT_NE(u, nullptr);
    // He walks to it, and the bar's boarding request takes him in.
    u->x = robot->x;
    u->y = robot->y;
    u->ftgo_x = robot->x;
    u->ftgo_y = robot->y;
    g.run("wait 5");
    ASSERT_TRUE(robot->holds(*u));
    ASSERT_TRUE(robot->board(*u));
    for (int f = 0; f < 120 && robot->state() != RobotState::driven; ++f) g.frames(1);
    ASSERT_EQ(robot->state(), RobotState::driven);
    EXPECT_EQ(u->Cik_Ak, soldier_state::in_robot);

    // Monsters come along the street from the left: he turns it about to face them, and it
    // fires his weapon at them.
    ASSERT_TRUE(robot->turn_about());
    for (int f = 0; f < 200 && !(robot->state() == RobotState::driven && robot->razvor < 0); ++f) g.frames(1);
    ASSERT_EQ(robot->razvor, -1);
    const auto come = [&](int n) {
        for (int k = 0; k < n; ++k) {
            ob_Vrag_A& m = make_monster(w, robot->x - 500 - 60 * k, robot->y, 2, false);
            m.HP_V = 300;
            m.AT_V = 30;
            m.SK_V = 2;
            m.pm_tip_un = 2;
            m.mytant = 1;
        }
    };
    g.run("press 300 450");
    g.run("move 800 450");
    g.run("move 1000 450");
    g.run("release");
    // One comes first and strikes it; once it falls the robot repairs in the quiet.
    come(1);
    for (int f = 0; f < 600 && robot->HP == robot->max_HP; ++f) g.frames(1);
    const double struck = robot->HP;
    EXPECT_LT(struck, robot->max_HP) << "the monster never reached it";
    w.first<ob_Vrag_A>()->HP_V = -1;  // brought down
    g.run("wait 250");
    EXPECT_GT(robot->HP, struck) << "it never repaired";
    // Then a pack: it fires on them and is worn down. The driver may fall to it, so he is
    // read through a handle from here on.
    const engine::Handle<ob_osn_Un_pex> driver(u);
    come(6);
    int shots = 0;
    bool let_out = false;
    const engine::Handle<Ob_OsnRobt> machine(robot);
    for (int f = 0; f < 3000 && machine.get() && robot->state() != RobotState::fading; ++f) {
        const int before = static_cast<int>(w.count<ob_pyli_Osn>());
        g.frames(1);
        if (w.count<ob_pyli_Osn>() > before) ++shots;
        // The moment the wreck lets him go he stands beside it, unhurt by its fall.
        if (!let_out && robot->state() == RobotState::wrecked && !robot->vodila.get())
            let_out = driver.get() && driver->Cik_Ak < soldier_state::in_car;
        if (f == 150) g.run("shot /tmp/machines-robot-fight.png");
        if (f == 400) g.run("shot /tmp/machines-robot-worn.png");
    }
    EXPECT_GT(shots, 0) << "its guns never fired";
    ASSERT_EQ(robot->state(), RobotState::fading) << "it was never worn down";
    EXPECT_TRUE(let_out);
    for (int f = 0; f < 300 && w.exists<Ob_OsnRobt>(); ++f) g.frames(1);
    EXPECT_FALSE(w.exists<Ob_OsnRobt>());
}

TEST(MachinesPlay, ABoughtDroneFightsCoolsDownAndIsSpent) {
    RealGame g("machines-drone");
    g.enter("rm_maps_102", 100);
    g.run("wait 30");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    s.vig_drod = 3;
    s.drd_A1 = 10;
    ob_osn_Un_pex* u = first_soldier(w);
    ASSERT_NE(u, nullptr);
    u->razv = 1;
    ASSERT_EQ(launch_drone(w, s, *u, num(drone_for_weapon_line(u->stats.tip_upgor))), ActionOutcome::done);
    EXPECT_EQ(s.drd_A1, 5);  // a flying drone, for the recruit's weapon line
    Ob_OsnBot_A* d = w.first<Ob_OsnBot_A>();
    ASSERT_NE(d, nullptr);
    ob_Vrag_A& m = make_monster(w, d->x + 500, d->y, 3, false);
    m.HP_V = 1e6;
    m.SK_V = 0;
    bool fought = false, cooled = false;
    double heat_peak = 0;
    for (int f = 0; f < 900; ++f) {
        g.frames(1);
        fought = fought || d->state() == DroneState::fighting;
        heat_peak = std::max(heat_peak, d->parm_AT);
        cooled = cooled || (heat_peak >= 100 && d->parm_AT == 0);
        if (f == 200) g.run("shot /tmp/machines-drone-fight.png");
    }
    EXPECT_TRUE(fought);
    EXPECT_TRUE(cooled) << "its guns never overheated and cooled";
    EXPECT_LT(m.HP_V, 1e6);
    // Run it dry: it packs up and fades, freeing the slot for the next one.
    d->kit.bbk_1 = 1;
    for (int f = 0; f < 600 && w.exists<Ob_OsnBot_A>(); ++f) g.frames(1);
    EXPECT_FALSE(w.exists<Ob_OsnBot_A>());
    EXPECT_EQ(launch_drone(w, s, *u, num(drone_for_weapon_line(u->stats.tip_upgor))), ActionOutcome::done);
}

TEST(MachinesPlay, AGarageJobAtTheQuayRaisesTheVehiclesLevel) {
    RealGame g("machines-garage");
    g.enter("rm_maps_201", 100);
    g.run("wait 30");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    s.rs_mt1 = 40;
    s.rs_mt2 = 20;
    // Both halves built at the garage's bays.
    str_Avto_L& left = w.create<str_Avto_L>(4500, 805);
    str_Avto_R& right = w.create<str_Avto_R>(4700, 805);
    left.Aktiv_A = right.Aktiv_A = 1;
    ob_osn_Un_pex* u = first_soldier(w);
    ASSERT_NE(u, nullptr);
    g.run("wait 2");
    ASSERT_TRUE(open_garage_menu(w, *u));
    g.run("wait 15");
    g.run("shot /tmp/machines-garage-menu.png");
    ob_k_garage* turbine = nullptr;
    for (ob_k_garage& c : w.each<ob_k_garage>())
        if (c.knop_kntr == 77) turbine = &c;
    ASSERT_NE(turbine, nullptr);
    g.tap_room(turbine->x, turbine->y);
    g.run("wait 2");
    EXPECT_EQ(left.nnauki, 77);
    EXPECT_EQ(s.rs_mt1, 35);
    ob_Car_Osn* car = w.first<ob_Car_Osn>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->car.skor_car, 60);
    g.run("press 1300 450");
    g.run("move 800 450");
    g.run("move 500 450");
    g.run("release");
    // He is set to work at the garage and runs the job's clock down.
    u->x = left.x;
    u->y = left.y;
    u->ftgo_x = left.x;
    u->ftgo_y = left.y;
    u->rabota = 1;
    u->Cik_Ak = soldier_state::arrived;
    bool worked = false;
    for (int f = 0; f < 4000 && left.busy(); ++f) {
        g.frames(1);
        worked = worked || (u->Cik_Ak >= 280 && u->Cik_Ak <= 284);
        if (f == 300) g.run("shot /tmp/machines-garage-job.png");
    }
    EXPECT_TRUE(worked) << "he never worked at the garage";
    EXPECT_FALSE(left.busy());
    EXPECT_EQ(s.apg_A[4], 1);
    g.run("wait 1");
    EXPECT_EQ(car->car.skor_car, 90);
}

}  // namespace
}  // namespace holdout
