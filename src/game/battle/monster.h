#pragma once
// The monster: one type, `ob_Vrag_A`, with ten look-and-size children that only change its
// collision box. A creator makes a child and writes the spawn inputs in the same frame; the
// monster sets itself up on its first step, then finds the nearest monster target, walks its
// floor, climbs ladders toward it, strikes it and dies when its health falls below 0.

#include <string_view>

#include "engine/handle.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "game/battle/type_name.h"
#include "game/core/fields.h"
#include "game/skeleton/monster_body.h"
#include "game/skeleton/monster_poses.h"

namespace holdout {

class ob_osn_Unit;

/// `Cik_Ak`: what the monster is doing.
enum class MonsterAction : int {
    decide = 1,
    walk_to_target = 7,
    walk_to_ladder = 8,
    mount = 14,
    climb = 15,
    dismount = 17,
    grip = 18,
    attack_start = 40,
    ready = 41,
    ready_done = 42,
    aim = 43,
    wind_up = 44,
    strike = 45,
    stand_start = 47,
    stand = 48,
    recover_start = 20,
    recover = 21,
    shock = 25,
};

/// Finds the monster's part sheets by name; each monster and body does it once, at creation.
MonsterPartSet monster_part_set(const engine::SheetTable& sheets);

/// The monster.
class ob_Vrag_A : public WithFields<ob_Vrag_A, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Vrag_A";

    // spawn inputs, written by the creator right after creation
    double HP_V = 0;          ///< health; dies below 0 (exactly 0 still lives)
    double AT_V = 0;          ///< damage of one strike
    double SK_V = 0;          ///< base speed, px per frame
    double BR_V = 0;          ///< body skin 0-37
    double mytant = 0;        ///< mutation class (Mutation)
    double rost_mnst = 0;     ///< growth at spawn; after set-up the body scale
    double pm_tip_un = 0;     ///< kind: 1 light, 2 medium, 3 heavy
    double DZomb = 0;         ///< 1 the special monster
    double soldat_vstal = 0;  ///< 1 risen from a fallen soldier

    // derived by the set-up
    double maxHP_V = 0;                                         ///< health after all factors: the bar's full length
    double max_sk = 0;                                          ///< top speed, px per frame at speed percentage 100
    double tip_broni = 0;                                       ///< image frame: the body skin
    double sprt_fiz = 0;                                        ///< stagger resistance
    double sprt_bol = 0;                                        ///< shock resistance
    double dlin_atak = 60;                                      ///< attack reach in front, px
    double Stoi_m = 0;                                          ///< body type 101-109: its poses
    double koff_Pol = 1;                                        ///< foot-planting divisor
    double kof_rst = 0;                                         ///< lean of the attack poses
    double rost_mnst_hp = 0;                                    ///< growth health factor
    double dpth_osn = 88;                                       ///< drawn at depth -dpth_osn
    double sk_dles = 1;                                         ///< ladder speed factor
    double ryki_kolia = 0;                                      ///< forearms spiked
    double nogi_kolia = 0;                                      ///< shins spiked
    double tipan_A = 0, tipan_B = 0, tipan_C = 0, tipan_D = 0;  ///< pose variants of head, torso, arms, ragdoll

    // live
    double Cik_Ak = static_cast<int>(MonsterAction::decide);  ///< action state (MonsterAction)
    double Cik_Go = 0;                                        ///< which half stride comes next: 0, 1
    engine::Handle<ob_osn_Unit> cel_id;                       ///< current target, empty for none
    double ftgo_x = 0, ftgo_y = 0;                            ///< destination
    double spawn_x = 0, spawn_y = 0;                          ///< where it was made: its way home
    double daln = 1000;                                       ///< distance to the target; 10000 once it is gone
    double tm_pois = 0;                                       ///< frames to the next target search
    double tmsnigfps = 0;                                     ///< frames to the next read of its position
    double rand_storon = 1;                                   ///< floor side searched first: 1 left, 2 right
    double rand_dlin = 600;                                   ///< reach of that search, px
    double xto = 0, yto = 0;                                  ///< walk point on its floor
    double xtto = 0, ytto = 0;                                ///< landing point of the climb
    double lesnic = 0;                                        ///< ladder way: 1 down, 2 up
    double storon = 0;                                        ///< facing taken on the ladder
    engine::Handle<engine::Instance> stop_id;                 ///< the end not to get off at
    double razv = 1;                                          ///< facing: 1 right, -1 left
    double sk = 100;                                          ///< speed percentage
    double sk_sis = 0;                                        ///< pace: share of top speed
    double koff_hp = 1;                                       ///< pace ceiling
    double stopskrs = 1;                                      ///< slow-down near the target
    double x_VTM = 1;                                         ///< animation speed factor
    double OTdcha = 0;                                        ///< knockback received this frame
    double otletai_A = 0, otletai_B = 0;                      ///< fly-back speed right, left
    double Dir_OTD = 1;                                       ///< direction of the last hit, degrees
    double ElekOT = 0;                                        ///< electric charge
    double Eff_OSD = 0;                                       ///< burning frames left
    double tm_agress = 0;                                     ///< frames to the next rage
    double aktiv_AGR = 0;                                     ///< 1 while raging
    double Aktiv_D = 0;                                       ///< 0 alive, 2 dead (removed next frame)
    double rasch_or = 1;                                      ///< set-up: 1 due, 0 done
    double target_held = 0;                                   ///< 1 while `cel_id` was given a target
    double on_ladder = 0;                                     ///< drawn dark on a ladder
    double start_gouna = 1;                                   ///< 1 until its first step of walking

