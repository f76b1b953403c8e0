#pragma once
// The soldier unit, as far as other parts of the game touch it. Its own rules (state machine,
// needs, combat, poses) are the soldier's business and live beside this file.

#include <string_view>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "game/core/fields.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/soldier_needs.h"
#include "game/soldiers/soldier_stats.h"
#include "game/soldiers/unit.h"
#include "game/soldiers/wall_top_zone.h"
#include "game/weapons/shot_spawner.h"

namespace holdout {

class ob_osn_str;
class ob_Vrag_A;

/// A soldier of the current squad in the room; never created directly (see `ob_Unit_A`).
class ob_osn_Un_pex : public WithFields<ob_osn_Un_pex, ob_osn_Unit> {
public:
    static constexpr std::string_view type_name = "ob_osn_Un_pex";

    Skeleton body;  ///< his bones, their pose and its transition (`Akt_Anim`, `Cik_Go`, `dl_y`)
    // The skeleton keeps these for his poses; the soldier's rules name them directly.
    double& razv = body.razv;       ///< facing: 1 right, -1 left
    double& sk = body.sk;           ///< speed stat, percent
    int& sest_akv = body.sest_akv;  ///< kneeling to fire down from a wall post
    int& sbros70 = body.sbros70;    ///< idle shuffle while waiting at a panel: facing turns are held

    double sold_N = 0;     ///< soldier number 1-8: his slot in the soldier slot record
    double Cik_Ak = 0;     ///< action state (SoldierAction: 14-17 ladder, 241-244 asleep, 700 in the car)
    double utro = 0;       ///< wake-up flag: 1 makes a sleeping soldier get up
    double rabota = 0;     ///< work flag
    double aktiv_go = 0;   ///< kind of his current order (ControlPointKind)
    double osn_zaval = 0;  ///< his order's target is a debris pile
    double poisk_sh = 0;   ///< above 0 while he walks to or from a building search
    double dop_golos = 0;  ///< voice type for voice cues (0, or the squad number for soldier 1)
    double slabost = 0;    ///< weak this needs cycle

    // vitals and charges that the global state's boosts and the battle snapshot touch
    double HP = 100;                ///< health
    double EN = 100;                ///< energy
    double ED = 100;                ///< food (satiety)
    double VD = 100;                ///< water
    double ZD = 0;                  ///< infection
    double KT = 0;                  ///< bleeding
    double RD = 0;                  ///< radiation
    double gotov_rr = 100;          ///< rapid-reload charge
    double osob_atak = 1;           ///< special-bullet charges
    double S2_RR = 0, S3_RR = 0;    ///< rounds in the secondary and main weapon
    double tm_ra2 = 0, tm_ra3 = 0;  ///< their reload timers, frames
    double Aktiv_RGA = 0;           ///< a grenade throw is armed
    double dop_bkrr = 0;            ///< stored rapid reloads
    double osob_pyl = 0;            ///< special rounds left
    double razrvn = 0;              ///< explosive rounds are loaded

    // what the poses read
    double ak_org = 0;                             ///< held item: 0 none, 1 melee, 2 secondary, 3 main, 4 work tool
    double otd = 0;                                ///< recoil, raised at each shot and lowered frame by frame
    double tm_VTM = 0;                             ///< stimulant timer, frames
    double spat_y = 0;                             ///< drawing lift (-50 while lying in a bed)
    double S1_st_a = 0, S2_st_a = 0, S3_st_a = 0;  ///< weapon stance codes of the three slots
    double S2_st_DR = 0, S3_st_DR = 0;             ///< the ranged weapons are cycled after each shot

