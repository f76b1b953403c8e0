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

namespace holdout {

/// A soldier of the current squad in the room; never created directly (see `ob_Unit_A`).
class ob_osn_Un_pex : public WithFields<ob_osn_Un_pex, ob_osn_Unit> {
public:
    static constexpr std::string_view type_name = "ob_osn_Un_pex";

    double sold_N = 0;     ///< soldier number 1-8: his slot in the soldier slot record
    double Cik_Ak = 0;     ///< action state (SoldierAction: 14-17 ladder, 241-244 asleep, 700 in the car)
    double utro = 0;       ///< wake-up flag: 1 makes a sleeping soldier get up
    double razv = 1;       ///< facing: 1 right, -1 left
    double rabota = 0;     ///< work flag
    double aktiv_go = 0;   ///< kind of his current order (ControlPointKind)
    double osn_zaval = 0;  ///< his order's target is a debris pile
    double poisk_sh = 0;   ///< above 0 while he walks to or from a building search
    double dop_golos = 0;  ///< voice type for voice cues (0, or the squad number for soldier 1)
    double slabost = 0;    ///< weak this needs cycle
    double sk = 100;       ///< speed stat, percent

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
    double sest_akv = 0;                           ///< kneeling to fire down from a wall post
    double sbros70 = 0;                            ///< idle shuffle while waiting at a panel: facing turns are held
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
    double tm_slbst = 0;   ///< weak frames counted
    double rs_slabt = 0;   ///< warning level: 0 none, 1 low, 2 critical, 3 weak
    double tm_cikl_1 = 0;  ///< needs-cycle count
    SoldierNeeds needs;    ///< pending amounts, buckets and eating modes of the needs cycle
    SoldierStats stats;    ///< what the stat recompute makes of class, weapons, skills and research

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

    engine::Handle<engine::Instance> stop_id;        ///< ladder end not to get off at while on the ladder
    engine::Color cvet_go = engine::Color::white();  ///< body colour: dark grey on a ladder
    Skeleton body;             ///< his bones, their pose and its transition (`Akt_Anim`, `Cik_Go`, `dl_y`)
    PersonSheets body_sheets;  ///< the body-part pictures, looked up once

    static constexpr double depth_normal = -90, depth_working = -80, depth_ladder = 110;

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

private:
    // the frame step's blocks, in the order they run
    void frame_start();
    void recompute_stats();
    void needs_cycle_step();
    void weakness();
    void search_loop();
    void fight_on_the_way();
    void level_up();
    void pose_stepping();
    void selection();
    void orders();
    void marker_hiding();
    void movement();
    void marks(engine::Draw& d);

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

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_Un_pex>>({{"sold_N", &ob_osn_Un_pex::sold_N},
                                                       {"Cik_Ak", &ob_osn_Un_pex::Cik_Ak},
                                                       {"utro", &ob_osn_Un_pex::utro},
                                                       {"razv", &ob_osn_Un_pex::razv},
                                                       {"rabota", &ob_osn_Un_pex::rabota},
                                                       {"aktiv_go", &ob_osn_Un_pex::aktiv_go},
                                                       {"osn_zaval", &ob_osn_Un_pex::osn_zaval},
                                                       {"poisk_sh", &ob_osn_Un_pex::poisk_sh},
                                                       {"dop_golos", &ob_osn_Un_pex::dop_golos},
                                                       {"slabost", &ob_osn_Un_pex::slabost},
                                                       {"sk", &ob_osn_Un_pex::sk},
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
                                                       {"sest_akv", &ob_osn_Un_pex::sest_akv},
                                                       {"sbros70", &ob_osn_Un_pex::sbros70},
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
                                                       {"kof_lessvn", &ob_osn_Un_pex::kof_lessvn}});
    }

public:
    void hash_state(std::uint64_t& hash) const override {
        WithFields::hash_state(hash);
        hash_skeleton(hash, body);
    }
};

/// The soldier every creator makes.
class ob_Unit_A : public engine::Object<ob_Unit_A, ob_osn_Un_pex> {
public:
    static constexpr std::string_view type_name = "ob_Unit_A";
};

}  // namespace holdout
