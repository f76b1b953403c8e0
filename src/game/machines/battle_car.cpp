/*
 * Runs one battle vehicle's sorties and the buttons that order them. A soldier touching a charged
 * car gets a button for each side that has a road-end marker; a tap hands the car its driver and a
 * direction flag. step() then walks the car through its states: boarding, driving out, braking,
 * turning back, returning, and braking again until it stands near its start, where the driver gets
 * out and recharging begins. Collisions spend a ramming pool, guns fire while the car is out, and
 * both pool and magazines are refilled by each order. The state, the direction flags and the speed
 * `skor` are shared by nearly every method, so their order of change matters.
 */
#include "game/machines/battle_car.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/scene_markers.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/machines/sortie_button.h"
#include "game/machines/turret.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/bullet.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

constexpr engine::Color bar_colour{244, 236, 157};
constexpr double impact_cue = 102;  ///< `Klass_5B`: a heavy thud
constexpr double battle_resume_limit = 699;
constexpr engine::Rect car_box{-172, -115, 172, 5};  // the widest body of the vehicle pictures
constexpr double roof_gun_lift = 12;                 ///< a roof gun sits this far above its mount point
/// The gun sheet: the ten machine-gun tiers, then gun B's four kits.
constexpr double gun_b_first_frame = 10;

/// Start (plays once) and driving (loops) cues of an engine sound class 1-5.
struct EngineCues {
    double start, loop;
};
constexpr std::array<EngineCues, 5> engine_cues{{{5203, 5204}, {5205, 5206}, {5207, 5208}, {5209, 5210}, {5201, 5202}}};

// The class is cut to a whole number, so 2 gives cues 5205 and 5206; a class outside 1 to 5 gets
// the pair 0, 0 and never indexes the table.
EngineCues cues_of(double tip_dvigt) {
    const int k = static_cast<int>(tip_dvigt);
    return k >= 1 && k <= 5 ? engine_cues[k - 1] : EngineCues{0, 0};
}

/// The end marker of the road on one side (-1 left, 1 right), or null.
engine::Instance* road_end(engine::World& w, double dir) {
    if (dir < 0) return w.first<ob_kr_not_avto_L>();
    return w.first<ob_kr_not_avto_R>();
}

/// Moves the bullets made since the family held `before` members down by `dy`.
void lower_new_bullets(engine::World& w, int before, double dy) {
    int k = 0;
    for (ob_pyli_Osn& b : w.each<ob_pyli_Osn>())
        if (k++ >= before) b.y += dy;
}

}  // namespace

void ob_Car_Osn::create() {
    depth = depth_home;
    box = car_box;
    x_str = x;
    collide_with<ob_Vrag_A>();
    // A resume value of 0 starts charged, 1 to 699 restores the saved charge and readiness, and
    // anything else starts empty.
    const ob_sistem* s = find_sistem(world());
    const double resume = s ? s->akt_battle.value : 0;
    if (resume == 0) {
        tm_dop = recharge_frames();  // ready on the first step
    } else if (resume >= 1 && resume <= battle_resume_limit) {
        tm_dop = s->Car_tm_dop;
        Akt_Car = s->Car_Akt_Car;
    } else {
        tm_dop = 0;
        Akt_Car = 0;
    }
}

// The states are tested in sortie order, so one step can pass through several: an order boards the
// driver and starts the drive at once, and a finished stop begins the return. Movement comes
// before firing, so the guns shoot from this step's position.
void ob_Car_Osn::step() {
    if (cicl_car == num(CarSortie::home) && load_car == 1) load_figures();
    take_order();
    if (cicl_car == num(CarSortie::boarding)) board();
    if (cicl_car == num(CarSortie::driving_out)) drive_out();
    if (cicl_car == num(CarSortie::braking)) brake();
    if (cicl_car == num(CarSortie::turning_back)) turn_back();
    if (cicl_car == num(CarSortie::returning_left)) return_home(-1);
    if (cicl_car == num(CarSortie::returning_right)) return_home(1);
    recharge();
    settle_tilt();
    raise_dust();
    fire_guns();
    // The driver rides along; his own rules do the rest while he is in the car.
    if (ob_osn_Un_pex* driver = vodila.get(); driver && out() && driver->Cik_Ak == soldier_state::in_car) driver->x = x;
}

