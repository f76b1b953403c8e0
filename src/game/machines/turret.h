#pragma once
// The manned turret: a gun pair on a wall spot, put up by its wall site. A selected soldier
// standing at a ready turret gets a sortie button; its tap seats him at the gun, which fires at
// monsters ahead until both magazines are empty, a monster reaches the turret or he is ordered
// away. Then it recharges for 140 seconds. It holds one of the battle controller's seven
// turret slots, through which the battle snapshot keeps its recharge.

#include <string_view>

#include "engine/handle.h"
#include "game/core/fields.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/machines/gun_kit.h"

namespace holdout {

class ob_osn_Un_pex;
class ob_TyrStvol;

/// `cicl_car`: what the turret is doing.
enum class TurretState : int { idle = 0, seating = 10, manned = 20 };

/// Recharge time in frames: 140 s at 30 frames.
inline constexpr double turret_recharge_frames = 140 * 30;

/// The ammunition gauge while manned, percent: gun A alone, or both guns half each.
double turret_gauge(const Gun& a, const GunState& sa, const Gun& b, const GunState& sb);

/// The manned turret.
class ob_TyrOsn : public WithFields<ob_TyrOsn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_TyrOsn";

    double razvor = 1;                     ///< facing: the wall's side
    double modif2 = 1;                     ///< kit level 1-5
    double start_ldid = 0;                 ///< its turret slot 1-7, 0 none
    double cicl_car = 0;                   ///< TurretState
    double eff_L = 0, eff_R = 0;           ///< manning order from the left or right button: 1 ordered, 20 manned
    engine::Handle<ob_osn_Un_pex> vodila;  ///< the gunner
    double rabota = 0;                     ///< the gunner's work flag, given back when he gets up
    double Akt_Car = 0;                    ///< 1 ready to be manned
    double tm_dop = 0;                     ///< recharge timer, frames
    double tm_car = 140;                   ///< recharge time, s
    double load_car = 1;                   ///< 1: load the guns at the next idle step
    double blok_atyr = 0;                  ///< 1: gun A holds fire while gun B has shots
    double proc_attyr = 0;                 ///< ammunition gauge while manned, percent
    double y_tab = 150, x_tsb = 24;        ///< bar placement

    Gun gun_a, gun_b;
    GunState fire_a, fire_b;
    engine::Handle<ob_TyrStvol> guns_layer;  ///< draws the guns in front of the wall

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;
    /// The guns and their muzzle flashes, drawn by the guns' layer.
    void draw_guns(engine::Draw& d);

    bool manned() const { return cicl_car == static_cast<int>(TurretState::manned); }
    /// Hands the gunner to the turret from a sortie button (`right`: the right button).
    void order_manning(ob_osn_Un_pex& gunner, bool right);

private:
    void take_slot();
    void take_recorded_state();
    void load_guns();
    void start_manning();
    void seat_gunner();
    void run_manned();
    void fire_guns();
    void recharge();
    void end_manning();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_TyrOsn>>({{"razvor", &ob_TyrOsn::razvor},
                                                   {"modif2", &ob_TyrOsn::modif2},
                                                   {"start_ldid", &ob_TyrOsn::start_ldid},
                                                   {"cicl_car", &ob_TyrOsn::cicl_car},
                                                   {"eff_L", &ob_TyrOsn::eff_L},
                                                   {"eff_R", &ob_TyrOsn::eff_R},
                                                   {"rabota", &ob_TyrOsn::rabota},
                                                   {"Akt_Car", &ob_TyrOsn::Akt_Car},
                                                   {"tm_dop", &ob_TyrOsn::tm_dop},
                                                   {"load_car", &ob_TyrOsn::load_car},
                                                   {"blok_atyr", &ob_TyrOsn::blok_atyr},
                                                   {"proc_attyr", &ob_TyrOsn::proc_attyr}});
    }

public:
    void hash_state(std::uint64_t& hash) const override;
};

/// The turret's guns: they stand above the wall's planks, so they are drawn in front of the
/// wall, while the tripod and the gunner stay behind it. It follows its turret and goes with it.
class ob_TyrStvol : public engine::Object<ob_TyrStvol, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_TyrStvol";
    static constexpr double depth_guns = -101;  ///< just in front of the standing wall

    engine::Handle<ob_TyrOsn> turret;

    void create() override { depth = depth_guns; }
    void step() override;
    void draw(engine::Draw& d) override;
};

/// The turret sortie button (`ob_cont_tyr`), tap layer 3: the car's button with the turret
/// sign, at its layout x from the view's right edge and at the soldier's height; its tap seats
/// its soldier at its turret, monsters or none.
class ob_cont_tyr : public WithFields<ob_cont_tyr, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_cont_tyr";

    engine::Handle<ob_osn_Un_pex> vodila;  ///< the soldier it was offered to
    engine::Handle<ob_TyrOsn> idtyr;       ///< its turret
    double right = 0;                      ///< 1 the right button
    double xto = 0, yto = 0;               ///< layout x, and the scene y of the soldier
    double tm_osn = 50;                    ///< pulse 50-100
    double tm_A = 1;                       ///< pulse direction

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_cont_tyr>>({{"right", &ob_cont_tyr::right},
                                                     {"xto", &ob_cont_tyr::xto},
                                                     {"yto", &ob_cont_tyr::yto},
                                                     {"tm_osn", &ob_cont_tyr::tm_osn},
                                                     {"tm_A", &ob_cont_tyr::tm_A}});
    }
};

/// The tripod stand: scene decoration, drawn only once its facing is set.
class ob_Stat_Pyl : public WithFields<ob_Stat_Pyl, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Stat_Pyl";
    double smsh_ob_r = 0;  ///< facing; 0 draws nothing visible

    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Stat_Pyl>>({{"smsh_ob_r", &ob_Stat_Pyl::smsh_ob_r}});
    }
};

/// The turret half of `soz_contr_car`: a sortie button for a soldier standing at a ready
/// turret, on the turret's side.
void offer_turret_sortie(engine::World& world, ob_osn_Un_pex& soldier);
/// The turret half of `skr_del_kontcar`: closes every turret sortie button.
void close_turret_sorties(engine::World& world);

}  // namespace holdout
