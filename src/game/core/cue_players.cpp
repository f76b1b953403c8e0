/*
 * Turns the numeric cue codes left in the `Klass_` slots of `ob_sistem` into clips.
 * `play_sound_cues` runs one player per slot; each looks its code up in the tables, may start a
 * clip, and then empties the slot, so a request lasts one pass and is dropped if it could not
 * play. The voice, interface and effect players also use the `tm_Kl_` countdowns, which live in
 * `ob_sistem` as well. A louder event loads the countdowns of other slots to keep them quiet,
 * which makes the order of the players matter.
 */
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/core/cue_tables.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"

namespace holdout {

namespace t = cue_tables;

namespace {

// Resolves a table row for the current speed. Countdowns drop by 1 per pass, so larger values at
// speeds 2 and 3 hold a slot for more passes.
double frames(const ob_sistem& s, const t::Frames& f) {
    return by_speed(s.x_klass_speed, f.at1, f.at2, f.at3);
}

bool sound_on(const ob_sistem& s) {
    return s.sound == 1;
}

/// One of a code's clips, chosen uniformly; the variant number goes into `variant`.
std::string pick(ob_sistem& s, const ClipChoice& c, double& variant) {
    // A count of 0 means the stem is the whole clip name: no random number is drawn and `variant`
    // keeps its value.
    if (c.count <= 0) return c.stem;
    // With count 5 the draw is asked for up to 4, and adding 1 gives the suffixes 1 to 5 that the
    // clips carry.
    variant = 1 + static_cast<double>(s.world().random().irandom(c.count - 1));
    return c.stem + std::to_string(static_cast<int>(variant));
}

std::string pick(ob_sistem& s, const t::NamedClips& row, double& variant) {
    return pick(s, ClipChoice{std::string(row.stem), row.count}, variant);
}

/// The common start of a slot with a cooldown: counts it down and says whether a pending
/// request may play now.
bool may_play(const ob_sistem& s, double code, double& cooldown) {
    // The countdown runs on each call, also with no request or the sound off. A value of 2 becomes
    // 1 on the next pass, which still blocks, and 0 on the one after, which plays. Values must be
    // whole, because the test below is for exactly 0.
    if (cooldown > 0) cooldown -= 1;
    return code > 0 && sound_on(s) && cooldown == 0;
}

// Players call this whether or not a clip started. A request refused by a cooldown is therefore
// forgotten, not played late.
void finish(CueSlot& slot, double& variant) {
    slot = 0;
    variant = 0;
}

}  // namespace

// Any speed other than 2 or 3 gets the first value.
double by_speed(double x_klass_speed, double at1, double at2, double at3) {
    if (x_klass_speed == 2) return at2;
    if (x_klass_speed == 3) return at3;
    return at1;
}

// Returns false when the name has no clip or when the sound system gives back a negative number.
// The players here ignore the result, so their cooldowns and blocks hold even if nothing was
// heard.
bool play_clip(engine::World& world, const std::string& name, int priority, bool loop) {
    const engine::ClipId id = world.clips().id_of(name);
    if (id == engine::ClipId::none) return false;
    return world.sound().play(id, priority, loop) >= 0;
}

// Drops pending requests and countdowns without stopping sounds. Clearing `blok_K1K` also lets the
// next vehicle loop start.
void skr_sn_akt_a(ob_sistem& s) {
    for (CueSlot* slot : {&s.Klass_1, &s.Klass_1K, &s.Klass_2A, &s.Klass_2, &s.Klass_3, &s.Klass_4, &s.Klass_5A,
                          &s.Klass_5B, &s.Klass_5, &s.Klass_7})
        *slot = 0;
    for (double* v :
         {&s.rand_K1, &s.rand_K1K, &s.rand_K2, &s.rand_K3, &s.rand_K4, &s.rand_K5A, &s.rand_K5B, &s.rand_K5, &s.rand_K7,
          &s.tm_Kl_3, &s.tm_Kl_4, &s.tm_Kl_5A, &s.tm_Kl_5B, &s.tm_Kl_5, &s.tm_Kl_7, &s.blok_K1K})
        *v = 0;
}

// Explosions come before impacts, shots and work so that their holds silence those slots in the
// same pass. The announcer precedes the voices for the same reason. Voices run before the effects,
// so a hold set by an explosion or impact reaches them only on the next pass.
void play_sound_cues(ob_sistem& s) {
    skr_st_muzk(s);
    skr_st_kl1K(s);
    skr_st_kl2A(s);
    skr_st_kl2(s);
    skr_st_kl3(s);
    skr_st_kl4(s);
    skr_st_kl5A(s);
    skr_st_kl5(s);
    skr_st_kl7(s);
}

void skr_bltm_30(ob_sistem& s) {
    s.tm_Kl_3 = frames(s, t::short_voice_cooldown);
}

void skr_bltm_60(ob_sistem& s) {
    s.tm_Kl_3 = frames(s, t::long_voice_cooldown);
}

// The block must be lifted along with the request: `skr_st_kl1K` ignores every code, the stop code
// included, while `blok_K1K` is set. The engine sound ends when that player next runs, and a
// vehicle request still waiting is replaced.
void skr_stop_sncar(ob_sistem& s) {
    s.blok_K1K = 0;
    s.Klass_1K = VehicleCue::stop;
}

// A code without a row in the music table leaves silence, since the old track is stopped before
// the lookup.
void skr_st_muzk(ob_sistem& s) {
    const double code = s.Klass_1;
    if (code > 0) {
        // Any request ends the playing track, also with music off.
        s.world().sound().stop_group(engine::SoundGroup::music);
        if (s.music == 1) {
            if (const t::NamedClips* row = t::find(t::music, code))
                play_clip(s.world(), pick(s, *row, s.rand_K1), t::priority::music, true);
        }
    }
    finish(s.Klass_1, s.rand_K1);
}

void skr_st_kl1K(ob_sistem& s) {
    const double code = s.Klass_1K;
    if (code > 0 && sound_on(s) && s.blok_K1K == 0) {
        // The code is cast to int for the clip name, so a fraction is rejected here rather than
        // rounded down to a neighbouring clip.
        const bool engine_code =
            code >= num(VehicleCue::start_first) && code <= num(VehicleCue::loop_last) && code == std::floor(code);
        if (code == num(VehicleCue::stop)) {
            s.world().sound().stop_group(engine::SoundGroup::engine);
        } else if (engine_code) {
            // Even codes are loops, odd codes play once and leave the slot open for the next
            // request.
            const bool loop = static_cast<int>(code) % 2 == 0;
            play_clip(s.world(), "snk_" + std::to_string(static_cast<int>(code)), t::priority::vehicle, loop);
            if (loop) s.blok_K1K = 1;  // the repeated requests of a driving car make one loop
        }
    }
    finish(s.Klass_1K, s.rand_K1K);
}

void skr_st_kl2A(ob_sistem& s) {
    const double code = s.Klass_2A;
    if (code > 0 && sound_on(s)) {
        // A new line cuts off the one being spoken, even if the code or the language then turns
        // out to have no clip.
        s.world().sound().stop_group(engine::SoundGroup::announcer);
        const double lang = s.Lang;
        const t::NamedClips* row = t::find(t::announcer, code);
        // The language is checked before it is used as an index into the seven suffixes. Code 77
        // with `Lang` 2 gives "sn_nauk_ger"; `Lang` 7 stays silent and does not hold the voices.
        if (row && lang >= 0 && lang <= 6 && lang == std::floor(lang)) {
            play_clip(s.world(), std::string(row->stem) + std::string(t::announcer_suffix[static_cast<int>(lang)]),
                      t::priority::announcer, false);
            skr_bltm_60(s);
        }
    }
    s.Klass_2A = 0;
}

// Roars have no cooldown, so requests on successive passes each start a clip.
void skr_st_kl2(ob_sistem& s) {
    const double code = s.Klass_2;
    if (code > 0 && sound_on(s)) {
        if (const t::NamedClips* row = t::find(t::roars, code))
            play_clip(s.world(), pick(s, *row, s.rand_K2), t::priority::roars, false);
    }
    finish(s.Klass_2, s.rand_K2);
}

void skr_st_kl3(ob_sistem& s) {
    const double code = s.Klass_3;
    if (may_play(s, code, s.tm_Kl_3)) {
        const VoiceClip v = voice_clip(code);
        // An unknown voice code starts no cooldown, so it cannot silence a valid line on the next
        // pass.
        if (v.valid) {
            if (v.short_line)
                skr_bltm_30(s);
            else
                skr_bltm_60(s);
            play_clip(s.world(), pick(s, v.clip, s.rand_K3), t::priority::voices, false);
        }
    }
    finish(s.Klass_3, s.rand_K3);
}

void skr_st_kl4(ob_sistem& s) {
    const double code = s.Klass_4;
    // A refusal is shown at the tap as well as heard, with the sound off or the slot cooling.
    if (code == num(InterfaceCue::refused)) s.refusal_mark.show();
    if (may_play(s, code, s.tm_Kl_4)) {
        // The cooldown starts before the lookup, so a code with no clip also uses it up.
        s.tm_Kl_4 = frames(s, t::interface_cooldown);
        std::string name;
        for (int c : t::interface_sounds) {
            // Code 5120 becomes "snm_5119". The code ranges of the three lookups do not overlap,
            // so at most one of them sets the name.
            if (c == code) name = "snm_" + std::to_string(c >= 5119 && c <= 5121 ? 5119 : c);
        }
        if (const t::NamedClips* row = t::find(t::machines, code)) name = row->stem;
        if (const t::NamedClips* row = t::find(t::special_ammo, code)) name = row->stem;
        if (!name.empty()) play_clip(s.world(), name, t::priority::interface, false);
    }
    finish(s.Klass_4, s.rand_K4);
}

void skr_st_kl5A(ob_sistem& s) {
    const double code = s.Klass_5A;
    if (may_play(s, code, s.tm_Kl_5A)) {
        s.tm_Kl_5A = frames(s, t::explosion_cooldown);
        s.tm_Kl_5B = frames(s, t::explosion_holds_impacts);
        // At speed 1 this is 4, and `play_shot` lowers it to 3 in the same pass. Shots are dropped
        // in this pass and the next two, and may sound on the third.
        s.tm_Kl_5 = frames(s, t::explosion_holds_shots);
        s.tm_Kl_7 = frames(s, t::explosion_holds_work);
        s.tm_Kl_3 = frames(s, t::explosion_holds_voices);
        if (const t::NamedClips* row = t::find(t::explosions, code))
            play_clip(s.world(), pick(s, *row, s.rand_K5A), t::priority::explosions, false);
    }
    finish(s.Klass_5A, s.rand_K5A);
}

namespace {

void play_impact(ob_sistem& s) {
    const double code = s.Klass_5B;
    if (may_play(s, code, s.tm_Kl_5B)) {
        const bool heavy = code == num(ImpactCue::blow_heavy_a) || code == num(ImpactCue::blow_heavy_b);
        const bool quick = code == num(ImpactCue::blow_quick);
        // At speed 1 a heavy blow sets 30, which drops the requests of the next 29 passes. Reload
        // sounds share this slot and wait as well.
        s.tm_Kl_5B = frames(s, heavy ? t::heavy_blow_cooldown : quick ? t::quick_blow_cooldown : t::impact_cooldown);
        // The hold replaces whatever is left of the voice countdown, be it longer or shorter.
        s.tm_Kl_3 = frames(s, t::impact_holds_voices);
        const bool reload = code == num(ImpactCue::reload_start) || code == num(ImpactCue::reload_end);
        if (const t::NamedClips* row = t::find(t::impacts, code))
            play_clip(s.world(), pick(s, *row, s.rand_K5B), reload ? t::priority::reloads : t::priority::impacts,
                      false);
    }
    finish(s.Klass_5B, s.rand_K5B);
}

void play_shot(ob_sistem& s) {
    const double code = s.Klass_5;
    if (may_play(s, code, s.tm_Kl_5)) {
        s.tm_Kl_5 = frames(s, t::shot_cooldown);
        // At speed 1 the 10 set here falls to 9 when `skr_st_kl7` runs in the same pass, so work
        // can be heard nine passes after the shot. Continuous fire keeps reloading it and work
        // stays silent.
        s.tm_Kl_7 = frames(s, t::shot_holds_work);
        const bool hit =
            code == num(ShotCue::bullet_hit) || code == num(ShotCue::bolt_hit) || code == num(ShotCue::charge_hit);
        if (const t::NamedClips* row = t::find(t::shots, code))
            play_clip(s.world(), pick(s, *row, s.rand_K5), hit ? t::priority::hits : t::priority::shots, false);
    }
    finish(s.Klass_5, s.rand_K5);
}

}  // namespace

void skr_st_kl5(ob_sistem& s) {
    play_impact(s);
    play_shot(s);
}

void skr_st_kl7(ob_sistem& s) {
    const double code = s.Klass_7;
    if (may_play(s, code, s.tm_Kl_7)) {
        s.tm_Kl_7 = frames(s, t::work_cooldown);
        if (const t::NamedClips* row = t::find(t::work, code))
            play_clip(s.world(), pick(s, *row, s.rand_K7), t::priority::work, false);
    }
    finish(s.Klass_7, s.rand_K7);
}

namespace {

template <std::size_t N>
void add_names(std::vector<std::string>& out, const t::NamedClips (&table)[N]) {
    // Mirrors `pick`: a count of 0 gives the bare stem, otherwise the suffixes run from 1 to the
    // count.
    for (const t::NamedClips& row : table) {
        if (row.count == 0) out.emplace_back(row.stem);
        for (int v = 1; v <= row.count; ++v) out.push_back(std::string(row.stem) + std::to_string(v));
    }
}

}  // namespace

// Builds names by the same rules as the players, so a change to how a player forms a name must be
// repeated here. Names can occur more than once: 5119, 5120 and 5121 each add "snm_5119", and one
// roar stem is also in the shots table.
std::vector<std::string> all_cue_clip_names() {
    std::vector<std::string> out;
    add_names(out, t::music);
    for (int c = num(VehicleCue::start_first); c <= num(VehicleCue::loop_last); ++c)
        out.push_back("snk_" + std::to_string(c));
    for (const t::NamedClips& row : t::announcer)
        for (std::string_view suffix : t::announcer_suffix) out.push_back(std::string(row.stem) + std::string(suffix));
    add_names(out, t::roars);
    for (int type = 0; type <= 5; ++type) {
        for (int line = 110; line <= 156; ++line) {
            const VoiceClip v = voice_clip(type * 1000 + line);
            if (!v.valid) continue;
            if (v.clip.count == 0) out.push_back(v.clip.stem);
            for (int n = 1; n <= v.clip.count; ++n) out.push_back(v.clip.stem + std::to_string(n));
        }
    }
    for (int c : t::interface_sounds) out.push_back("snm_" + std::to_string(c >= 5119 && c <= 5121 ? 5119 : c));
    add_names(out, t::machines);
    add_names(out, t::special_ammo);
    add_names(out, t::explosions);
    add_names(out, t::impacts);
    add_names(out, t::shots);
    add_names(out, t::work);
    return out;
}

// Without an `ob_sistem` nothing counts as heard.
bool in_hearing_area(const engine::World& world, double x, double y) {
    const ob_sistem* s = find_sistem(world);
    if (!s) return false;
    const engine::Camera& c = world.camera();
    const double cx = c.x + s->rs_W_in / 2, cy = c.y + s->rs_H_in / 2;
    // The distance is taken from the centre but scaled by the full size. An area 1000 wide reaches
    // just under 550 each way, 50 past each edge.
    return std::abs(x - cx) < 0.55 * s->rs_W_in && std::abs(y - cy) < 0.55 * s->rs_H_in;
}

// Uses the same margin on the camera's own view rectangle, so it needs no `ob_sistem`.
bool near_view_centre(const engine::World& world, double x, double y) {
    const engine::Rect v = world.camera().view();
    const double cx = (v.left + v.right) / 2, cy = (v.top + v.bottom) / 2;
    return std::abs(x - cx) < 0.55 * (v.right - v.left) && std::abs(y - cy) < 0.55 * (v.bottom - v.top);
}

}  // namespace holdout