void ob_Car_Osn::load_figures() {
    const ob_sistem& s = sistem(world());
    VehicleFigures fresh;
    car = upgraded_vehicle(s, fresh);
    tip_dvigt = engine_class(car.tip_car, car.n_car);
    // Picture coordinates become offsets from the vehicle's origin, so that multiplying them by
    // `razvor` mirrors wheels and guns with the body. This must happen once per filled record; a
    // second pass would shift them again.
    car.x_col_a -= vehicle_origin_x;
    car.x_col_b -= vehicle_origin_x;
    car.x_col_c -= vehicle_origin_x;
    car.x_col_d -= vehicle_origin_x;
    car.x_pyl1 -= vehicle_origin_x;
    car.x_pyl2 -= vehicle_origin_x;
    car.y_pyl1 -= vehicle_origin_y;
    car.y_pyl2 -= vehicle_origin_y;
    mount_guns();
    // Acceleration and braking are fractions of this value. At zero, brake() would subtract
    // nothing and the car would never leave the braking state.
    if (car.skor_car < 30) car.skor_car = 30;
    load_car = 0;
}

void ob_Car_Osn::take_order() {
    if (cicl_car != num(CarSortie::home)) return;
    const bool left = eff_L == num(CarDirection::ordered), right = eff_R == num(CarDirection::ordered);
    if (!left && !right) return;
    // Pool and magazines start full on each sortie, whatever the last one left.
    Bron_AT = car.bron_car;
    fire_a.magz = gun_a.bbk;
    fire_b.magz = gun_b.bbk;
    depth = depth_out;
    cicl_car = num(CarSortie::boarding);
    if (left) eff_L = num(CarDirection::moving);
    if (right) eff_R = num(CarDirection::moving);
    Akt_Car = 0;
}

void ob_Car_Osn::board() {
    // The order may outlive the contact, so the driver must still exist and overlap the car now.
    ob_osn_Un_pex* driver = vodila.get();
    if (!driver || !driver->bbox().overlaps(bbox())) {
        // Called off: the car stays unready and recharges from nothing.
        cicl_car = num(CarSortie::home);
        eff_L = eff_R = 0;
        depth = depth_home;
        vodila = {};
        return;
    }
    // Kept for arrive(), which gives the driver back this job and this place.
    rabota = driver->rabota;
    x_contv = driver->x;
    driver->Cik_Ak = soldier_state::in_car;
    sistem(world()).Klass_1K = cues_of(tip_dvigt).start;
    cicl_car = num(CarSortie::driving_out);
}

double ob_Car_Osn::dir_out() const {
    // Only the left flag is read: if both were moving, left would win. Whoever turns the car must
    // therefore clear the old flag.
    return eff_L == num(CarDirection::moving) ? -1 : 1;
}

void ob_Car_Osn::move(double dir) {
    x += skor * dir;
}

void ob_Car_Osn::drive_out() {
    ob_sistem& s = sistem(world());
    // At a standstill the loop is not requested, so the start cue set by board() in the same step
    // stands.
    if (skor > 0 && in_hearing_area(world(), x, y)) s.Klass_1K = cues_of(tip_dvigt).loop;
    eff_dim = 1;
    const double dir = dir_out();
    engine::Instance* end = road_end(world(), dir);
    // A car still at its start has no speed, so braking, turning back and arrival all follow
    // within this step, and it recharges from nothing.
    if (!end) {
        cicl_car = num(CarSortie::braking);  // the road ends here
        return;
    }
    move(dir);
    if (std::abs(end->x - x) <= brake_distance) {
        cicl_car = num(CarSortie::braking);
        return;
    }
    // Facing left doubles both top speed and gain, so either facing needs about 50 steps to reach
    // the top. With `skor_car` 100 that is 20 px a step at 0.4 gain, or 10 at 0.2.
    const double top = razvor < 0 ? car.skor_car / 5 : car.skor_car / 10;
    const double gain = razvor < 0 ? car.skor_car / 250 : car.skor_car / 500;
    if (skor < top) {
        skor = std::min(skor + gain, top);
    } else if (!(razvor > 0 && dir > 0)) {
        eff_dim = 0;
    }
    if (skor >= top && !(razvor > 0 && dir > 0)) eff_dim = 0;
}

void ob_Car_Osn::brake() {
    eff_dim = 1;
    move(dir_out());
    // From a top of a tenth of `skor_car` this takes about ten steps, from a fifth about twenty.
    // The state changes only below zero, so a car already at rest leaves it on the first call.
    skor -= car.skor_car / 100;
    if (skor < 0) {
        skor = 0;
        eff_dim = 0;
        cicl_car = num(CarSortie::turning_back);
    }
}

