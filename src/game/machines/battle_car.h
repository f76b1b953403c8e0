#pragma once
// The squad's battle car on its stand in a battle scene. A selected soldier standing at the
// ready car gets sortie buttons; a tap sends the car out with him at the wheel toward one end
// of the scene. It rams monsters with its armour pool, fires its garage guns while away from
// its stand, brakes before the end, drives home, lets the driver out and recharges.

#include <string_view>

#include "engine/handle.h"
#include "game/core/fields.h"
#include "game/core/tap_layers.h"
#include "game/machines/gun_kit.h"
#include "game/machines/vehicle_tables.h"

namespace holdout {

class ob_osn_Un_pex;

/// `cicl_car`: where the car is in its sortie.
enum class CarSortie : int {
    home = 0,
    boarding = 10,
    driving_out = 20,
    braking = 30,
    turning_back = 40,
    returning_left = 50,
    returning_right = 60,
};

/// `eff_L`, `eff_R`: a sortie direction.
enum class CarDirection : int { none = 0, ordered = 1, moving = 20 };

/// The battle car (`ob_Car_Osn`).
class ob_Car_Osn : public WithFields<ob_Car_Osn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Car_Osn";
    static constexpr double recharge_seconds = 200;  ///< `tm_car`
    static constexpr double brake_distance = 350;    ///< from the road's end marker
    static constexpr double depth_out = -88, depth_home = -70;

    double razvor = 1;                     ///< facing: -1 left, 1 right; set by the stand marker
    double x_str = 0;                      ///< home x: its stand
    double cicl_car = 0;                   ///< CarSortie
    double eff_L = 0;                      ///< CarDirection toward the left end
    double eff_R = 0;                      ///< CarDirection toward the right end
    engine::Handle<ob_osn_Un_pex> vodila;  ///< the driver, empty when none
    double rabota = 0;                     ///< the driver's work flag, kept while he drives
    double x_contv = 0;                    ///< the driver's x when he boarded
    double Akt_Car = 0;                    ///< 1 ready for a sortie
    double tm_dop = 0;                     ///< recharge timer, speed-scaled frames
    double tm_car = recharge_seconds;
    double load_car = 1;             ///< 1: load figures and guns at the next step at home
    double skor = 0;                 ///< current speed, px per frame
    double Bron_AT = 0;              ///< armour pool left in this sortie
    double dir_ydar = 0;             ///< tilt of the drawing, degrees
    double eff_dim = 0;              ///< dust on
    double tm_dim = 0;               ///< dust accumulator
    double tip_dvigt = 0;            ///< engine sound class 1-5
    double y_tab = 150, x_tsb = 24;  ///< recharge bar placement

    VehicleFigures car;       ///< its figures from the vehicle record (offsets once loaded)
    Gun gun_a, gun_b;         ///< the garage's gun kit (`apg_A5`): the machine gun and gun B
    GunState fire_a, fire_b;  ///< their magazines, counters, aim and flashes

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void on_collision(engine::Instance& other) override;

    /// Ready for a sortie and standing at home.
    bool ready() const { return Akt_Car == 1 && cicl_car == 0; }
    /// Away from its stand: out, braking or on its way back.
    bool out() const { return cicl_car > 0; }
    /// The recharge time in frames (`tm_car` x 30).
    double recharge_frames() const { return tm_car * 30; }

private:
    void load_figures();
    void take_order();
    void board();
    void drive_out();
    void brake();
    void turn_back();
    void return_home(double dir);
    void arrive();
    void recharge();
    void settle_tilt();
    void raise_dust();
    void mount_guns();
    void fire_guns();
    void draw_gun(engine::Draw& d, const Gun& gun, double px, double py) const;
    void stop_engine_sound();
    /// Moves by the speed in a direction (-1 left, 1 right).
    void move(double dir);
    double dir_out() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Car_Osn>>({{"razvor", &ob_Car_Osn::razvor},
                                                    {"x_str", &ob_Car_Osn::x_str},
                                                    {"cicl_car", &ob_Car_Osn::cicl_car},
                                                    {"eff_L", &ob_Car_Osn::eff_L},
                                                    {"eff_R", &ob_Car_Osn::eff_R},
                                                    {"rabota", &ob_Car_Osn::rabota},
                                                    {"x_contv", &ob_Car_Osn::x_contv},
                                                    {"Akt_Car", &ob_Car_Osn::Akt_Car},
                                                    {"tm_dop", &ob_Car_Osn::tm_dop},
                                                    {"tm_car", &ob_Car_Osn::tm_car},
                                                    {"load_car", &ob_Car_Osn::load_car},
                                                    {"skor", &ob_Car_Osn::skor},
                                                    {"Bron_AT", &ob_Car_Osn::Bron_AT},
                                                    {"dir_ydar", &ob_Car_Osn::dir_ydar},
                                                    {"eff_dim", &ob_Car_Osn::eff_dim},
                                                    {"tm_dim", &ob_Car_Osn::tm_dim},
                                                    {"tip_dvigt", &ob_Car_Osn::tip_dvigt}});
    }
};

/// The car sortie button (`ob_cont_car`), tap layer 3: stays at its layout x at the soldier's
/// height; a tap with a monster in the scene hands the driver to the car and sends it his way.
class ob_cont_car : public WithFields<ob_cont_car, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_cont_car";

    double razvor = 1;                     ///< side: -1 the left end, 1 the right
    engine::Handle<ob_osn_Un_pex> vodila;  ///< the driver it was made for
    engine::Handle<ob_Car_Osn> car;        ///< the car he stood at
    double xto = 0, yto = 0;               ///< layout x, and the scene y of the soldier
    double tm_osn = 50;                    ///< pulse 50-100
    double tm_A = 1;                       ///< pulse direction

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_cont_car>>({{"razvor", &ob_cont_car::razvor},
                                                     {"xto", &ob_cont_car::xto},
                                                     {"yto", &ob_cont_car::yto},
                                                     {"tm_osn", &ob_cont_car::tm_osn},
                                                     {"tm_A", &ob_cont_car::tm_A}});
    }
};

/// `soz_contr_car`, the car's half: for a soldier standing at the ready car, one sortie button
/// for each road end present (the left at layout x 150, the right at 1450, at his y).
void soz_contr_car(ob_osn_Un_pex& soldier);
/// Closes every car sortie button (an ordinary move order closes only these).
void close_car_sorties(engine::World& world);
/// `skr_del_kontcar`: closes every car and turret sortie button.
void skr_del_kontcar(engine::World& world);

}  // namespace holdout
