#pragma once
// The combat drone: one at a time, bought for droid batteries by the selected soldier. It
// parks until a monster comes within reach on its floor, deploys, turns to the monsters and
// every 31 frames decides whether to advance, hold or fall back toward where it was made; it
// fires along its floor, resting when its guns overheat. With nothing ahead it packs up and
// parks; with its magazine empty it packs up a last time and fades, freeing the slot.

#include <array>
#include <string_view>

#include "engine/sheet_info.h"
#include "game/core/fields.h"
#include "game/weapons/shot_spawner.h"

namespace holdout {

/// `TIP_bot`.
enum class DroneType : int { flying = 1, gun = 2, rocket = 3 };

/// `Aktiv_Bot` of the drone.
enum class DroneState : int { parked = 0, deploying = 1, fighting = 2, packing = 777, spent = 999 };

/// `Djostik` of the drone.
enum class DroneMove : int { hold = 0, left = 4, brake = 5, right = 6 };

/// One drone type's fixed figures; heat per shot and cooling depend on the research level.
struct DroneTypeRow {
    double muzzle_x, muzzle_y;  ///< in the reference picture, from its top-left
    double last_hatch;
    double top_speed, accel;
    double range;
};

// clang-format off
inline constexpr std::array<DroneTypeRow, 3> drone_types{{
    {68, 37, 11, 9, 0.25, 650},
    {89, 31,  9, 3, 0.15, 700},
    {84, 40, 15, 5, 0.2,  770},
}};
// clang-format on

/// The drone's gun figures (`bbk_1` .. `eff_vis1`) and its heat.
struct DroneKit {
    double bbk_1 = 0, atk_1 = 0, dal_1 = 0, sst_1 = 0, raz_1 = 0, thn_1 = 0, drb_1 = 0, tpl_1 = 0, vvl_1 = 0;
    double zvk_1 = 0, eff_vis1 = 0;
    double koff_atak = 0;    ///< heat per shot
    double tm_peregrev = 0;  ///< cooling frames - 1
};

/// `skr_bot_pyl_Vr`, `skr_bot_pyl_A`, `skr_bot_rok_A` and the type's adjustments: the whole kit
/// of a drone type at droid research level L (`vig_drod`).
DroneKit drone_kit(DroneType type, double L);

/// The drone a soldier's weapon line (`tip_upgor`) calls: 0-2 flying, 3-5 gun, 6-7 rocket.
DroneType drone_for_weapon_line(double tip_upgor);
/// Droid batteries a drone costs: 5, 10, 20.
double drone_price(DroneType type);

/// The combat drone (`Ob_OsnBot_A`).
class Ob_OsnBot_A : public WithFields<Ob_OsnBot_A, engine::Instance> {
public:
    static constexpr std::string_view type_name = "Ob_OsnBot_A";
    static constexpr double look_left = 1200, look_right = 1000, decide_every = 30;

    double TIP_bot = 1;  ///< DroneType, set by the creator
    double razvor = 1;   ///< facing, set by the creator
    double bbk_1s = 0;   ///< restored cartridges, set by a restoring creator
    double load_car = 1;
    double Aktiv_Bot = 0;  ///< DroneState
    double Start_Aktiv = 1;
    double Aktivation = 0;
    double tm_pauza = 0;  ///< countdown to the next look-out or decision
    double Djostik = 0;   ///< DroneMove
    double skor_bot = 0;
    double x_str = 0;     ///< where it was made: the limit of falling back
    double y_vertol = 0;  ///< the flying drone's height offset (negative up)
    double y_podiom = 0;  ///< its climb or descent speed
    double anim_kdr = 0;
    engine::SheetId ris_anmt = engine::SheetId::none;
    double dir_ydar = 0;
    double gravV = 100;
    double Aktiv_D = 0;  ///< 2 while fading out
    double max_bbk_1 = 0;
    DroneKit kit;
    double parm_AT = 0;   ///< heat
    double tm_PrmAt = 0;  ///< cooling counter
    double tm_ata = 0;    ///< frames since the last shot
    double tp_gdat = 0;   ///< rest after a shot time that found no target
    MuzzleFlash flash;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void cleanup() override;

    DroneType type() const { return static_cast<DroneType>(static_cast<int>(TIP_bot)); }
    DroneState state() const { return static_cast<DroneState>(static_cast<int>(Aktiv_Bot)); }
    const DroneTypeRow& row() const;

private:
    void set_up();
    void look_out();
    void deploy();
    void decide();
    void move();
    void guns();
    void pack_up();
    void fade();
    bool monster_in_band(double x1, double x2, bool off_ladder_only) const;
    engine::Point muzzle() const;
    bool on_screen() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<Ob_OsnBot_A>>(
            {{"TIP_bot", &Ob_OsnBot_A::TIP_bot},       {"razvor", &Ob_OsnBot_A::razvor},
             {"bbk_1s", &Ob_OsnBot_A::bbk_1s},         {"load_car", &Ob_OsnBot_A::load_car},
             {"Aktiv_Bot", &Ob_OsnBot_A::Aktiv_Bot},   {"Start_Aktiv", &Ob_OsnBot_A::Start_Aktiv},
             {"Aktivation", &Ob_OsnBot_A::Aktivation}, {"tm_pauza", &Ob_OsnBot_A::tm_pauza},
             {"Djostik", &Ob_OsnBot_A::Djostik},       {"skor_bot", &Ob_OsnBot_A::skor_bot},
             {"x_str", &Ob_OsnBot_A::x_str},           {"y_vertol", &Ob_OsnBot_A::y_vertol},
             {"y_podiom", &Ob_OsnBot_A::y_podiom},     {"anim_kdr", &Ob_OsnBot_A::anim_kdr},
             {"dir_ydar", &Ob_OsnBot_A::dir_ydar},     {"gravV", &Ob_OsnBot_A::gravV},
             {"Aktiv_D", &Ob_OsnBot_A::Aktiv_D},       {"max_bbk_1", &Ob_OsnBot_A::max_bbk_1},
             {"parm_AT", &Ob_OsnBot_A::parm_AT},       {"tm_PrmAt", &Ob_OsnBot_A::tm_PrmAt},
             {"tm_ata", &Ob_OsnBot_A::tm_ata},         {"tp_gdat", &Ob_OsnBot_A::tp_gdat}});
    }
};

/// Sends out a drone of a type at a point, facing a way; the caller has paid and checked that
/// none exists.
Ob_OsnBot_A& send_drone(engine::World& world, double x, double y, DroneType type, double facing);

}  // namespace holdout