void ob_Car_Osn::turn_back() {
    // Braking starts after the car has passed its start, so it usually overshoots and comes back
    // the other way. Each pass is shorter, because braking is stronger than the gain on the
    // return, until the car rests within 5 px.
    if (std::abs(x - x_str) < 5) {
        arrive();
        return;
    }
    if (x > x_str) {
        cicl_car = num(CarSortie::returning_left);
        eff_L = num(CarDirection::moving);
        eff_R = 0;
    } else {
        cicl_car = num(CarSortie::returning_right);
        eff_R = num(CarDirection::moving);
        // Needed for the coming brake(): with the left flag still set, dir_out() would send the
        // car left.
        eff_L = 0;
    }
}

void ob_Car_Osn::return_home(double dir) {
    eff_dim = 1;
    move(dir);
    const double top = car.skor_car / 10;
    const double gain = dir < 0 ? car.skor_car / 500 : car.skor_car / 1000;
    skor = std::min(skor + gain, top);
    if (skor >= top) eff_dim = 0;
    const bool passed = dir < 0 ? x < x_str : x > x_str;
    if (!passed) return;
    stop_engine_sound();
    cicl_car = num(CarSortie::braking);
}

void ob_Car_Osn::arrive() {
    depth = depth_home;
    eff_L = eff_R = 0;
    cicl_car = num(CarSortie::home);
    Akt_Car = 0;
    stop_engine_sound();
    // The car gets home and recharges even if its driver no longer exists.
    if (ob_osn_Un_pex* driver = vodila.get()) {
        driver->rabota = rabota;
        driver->Cik_Ak = soldier_state::arrived;
        driver->x = x_contv;
    }
    vodila = {};
}

void ob_Car_Osn::stop_engine_sound() {
    ob_sistem& s = sistem(world());
    if (s.blok_K1K != 0) skr_stop_sncar(s);
}

void ob_Car_Osn::recharge() {
    if (Akt_Car == 1 || cicl_car != num(CarSortie::home)) return;
    // The charge grows by the game speed rather than by 1, so faster play fills it in fewer steps.
    tm_dop += sistem(world()).x_klass_speed;
    if (tm_dop >= recharge_frames()) {
        tm_dop = 0;
        Akt_Car = 1;
    }
}

void ob_Car_Osn::settle_tilt() {
    // The band of 0.5 around level snaps to 0, so the tilt cannot swing about it. A tilt of 5 is
    // level after 19 steps.
    if (dir_ydar > 0.5) {
        dir_ydar -= 0.25;
    } else if (dir_ydar < -0.5) {
        dir_ydar += 0.25;
    } else {
        dir_ydar = 0;
    }
}

void ob_Car_Osn::raise_dust() {
    if (!out() || skor <= 2 || eff_dim != 1) return;
    // Faster driving raises dust more often: at speed 3 the sum passes 30 on the 8th step, at
    // speed 6 on the 5th.
    tm_dim += 1 + skor;
    if (tm_dim <= 30) return;
    tm_dim = 0;
    std::vector<double> axles{car.x_col_a, car.x_col_b};
    if (car.coles_x3 == 1) axles.push_back(car.x_col_c);
    if (car.coles_x4 == 1) {
        axles.push_back(car.x_col_c);
        axles.push_back(car.x_col_d);
    }
    const int strength = static_cast<int>(std::ceil(10 + skor / 4));
    for (double ax : axles) {
        const int kind = world().particle_random().random(100) < 50 ? 7 : 8;
        skr_Ef_krovi(world(), x + ax * razvor, y, kind, strength);
    }
}