    // identity and life
    double ultra_delet = 0;           ///< 1 for a revived soldier
    double N_ykklas = 0;              ///< frame of the class arrow over him while selected
    double rasch_or = 1;              ///< stat recompute request: 1 full, 2 staged
    double start_pr = 1;              ///< 1 until the first stat recompute has read his slot
    double S3_rr_dop = 0;             ///< held sprite of the main weapon
    double S2_rr_dop = 0;             ///< held sprite of the secondary weapon
    double S1_rr_dop = 0;             ///< held sprite of the melee weapon
    double ris_or = 0;                ///< sprite of what his hand holds
    double max_RR2 = 0, max_RR3 = 0;  ///< magazine sizes of the secondary and the main weapon
    double S2_RA = 0, S3_RA = 0;      ///< their reload times, seconds
    double S1_DA = 0, S2_DA = 0;      ///< reach of the melee and the secondary weapon, px
    double S3_kl_3 = 0;               ///< 1: the main weapon fights at close quarters

    // needs and weakness
    double tm_slbst = 0;        ///< weak frames counted
    double rs_slabt = 0;        ///< warning level: 0 none, 1 low, 2 critical, 3 weak
    double tm_slab_sign = 100;  ///< pulse of the critical warning sign, 100 to 125 (drawn frames)
    double tm_cikl_1 = 0;       ///< needs-cycle count
    SoldierNeeds needs;         ///< pending amounts, buckets and eating modes of the needs cycle
    SoldierStats stats;         ///< what the stat recompute makes of class, weapons, skills and research

    // search loop and the fight on the way
    double psk_x = 0, psk_y = 0;  ///< search point
    double aktiv_dopgo = 0;       ///< 1: a fight began on the way; the route is taken up again after it

    // experience
    double NV_opiy = 0;   ///< experience toward the next level
    double NV_lvla = 0;   ///< level
    double NV_bons = 0;   ///< unspent skill points
    double akt_plus = 0;  ///< 1: a level was gained and the soldier menu has not been opened since

    // post and movement
    double ftgo_x = 0, ftgo_y = 0;  ///< destination (the creation point until an order)
    double stop_prib = 1;           ///< 1 standing at his post, 0 on his way
    double aktv_lin2 = 0;           ///< 1 shows the main weapon's target-zone lines
    double x_speed = 1;             ///< speed factor, copied from the global state every frame
    double max_sk = 4.4;            ///< base walking step, px per frame
    double sk_sis = 0;              ///< acceleration fraction of the walking step
    double x_VTM = 1;               ///< 2 under a stimulant
    double m_tm_VTM = 0;            ///< the stimulant's whole duration, frames
    double xto = 0, yto = 0;        ///< target of the current leg
    double xtto = 0, ytto = 0;      ///< ladder exit point
    double lesnic = 0;              ///< ladder direction: 1 down, 2 up
    double storon = 1;              ///< side faced on the chosen ladder
    double kof_lessvn = 1;          ///< slide factor, 1 to 5

    // ranged combat: the values of the secondary (2) and main (3) weapon slots
    double S2_SA = 0, S3_SA = 0;              ///< seconds between shots
    double S3_DA = 0;                         ///< range of the main weapon, px
    double S2_OT = 0, S3_OT = 0;              ///< recoil added by one shot
    double S2_OT_dop = 100, S3_OT_dop = 100;  ///< recoil recovery, percent
    double S2_AT = 0, S3_AT = 0;              ///< damage per projectile
    double S2_KL_pyl = 0, S3_KL_pyl = 0;      ///< projectiles per shot
    double S2_tip_pyl = 0, S3_tip_pyl = 0;    ///< bullet type (BulletType)
    double S2_sn_KL = 0, S3_sn_KL = 0;        ///< shot cue code
    double effek_2 = 0, effek_3 = 0;          ///< flash kind (FlashKind)
    double S2_TH = 0, S3_TH = 0;              ///< accuracy, percent
    double S2_VL = 0, S3_VL = 0;              ///< knockback
    double S2_ST = 0, S3_ST = 0;              ///< electric charge
    double S2_krit = 0, S3_krit = 0;          ///< critical percentage
    double S2_RZ = 0, S3_RZ = 0;              ///< spread, the record's divided by 20
    double S2_eff_x = 0, S2_eff_y = 0;        ///< muzzle point of the secondary in-hand sprite
    double S3_eff_x = 0, S3_eff_y = 0;        ///< muzzle point of the main in-hand sprite
    double S3_os_KL = 0;                      ///< weapon class of the main weapon (WeaponClass)
    double dp_opit_dl = 1;                    ///< experience factor of the main weapon's class
    double sn_KL = 0;                         ///< sound code of the main weapon's record

