#pragma once
// The global state: one persistent instance that holds the whole campaign as named numbers.
// Every part of the game reads and writes its fields directly; work for it is asked through
// the request flags and the sound request slots, which its step serves once a frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/instance.h"
#include "game/core/code.h"
#include "game/core/codes.h"
#include "game/core/refusal_mark.h"

namespace holdout {

class ob_osn_Un_pex;

/// A world-map leg the squad has set off on and not yet reached the end of: where it began and
/// the travel order it carries out. Its hours are paid only on arrival, so a campaign saved on
/// the way keeps the squad where the leg began with the order still pending (the save walks
/// the leg back); the squad marker sets and clears it. Neither saved nor hashed itself.
struct MapLeg {
    bool under_way = false;
    double from_x = 0, from_y = 0;
    Code<TravelMode> order = TravelMode::none;
};

/// One soldier of the current squad (`S<n>_*`, `aktiv_S<n>`, `Bron_S<n>`), n = 1-8.
struct SoldierSlot {
    double aktiv = 1;                       ///< `aktiv_S<n>`: 1 takes part in the squad's battles, 0 fallen in this one
    engine::Handle<ob_osn_Un_pex> id_sold;  ///< `id_sold_<n>`: his unit in the current room; not saved
    double Bron = 0;                        ///< `Bron_S<n>`: class code (0 recruit, light, medium, heavy ranges)
    double HP = 100;                        ///< health 0-100; the unit dies at 0
    double EN = 100;                        ///< energy 0-100
    double ED = 80;                         ///< satiety 0-100
    double VD = 100;                        ///< water 0-100
    double ZD = 0;                          ///< infection 0-100, 0 healthy
    double KT = 0;                          ///< bleeding 0-100
    double RD = 0;                          ///< radiation 0-100
    Numbered<double, 1, 3> ser;             ///< `S<n>_ser_<m>`: weapon series code per weapon slot, 0 none
    Numbered<Numbered<double, 1, 3>, 1, 3> md;  ///< `S<n>_md<k>_<w>` as md[k][w]: modification k of slot w
    Numbered<double, 1, 8> tip_nv;              ///< `S<n>_tip_nv<m>`: skill code per skill slot, 0 empty
    Numbered<double, 1, 8> lvl_nv;              ///< `S<n>_lvl_nv<m>`: level 0-10 of each skill slot
    double NV_opit = 0;                         ///< experience toward the next level
    double NV_lvla = 1;                         ///< soldier level
    double NV_bons = 0;                         ///< unspent skill points
    Numbered<double, 1, 6> NO_OR;               ///< `S<n>_NO_OR<m>`: weapon catalogue button m researched
    double NO_LVL = 1;                          ///< stored catalogue tier
};

/// Where soldier n was last sent (`SN<n>_*`); not saved, staged into the battle snapshot.
struct SoldierPost {
    double cor_x = 0, cor_y = 0;  ///< target point, room px
    double aktgo = 0;             ///< post kind (control point kinds)
    double zavl = 0;              ///< the target is a debris pile to clear
};

/// One of the five squads in the roster (`AkOtr_<k>`, `StatO_<k>`, `sil_otr_<k>`, `N<k>_*`).
struct SquadEntry {
    Code<SquadAvailability> AkOtr = SquadAvailability::not_owned;
    Code<SquadStatus> StatO = SquadStatus::awaiting;
    double sil_otr = 0;  ///< strength rating; the hall shows ceil(value / 10) percent
    double tip_car = 1;  ///< `N<k>_tip_car`: vehicle type, for the hall's picture
    double car = 1;      ///< `N<k>_car`: vehicle model
};

/// A manned turret's state at the last battle snapshot (`Tyr<n>_*`), n = 1-7.
struct TurretRecord {
    double tm_dop = 0;   ///< recharge timer, frames
    double Akt_Car = 0;  ///< 1 ready to be manned
};

/// The name of one field as scene files and the drive tool write it. Numbered fields fill
/// their numbers into the '#' marks of the pattern, left to right.
struct FieldName {
    std::string_view pattern;
    int a = 0, b = 0, c = 0;
    std::string str() const;
};

/// The global-state object.
class ob_sistem : public engine::Object<ob_sistem, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_sistem";