    // wounds, effects and rage
    double Pls_Otdach = 0;   ///< knockback gathered over consecutive frames
    double Kislot = 0;       ///< acid strength; never wears off
    double KislotAT = 0;     ///< acid damage a frame, growing
    double tm_kis_K = 0;     ///< frames to the next acid burn mark
    double Elekt_Del = 0;    ///< delayed discharge: its damage, 0 none
    double tm_el_del = 0;    ///< frames since the delayed discharge was set
    double tm_agressB = 0;   ///< frames left of the running rage
    double kol_prov = 0;     ///< level of the worst trap cut of its top speed, 0-3
    PerBone<double> rana{};  ///< 1 for a wounded body part: drawn with its wounded image

    Skeleton skel;            ///< its bones, poses and joints
    MonsterBody body;         ///< what its skeleton needs of it
    MonsterPartSet part_set;  ///< its part sheets, found at creation; not saved

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// A blow that only takes health and pushes (melee, traps).
    void take_blow(double damage, double knockback, double charge);

    /// Wounds one of the ten body parts, numbered 1-10 as the wound rolls number them.
    void wound_part(int part);
    /// Wounds a part picked by one roll of ten.
    int wound_random_part();
    bool between_states(double lo, double hi) const { return Cik_Ak >= lo && Cik_Ak <= hi; }

    MonsterAction action() const { return static_cast<MonsterAction>(static_cast<int>(Cik_Ak)); }
    void set_action(MonsterAction a) { Cik_Ak = static_cast<int>(a); }

private:
    void set_up();
    void search_target();
    void refresh_target();
    void act_decide();
    void act_walk();
    void act_ladder();
    void act_attack();
    void remove_if_dead();
    void die_below_zero();
    void turn_to(double to_x);
    ob_osn_Unit* target_in_front(double reach) const;
    void strike(ob_osn_Unit& target);
    void bleed(const ob_osn_Unit& target);
    void start_pose(MonsterPose pose);
    bool pose_done() const { return skel.Akt_Anim == 0; }
    void update_skeleton();
    void act_recover();
    void act_shock();
    void run_delayed_discharge();
    void run_effects();
    void run_knockback();
    void run_flyback();
    void run_charge();
    void run_acid();
    void run_rage();
    void leave_ragdoll();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Vrag_A>>({
            {"HP_V", &ob_Vrag_A::HP_V},
            {"AT_V", &ob_Vrag_A::AT_V},
            {"SK_V", &ob_Vrag_A::SK_V},
            {"BR_V", &ob_Vrag_A::BR_V},
            {"mytant", &ob_Vrag_A::mytant},
            {"rost_mnst", &ob_Vrag_A::rost_mnst},
            {"pm_tip_un", &ob_Vrag_A::pm_tip_un},
            {"DZomb", &ob_Vrag_A::DZomb},
            {"soldat_vstal", &ob_Vrag_A::soldat_vstal},
            {"maxHP_V", &ob_Vrag_A::maxHP_V},
            {"max_sk", &ob_Vrag_A::max_sk},
            {"Cik_Ak", &ob_Vrag_A::Cik_Ak},
            {"razv", &ob_Vrag_A::razv},
            {"sk_sis", &ob_Vrag_A::sk_sis},
            {"daln", &ob_Vrag_A::daln},
            {"OTdcha", &ob_Vrag_A::OTdcha},
            {"otletai_A", &ob_Vrag_A::otletai_A},
            {"otletai_B", &ob_Vrag_A::otletai_B},
            {"Dir_OTD", &ob_Vrag_A::Dir_OTD},
            {"ElekOT", &ob_Vrag_A::ElekOT},
            {"Eff_OSD", &ob_Vrag_A::Eff_OSD},
            {"tm_agress", &ob_Vrag_A::tm_agress},
            {"Aktiv_D", &ob_Vrag_A::Aktiv_D},
            {"Pls_Otdach", &ob_Vrag_A::Pls_Otdach},
            {"Kislot", &ob_Vrag_A::Kislot},
            {"KislotAT", &ob_Vrag_A::KislotAT},
            {"tm_kis_K", &ob_Vrag_A::tm_kis_K},
            {"Elekt_Del", &ob_Vrag_A::Elekt_Del},
            {"tm_el_del", &ob_Vrag_A::tm_el_del},
            {"tm_agressB", &ob_Vrag_A::tm_agressB},
            {"aktiv_AGR", &ob_Vrag_A::aktiv_AGR},
            {"kol_prov", &ob_Vrag_A::kol_prov},
            {"sk", &ob_Vrag_A::sk},
            {"koff_hp", &ob_Vrag_A::koff_hp},
            {"x_VTM", &ob_Vrag_A::x_VTM},
        });
    }

