#include "game/worldmap/map_controller.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/pulse.h"
#include "game/core/service_loop.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/exploration/vehicle_search.h"
#include "game/save/save.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/night_entry.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

namespace {

constexpr const char* shelter_room = "rm_Sheld_Osn";
constexpr double off_map = off_map_place;
constexpr double horde_pressure_cap = 19;
// The road choice's plate stands at the depth of the bar's backdrop, which takes its place.
constexpr double road_choice_depth = -9050;

/// The story chapter's goal, while the chapter is being approached: where, which icon,
/// which points it opens.
struct StorySignal {
    int chapter;
    int node;
    double icon;
    std::array<int, 4> opens;
};
constexpr double approach_briefing = 5101, chapter_map_briefing = 5102;
constexpr double first_site_briefing = 5110;  // plus the site's step
constexpr std::array<double, 5> sos_briefings{4101, 4201, 4301, 4401, 4501};
constexpr std::array<StorySignal, 9> story_signals{{{1, 109, 5, {108, 110, 201, 206}},
                                                    {2, 205, 5, {0, 0, 0, 0}},
                                                    {3, 319, 3, {301, 0, 0, 0}},
                                                    {4, 417, 3, {403, 0, 0, 0}},
                                                    {5, 604, 3, {411, 601, 0, 0}},
                                                    {6, 519, 3, {501, 716, 0, 0}},
                                                    {7, 711, 3, {0, 0, 0, 0}},
                                                    {8, 811, 3, {0, 0, 0, 0}},
                                                    {9, 811, 3, {0, 0, 0, 0}}}};

// The shelter sites by step, with the chapter a step waits for.
struct SiteSignal {
    int step, after_chapter, node;
};
constexpr std::array<SiteSignal, 4> site_signals{{{1, 2, 314}, {2, 3, 410}, {3, 5, 701}, {4, 6, 804}}};
constexpr int all_sites_done = 777;

constexpr std::array<int, 5> sos_nodes{111, 207, 306, 508, 719};

void place_at(MapSignal& m, int node, double icon) {
    const MapNode* n = find_map_node(node);
    m = {n->x, n->y, icon};
}

}  // namespace

void ob_load_map::create() {
    ob_sistem& s = sistem(world());
    s.Klass_1 = MusicCue::world_map;
    s.Blok_kamr = 0;
    s.ld_kam_osn = 1;
    world().create<ob_GPS_Otr>(x, y);
    // The location just left saved the campaign on its way here, but its results reach the
    // points only when the squad marker hands them back, a frame or two later: the commit
    // waits for that save, so that the two are written together.
    world().storage().hold();
    arrival_hold = static_cast<double>(ArrivalHold::holding);
    alarm[0] = static_cast<int>(arrival_hold_frames);
}

void ob_load_map::step() {
    if (start_load == 1) load_graph();
    serve_arrival_hold();
    serve_save();
    if (load_signal == 1) build_signals();
    pulse();
}

void ob_load_map::load_graph() {
    engine::Storage& st = world().storage();
    for (int k = 1; k <= region_files; ++k) {
        s_load_map(st, region_file(k), slots);
        for (const MapNode& n : region_nodes(k)) skr_load_g(world(), n.id, n.x, n.y, n.roads, slots.slot[n.slot]);
    }
    const MapNode* start = find_map_node(start_node);
    skr_load_g(world(), start->id, start->x, start->y, start->roads, RegionSlot{});
    start_load = 2;
}

void ob_load_map::save_walk(bool regrow) {
    engine::Storage& st = world().storage();
    for (int k = 1; k <= region_files; ++k) {
        for (const MapNode& n : region_nodes(k)) skr_save1_g(world(), slots, n.slot, n.x, n.y);
        if (regrow) skr_res_agr();
        s_save_map(st, region_file(k), slots);
    }
}

void ob_load_map::skr_res_agr() {
    if (sistem(world()).dopol_xod <= 0) return;
    regrow_slots(slots, snig_agr, [this](double n) { return world().random().random(n); });
}

void ob_load_map::serve_arrival_hold() {
    // The save walk's campaign save is served by the global state, whose step comes first in
    // the frame: once it has run, this frame's commit writes the points and the campaign.
    const ob_sistem& s = sistem(world());
    const bool written = arrival_hold == static_cast<double>(ArrivalHold::written);
    if (written && s.sis_save == 0 && s.g_save == 0) release_arrival_hold();
}