    // --- settings (settings record) ------------------------------------------------------
    Code<Language> Lang = Language::english;                    ///< language of every text and voice
    double sound = 1;                                           ///< effects and voices on
    double music = 1;                                           ///< music on
    double svdop_b = 0;                                         ///< difficulty level 0-5
    double grafk_a = 1, grafk_b = 1, grafk_c = 1, grafk_d = 1;  ///< spare graphics options, never read
    double svdop_c = 0, svdop_d = 0, vers1 = 0, vers2 = 0;      ///< spare settings fields
    double map_battel = 0, prm_issl = 0, prm_proz = 0, prm_pois = 0, prm_opit = 0;  ///< spare, always 0

    // --- campaign progress ---------------------------------------------------------------
    Code<ResumeCode> NGame = ResumeCode::none;  ///< room to open at the next launch
    double Osn_Miss = 0;                        ///< story chapter: 0 before the first shelter, 1-10, 11/12 endings
    Code<ChapterState> Aktv_Osn_Miss = ChapterState::approach;  ///< chapter state
    double Shl_Miss = 0;                            ///< next new shelter site signalled: 0 none, 1-4, 777 all done
    double Sos_Miss = 0;                            ///< next SOS mission signalled: 0 none, 1-5, 777 all done
    double Aktv_Shl_Miss = 0;                       ///< spare gate, always 0
    double Aktv_Sos_Miss = 0;                       ///< spare gate, always 0
    double LM_PSK = 1, LM_SOS = 1, LM_MED = 1;      ///< quest counters of Alex, Naki, Ugo: 1-10 next offer, 11 done
    Numbered<Code<CompanionState>, 102, 106> pers;  ///< `pers_<n>`: where companion n is
    double Dok_go = 0;                              ///< one-shot order for Hank's figure to walk out of the hall
    double Load_Obor = 0;                           ///< squad-hall mode, always 0
    double tm_Obor = 30;                            ///< spare
    Code<TravelMode> go_car = TravelMode::none;     ///< what the squad marker does next
    double x_coor_car = 3900, y_coor_car = 400;     ///< squad marker on the world map (the start point 177)
    double shild_sv_x = 0, shild_sv_y = 0;          ///< current shelter on the world map
    double trng_1 = 0;                              ///< tutorial stage: 0, 1, 10, 20, 50, 70, 700, 777 finished
    double dl_mon_stat = 0;                         ///< monsters killed in the whole campaign

    // --- mission hand-over (not saved) ---------------------------------------------------
    double start_missng = 0;          ///< a chapter has just started: the chapter map builds a fresh table
    double mis_nmr = 0;               ///< goal 1-9 chosen in the briefing; 0 none
    double mis_pbd = 0;               ///< the goal battle was won
    double tm_celi_msng = 0;          ///< seconds of work each goal element of the next battle needs
    double xstr_to = 0, ystr_to = 0;  ///< where the squad token stands after a won goal
    double blok_msng_dlg = 0;         ///< the chapter-10 story dialogue has been shown

    // --- day cycle -----------------------------------------------------------------------
    double day = 1;                   ///< campaign day number
    double vremia = 0;                ///< hours left in the world-map day, 0-24
    double psktrn = 0;                ///< the vehicle search is still available today
    double prdpyt = 0;                ///< the path may still be continued today
    double dopol_xod = 0;             ///< ended days whose map regrowth is pending
    double day_ended = 0;             ///< the last day whose end rested the squad, 0 none
    double irst_ord = 0;              ///< the next location's waves come as a horde
    double proc_ord = 0;              ///< horde pressure
    Numbered<double, 1, 3> bl_koord;  ///< `bl_koord_<n>`: map marker button n has opened its dialogue once