public:
    void hash_state(std::uint64_t& hash) const override {
        WithFields::hash_state(hash);
        hash_monster_body(hash, body);
        for (double w : rana.v) engine::hash_mix(hash, w);
    }
};

/// Half the width and the height of a monster's box by size class 1-5; the box stands on the
/// floor line, under 250 high.
struct MonsterBox {
    double half_width, height;
};
inline constexpr MonsterBox monster_boxes[5] = {{18, 110}, {21, 125}, {25, 145}, {30, 175}, {36, 210}};

/// A size class and look of the monster: `obV_MA<n>` plain, `obV_MB<n>` mutant look.
template <TypeName Name, int SizeClass>
class MonsterLook : public engine::Object<MonsterLook<Name, SizeClass>, ob_Vrag_A> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_Vrag_A::create();
        const MonsterBox b = monster_boxes[SizeClass - 1];
        this->box = engine::Rect{-b.half_width, -b.height, b.half_width, 0};
    }
};

using obV_MA1 = MonsterLook<"obV_MA1", 1>;
using obV_MA2 = MonsterLook<"obV_MA2", 2>;
using obV_MA3 = MonsterLook<"obV_MA3", 3>;
using obV_MA4 = MonsterLook<"obV_MA4", 4>;
using obV_MA5 = MonsterLook<"obV_MA5", 5>;
using obV_MB1 = MonsterLook<"obV_MB1", 1>;
using obV_MB2 = MonsterLook<"obV_MB2", 2>;
using obV_MB3 = MonsterLook<"obV_MB3", 3>;
using obV_MB4 = MonsterLook<"obV_MB4", 4>;
using obV_MB5 = MonsterLook<"obV_MB5", 5>;

/// `skr_akt_mask_Vr`: a new monster of a size class (1-5), in the mutant look or the plain one.
ob_Vrag_A& make_monster(engine::World& world, double x, double y, int size_class, bool mutant_look);

/// The fly-back a bullet of `damage` gives a monster of `health`: a draw up to
/// damage x 50 / health, at most 3; a live monster at exactly 0 health takes the cap.
double bullet_flyback(double damage, double health, engine::Random& rnd);

/// The monster's part sheets and frames for its body look `skin`: wounded parts take their
/// wounded images, spiked forearms and shins the spike of their side; a `risen` soldier's other
/// parts are his own body as a monster, in his outfit's frame.
MonsterSheets monster_part_sheets(const engine::SheetTable& sheets, const PerBone<double>& rana, double ryki_kolia,
                                  double nogi_kolia, double skin, bool risen = false);
/// The same from a set looked up once, as each monster and body keeps it.
MonsterSheets monster_part_sheets(const MonsterPartSet& set, const PerBone<double>& rana, double ryki_kolia,
                                  double nogi_kolia, double skin, bool risen = false);

/// Draws the monster's body parts by its skeleton, then its health bar and marks.
void draw_monster_figure(engine::Draw& d, const ob_Vrag_A& m);

}  // namespace holdout