// The pool and the monster's health wear each other down. Pool 100 against health 30 leaves 70 and
// -70, and the car drives on slower; pool 30 against health 100 leaves 0 and 70, and the car
// stops. With the pool at 0, further contacts do nothing.
void ob_Car_Osn::on_collision(engine::Instance& other) {
    if (!other.is<ob_Vrag_A>()) return;
    auto* m = static_cast<ob_Vrag_A*>(&other);
    if (!out() || Bron_AT <= 0 || m->HP_V <= 0) return;
    engine::World& w = world();
    const engine::Camera& c = w.camera();
    if (std::abs(x - (c.x + 800)) <= 900 && std::abs(y - (c.y + 450)) <= 500) sistem(w).Klass_5B = impact_cue;
    const bool driving_out = cicl_car < num(CarSortie::braking);
    const bool going_left = dir_out() < 0;
    if (Bron_AT >= m->HP_V) {
        // The damage and the speed loss both need the pool as it was before this hit.
        const double pool = Bron_AT;
        Bron_AT -= m->HP_V;
        m->HP_V -= pool;
        m->OTdcha += skor * 10;
        const double throw_speed = skor / 2 + w.random().random(skor / 2);
        if (razvor > 0) {
            m->otletai_A += throw_speed;
        } else {
            m->otletai_B += throw_speed;
        }
        m->Dir_OTD = 1 + std::floor(w.random().random(360));
        // A full pool costs a hundredth of `skor_car`, half a pool half of that, so hits slow the
        // car less as the pool drains.
        const double loss = car.skor_car / 100 * pool / car.bron_car;
        if (skor < loss) {
            skor = 0;
        } else {
            skor -= loss;
            const double buck = 1 + std::floor(w.random().random(3));
            // The limit is tested before the buck is added, so one hit can carry the tilt past 5.
            if (driving_out && going_left && dir_ydar > -5) dir_ydar -= buck;
            if (driving_out && !going_left && dir_ydar < 5) dir_ydar += buck;
        }
        return;
    }
    m->OTdcha += skor * 5;
    m->HP_V -= Bron_AT;
    Bron_AT = 0;
    if (driving_out) {
        // A car stopped on its way home keeps its returning state instead and gathers speed again.
        cicl_car = num(CarSortie::braking);
        if (skor > 5) {
            dir_ydar = going_left ? 5 : -5;
        } else {
            dir_ydar = going_left ? 0.5 + skor : -(0.5 + skor);
        }
    }
    // Cleared last, because the throw and the tilt above are taken from the speed at impact.
    skor = 0;
}

void ob_Car_Osn::draw(engine::Draw& d) {
    if (car.ris_car == engine::SheetId::none) return;
    const double f = razvor;
    const double ax = x + car.x_pyl1 * f, bx = x + car.x_pyl2 * f;
    // Drawing order sets the depth: this gun and gun B go under the body, a roof gun is drawn
    // after it.
    if (gun_a.Aktiv_tyr == 1 && car.sverh == 0) {
        draw_gun(d, gun_a, ax, y + car.y_pyl1);
        draw_gun_flash(d, gun_a, fire_a, x + (fire_a.rtyr_x + car.x_pyl1) * f, y + car.y_pyl1, f);
    }
    if (gun_b.Aktiv_tyr == 1) {
        draw_gun(d, gun_b, bx, y + car.y_pyl2);
        draw_gun_flash(d, gun_b, fire_b, x + (fire_b.rtyr_x + car.x_pyl2) * f, y + car.y_pyl2, f);
    }
    // The tilt turns the picture on screen after the mirror, so it is the same for either
    // facing: the end that leads the drive lifts on a kill and dips when the pool runs out.
    d.sprite(car.ris_car, car.n_car - 1, x, y, f, 1, dir_ydar);
    if (Akt_Car != 1 && cicl_car == num(CarSortie::home)) {
        const double left = x - x_tsb, top = y - y_tab - 6;
        d.rect({left, top, left + tm_dop * 2 * x_tsb / recharge_frames(), y - y_tab}, bar_colour);
        d.sprite(sheets::r_mach_bar, 0, x, top);
    }
    if (gun_a.Aktiv_tyr == 1 && car.sverh == 1) {
        d.sprite(sheets::r_car_mount, 0, ax, y + car.y_pyl1, f, 1, dir_ydar);
        draw_gun(d, gun_a, ax, y + car.y_pyl1 - roof_gun_lift);
        draw_gun_flash(d, gun_a, fire_a, x + (fire_a.rtyr_x + car.x_pyl1) * f, y + car.y_pyl1 - roof_gun_lift, f);
    }
}

void ob_Car_Osn::draw_gun(engine::Draw& d, const Gun& gun, double px, double py) const {
    // The gun is told apart by its address, so callers must pass the member itself, not a copy.
    // Gun B's kit 1 is frame 10 and kit 4 is frame 13.
    const double frame = &gun == &gun_a ? gun.rs_tyr - 1 : gun_b_first_frame + gun.rs_tyr - 1;
    d.sprite(sheets::r_car_gun, std::max(0.0, frame), px, py, razvor, 1, dir_ydar);
}