    // --- current location (location extras of the battle snapshot) ----------------------
    double agres = 100;           ///< aggression: monster budget of each spawn slot and wave
    double yrovg = 1;             ///< monster level 1-10
    double ob_tip_st = 1;         ///< location type 1-10 (see LocationType)
    double res_gor = 100;         ///< resource richness, percent
    double rs_tmp = -30;          ///< current temperature, °C
    double rs_tmp_osn = -40;      ///< outdoor base temperature, °C
    double razn_tm = 10;          ///< temperature spread, °C
    double n_tmp = 0;             ///< temperature band 0-5
    Numbered<double, 1, 7> intr;  ///< `intr_<n>a`: debris code of pile n (kind × 100 + variant), 0 cleared
    double n_intrf = 1;           ///< cursor by which the debris objects claim the seven piles
    double izm_skf = 0;           ///< a pile was cleared since arrival
    double KNVoln = 0;            ///< waves fought here
    double aktv_exit_map = 0;     ///< the squad may leave
    double loc_toh = 0;           ///< map point these values came from (arrival or resume), 0 unknown; not saved

    // --- shelter stock (resources record), whole counts ----------------------------------
    double rs_mt0 = 0, rs_mt1 = 0, rs_mt2 = 0, rs_mt3 = 0;  ///< scrap, details, intricate details, microprocessors
    double rs_xl0 = 0, rs_xl1 = 0, rs_xl2 = 0;              ///< rubbish, materials, machinery
    double rs_mk0 = 0;                                      ///< medications
    double rs_tp0 = 0;                                      ///< fuel
    double rs_sm0 = 0;                                      ///< seeds
    double rs_ed0 = 0, rs_ed1 = 0;                          ///< products, food
    double rs_vd0 = 0, rs_vd1 = 0;                          ///< dirty, clean water
    double rz_pak = 0;                                      ///< combat rations
    double rz_bin = 0, rz_tab = 0;                          ///< bandages, analgesic tablets
    double rz_map = 0, rz_rad = 0, rz_sap = 0;              ///< small first aid kits, radiation medicine, medium kits
    double rz_vtm = 0, rz_bap = 0;                          ///< vitamins (stimulant), large first aid kits
    double rz_pat = 0;                                      ///< explosive ammunition
    double grn_A1 = 0;                                      ///< hand grenades
    double drd_A1 = 0;                                      ///< droid batteries
    double blok_rekl = 0;                                   ///< reward offer kind 1-5 chosen on leaving a location
    double bb_pat = 0, grn_A2 = 0, grn_A3 = 0, drd_A2 = 0, drd_A3 = 0, drd_A4 = 0, drd_A5 = 0;  ///< spare stock slots

    // --- research levels 0-10 (research record) ------------------------------------------
    // shelter branch; each is also the level of the buildings of its type
    double kons_str = 0, str_skld = 0, str_otop = 0, str_kyhn = 0, str_krov = 0, str_akva = 0, str_garg = 0;
    double str_elek = 0, str_vert = 0, str_medp = 0, str_oryg = 0, str_tepl = 0, str_komn = 0;
    // medicine branch
    double med_bint = 0, med_tabl = 0, med_mlap = 0, med_radc = 0, med_spbl = 0;
    double med_prrd = 0, med_srap = 0, med_pnmd = 0, med_vitm = 0, med_blap = 0;
    // survival branch
    double vig_osvg = 0, vig_fizp = 0, vig_splp = 0, vig_pspr = 0, vig_stoh = 0, vig_kyln = 0, vig_paik = 0;
    double vig_agrn = 0, vig_chis = 0, vig_orug = 0, vig_kach = 0, vig_razr = 0, vig_gran = 0, vig_drod = 0;
    // defence branch; `zsr_dryk` is also the level of the wall sites
    double zsr_prob = 0, zsr_drsr = 0, zsr_drdv = 0, zsr_dryk = 0, zsr_mtsr = 0;
    double zsr_mtdv = 0, zsr_mtyk = 0, zsr_pltr = 0, zsr_glnp = 0;
    // traps branch
    double lov_yslv = 0, lov_prmx = 0, lov_klpr = 0, lov_drkl = 0, lov_oxkp = 0;
    double lov_slmx = 0, lov_ksbr = 0, lov_ppmn = 0, lov_elvz = 0, lov_avtr = 0;
    Code<QuickSlot> kntr_rkz = QuickSlot::grenade;  ///< the battle bar's quick item

