#pragma once
// Bullets: the projectiles of ordinary shots, one object type per bullet type, all members of
// the projectile family. A spawner creates one and writes its shot record in the same frame;
// its first step launches it, and it flies until a hit, its range, the floor line or its blast
// ends it. Projectiles hit monsters only.

#include <string_view>

#include "engine/handle.h"
#include "engine/instance.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

class ob_Vrag_A;
struct BulletKind;

/// Floor-line mode `ytoDA_y`: which side of the floor line ends the projectile.
enum class FloorMode : int { below = 1, none = 0, above = -1 };

/// The projectile family `ob_pyli_Osn`.
class ob_pyli_Osn : public engine::Object<ob_pyli_Osn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_pyli_Osn";

    // the shot record, written by the spawner right after creation
    double AT = 0;        ///< damage: raised once by the critical roll, lowered by piercing
    double krit = 0;      ///< critical percentage
    double Toch_AT = 0;   ///< hit chance, percent
    double OTdcha = 0;    ///< knockback handed to each monster hit
    double ELectr = 0;    ///< electric charge handed to each monster hit
    double Dir = 0;       ///< heading, degrees
    double dlst = 0;      ///< shot distance, px; the range follows from it
    double DA_y = 0;      ///< floor line
    double ytoDA_y = 0;   ///< floor-line mode (FloorMode)
    double razrvn = 0;    ///< explosive ammunition
    double mini_rok = 0;  ///< 1 on a mini rocket

    // flight
    double tip = 0;                     ///< bullet type (BulletType)
    double SK_Pyli = 0;                 ///< speed, px per frame
    double contr_rst = 0;               ///< distance flown so far
    double Start_pyli = 0;              ///< 0 until the launch
    double prozr = 100;                 ///< opacity, percent
    double eff_pl = 0;                  ///< fade pace
    double alf_pyl = 0;                 ///< fade floor
    double cikl_pyli_AT = 0;            ///< passes through monsters that it did not kill
    double Activ_D = 0;                 ///< blast state of grenades and rockets
    double smoke_frames = 0;            ///< a rocket's engine puffs still to come
    double grow = 0;                    ///< a flame's growth
    double anim = 0;                    ///< sprite frame of the animated rockets
    engine::Handle<ob_Vrag_A> cntr_id;  ///< the marked monster, which the bullet ignores

    void create() override;
    void step() override;
    void end_step() override;
    void draw(engine::Draw& d) override;

    /// The hit steps against one monster this bullet touches.
    void hit_monster(ob_Vrag_A& m);
    /// The particle burst of a hit at the bullet, by its type.
    void hit_burst();

protected:
    /// Sets a member's own starting values for bullet type `type`.
    void start_as(BulletType type);

private:
    const BulletKind& kind() const;
    double shot_distance() const;
    void launch();
    void critical_roll();
    void cluster_split();
    void fly();
    bool past_floor_line(double line) const;
    void range_and_fade();
    void blast_countdown();
    void blast();
    void touch_monsters();
    void request_cue(double code, bool heavy_slot);
    void end();
    bool ended_ = false;
};

/// A splinter of explosive ammunition: a fading fragment that hits nothing.
class ob_pyli_drob : public engine::Object<ob_pyli_drob, ob_pyli_Osn> {
public:
    static constexpr std::string_view type_name = "ob_pyli_drob";
    static constexpr int most_at_once = 15;

    double all_round = 0;  ///< 1: the all-round splinter picture, 0 the forward one

    void create() override;
    void step() override;
    void end_step() override {}
    void draw(engine::Draw& d) override;
};

/// `skr_razrivn_ptr`: five splinters at a point, forward along `heading` or all round, each only
/// while fewer than 15 exist.
void make_splinters(engine::World& world, double x, double y, double heading, bool all_round);

/// `ob_pyli_A` .. `ob_pyli_A8`: one object type per bullet type.
template <BulletType Type>
class ob_pyli : public engine::Object<ob_pyli<Type>, ob_pyli_Osn> {
public:
    static constexpr std::string_view type_name = [] {
        switch (Type) {
            case BulletType::ordinary:
                return std::string_view("ob_pyli_A");
            case BulletType::piercing:
                return std::string_view("ob_pyli_A2");
            case BulletType::heavy:
                return std::string_view("ob_pyli_A3");
            case BulletType::bolt:
                return std::string_view("ob_pyli_A4");
            case BulletType::launcher_grenade:
                return std::string_view("ob_pyli_A5");
            case BulletType::rocket:
                return std::string_view("ob_pyli_A6");
            case BulletType::flame:
                return std::string_view("ob_pyli_A7");
            default:
                return std::string_view("ob_pyli_A8");
        }
    }();

    void create() override {
        ob_pyli_Osn::create();
        this->start_as(Type);
    }
};

using ob_pyli_A = ob_pyli<BulletType::ordinary>;
using ob_pyli_A2 = ob_pyli<BulletType::piercing>;
using ob_pyli_A3 = ob_pyli<BulletType::heavy>;
using ob_pyli_A4 = ob_pyli<BulletType::bolt>;
using ob_pyli_A5 = ob_pyli<BulletType::launcher_grenade>;
using ob_pyli_A6 = ob_pyli<BulletType::rocket>;
using ob_pyli_A7 = ob_pyli<BulletType::flame>;
using ob_pyli_A8 = ob_pyli<BulletType::electric>;

/// Makes the projectile of a bullet type (30 makes a rocket marked as a mini rocket); null for a
/// type without one.
ob_pyli_Osn* make_bullet(engine::World& world, int type, double x, double y);

/// The on-screen box: projectiles, grenades and bodies ask for sounds only near the centre of
/// the 1600 x 900 layout, within 900 px across and 500 px up and down.
bool inside_sound_box(const engine::World& world, double x, double y);

/// Whether the segment from (x1, y1) to (x2, y2) touches the rectangle, edges included.
bool segment_touches(const engine::Rect& r, double x1, double y1, double x2, double y2);

}  // namespace holdout
