#include "heavy_battle.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/monster.h"
#include "game/battle/monster_ragdoll.h"
#include "game/battle/scene_markers.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"
#include "game/machines/robot.h"
#include "game/machines/turret.h"
#include "game/machines/wall_site.h"
#include "game/soldiers/combat_actions.h"
#include "game/soldiers/soldier.h"
#include "game/weapons/bullet.h"

namespace holdout::bench {

namespace {

constexpr const char* location = "rm_maps_513";
constexpr int squad = 8;
constexpr int turrets = 6;
constexpr double first_wall = 7500, wall_step = 110;  // the apron's right, past the walking machine
constexpr double pack_from = 8300, pack_to = 9100;    // where the pack comes in, right of the walls
constexpr double monster_health = 1e9;

/// Runs one line of the drive language; false with the reason when it fails.
bool run(drive::Driver& d, const std::string& line, std::string& problem) {
    std::ostringstream out;
    std::string error;
    if (d.run_line(line, out, error) == drive::Outcome::ok) return true;
    if (problem.empty()) problem = line + ": " + error;
    return false;
}

void harmless(ob_Vrag_A& m, int size_class) {
    m.pm_tip_un = size_class;
    m.mytant = 1;
    m.HP_V = monster_health;
    m.AT_V = 0;  // they batter the walls without breaking them
    m.SK_V = 2;
    m.BR_V = 8;
}

}  // namespace

HeavyBattle::HeavyBattle(const GameData& data, const std::string& data_folder, int monsters, int bodies,
                         engine::AudioOut* audio)
    : monsters_wanted_(monsters), bodies_wanted_(bodies) {
    static int made = 0;
    folder_ = (std::filesystem::temp_directory_path() /
               ("holdout-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made)))
                  .string();
    std::filesystem::remove_all(folder_);
    drive::DriveOptions o;
    o.data_folder = data_folder;
    o.save_folder = folder_;
    o.audio = audio;
    driver_ = std::make_unique<drive::Driver>(data, o);
    set_up();
}

HeavyBattle::~HeavyBattle() {
    driver_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

engine::World& HeavyBattle::world() {
    return driver_->world();
}

void HeavyBattle::set_up() {
    drive::Driver& d = *driver_;
    if (!run(d, "wait 100", problem_)) return;
    // The whole squad of eight takes part.
    if (ob_sistem* before = find_sistem(world()))
        for (int n = 1; n <= squad; ++n) before->S[n].aktiv = 1;
    if (!run(d, std::string("scene ") + location, problem_) || !run(d, "wait 60", problem_)) return;
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    Ob_OsnRobt* robot = w.first<Ob_OsnRobt>();
    ob_Car_Osn* car = w.first<ob_Car_Osn>();
    if (!robot || !car) {
        problem_ = std::string(location) + " has no car or no walking machine";
        return;
    }
    const double street = robot->y;
    // The car's road runs on past the walls, through the pack, so that its sorties meet it.
    if (auto* road_end = w.first<ob_kr_not_avto_R>()) road_end->x = std::max(road_end->x, pack_to + 600);
    // Drag the view (by the sky, clear of the walls and the men) over the apron's right
    // first: a drag in the battle would call the gunners off their turrets.
    for (int i = 0; i < 40; ++i) {
        const engine::Point p = w.room_to_window(8000, street - 200);
        const double half = driver_->options().window_w / 2.0;
        if (std::abs(p.x - half) < 40) break;
        const int by = static_cast<int>(std::clamp(p.x - half, -600.0, 600.0));
        const int from = static_cast<int>(half) + by / 2, to = static_cast<int>(half) - by / 2;
        run(d, "press " + std::to_string(from) + " 150", problem_);
        for (int k = 1; k <= 4; ++k) run(d, "move " + std::to_string(from + (to - from) * k / 4) + " 150", problem_);
        run(d, "release", problem_);
        d.frames(2);
    }

    std::vector<ob_osn_Un_pex*> men;
    for (int n = 1; n <= squad; ++n)
        if (ob_osn_Un_pex* u = s.S[n].id_sold.get()) men.push_back(u);
    if (men.size() < std::size_t(squad)) problem_ = "only " + std::to_string(men.size()) + " soldiers in the squad";

    // The walls, each with its machine-gun turret, facing the pack.
    s.zsr_dryk = 2;
    s.zsr_pltr = 3;
    std::vector<str_stena_R*> sites;
    for (int i = 0; i < turrets; ++i) {
        auto& site = w.create<str_stena_R>(first_wall + wall_step * i, street);
        site.prc_str = site.tm_str;
        sites.push_back(&site);
    }
    d.frames(2);
    for (str_stena_R* site : sites) {
        site->apgr_pylem = 1;
        site->start_upgrade(WallUpgrade::machine_gun);
        site->prc_str = site->tm_str;
    }
    d.frames(3);

    std::size_t next = 0;
    // The first gunner sends a drone up behind the walls before he takes his turret: it parks
    // until monsters come within its reach, so it is made where they will.
    if (next < men.size()) {
        s.vig_drod = 3;
        s.drd_A1 = 10;
        ob_osn_Un_pex& u = *men[next];
        u.x = u.ftgo_x = first_wall - wall_step;
        u.y = u.ftgo_y = street;
        u.razv = 1;
        launch_drone(w, s, u, num(drone_for_weapon_line(u.stats.tip_upgor)));
    }
    for (str_stena_R* site : sites) {
        ob_TyrOsn* turret = site->turret();
        if (!turret || next >= men.size()) continue;
        ob_osn_Un_pex& u = *men[next++];
        u.x = u.ftgo_x = turret->x;
        u.y = u.ftgo_y = street;
        turret->order_manning(u, false);
    }
    // One takes the walking machine, brought up behind the walls to fire over them; one the car.
    if (next < men.size()) {
        robot->x = first_wall - 2 * wall_step;
        ob_osn_Un_pex& u = *men[next++];
        u.x = u.ftgo_x = robot->x;
        u.y = u.ftgo_y = robot->y;
        d.frames(2);
        robot->board(u);
    }
    if (next < men.size()) {
        ob_osn_Un_pex& u = *men[next++];
        u.x = u.ftgo_x = car->x;
        u.y = u.ftgo_y = car->y;
        car_driver_ = engine::Handle<ob_osn_Un_pex>(u);
    }
    d.frames(30);

    add_bodies(bodies_wanted_);
    add_monsters(monsters_wanted_);
    send_car();
    // The first gunner is selected, as a tap on him selects him: his panel is up all along.
    if (!men.empty()) men.front()->Aktiv_Klik = 1;
    for (int i = 0; i < 120; ++i) {
        frame();
        keep_up();
    }
    const BattleCount c = count();
    if (problem_.empty() && c.manned_turrets < turrets)
        problem_ = "only " + std::to_string(c.manned_turrets) + " turrets manned";
    if (problem_.empty() && !c.robot_driven) problem_ = "the walking machine is not driven";
    if (problem_.empty() && c.drones == 0) problem_ = "no drone up";
    if (problem_.empty() && !c.soldier_panel) problem_ = "no soldier panel shown";
}

void HeavyBattle::add_monsters(int n) {
    engine::World& w = world();
    const Ob_OsnRobt* robot = w.first<Ob_OsnRobt>();
    const double street = robot ? robot->y : 0;
    for (int i = 0; i < n; ++i) {
        const int size_class = 1 + i % 3;
        const double x = pack_from + (pack_to - pack_from) * ((i * 37) % 101) / 100.0;
        harmless(make_monster(w, x, street, size_class, i % 5 == 0), size_class);
    }
}

void HeavyBattle::add_bodies(int n) {
    // Monsters brought down where they stand: their bodies fall, settle and lie.
    engine::World& w = world();
    const Ob_OsnRobt* robot = w.first<Ob_OsnRobt>();
    const double street = robot ? robot->y : 0;
    std::vector<engine::Handle<ob_Vrag_A>> dying;
    for (int i = 0; i < n; ++i) {
        const int size_class = 1 + i % 3;
        const double x = first_wall + wall_step * turrets + (pack_to - first_wall) * ((i * 53) % 97) / 97.0;
        ob_Vrag_A& m = make_monster(w, x, street, size_class, i % 4 == 0);
        harmless(m, size_class);
        m.HP_V = -1;
        dying.emplace_back(m);
    }
    for (int f = 0; f < 200; ++f) {
        if (std::none_of(dying.begin(), dying.end(), [](const auto& h) { return h.get() != nullptr; })) break;
        driver_->frames(1);
        refill();
    }
}

void HeavyBattle::send_car() {
    // Home again: straight out on the next sortie, with no recharge, its driver at the wheel.
    ob_Car_Osn* car = world().first<ob_Car_Osn>();
    ob_osn_Un_pex* driver = car_driver_.get();
    if (!car || !driver) return;
    if (car->cicl_car == 0) {
        driver->x = driver->ftgo_x = car->x;
        driver->y = driver->ftgo_y = car->y;
        car->vodila = car_driver_;
        car->Akt_Car = 1;
        car->tm_dop = 0;
        car->eff_R = num(CarDirection::ordered);
    }
}

void HeavyBattle::frame() {
    driver_->frame({});
}

void HeavyBattle::keep_up() {
    engine::World& w = world();
    refill();
    int monsters = 0;
    for (ob_Vrag_A& m : w.each<ob_Vrag_A>()) {
        if (m.HP_V > 0) {
            m.HP_V = monster_health;
            ++monsters;
        }
    }
    if (monsters < monsters_wanted_) add_monsters(monsters_wanted_ - monsters);
    send_car();
}

void HeavyBattle::refill() {
    // The bodies keep lying, the guns keep their magazines.
    engine::World& w = world();
    for (ob_Vrag_D& b : w.each<ob_Vrag_D>()) b.rastv = 100;
    for (ob_TyrOsn& t : w.each<ob_TyrOsn>()) {
        if (t.fire_a.magz < 2) t.fire_a.magz = t.gun_a.bbk;
        if (t.fire_b.magz < 2) t.fire_b.magz = t.gun_b.bbk;
    }
    for (Ob_OsnBot_A& drone : w.each<Ob_OsnBot_A>()) drone.kit.bbk_1 = std::max(drone.kit.bbk_1, 50.0);
}

BattleCount HeavyBattle::count() const {
    const engine::World& w = driver_->world();
    BattleCount c;
    for (const ob_Vrag_A& m : w.each<ob_Vrag_A>()) c.monsters += m.HP_V > 0;
    c.bodies = static_cast<int>(w.count<ob_Vrag_D>());
    c.soldiers = static_cast<int>(w.count<ob_osn_Un_pex>());
    for (const ob_TyrOsn& t : w.each<ob_TyrOsn>()) c.manned_turrets += t.manned();
    if (const ob_Car_Osn* car = w.first<ob_Car_Osn>()) c.car_out = car->out();
    if (const Ob_OsnRobt* r = w.first<Ob_OsnRobt>()) c.robot_driven = r->state() == RobotState::driven;
    c.drones = static_cast<int>(w.count<Ob_OsnBot_A>());
    c.bullets = static_cast<int>(w.count<ob_pyli_Osn>());
    c.draw_requests = static_cast<int>(w.draw_list().requests().size());
    if (const ob_sis_boi* boi = w.first<ob_sis_boi>()) c.soldier_panel = !boi->soldier_panel_rect().empty();
    return c;
}

double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream in(line.substr(6));
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
    }
    return 0;
}

}  // namespace holdout::bench