    // melee: the values of the melee weapon slot (1) and the loop's own state
    double max_RR1 = 0;                 ///< blows in a strike series
    double S1_RA = 0;                   ///< pause between two series, seconds
    double S1_SA = 0;                   ///< spacing between the blows of a series
    double S1_AT = 0;                   ///< damage of a blow before the critical roll
    double S1_krit = 0;                 ///< critical percent
    double S1_VL = 0, S1_ST = 0;        ///< knockback and electric charge handed over per blow
    double S1_lvl_or = 0;               ///< tier of the melee weapon: strength of the blood burst
    double S1_sn_KL = 0;                ///< strike cue
    double S1_eff_x = 0, S1_eff_y = 0;  ///< striking point of the melee in-hand sprite
    double S3_lvl_or = 1;               ///< tier of the main weapon (its special round's strength)
    double S1_RR = 0;                   ///< blows left in the current series
    double tm_AT1 = 0;                  ///< pause counter between series
    double dop_tm_bb = 0;               ///< spacing counter between blows

    // grenade, death
    double tm_rgkntr = 0;  ///< frames until the next look for a grenade target; 0 looks now

    // ranged combat: the loop's own state
    double tm_AT2 = 0, tm_AT3 = 0;               ///< shot counters, up to 30 x the seconds between shots
    double pr_vr = 0;                            ///< firing side: 0 not set, 1 left, 2 right
    double bl_otd = 0;                           ///< 1 while recoil blocks firing
    double coff_dlst = 0;                        ///< recoil tolerance earned by a near target
    double dlst = 10000;                         ///< distance to the last target, px; 10000 none yet
    double Napr_Or = 0;                          ///< aim direction, degrees
    double napr_ryki = 0;                        ///< aim elevation against the facing, degrees, up positive
    double tmkt_VR = 0;                          ///< pose cycles to wait before the main weapon searches again
    double krisha = 0;                           ///< wall-post facing decision (0 none, 7 a same-floor monster decides)
    double sn_perez = 0;                         ///< 1 while the reload-start cue is armed
    TargetLines lines;                           ///< the target-zone lines, set once an order (`aktv_lin2`)
    engine::Handle<engine::Instance> id_celdat;  ///< the monster the main weapon keeps firing at
    engine::Handle<engine::Instance> obat;       ///< the target of the shot being fired
    MuzzleFlash flash;                           ///< the flash of the last shot, drawn once

    engine::Handle<ob_osn_str> id_str;  ///< the building, site or goal element he works at

    engine::Handle<engine::Instance> stop_id;        ///< ladder end not to get off at while on the ladder
    engine::Color cvet_go = engine::Color::white();  ///< body colour: dark grey on a ladder
    PersonSheets body_sheets;                        ///< the body-part pictures, looked up once

    static constexpr double depth_normal = -90, depth_working = -80, depth_ladder = 110;
    static constexpr double depth_aiming = -91;  ///< in front of his comrades while his target lines show
    static constexpr double depth_marks = -92;   ///< his status and weakness marks, over every comrade's bars

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    /// Contact with a monster touching him, after his step.
    void on_collision(engine::Instance& other) override;