void ob_load_map::on_alarm(int n) {
    if (n == 0) release_arrival_hold();
}

void ob_load_map::release_arrival_hold() {
    if (arrival_hold == static_cast<double>(ArrivalHold::none)) return;
    world().storage().release();
    arrival_hold = static_cast<double>(ArrivalHold::none);
}

void ob_load_map::cleanup() {
    release_arrival_hold();
}

void ob_load_map::serve_save() {
    const auto mode = static_cast<MapSaveMode>(static_cast<int>(start_save));
    if (mode == MapSaveMode::none) return;
    ob_sistem& s = sistem(world());
    save_walk(mode == MapSaveMode::end_of_day);
    start_save = 0;
    if (arrival_hold == static_cast<double>(ArrivalHold::holding))
        arrival_hold = static_cast<double>(ArrivalHold::written);
    switch (mode) {
        case MapSaveMode::save:
            s.sis_save = 1;
            s.g_save = 1;
            break;
        case MapSaveMode::shelter_arrival:
            s.NGame = ResumeCode::shelter;
            s.sis_save = 1;
            s.irst_ord = 0;
            s.proc_ord = std::min(s.proc_ord, horde_pressure_cap);
            s.g_save = 1;
            skr_del_kam(world());
            world().goto_scene(shelter_room);
            break;
        case MapSaveMode::vehicle_search:
            s.sis_save = 1;
            s.g_save = 1;
            skr_del_kam(world());
            skr_poiscar_tpa(world());
            break;
        case MapSaveMode::end_of_day:
            s.dopol_xod = s.dopol_xod > 0 ? s.dopol_xod - 1 : 0;
            [[fallthrough]];
        case MapSaveMode::end_of_day_again:
            s.sis_save = 1;
            s.g_save = 1;
            skr_gorommap(world());
            break;
        default:
            break;
    }
    // These modes leave the map at the end of this frame, and the global state's pass that
    // serves the two saves has already run in it: served now, the region files and the
    // campaign land in one commit, so that a relaunch between the frames cannot find the
    // night's regrowth written and the day not ended (and end it, and regrow, again).
    if (mode != MapSaveMode::save) {
        serve_settings_save(s);
        serve_campaign_save(s);
    }
}

void ob_load_map::build_signals() {
    load_signal = 0;
    ob_sistem& s = sistem(world());
    const int chapter = static_cast<int>(s.Osn_Miss);
    if (s.Aktv_Osn_Miss == ChapterState::approach) {
        for (const StorySignal& g : story_signals) {
            if (g.chapter != chapter) continue;
            place_at(story, g.node, g.icon);
            story_dlg = approach_briefing;
            for (ob_osnmap_a& n : world().each<ob_osnmap_a>())
                for (int i = 0; i < 4; ++i) n.open_t[i + 1] = g.opens[static_cast<std::size_t>(i)];
        }
    } else if (s.Aktv_Osn_Miss == ChapterState::chapter_map && chapter < 10) {
        story = {s.shild_sv_x, s.shild_sv_y, 3};
        story_dlg = chapter_map_briefing;
    }
    if (s.Aktv_Shl_Miss == 0) {
        for (const SiteSignal& g : site_signals) {
            if (s.Shl_Miss != g.step || chapter <= g.after_chapter) continue;
            place_at(site, g.node, 16);
            site_dlg = first_site_briefing + g.step;
            if (s.shild_sv_x == site.x && s.shild_sv_y == site.y) {
                if (g.step < 4) {
                    s.Shl_Miss = g.step + 1;
                    site = {off_map, off_map, 16};
                } else {
                    s.Shl_Miss = all_sites_done;
                }
            }
        }
    }
    if (s.Aktv_Sos_Miss == 0 && s.Sos_Miss >= 1 && s.Sos_Miss <= 5) {
        const int k = static_cast<int>(s.Sos_Miss);
        // The fourth call is signalled from chapter 6 on: chapter 7 waits for it, so a
        // squad that finished chapter 6 first must still be shown the way.
        const bool open =
            (k == 4 && chapter >= 6) || (k == 5 && s.Aktv_Osn_Miss == ChapterState::waiting_for_sos) || k <= 3;
        if (open) {
            place_at(sos, sos_nodes[static_cast<std::size_t>(k - 1)], 5);
            sos_dlg = sos_briefings[static_cast<std::size_t>(k - 1)];
        }
    }
    build_corner_buttons(world());
}

