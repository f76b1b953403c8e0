#pragma once
// Special rounds: what a soldier's special shot fires in place of his main weapon's bullets,
// one round by the weapon's class: laser beams and arrows that pierce everything they cross,
// an acid round, three rockets, an electric grenade, an electric round and an incendiary
// round. They never roll to hit and carry no critical percentage or explosive ammunition.

#include <string_view>
#include <vector>

#include "game/battle/type_name.h"
#include "game/weapons/bullet.h"

namespace holdout {

struct SoldierShot;

/// What sets the rounds apart.
enum class RoundKind : int {
    laser = 1,
    acid,
    small_rocket,
    big_rocket,
    ultra_rocket,
    electric_grenade,
    electric,
    incendiary,
    laser_arrow,
};

/// The family of the nine rounds, a member of the projectile family.
class ob_ospyl_Osn : public engine::Object<ob_ospyl_Osn, ob_pyli_Osn> {
public:
    static constexpr std::string_view type_name = "ob_ospyl_Osn";

    double round = 0;        ///< RoundKind
    double anim_Min1 = 0;    ///< blast state of the acid round
    double vzriv_vid = 0;    ///< 1 after the ultra rocket's first blast: no longer drawn
    double taim_eff_sm = 0;  ///< flight frames still to leave a smoke puff

    void create() override;
    void step() override;
    void end_step() override;
    void draw(engine::Draw& d) override;

protected:
    void start_round(RoundKind k);

private:
    RoundKind kind_of() const { return static_cast<RoundKind>(static_cast<int>(round)); }
    bool constant_speed() const;
    bool blasts() const;
    bool pierces() const;
    void launch_round();
    void accelerate();
    bool range_ends();
    void floor_test();
    void blast_states();
    void blast_now(int wave_radius, double sound, double burst_kind, double burst_strength);
    void ray_hit(ob_Vrag_A& m);
    void contact(ob_Vrag_A& m);
    void sound(double klass_5a);
    void finish();
    bool done_ = false;
};

/// One round type: the family with its kind.
template <TypeName Name, RoundKind Kind>
class RoundOf : public engine::Object<RoundOf<Name, Kind>, ob_ospyl_Osn> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_ospyl_Osn::create();
        this->start_round(Kind);
    }
};

using ob_ospyl_Lazr = RoundOf<"ob_ospyl_Lazr", RoundKind::laser>;
using ob_ospyl_Kisl = RoundOf<"ob_ospyl_Kisl", RoundKind::acid>;
using ob_ospyl_minR = RoundOf<"ob_ospyl_minR", RoundKind::small_rocket>;
using ob_ospyl_maxR = RoundOf<"ob_ospyl_maxR", RoundKind::big_rocket>;
using ob_ospyl_ultrR = RoundOf<"ob_ospyl_ultrR", RoundKind::ultra_rocket>;
using ob_ospyl_GranEl = RoundOf<"ob_ospyl_GranEl", RoundKind::electric_grenade>;
using ob_ospyl_Electr = RoundOf<"ob_ospyl_Electr", RoundKind::electric>;
using ob_ospyl_Ognem = RoundOf<"ob_ospyl_Ognem", RoundKind::incendiary>;
using ob_ospyl_LzStrel = RoundOf<"ob_ospyl_LzStrel", RoundKind::laser_arrow>;

/// What a special shot reads besides the ordinary shot: the main weapon's tier and class and
/// its record's sound code (801 grenade launchers, 802 rocket launchers).
struct SpecialShot {
    double lvl_or = 1;
    double os_KL = 0;
    double sn_KL = 0;
};

/// Damage and knockback of the special round of a weapon class at tier `L`.
struct RoundLoad {
    RoundKind kind = RoundKind::laser;
    double AT = 0, OTdcha = 0;
    int rays = 1;  ///< the shotgun's fan fires several laser beams
};
/// The round a class fires; false for classes without one (and launchers of other sounds).
bool special_round_for(const SpecialShot& w, int ray_count, RoundLoad& out);

/// `skr_atak_osob_pyli`: the soldier's special shot with his main weapon; the rounds made
/// (none for a class without a special round).
std::vector<ob_ospyl_Osn*> skr_atak_osob_pyli(engine::World& world, const SoldierShot& s, const SpecialShot& w,
                                              int ray_count);

}  // namespace holdout
