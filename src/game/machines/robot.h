#pragma once
// The combat robot: a walking machine a soldier climbs into. While he drives it, it walks its
// floor toward wherever he is sent, fires his main weapon with its own twin guns and stronger
// figures and takes every blow meant for him. It repairs itself slowly while driven and fully
// when he gets out on its floor; worn down, it topples, lets him out unhurt and fades away.
// A scene holds at most one; the soldier's bar addresses the robot of the scene.

#include <array>
#include <string_view>

#include "engine/handle.h"
#include "engine/sheet_info.h"
#include "game/battle/type_name.h"
#include "game/core/fields.h"
#include "game/shelter/room_marker.h"
#include "game/weapons/shot_spawner.h"

namespace holdout {

class ob_osn_Un_pex;

/// `Aktiv_Bot` of the robot.
enum class RobotState : int {
    empty = 0,
    climbing_in = 1,
    driven = 2,
    turning = 500,
    getting_out = 777,
    wrecked = 788,
    fading = 800,
};

/// `Djostik`: the walking command.
enum class RobotWalk : int { stand = 0, left = 4, right = 6 };

/// One robot type's figures and pictures.
struct RobotType {
    double max_HP;
    double last_hatch;                     ///< last hatch frame
    double top_speed;                      ///< px per frame
    double accel;                          ///< px per frame, each frame
    double stagger;                        ///< stagger speed when wrecked
    double m1x, m1y;                       ///< muzzle 1 in the standing picture, from its top-left
    double m2x, m2y;                       ///< muzzle 2
    double range_x, damage_x, interval_x;  ///< changes to the driver's weapon
};

// clang-format off
inline constexpr std::array<RobotType, 4> robot_types{{
    {150, 14, 8, 0.2,  5, 67, 66,  91, 61, 1.5, 1,   1},
    {250, 14, 5, 0.1,  4, 54, 46,  88, 40, 1,   1.5, 0.75},
    {400, 17, 4, 0.15, 3, 81, 71,  99, 65, 1.5, 2,   0.75},
    {600, 14, 3, 0.05, 2, 94, 56, 114, 48, 1,   3,   1},
}};
// clang-format on

/// The robot's gun, copied from its driver's main weapon and changed by the robot's type.
struct RobotGun {
    double atk_1 = 0, dal_1 = 0, sst_1 = 0, raz_1 = 0, thn_1 = 0, drb_1 = 0, tpl_1 = 0, vvl_1 = 0, elk_1 = 0;
    double sndrb1 = 0;    ///< shot cue
    double eff_vis1 = 0;  ///< flash kind
};

/// The driver's main weapon as the robot's gun, for a robot type 1-4.
RobotGun robot_gun_from(const ob_osn_Un_pex& driver, int type);

/// The combat robot (`Ob_OsnRobt`).
class Ob_OsnRobt : public WithFields<Ob_OsnRobt, engine::Instance> {
public:
    static constexpr std::string_view type_name = "Ob_OsnRobt";
    static constexpr double depth_boarded = -91, depth_left = -201;
    static constexpr double half_width = 45, height = 150;  ///< its body, for standing within and contact

    double TIP_robt = 1;   ///< type 1-4
    double razvor = 1;     ///< facing
    double load_car = 1;   ///< 1 until the first step applied the type
    double Aktiv_Bot = 0;  ///< RobotState
    double Start_Aktiv = 1;
    double Aktivation = 0;                 ///< 1 while the guns are live
    engine::Handle<ob_osn_Un_pex> vodila;  ///< the driver
    double rabota = 0;                     ///< the driver's work flag, kept while he drives
    double HP = 100, max_HP = 100;
    double HP_vost = 0;   ///< repair per frame
    double Djostik = 0;   ///< RobotWalk
    double skor_bot = 0;  ///< signed speed, px per frame
    double smena_y = 0;   ///< 1: the driver was sent to another floor
    double anim_kdr = 0;  ///< frame of the current picture
    engine::SheetId ris_anmt = engine::SheetId::none;
    double smech_y = 10;                ///< draw offset: 10 empty, 0 driven
    double dir_ydar = 0;                ///< drawing rotation
    double gravV = 100;                 ///< opacity, percent
    double tm_paden = 0, sk_pd_gr = 0;  ///< wreck fall: tilt so far and tilt speed
    RobotGun gun;
    double kontr_BBK = 0;   ///< 1: copy the driver's weapon again
    double tm_ata = 0;      ///< frames since the last volley
    double aktiv_2Tyr = 0;  ///< 1 while the second gun's shot is pending
    double tm_ata2 = 0;     ///< frames until it
    double str_sn = 1;      ///< the boarding and getting-out sounds play once each
    MuzzleFlash flash_1, flash_2;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    /// A monster it walks into while moving right wears it down and is shoved along.
    void on_collision(engine::Instance& other) override;

    RobotState state() const { return static_cast<RobotState>(static_cast<int>(Aktiv_Bot)); }
    const RobotType& kind() const;
    /// Whether a soldier stands within the robot's body.
    bool holds(const ob_osn_Un_pex& soldier) const;

    /// The bar's requests: each reaches the robot only in the state it needs.
    bool board(ob_osn_Un_pex& soldier);
    bool get_out();
    bool turn_about();

private:
    void set_up();
    ob_osn_Un_pex* driver();
    void lose_driver();
    void climb_in();
    void getting_out();
    void take_damage_and_repair();
    void walking_command();
    void walk();
    void turning();
    void wreck();
    void fade();
    void guns();
    bool fire_from(int muzzle);
    engine::Point muzzle(int n) const;
    bool on_screen() const;
    double walk_frames() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<Ob_OsnRobt>>({{"TIP_robt", &Ob_OsnRobt::TIP_robt},
                                                    {"razvor", &Ob_OsnRobt::razvor},
                                                    {"load_car", &Ob_OsnRobt::load_car},
                                                    {"Aktiv_Bot", &Ob_OsnRobt::Aktiv_Bot},
                                                    {"Start_Aktiv", &Ob_OsnRobt::Start_Aktiv},
                                                    {"Aktivation", &Ob_OsnRobt::Aktivation},
                                                    {"HP", &Ob_OsnRobt::HP},
                                                    {"max_HP", &Ob_OsnRobt::max_HP},
                                                    {"HP_vost", &Ob_OsnRobt::HP_vost},
                                                    {"Djostik", &Ob_OsnRobt::Djostik},
                                                    {"skor_bot", &Ob_OsnRobt::skor_bot},
                                                    {"smena_y", &Ob_OsnRobt::smena_y},
                                                    {"anim_kdr", &Ob_OsnRobt::anim_kdr},
                                                    {"smech_y", &Ob_OsnRobt::smech_y},
                                                    {"dir_ydar", &Ob_OsnRobt::dir_ydar},
                                                    {"gravV", &Ob_OsnRobt::gravV},
                                                    {"tm_paden", &Ob_OsnRobt::tm_paden},
                                                    {"sk_pd_gr", &Ob_OsnRobt::sk_pd_gr},
                                                    {"kontr_BBK", &Ob_OsnRobt::kontr_BBK},
                                                    {"tm_ata", &Ob_OsnRobt::tm_ata},
                                                    {"aktiv_2Tyr", &Ob_OsnRobt::aktiv_2Tyr},
                                                    {"tm_ata2", &Ob_OsnRobt::tm_ata2}});
    }
};

/// Makes a robot of a type at a point, facing right.
void place_robot(engine::World& world, double x, double y, int type);

/// Robot placement markers `ob_kr_Robot_A1` .. `A4`: put a robot of their type 100 px below
/// themselves, facing right, and go.
template <TypeName Name, int Type>
class RobotPlace : public engine::Object<RobotPlace<Name, Type>, engine::Instance> {
public:
    static constexpr std::string_view type_name = Name.view();
    static constexpr double below = 100;
    void create() override { place_robot(this->world(), this->x, this->y + below, Type); }
    void step() override { this->destroy(); }
};

using ob_kr_Robot_A1 = RobotPlace<"ob_kr_Robot_A1", 1>;
using ob_kr_Robot_A2 = RobotPlace<"ob_kr_Robot_A2", 2>;
using ob_kr_Robot_A3 = RobotPlace<"ob_kr_Robot_A3", 3>;
using ob_kr_Robot_A4 = RobotPlace<"ob_kr_Robot_A4", 4>;

}  // namespace holdout