    /// `skr_akgo_sv`: copies his post into the soldier post record of the global state.
    void skr_akgo_sv();
    /// Turns to face a point: right when it lies to his right, left when to his left.
    void face_toward(double px);
    /// Floor walking step this frame, px.
    double walk_step() const;
    /// Half width of the window in which a walk arrives, px.
    double arrival_window() const;
    /// Where an armed grenade looks for its monster: the floor a short way ahead of him.
    engine::Rect grenade_window() const;
    /// True while an armed grenade can leave his hand: he fires or waits to fire, when he
    /// looks for a monster in the window, or he is already winding up or throwing.
    bool grenade_may_fly() const;

private:
    // the frame step's blocks, in the order they run
    void frame_start();
    void needs_cycle_step();
    void weakness();
    void search_loop();
    void walk_by_warehouse();
    void fight_on_the_way();
    void level_up();
    void pose_stepping();
    void selection();
    void orders();
    void marker_hiding();
    void movement();
    void marks(engine::Draw& d, double lift);
    /// His warning sign, once more just inside the view's side edge while he is beyond it.
    void draw_warning_at_edge(engine::Draw& d, double alpha);
    /// A chevron under the top bar pointing up at him while the bar or the view's top hides him.
    void draw_above_view_sign(engine::Draw& d);
    void draw_grenade_window(engine::Draw& d);
    /// The muzzle flash of his last shot, at the muzzle of the weapon in hand.
    void draw_flash(engine::Draw& d);

    // what the blocks share
    void clear_pending_order();
    void take_move_order();
    void take_search_order();
    void back_to_battle_bar();
    void walk_start();

    // movement and arrival states
    void plan_route();
    void choose_leg();
    void walk_floor();
    void mount_ladder();
    void climb();
    void step_off_ladder();
    void arrive();
    void readiness();
    void choose_gun();
    /// Turns toward a monster found on his line: left first, and at most one turn.
    void turn_to_fight(bool on_left, bool on_right);

    // ranged combat and reloading (soldier_firing.cpp)
    void secondary_loop();
    void main_loop();
    void main_search();
    void main_choose_target();
    void main_fire_loop();
    bool fire_shot(int slot);
    /// What every shot, blow and flash takes from his hand: the weapon bone, recoil, facing and
    /// drawing offset.
    SoldierShot hand_shot() const;
    void after_shot(int slot, double next_loop);
    void cock(int slot, double aim_state);
    void recoil_recovery(double recovery);
    void aim_at(const engine::Instance& target);
    void face_side(double side);
    void reload();
    void ranged_pose(int slot, int phase, bool with_elevation);
    // melee (soldier_melee.cpp)
    void melee_loop();
    void melee_blow(ob_Vrag_A& m);
    void random_wind_up();
    void guard_pose();

    // grenades, the mounted gun and the vehicles (soldier_grenade.cpp)
    void grenade_lookahead();
    void grenade_throw();
    void machine_states();

    // damage intake and death (soldier_damage.cpp)
    void removal_and_death();
    void intake();
    void die();

