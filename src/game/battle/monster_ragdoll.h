#pragma once
// The dead monster's body, `ob_Vrag_D`: the monster's look and last pose, dropping to the floor
// and settling into a lying pose. Limbs may fly off toward where the last hit came from; a body
// that died on a ladder falls down the shaft first; acid dissolves it and fire chars it; then it
// fades and goes. Nothing in the battle looks for it.

#include <array>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/random.h"
#include "game/core/fields.h"
#include "game/skeleton/monster_body.h"

namespace holdout {

class ob_Vrag_A;

/// `rasch_ygl`: the lying angle for a bone angle: an odd multiple of 90 between -450 and 450,
/// chosen by the angle's position and up to two coin flips. Angles outside -450..450 stay.
double rasch_ygl(double angle, engine::Random& rnd);

/// `Kislot` of a body: how it comes apart.
enum class BodyDecay : int { none = 0, acid = 1, fire = 2 };

/// The tint of a dissolving body at a scale, and whether it stops dissolving there; a scale on a
/// band's end keeps the previous tint (empty).
struct DecayTint {
    bool changes = false;
    engine::Color tint;
    bool stops = false;
};
DecayTint acid_tint(double scale);
DecayTint fire_tint(double scale);

/// The dead monster's body.
class ob_Vrag_D : public WithFields<ob_Vrag_D, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Vrag_D";
    static constexpr int limb_groups = 5;  ///< left arm, left leg, head, right leg, right arm

    // handed over by the dying monster
    Skeleton skel;
    MonsterBody body;
    MonsterPartSet part_set;  ///< its part sheets, found at creation; not saved
    PerBone<double> rana{};   ///< wounded parts
    double ryki_kolia = 0, nogi_kolia = 0;
    double soldat_vstal = 0;  ///< 1 a risen soldier's body: it keeps his own images
    double otletai_A = 0, otletai_B = 0;
    double OTdcha = 0;
    double Dir_OTD = 1;
    double Kislot = 0;  ///< BodyDecay
    double y_lesn = 0;  ///< 1 died on a ladder, 2 falling down the shaft, 0 on a floor

    // its own
    double cntsk_akan = 4.5;  ///< settling speed
    double ypad = 50;         ///< how far the body drops to lie on the floor
    double rastv = 100;       ///< opacity, percent
    double spd_otd = 0;       ///< sideways speed of thrown limbs
    double kontr_ygl = 1;     ///< side the limbs fly to
    std::array<double, limb_groups> klik{}, konty{}, knt_a{}, knt_b{}, Akt_K{};
    double spad_les = 0;  ///< falling speed down a shaft
    double x_VTM = 1;
    engine::Color cvet_go = engine::Color::white();
    double rasch_or = 1;  ///< 1 until the first-frame set-up has run

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

    /// Takes the dying monster's body over, as the monster does right after creating it.
    void take_over(const ob_Vrag_A& m);

private:
    void set_up_lying();
    void settle();
    void fly_limbs();
    void drop_limbs();
    void fall_down_shaft();
    void fly_back();
    void decay();
    void wound_group(int group);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Vrag_D>>({{"otletai_A", &ob_Vrag_D::otletai_A},
                                                   {"otletai_B", &ob_Vrag_D::otletai_B},
                                                   {"OTdcha", &ob_Vrag_D::OTdcha},
                                                   {"Dir_OTD", &ob_Vrag_D::Dir_OTD},
                                                   {"Kislot", &ob_Vrag_D::Kislot},
                                                   {"y_lesn", &ob_Vrag_D::y_lesn},
                                                   {"cntsk_akan", &ob_Vrag_D::cntsk_akan},
                                                   {"ypad", &ob_Vrag_D::ypad},
                                                   {"rastv", &ob_Vrag_D::rastv},
                                                   {"spd_otd", &ob_Vrag_D::spd_otd},
                                                   {"kontr_ygl", &ob_Vrag_D::kontr_ygl},
                                                   {"spad_les", &ob_Vrag_D::spad_les},
                                                   {"x_VTM", &ob_Vrag_D::x_VTM},
                                                   {"rasch_or", &ob_Vrag_D::rasch_or}});
    }

public:
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout
