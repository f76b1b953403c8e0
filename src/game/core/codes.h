#pragma once
// The codes that several parts of the game share. They keep their numbers, because saves and
// scene files hold them; the names are for reading.

namespace holdout {

/// `NGame`: the room the start-up opens at the next launch; 0 means no campaign is stored.
enum class ResumeCode : int {
    none = 0,
    world_map = 1,
    shelter = 10,
    story_first = 101,  ///< 101-104 story scenes
    story_last = 104,
    tutorial_first = 105,  ///< 105-107 tutorial scenes
    tutorial_last = 107,
    chapter_map_first = 1001,  ///< 1001-1010 the chapter maps of chapters 1-10
    chapter_map_last = 1010,
};

/// `Lang`: texts exist for 0-5; 6 and 7 show the English texts.
enum class Language : int {
    english = 0,
    russian = 1,
    german = 2,
    french = 3,
    spanish = 4,
    italian = 5,
    japanese = 6,
    chinese = 7
};

/// `go_car`: what the squad marker of the world map does next.
enum class TravelMode : int { none = 0, choose_next = 1, return_to_shelter = 2, ship = 7, plane = 8 };

/// `Aktv_Osn_Miss`: where the current chapter stands.
enum class ChapterState : int { approach = 0, chapter_map = 1, waiting_for_sos = 2 };

/// The companions, by their speaker numbers (`pers_102` .. `pers_106`).
enum class Companion : int { alex = 102, naki = 103, ugo = 104, hank = 105, claire = 106 };

/// `pers_<n>`: where a companion is.
enum class CompanionState : int { not_met = 0, in_shelter = 1, away_on_quest = 2 };

/// `AkOtr_<k>`: whether a squad can be sent out.
enum class SquadAvailability : int { not_owned = 0, ready = 1, out_after_defeat = 2, spent_today = 3 };

/// `StatO_<k>`: a squad's status in the squad hall.
enum class SquadStatus : int { awaiting = 0, on_quest = 2, evacuated = 3 };

/// `tip_car`: the kind of vehicle a squad drives.
enum class VehicleType : int { car = 1, armoured = 2 };

/// `akt_battle`: whether a battle snapshot is pending or being resumed.
enum class BattleResume : int { none = 0, resume_requested = 1, restored = 2, snapshot_taken = 777 };

/// `save_boi`: the battle snapshot request, served over two frames.
enum class SnapshotRequest : int { none = 0, served_next_frame = 1, asked = 2 };

/// `str_save`: the tutorial-stage save request.
enum class StageSaveRequest : int { none = 0, asked = 1, written = 2 };

/// `sozd_droid`: the combat droid recorded by the battle snapshot.
enum class DroidRecord : int { none = 0, recreate = 1, recorded = 2 };

/// `kntr_rkz`: the item the battle bar's quick button offers.
enum class QuickSlot : int { none = 0, droid = 1, grenade = 2, stimulant = 3, explosive_ammo = 4 };

/// `nom_str`: the structure type of a building-family member (goal elements hold an icon
/// frame in the same field instead).
enum class StructureType : int {
    none = 0,
    warehouse = 1,
    generator = 2,
    command_centre = 3,
    stove = 11,
    kitchen = 12,
    bed = 14,
    water_filters = 15,
    garage = 16,  ///< catalogue entry and level row only
    garage_left = 17,
    garage_right = 18,
    workbench = 21,
    medical_room = 22,
    armoury = 23,
    greenhouse = 24,
    wall = 31,  ///< wall and repair site
    barricade = 91,
    barbed_wire = 92,
    bear_trap = 93,
    mines = 94,
    acid_trap = 95,
    electric_trap = 96,
};

/// `n_kontrl` of a control point, also a soldier's order `aktiv_go`.
enum class ControlPointKind : int {
    none = 0,
    building_spot = 1,
    trap_spot = 2,
    plain_point = 3,  ///< placed by the point-only marker
    vehicle_bay_left = 4,
    wall_spot_left = 5,
    wall_spot_right = 6,
    search_post = 7,
    vehicle_bay_right = 8,
    mission_post = 10,
    left_wall_post_first = 11,  ///< 11-15 posts on the left wall
    left_wall_post_last = 15,
    right_wall_post_first = 21,  ///< 21-25 posts on the right wall
    right_wall_post_last = 25,
    search_walk = 50,  ///< a soldier's walk to or from a building search
};

/// `ob_tip_st`: the kind of map point a location is.
enum class LocationType : int { port = 6, airport = 7, shelter_point = 9 };

/// `sstr_nnauki` and the command centre's `nnauki`: the research branch.
enum class ResearchBranch : int { none = 0, shelter = 1, medicine = 2, survival = 3, defence = 4, traps = 5 };

/// `n_tmp`: the temperature band the top bar shows.
enum class TemperatureBand : int {
    below_minus_20 = 0,
    below_0 = 1,
    below_10 = 2,
    below_18 = 3,
    up_to_24 = 4,
    above_24 = 5
};

/// `Klass_4` cues that every screen uses; the full table lives with the cue players.
enum class InterfaceCue : int { reward = 1000, tap = 5050, refused = 5099 };

/// `Cik_Ak`, the soldier's action state, as far as other parts look at it.
enum class SoldierAction : int {
    idle = 20,
    ladder_first = 14,  ///< 14-17 on a ladder
    ladder_last = 17,
    building_first = 110,  ///< 110-115 hammering at a site
    building_last = 115,
    asleep = 241,
    asleep_in_bed = 242,
    asleep_other_first = 243,  ///< 243, 244 further sleep states
    asleep_other_last = 244,
    in_car = 700,
};

/// The code as a number, for comparisons with plain fields.
template <class E>
constexpr double num(E e) {
    return static_cast<double>(static_cast<int>(e));
}

/// True when v lies in the inclusive range of two codes.
template <class E>
constexpr bool in_range(double v, E first, E last) {
    return v >= num(first) && v <= num(last);
}

}  // namespace holdout