    // --- building carry-over timers (minutes plus frames, 1800 a minute) -----------------
    double sstr_genr_tmB = 0, sstr_genr_tmA = 0;  ///< generator fuel left
    double sstr_pech_tmB = 0, sstr_pech_tmA = 0;  ///< burn time of all stoves, pooled
    double sstr_komd_tmB = 0, sstr_komd_tmA = 0;  ///< research time left in the command centre
    double sstr_knop_kntr = 0;                    ///< research item running when the location was left, 0 none
    Code<ResearchBranch> sstr_nnauki = ResearchBranch::none;  ///< its branch

    // --- squad roster --------------------------------------------------------------------
    double N_otr = 1;                ///< current squad 1-5
    double Bar_otr_Shl = 0;          ///< squad chosen in the hall or on the chapter map, 0 none; not saved
    Numbered<SquadEntry, 1, 5> otr;  ///< the five squads
    double vostan = 0;               ///< recovery points
    double Nvostan = 1;              ///< next squad the shelter's recovery pass examines
    double blok_vost = 0;            ///< squad left out of the recovery pass, 0 none

    // --- vehicle of the current squad ----------------------------------------------------
    Code<VehicleType> tip_car = VehicleType::car;
    double n_car = 1;              ///< model within its type's table
    Numbered<double, 1, 5> apg_A;  ///< `apg_A<n>`: engine, frame, armour, turbine (0-2), gun kit (0-5)

    // --- current squad's soldiers --------------------------------------------------------
    Numbered<SoldierSlot, 1, 8> S;   ///< soldier slot record
    Numbered<SoldierPost, 1, 8> SN;  ///< soldier post record

    // --- battle bonuses, percent until the next end of a location ------------------------
    double proiz_mt = 0, proiz_lD = 0, proiz_sD = 0, proiz_tD = 0;  ///< workbench speed per product
    double skor_isd = 0;                                            ///< research speed
    double atk_pyli = 0, atk_strl = 0, atk_ogon = 0, atk_vzrv = 0;  ///< damage of bullets, arrows, fire, explosions
    double opt_sold = 0;                                            ///< experience gains
    double przs_zdor = 0, przs_enrg = 0;  ///< pending boost: points of health and energy for every soldier
    double przs_dopB = 0;                 ///< pending boost: +20 rapid-reload charge for every soldier
    double przs_supA = 0;                 ///< pending boost: a special bullet for every soldier
    double priz_gener = 0;                ///< strength of the prize cards
    double load_priz_ak = 0;              ///< request for the prize-choice pause

    // --- defences at the last snapshot ---------------------------------------------------
    Numbered<TurretRecord, 1, 7> Tyr;                                   ///< turret slots in registration order
    double Car_tm_dop = 0, Car_Akt_Car = 0;                             ///< battle car: recharge timer, ready flag
    double load_mina_mina = 0, load_mina_kisl = 0, load_mina_tesl = 0;  ///< armed charges of the first mines
    double tm_ldmn_mina = 0, tm_ldmn_kisl = 0, tm_ldmn_tesl = 0;        ///< their re-arm timers, frames
    Code<DroidRecord> sozd_droid = DroidRecord::none;                   ///< the combat droid
    double svbots_TIP_bot = 0, svbots_bbk_1 = 0, svbots_x = 0, svbots_y = 0;  ///< its type, rounds, position
    double ojid_priz = 0;  ///< 1: the snapshot was taken with the prize cards still to be chosen

    // --- battle resume -------------------------------------------------------------------
    Code<BattleResume> akt_battle = BattleResume::none;
    Code<SnapshotRequest> save_boi = SnapshotRequest::none;
    double load_boi = 0;                              ///< read the snapshot files
    double start_x = 0, start_y = 0, start_seen = 0;  ///< where this battle's squad start marker stood; not saved
    double boi_hold = 0;  ///< 1 while a battle snapshot keeps the save folder's commit open; not saved
    // one soldier staged for the snapshot files at a time
    double SB_cor_x = 0, SB_cor_y = 0, SB_aktgo = 0, SB_zavl = 0;
    double SB_osob_atak = 0, SB_gotov_rr = 0, SB_S2_RR = 0, SB_S3_RR = 0, SB_tm_ra2 = 0, SB_tm_ra3 = 0;
    double SB_Aktiv_RGA = 0, SB_dop_bkrr = 0, SB_osob_pyl = 0, SB_razrvn = 0;
    // and his needs cycle: the part of a point each vital has gathered, the cycle's count and
    // his eating and drinking by himself
    Numbered<double, 1, 7> SB_min;
    double SB_tm_cikl_1 = 0, SB_AvtAkt_ED = 0, SB_AvtAkt_VD = 0;
    double SB_tm_VTM = 0, SB_m_tm_VTM = 0;  // the stimulant's time left and its whole time