void ob_load_map::pulse() {
    pulse_between(tm_koff, tm_obrt_A, 0.2, 1, 10);
}

namespace {
// A signal marker stands this far right of and above its place, and rises with its pulse.
constexpr double signal_dx = 20, signal_lift = 50;
// Half the goal ring's picture, and the pulse's widest reach (it turns back just past 10).
constexpr double signal_ring_half = 65, signal_pulse_reach = 10.2;
// The ring's outer edge in its picture.
constexpr double signal_ring_edge = 60;
}  // namespace

std::vector<engine::Rect> ob_load_map::signal_reaches() const {
    std::vector<engine::Rect> reaches;
    const double half = signal_ring_half * (0.5 + signal_pulse_reach / 100);
    for (const MapSignal* m : {&story, &site, &sos}) {
        if (m->icon <= 0) continue;
        const double sx = m->x + signal_dx;
        reaches.push_back(
            {sx - half, m->y - signal_lift - signal_pulse_reach / 2 - half, sx + half, m->y - signal_lift + half});
    }
    return reaches;
}

int ob_load_map::signal_drawn_at(double px, double py) const {
    const double reach = signal_ring_edge * (0.5 + tm_koff / 100);
    int found = 0;
    double nearest = reach;
    const std::array<const MapSignal*, 3> signals{&story, &site, &sos};
    for (int k = 0; k < 3; ++k) {
        const MapSignal& m = *signals[static_cast<std::size_t>(k)];
        if (m.icon <= 0 || m.x == off_map) continue;
        const double to_ring = std::hypot(px - (m.x + signal_dx), py - (m.y - signal_lift - tm_koff / 2));
        if (to_ring > nearest || std::hypot(px - m.x, py - m.y) < to_ring) continue;
        nearest = to_ring;
        found = k + 1;
    }
    return found;
}

void ob_load_map::draw(engine::Draw& d) {
    const double scale = 0.5 + tm_koff / 100;
    for (const MapSignal* m : {&story, &site, &sos}) {
        if (m->icon <= 0) continue;
        // The mission's own icon in the goal ring, so the place tells what waits there.
        const double sx = m->x + signal_dx, sy = m->y - signal_lift - tm_koff / 2, alpha = 0.75 - tm_koff / 100;
        d.sprite(sheets::ris_znach_miss, m->icon, sx, sy, scale, scale, 0, engine::Color::white(), alpha);
        d.sprite(sheets::r_poisk_A, 0, sx, sy, scale, scale, 0, engine::Color::white(), alpha);
    }
    draw_settings_menu_backdrop(d, world());
    // The road choice's plate stands where the bar's day card will, in front of the map.
    const std::size_t mark = d.recorded();
    draw_road_choice_plate(d, world());
    d.lift_since(mark, road_choice_depth);
}

void ob_load_map::hash_state(std::uint64_t& hash) const {
    engine::Instance::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
    for (const RegionSlot& r : slots.slot) {
        engine::hash_mix(hash, r.agres);
        engine::hash_mix(hash, r.aktiv);
        engine::hash_mix(hash, r.resyr);
    }
}

ob_osnmap_a* map_node_at(engine::World& w, double x, double y) {
    for (ob_osnmap_a& n : w.each<ob_osnmap_a>())
        if (n.bbox().contains(x, y)) return &n;
    return nullptr;
}

void skr_load_g(engine::World& w, double id, double x, double y, const std::array<int, 4>& roads,
                const RegionSlot& kept) {
    ob_osnmap_a* n = map_node_at(w, x, y);
    if (!n) return;
    n->n_toh = id;
    n->naprA = roads[0];
    n->naprB = roads[1];
    n->naprC = roads[2];
    n->naprD = roads[3];
    n->agresB = kept.agres;
    n->aktiv = kept.aktiv;
    n->ybegk = kept.ybegk;
    n->zaxvt = kept.zaxvt;
    n->resyr = kept.resyr;
}

void skr_save1_g(engine::World& w, RegionSlots& slots, int slot, double x, double y) {
    const ob_osnmap_a* n = map_node_at(w, x, y);
    if (!n) return;
    slots.slot[slot] = {n->agresB, n->aktiv, n->ybegk, n->zaxvt, n->resyr};
}

}  // namespace holdout