void ob_Car_Osn::mount_guns() {
    const ob_sistem& s = sistem(world());
    mount_kit(gun_a, gun_b, s.apg_A[5], s.zsr_pltr);
    // The barrel: the gun picture's width right of its pivot, less 1.
    const engine::SheetInfo* info = world().sheets().get(sheets::r_car_gun);
    // Without sheet data the length falls back to 65 px.
    const double barrel = info ? info->width - info->origin_x - 1 : 80 - 14 - 1;
    fire_a.rtyr_x = gun_a.Aktiv_tyr == 1 ? barrel : 0;
    fire_b.rtyr_x = gun_b.Aktiv_tyr == 1 ? barrel : 0;
}

void ob_Car_Osn::fire_guns() {
    engine::World& w = world();
    if (!out() || !w.exists<ob_Vrag_A>()) return;
    const double f = razvor;
    if (gun_a.Aktiv_tyr == 1 && fire_a.magz > 0) {
        GunMount m{x, y, f, x + (fire_a.rtyr_x + car.x_pyl1) * f, y + car.y_pyl1 - roof_gun_lift};
        // Counted before firing, so that only the bullets of this shot are lowered.
        const int before = w.count<ob_pyli_Osn>();
        if (fire_gun(w, gun_a, fire_a, m) == GunCycle::fired) {
            request_gun_cue(w, gun_a, x, y);
            // Both guns aim from the roof gun's height, but a gun behind the body fires from
            // its own mount point, lower down.
            if (car.sverh == 0) lower_new_bullets(w, before, roof_gun_lift);
        }
    }
    if (gun_b.Aktiv_tyr == 1 && fire_b.magz > 0) {
        GunMount m{x, y, f, x + (fire_b.rtyr_x + car.x_pyl2) * f, y + car.y_pyl2};
        if (fire_gun(w, gun_b, fire_b, m) == GunCycle::fired) request_gun_cue(w, gun_b, x, y);
    }
}

// ---------------------------------------------------------------------------- sortie buttons

void ob_cont_car::create() {
    set_up_sortie_button(*this);
}

void ob_cont_car::step() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    // Buttons in the right half keep their distance from the right edge: with a view 1800 wide,
    // 1450 becomes 1650.
    x = w.camera().x + xto + (xto > 800 ? s.rs_W_in - 1600 : 0);
    y = yto;
    if (!sortie_button_tapped(*this, tm_osn, tm_A)) return;
    if (!w.exists<ob_Vrag_A>()) {
        // Nothing to drive at yet: the button stays, and its "no" mark shows the tap was seen.
        s.refusal_mark.show();
        return;
    }
    ob_Car_Osn* target = car.get();
    if (!target) return;
    // The driver goes in with the flag, because the car's next step looks for him as soon as it
    // takes the order.
    target->vodila = vodila;
    if (razvor > 0) {
        target->eff_R = num(CarDirection::ordered);
    } else {
        target->eff_L = num(CarDirection::ordered);
    }
    // Closes the buttons of every car, the opposite direction included, so one tap gives one
    // order.
    close_car_sorties(w);
}

void ob_cont_car::draw(engine::Draw& d) {
    draw_sortie_button(d, x, y, tm_osn, razvor, SortieSign::car);
}

void soz_contr_car(ob_osn_Un_pex& soldier) {
    engine::World& w = soldier.world();
    // Offered before the car is looked for, so a soldier away from any ready car can still get it.
    offer_turret_sortie(w, soldier);
    ob_Car_Osn* car = w.touching<ob_Car_Osn>(soldier);
    if (!car || car->Akt_Car != 1) return;
    const auto button = [&](double side, double xto) {
        ob_cont_car& b = w.create<ob_cont_car>(soldier.x, soldier.y);
        b.razvor = side;
        b.xto = xto;
        b.yto = soldier.y;
        b.vodila = engine::Handle<ob_osn_Un_pex>(soldier);
        b.car = engine::Handle<ob_Car_Osn>(*car);
    };
    // A side without its end marker gets no button, as drive_out() would brake there at once.
    if (w.exists<ob_kr_not_avto_L>()) button(-1, 150);
    if (w.exists<ob_kr_not_avto_R>()) button(1, 1450);
}

void close_car_sorties(engine::World& world) {
    for (ob_cont_car& b : world.each<ob_cont_car>()) b.Aktiv_D = 2;
}

void skr_del_kontcar(engine::World& world) {
    close_car_sorties(world);
    close_turret_sorties(world);
}

}  // namespace holdout