    // --- request flags, served and cleared by the step -----------------------------------
    double g_load = 0;                                         ///< load the campaign records
    double sis_save = 0;                                       ///< write the settings record
    double sis_save_rest = 0;                                  ///< write the settings record, then restart the game
    double g_save = 0;                                         ///< write the campaign records of the current squad
    double g_load_otr = 0;                                     ///< make `Bar_otr_Shl` current and load its record
    Code<StageSaveRequest> str_save = StageSaveRequest::none;  ///< write the tutorial stage

    // --- sound request slots: one pending cue code each, 0 none --------------------------
    CueSlot Klass_1;   ///< music
    CueSlot Klass_1K;  ///< vehicle engine
    CueSlot Klass_2A;  ///< announcer
    CueSlot Klass_2;   ///< monster roars at a wave start
    CueSlot Klass_3;   ///< soldier voices
    CueSlot Klass_4;   ///< interface, machines, special ammunition
    CueSlot Klass_5A;  ///< explosions
    CueSlot Klass_5B;  ///< melee blows, impacts, deaths, reloads
    CueSlot Klass_5;   ///< shots and monster cries
    CueSlot Klass_7;   ///< work at buildings and debris
    // the clip variant chosen while a player runs (0 between frames)
    double rand_K1 = 0, rand_K1K = 0, rand_K2 = 0, rand_K3 = 0, rand_K4 = 0;
    double rand_K5A = 0, rand_K5B = 0, rand_K5 = 0, rand_K7 = 0;
    // cooldowns in frames; a slot drops requests while its cooldown runs
    double tm_Kl_3 = 0, tm_Kl_4 = 0, tm_Kl_5A = 0, tm_Kl_5B = 0, tm_Kl_5 = 0, tm_Kl_7 = 0;
    double blok_K1K = 0;  ///< 1 while a looped engine clip plays

    // --- screen and camera ---------------------------------------------------------------
    double soot_rs = 16.0 / 9.0;           ///< the held display aspect, width / height
    double rs_H = 900, rs_W = 1600;        ///< base view
    double rs_H_in = 900, rs_W_in = 1600;  ///< view after zoom: height 800-1080 in steps of 10
    double rs_DopW = 800, rs_DopH = 450;   ///< half the base view
    double Blok_kamr = 0;                  ///< 1 forbids wheel and pinch zoom
    double ld_kam_osn = 0;                 ///< camera rebuild request

    // --- game speed ----------------------------------------------------------------------
    double kont_vrem = 1;      ///< chosen speed 1-3 (frame rate 30, 60, 90)
    double x_klass_speed = 1;  ///< time factor of the countdowns

    /// The red mark of a refused tap; display only, not a field (neither saved nor hashed).
    RefusalMark refusal_mark;
    /// The frame the reward offer's panel last went, uncovering what lay under it; not a field.
    std::uint64_t offer_closed_frame = 0;
    /// The squad's leg on the world map while it drives.
    MapLeg map_leg;

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;
    void cleanup() override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

    /// Every field with its name, in a fixed order (for scene files, the hash and tools).
    template <class Self, class F>
    static void each_field(Self& self, F&& visit);

    /// `skr_sis_displei`: the screen geometry from the held aspect.
    void skr_sis_displei();

    /// Whether the fields hold a campaign yet: one loaded from the records or a new game begun.
    /// Until then they hold the defaults, which are no player's figures.
    bool holds_campaign() const { return NGame > 0; }

private:
    void set_slot_defaults();
    void follow_language();
};

/// The game's global state; every running game has exactly one.
ob_sistem& sistem(engine::World& world);
/// The same, or null before it is created.
ob_sistem* find_sistem(const engine::World& world);

}  // namespace holdout