    /// Whether his cues can be heard: he stands inside the area around the view.
    bool hears() const;
    /// Reload progress this frame.
    double reload_pace() const;

public:
    /// Serves a stat recompute request now (a promotion needs the new class before the
    /// soldier menu is rebuilt); his step does the same when he next steps.
    void recompute_stats();
    /// Copies the ranged slots' values that the stat recompute finished onto his firing fields.
    void load_slot_weapons();
    /// Experience one shot of slot 2 or 3 earns, with the soldiers' bonus in percent.
    double shot_experience(int slot, double bonus) const;
    /// Experience one melee blow earns, with the soldiers' bonus in percent.
    double blow_experience(double bonus) const;

private:
private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_Un_pex>>({{"sold_N", &ob_osn_Un_pex::sold_N},
                                                       {"Cik_Ak", &ob_osn_Un_pex::Cik_Ak},
                                                       {"utro", &ob_osn_Un_pex::utro},
                                                       {"rabota", &ob_osn_Un_pex::rabota},
                                                       {"aktiv_go", &ob_osn_Un_pex::aktiv_go},
                                                       {"osn_zaval", &ob_osn_Un_pex::osn_zaval},
                                                       {"poisk_sh", &ob_osn_Un_pex::poisk_sh},
                                                       {"dop_golos", &ob_osn_Un_pex::dop_golos},
                                                       {"slabost", &ob_osn_Un_pex::slabost},
                                                       {"HP", &ob_osn_Un_pex::HP},
                                                       {"EN", &ob_osn_Un_pex::EN},
                                                       {"ED", &ob_osn_Un_pex::ED},
                                                       {"VD", &ob_osn_Un_pex::VD},
                                                       {"ZD", &ob_osn_Un_pex::ZD},
                                                       {"KT", &ob_osn_Un_pex::KT},
                                                       {"RD", &ob_osn_Un_pex::RD},
                                                       {"gotov_rr", &ob_osn_Un_pex::gotov_rr},
                                                       {"osob_atak", &ob_osn_Un_pex::osob_atak},
                                                       {"S2_RR", &ob_osn_Un_pex::S2_RR},
                                                       {"S3_RR", &ob_osn_Un_pex::S3_RR},
                                                       {"tm_ra2", &ob_osn_Un_pex::tm_ra2},
                                                       {"tm_ra3", &ob_osn_Un_pex::tm_ra3},
                                                       {"Aktiv_RGA", &ob_osn_Un_pex::Aktiv_RGA},
                                                       {"dop_bkrr", &ob_osn_Un_pex::dop_bkrr},
                                                       {"osob_pyl", &ob_osn_Un_pex::osob_pyl},
                                                       {"razrvn", &ob_osn_Un_pex::razrvn},
                                                       {"ak_org", &ob_osn_Un_pex::ak_org},
                                                       {"otd", &ob_osn_Un_pex::otd},
                                                       {"tm_VTM", &ob_osn_Un_pex::tm_VTM},
                                                       {"spat_y", &ob_osn_Un_pex::spat_y},
                                                       {"S1_st_a", &ob_osn_Un_pex::S1_st_a},
                                                       {"S2_st_a", &ob_osn_Un_pex::S2_st_a},
                                                       {"S3_st_a", &ob_osn_Un_pex::S3_st_a},
                                                       {"S2_st_DR", &ob_osn_Un_pex::S2_st_DR},
                                                       {"S3_st_DR", &ob_osn_Un_pex::S3_st_DR},
                                                       {"ultra_delet", &ob_osn_Un_pex::ultra_delet},
                                                       {"N_ykklas", &ob_osn_Un_pex::N_ykklas},
                                                       {"rasch_or", &ob_osn_Un_pex::rasch_or},
                                                       {"start_pr", &ob_osn_Un_pex::start_pr},
                                                       {"S1_rr_dop", &ob_osn_Un_pex::S1_rr_dop},
                                                       {"S2_rr_dop", &ob_osn_Un_pex::S2_rr_dop},
                                                       {"S3_rr_dop", &ob_osn_Un_pex::S3_rr_dop},
                                                       {"ris_or", &ob_osn_Un_pex::ris_or},
                                                       {"max_RR2", &ob_osn_Un_pex::max_RR2},
                                                       {"max_RR3", &ob_osn_Un_pex::max_RR3},
                                                       {"S2_RA", &ob_osn_Un_pex::S2_RA},
                                                       {"S3_RA", &ob_osn_Un_pex::S3_RA},
                                                       {"S1_DA", &ob_osn_Un_pex::S1_DA},
                                                       {"S2_DA", &ob_osn_Un_pex::S2_DA},
                                                       {"S3_kl_3", &ob_osn_Un_pex::S3_kl_3},
                                                       {"tm_slbst", &ob_osn_Un_pex::tm_slbst},
                                                       {"rs_slabt", &ob_osn_Un_pex::rs_slabt},
                                                       {"tm_cikl_1", &ob_osn_Un_pex::tm_cikl_1},
                                                       {"psk_x", &ob_osn_Un_pex::psk_x},
                                                       {"psk_y", &ob_osn_Un_pex::psk_y},
                                                       {"aktiv_dopgo", &ob_osn_Un_pex::aktiv_dopgo},
                                                       {"NV_opiy", &ob_osn_Un_pex::NV_opiy},
                                                       {"NV_lvla", &ob_osn_Un_pex::NV_lvla},
                                                       {"NV_bons", &ob_osn_Un_pex::NV_bons},
                                                       {"akt_plus", &ob_osn_Un_pex::akt_plus},
                                                       {"ftgo_x", &ob_osn_Un_pex::ftgo_x},
                                                       {"ftgo_y", &ob_osn_Un_pex::ftgo_y},
                                                       {"stop_prib", &ob_osn_Un_pex::stop_prib},
                                                       {"aktv_lin2", &ob_osn_Un_pex::aktv_lin2},
                                                       {"x_speed", &ob_osn_Un_pex::x_speed},
                                                       {"max_sk", &ob_osn_Un_pex::max_sk},
                                                       {"sk_sis", &ob_osn_Un_pex::sk_sis},
                                                       {"x_VTM", &ob_osn_Un_pex::x_VTM},
                                                       {"m_tm_VTM", &ob_osn_Un_pex::m_tm_VTM},
                                                       {"xto", &ob_osn_Un_pex::xto},
                                                       {"yto", &ob_osn_Un_pex::yto},
                                                       {"xtto", &ob_osn_Un_pex::xtto},
                                                       {"ytto", &ob_osn_Un_pex::ytto},
                                                       {"lesnic", &ob_osn_Un_pex::lesnic},
                                                       {"storon", &ob_osn_Un_pex::storon},
                                                       {"S2_SA", &ob_osn_Un_pex::S2_SA},
                                                       {"S3_SA", &ob_osn_Un_pex::S3_SA},
                                                       {"S3_DA", &ob_osn_Un_pex::S3_DA},
                                                       {"S2_OT", &ob_osn_Un_pex::S2_OT},
                                                       {"S3_OT", &ob_osn_Un_pex::S3_OT},
                                                       {"S2_OT_dop", &ob_osn_Un_pex::S2_OT_dop},
                                                       {"S3_OT_dop", &ob_osn_Un_pex::S3_OT_dop},
                                                       {"S2_AT", &ob_osn_Un_pex::S2_AT},
                                                       {"S3_AT", &ob_osn_Un_pex::S3_AT},
                                                       {"S2_KL_pyl", &ob_osn_Un_pex::S2_KL_pyl},
                                                       {"S3_KL_pyl", &ob_osn_Un_pex::S3_KL_pyl},
                                                       {"S2_tip_pyl", &ob_osn_Un_pex::S2_tip_pyl},
                                                       {"S3_tip_pyl", &ob_osn_Un_pex::S3_tip_pyl},
                                                       {"S2_sn_KL", &ob_osn_Un_pex::S2_sn_KL},
                                                       {"S3_sn_KL", &ob_osn_Un_pex::S3_sn_KL},
                                                       {"effek_2", &ob_osn_Un_pex::effek_2},
                                                       {"effek_3", &ob_osn_Un_pex::effek_3},
                                                       {"S2_TH", &ob_osn_Un_pex::S2_TH},
                                                       {"S3_TH", &ob_osn_Un_pex::S3_TH},
                                                       {"S2_VL", &ob_osn_Un_pex::S2_VL},
                                                       {"S3_VL", &ob_osn_Un_pex::S3_VL},
                                                       {"S2_ST", &ob_osn_Un_pex::S2_ST},
                                                       {"S3_ST", &ob_osn_Un_pex::S3_ST},
                                                       {"S2_krit", &ob_osn_Un_pex::S2_krit},
                                                       {"S3_krit", &ob_osn_Un_pex::S3_krit},
                                                       {"S2_RZ", &ob_osn_Un_pex::S2_RZ},
                                                       {"S3_RZ", &ob_osn_Un_pex::S3_RZ},
                                                       {"S2_eff_x", &ob_osn_Un_pex::S2_eff_x},
                                                       {"S2_eff_y", &ob_osn_Un_pex::S2_eff_y},
                                                       {"S3_eff_x", &ob_osn_Un_pex::S3_eff_x},
                                                       {"S3_eff_y", &ob_osn_Un_pex::S3_eff_y},
                                                       {"S3_os_KL", &ob_osn_Un_pex::S3_os_KL},
                                                       {"dp_opit_dl", &ob_osn_Un_pex::dp_opit_dl},
                                                       {"sn_KL", &ob_osn_Un_pex::sn_KL},
                                                       {"tm_AT2", &ob_osn_Un_pex::tm_AT2},
                                                       {"tm_AT3", &ob_osn_Un_pex::tm_AT3},
                                                       {"pr_vr", &ob_osn_Un_pex::pr_vr},
                                                       {"bl_otd", &ob_osn_Un_pex::bl_otd},
                                                       {"coff_dlst", &ob_osn_Un_pex::coff_dlst},
                                                       {"dlst", &ob_osn_Un_pex::dlst},
                                                       {"Napr_Or", &ob_osn_Un_pex::Napr_Or},
                                                       {"napr_ryki", &ob_osn_Un_pex::napr_ryki},
                                                       {"tmkt_VR", &ob_osn_Un_pex::tmkt_VR},
                                                       {"krisha", &ob_osn_Un_pex::krisha},
                                                       {"sn_perez", &ob_osn_Un_pex::sn_perez},
                                                       {"kof_lessvn", &ob_osn_Un_pex::kof_lessvn},
                                                       {"max_RR1", &ob_osn_Un_pex::max_RR1},
                                                       {"S1_RA", &ob_osn_Un_pex::S1_RA},
                                                       {"S1_SA", &ob_osn_Un_pex::S1_SA},
                                                       {"S1_AT", &ob_osn_Un_pex::S1_AT},
                                                       {"S1_krit", &ob_osn_Un_pex::S1_krit},
                                                       {"S1_VL", &ob_osn_Un_pex::S1_VL},
                                                       {"S1_ST", &ob_osn_Un_pex::S1_ST},
                                                       {"S1_lvl_or", &ob_osn_Un_pex::S1_lvl_or},
                                                       {"S1_sn_KL", &ob_osn_Un_pex::S1_sn_KL},
                                                       {"S1_eff_x", &ob_osn_Un_pex::S1_eff_x},
                                                       {"S1_eff_y", &ob_osn_Un_pex::S1_eff_y},
                                                       {"S3_lvl_or", &ob_osn_Un_pex::S3_lvl_or},
                                                       {"S1_RR", &ob_osn_Un_pex::S1_RR},
                                                       {"tm_AT1", &ob_osn_Un_pex::tm_AT1},
                                                       {"dop_tm_bb", &ob_osn_Un_pex::dop_tm_bb},
                                                       {"tm_rgkntr", &ob_osn_Un_pex::tm_rgkntr}});
    }

public:
    /// The fields the skeleton keeps are read and set through it.
    bool set_field(std::string_view name, double value) override {
        if (name == "razv") return body.razv = value, true;
        if (name == "sk") return body.sk = value, true;
        if (name == "sest_akv") return body.sest_akv = static_cast<int>(value), true;
        if (name == "sbros70") return body.sbros70 = static_cast<int>(value), true;
        return WithFields::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        if (name == "razv") return value = body.razv, true;
        if (name == "sk") return value = body.sk, true;
        if (name == "sest_akv") return value = body.sest_akv, true;
        if (name == "sbros70") return value = body.sbros70, true;
        return WithFields::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        WithFields::hash_state(hash);
        hash_skeleton(hash, body);
        hash_needs(hash, needs);
    }
};

/// The soldier every creator makes.
class ob_Unit_A : public engine::Object<ob_Unit_A, ob_osn_Un_pex> {
public:
    static constexpr std::string_view type_name = "ob_Unit_A";
};

}  // namespace holdout
