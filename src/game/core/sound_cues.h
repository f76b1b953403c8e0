#pragma once
// The sound cue codes of the ten request slots of the global state, and the players that
// serve the slots once a frame. Nothing else in the game starts a sound: a writer puts a
// code into its slot (`sistem(world()).Klass_5A = ExplosionCue::ordinary`) and the players
// decide whether it is heard, which clip variant plays and which slots then stay quiet.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace holdout {

class ob_sistem;

/// `Klass_1`: music tracks. Any code above 0 first stops the playing track.
enum class MusicCue : int { battle = 1, world_map = 2, shelter = 3, stop = 77 };

/// `Klass_1K`: the battle car's engines; odd codes start an engine, even ones loop it.
enum class VehicleCue : int {
    stop = 555,
    start_first = 5201,
    loop_first = 5202,
    start_last = 5209,
    loop_last = 5210,
};

/// `Klass_2A`: the announcer, in the language of the settings.
enum class AnnouncerCue : int { wave_coming = 11, wall_lost = 55, research_done = 77 };

/// `Klass_2`: monster roars when a wave starts.
enum class RoarCue : int { level_up = 10, wave = 11 };

/// `Klass_3`: a voice code is the soldier's voice type × 1000 plus one of these lines.
enum class VoiceLine : int {
    selected = 110,
    order = 111,
    search = 112,
    selected_weak = 120,
    order_weak = 121,
    search_weak = 122,
    reload = 150,
    special_reload = 151,
    explosive_rounds = 152,
    grenade = 153,
    reload_done = 154,
    build = 155,
    built_already = 156,
};

/// `Klass_5A`: explosions; each also quiets shots, blows, work and voices for a moment.
enum class ExplosionCue : int { acid_shell = 40, acid_mine = 45, ordinary = 55, heavy = 75, electric = 80, fire = 90 };

/// `Klass_5B`: melee blows (101-108 are the weapons' melee sound codes), deaths, reloads.
enum class ImpactCue : int {
    soldier_dies = 30,
    bear_trap = 99,
    blow_first = 101,
    blow_heavy_a = 104,
    blow_quick = 105,
    blow_heavy_b = 106,
    blow_last = 108,
    reload_start = 1500,
    reload_end = 1700,
};

/// `Klass_5`: shots (201-1102 are the weapons' shot sound codes), hits and monster cries.
enum class ShotCue : int {
    bullet_hit = 151,
    bolt_hit = 152,
    charge_hit = 155,
    monster_dies = 2101,
    monster_cries = 2102,
    monster_strikes = 2105,
    second_voice_dies = 2111,
    second_voice_cries = 2112,
    second_voice_strikes = 2115,
};

/// The clip name of a clip table entry: `stem` alone, or `stem` + the variant 1..count.
struct ClipChoice {
    std::string stem;
    int count = 0;  ///< 0: the stem is the whole name
};

/// Starts the clip of that name if the game has it; a missing clip is skipped silently, so
/// cues whose sound is not made yet cost nothing. Returns whether a voice took it.
bool play_clip(engine::World& world, const std::string& name, int priority, bool loop);

/// `skr_sn_akt_a`: every slot, variant, cooldown and the engine latch back to 0.
void skr_sn_akt_a(ob_sistem& s);

/// Runs every cue player in its fixed order: music, vehicle, announcer, monsters, voices,
/// interface, explosions, blows and events, shots, work.
void play_sound_cues(ob_sistem& s);

// The players one by one (each clears its slot).
void skr_st_muzk(ob_sistem& s);
void skr_st_kl1K(ob_sistem& s);
void skr_st_kl2A(ob_sistem& s);
void skr_st_kl2(ob_sistem& s);
void skr_st_kl3(ob_sistem& s);
void skr_st_kl4(ob_sistem& s);
void skr_st_kl5A(ob_sistem& s);
void skr_st_kl5(ob_sistem& s);  ///< `Klass_5B`, then `Klass_5`
void skr_st_kl7(ob_sistem& s);

/// `skr_bltm_30`, `skr_bltm_60`: the voice cooldown after a short and a long line.
void skr_bltm_30(ob_sistem& s);
void skr_bltm_60(ob_sistem& s);

/// `skr_stop_sncar`: ends the engine loop: frees the latch and asks for the stop.
void skr_stop_sncar(ob_sistem& s);

/// Picks one of three lengths by the speed factor (2 and 3 take the second and third).
double by_speed(double x_klass_speed, double at1, double at2, double at3);

/// Whether a place is heard: strictly inside the box around the view's centre (the camera's
/// position plus half the view size `rs_W_in` x `rs_H_in`) that reaches 0.55 of that size to
/// each side. Writers of positional cues test it first; false without the global state.
bool in_hearing_area(const engine::World& world, double x, double y);
/// The same box measured on the camera's own view rectangle.
bool near_view_centre(const engine::World& world, double x, double y);

/// Every clip name a cue code can play, for checking the sound table against the cues.
std::vector<std::string> all_cue_clip_names();

/// The clip of a voice code, or nothing for a code outside the voice table.
struct VoiceClip {
    ClipChoice clip;
    bool short_line = false;  ///< lines 110 and 120 cool down for half as long
    bool valid = false;
};
VoiceClip voice_clip(double code);

}  // namespace holdout
