#include "game/worldmap/map_bar.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/geometry.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/core/menu_card.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/text_marks.h"
#include "game/core/top_bar.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"
#include "game/worldmap/supply_search.h"

namespace holdout {

namespace {

// The action cards stand in front of the day card's backdrop, which covers the search panels.
constexpr double bar_depth = -9100, backdrop_depth = -9050;
constexpr engine::Rect card_box{-165, -55, 165, 55};
constexpr double refusal_flash = 30;
// The note beside a card (why its tap was refused, or that the roads are chosen here): how long
// it stays (the last frames fading), its gap from the card, its width and its margin.
constexpr double note_hold = 105, note_fade = 15, note_gap = 14, note_width = 350, note_pad = 16;
constexpr double hide_every = 32;
constexpr double hide_beyond = 1000;
constexpr double squad_offset = 600;  // the bar stands this far left of the squad
constexpr double min_health = 5, min_energy = 15;
constexpr double end_day_recovery = 5;
// The day card's backdrop ends this far above the view's bottom, its edge in sight.
constexpr double plate_bottom_gap = 6;
// The day card's backdrop: its left edge from the view's, less 15 px a slide unit, and its width.
constexpr double backdrop_left = -8, backdrop_slide = 15, backdrop_width = 368;
// The day's two lines stand this far below the view's top.
constexpr double day_lines_y = 90;
constexpr std::array<double, 3> panel_slot_y{0, 300, 600};
// The plate of the road choice: the day card's top, as wide as its backdrop, with the day's
// lines and under them what the marks mean.
constexpr double choice_plate_height = 218, choice_hint_top = 112, choice_hint_margin = 22;

// The bar's icons, one frame per action card (frame = function code - 2), then the marks.
constexpr double refused_mark = 5, unavailable_mark = 6;
constexpr double bar_icon_nod = 0.3;  // share of the map arrows' nod that the bar's icon takes

constexpr engine::Color text_colour = engine::Color::hex(0xF2EFE6);

engine::TextStyle caption_style() {
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::top;
    st.color = text_colour;
    return st;
}

/// What the note beside a card says, by its kind; the words are the map bar's.
struct NoteWords {
    ob_bar_Map::CardNote note;
    std::string_view english;
};
constexpr std::array<NoteWords, 4> note_words{{
    // TRANSLATORS: beside a map bar card whose tap was refused
    {ob_bar_Map::CardNote::hours, catalogue_text("map bar", "Not enough hours left today")},
    // TRANSLATORS: beside the "continue path" card whose tap was refused
    {ob_bar_Map::CardNote::fuel, catalogue_text("map bar", "Not enough fuel for the road")},
    // TRANSLATORS: beside the "continue path" card after a tap on a point while it is open: the
    // card offers the roads, and takes the road's fuel as it does
    {ob_bar_Map::CardNote::roads,
     catalogue_text("map bar", "Tap here to be shown the roads: the fuel is paid at once")},
    // TRANSLATORS: beside the "search transport" card whose tap was refused
    {ob_bar_Map::CardNote::search_used, catalogue_text("map bar", "Today's vehicle search is used up")},
}};

std::string whole(double v) {
    return fmt::format("{}", static_cast<long long>(std::llround(v)));
}

double distance_to_box(const engine::Rect& b, double px, double py) {
    const double cx = std::clamp(px, b.left, b.right), cy = std::clamp(py, b.top, b.bottom);
    return std::hypot(px - cx, py - cy);
}

}  // namespace

bool bar_card_unavailable(BarCard card, const ob_sistem& s, double hours, double fuel) {
    switch (card) {
        case BarCard::search_supplies:
            // The caption is the search's price, "6:00", so a day without those hours shows
            // the card barred, as the road and the transport show theirs; a tap is refused.
            return s.vremia < supply_search_hours;
        case BarCard::continue_path:
            return s.vremia < hours && s.rs_tp0 < fuel;
        case BarCard::search_transport:
            return s.psktrn == 0;
        default:
            return false;
    }
}

double map_bar_right_edge(const engine::World& world) {
    const double view_left = world.camera().x;
    for (const ob_bar_Map& c : world.each<ob_bar_Map>()) {
        if (c.code() != BarCard::day || c.Nevidim == 1 || c.start_mn <= static_cast<double>(CardEntry::created))
            continue;
        return std::max(view_left, view_left + backdrop_left - backdrop_slide * c.x_gran + backdrop_width);
    }
    return view_left;
}

std::optional<engine::Rect> road_choice_plate(const engine::World& world) {
    const ob_GPS_Otr* squad = world.first<ob_GPS_Otr>();
    if (!squad) return std::nullopt;
    const bool choosing = squad->roads_offered == 1 && squad->state() == MarkerState::idle;
    const bool home = squad->drives_home();
    if (!choosing && !home) return std::nullopt;
    if (world.exists<ob_bar_Map>()) return std::nullopt;
    const double vx = world.camera().x, vy = world.camera().y;
    const engine::Rect plate{vx + backdrop_left, vy + top_bar_height, vx + backdrop_left + backdrop_width,
                             vy + top_bar_height + choice_plate_height};
    // The plate tells; it never hides what is chosen, nor any point the player may look for.
    if (squad->pin_box().overlaps(plate)) return std::nullopt;
    // On the drive home nothing is chosen and the view rides with the pin: the plate stays,
    // rather than come and go as the points pass under it.
    if (home) return plate;
    // A point counts by what it draws in sight: one gone past the view's top edge, its values
    // gone with it, took the plate away by the rows it no longer showed.
    for (const ob_osnmap_a& n : world.each<ob_osnmap_a>()) {
        if (n.aktiv != 1) continue;
        if (n.drawn_reach().overlaps(plate)) return std::nullopt;
    }
    return plate;
}

void draw_road_choice_plate(engine::Draw& d, const engine::World& world) {
    const auto plate = road_choice_plate(world);
    if (!plate) return;
    const ob_sistem* s = find_sistem(world);
    if (!s) return;
    const engine::Texts& t = world.texts();
    draw_card_plate(d, *plate, CardLook::normal, 0.9);
    engine::TextStyle st = caption_style();
    st.font = fonts::title_bold;
    const double cx = (plate->left + plate->right) / 2;
    // The same two lines as the bar's day card, which opens on arrival with the leg's hours
    // taken.
    const std::string lines = fmt::format("{} - {}#{}  {}:00", t.trc("map bar", "DAY"), whole(s->day),
                                          t.trc("map bar", "time left"), whole(s->vremia));
    d.text(cx, plate->top + day_lines_y - top_bar_height - 18, lines, st);
    engine::TextStyle hint = caption_style();
    hint.font = fonts::small_bold;
    hint.box_width = plate->right - plate->left - 2 * choice_hint_margin;
    hint.box_height = plate->bottom - card_plate_inset - (plate->top + choice_hint_top);
    const ob_GPS_Otr* squad = world.first<ob_GPS_Otr>();
    if (squad && squad->drives_home()) {
        // TRANSLATORS: the world map while the squad drives back to the shelter on its own,
        // after an evacuation; nothing is to be tapped until it is there
        d.text(cx, plate->top + choice_hint_top,
               t.trc("map bar",
                     "The squad drives straight back to the shelter, off the roads, and goes down into it on "
                     "arrival. The leg's hours are taken from the new day."),
               hint);
        return;
    }
    // TRANSLATORS: the world map while the squad chooses its next point; "-12:00" over a point
    // is the hours its leg takes
    d.text(
        cx, plate->top + choice_hint_top,
        t.trc("map bar",
              "Tap a point with an arrow to drive there: the hours over it are taken from the day on arrival. Dimmed "
              "points are more than one road away."),
        hint);
}

void open_map_bar(engine::World& world) {
    for (int k = 1; k <= 6; ++k)
        open_card<ob_bar_Map>(world, bar_card_x, bar_card_y[static_cast<std::size_t>(k - 1)], k);
}

void ob_bar_Map::create() {
    MenuCard::create();
    box = card_box;
    depth = bar_depth;
    s_opis_map_bar();
}

void ob_bar_Map::s_opis_map_bar() {
    // TRANSLATORS: the map bar's day card: "DAY - 3"
    text_den = trc("map bar", "DAY");
    text_1 = trc("map bar", "time left");
    text_2 = trc("map bar", "search supplies");
    text_3 = trc("map bar", "continue path");
    text_4 = trc("map bar", "search transport");
    text_5 = trc("map bar", "game menu");
    text_6 = trc("map bar", "end day");
    text_tp = trc("map bar", "fuel");
    text_enr = trc("map bar", "energy");
    text_asd = trc("map bar", "killed monsters");
    switch (code()) {
        case BarCard::day:
            text_a = text_1;
            break;
        case BarCard::search_supplies:
            text_a = text_2;
            break;
        case BarCard::continue_path:
            text_a = text_3;
            break;
        case BarCard::search_transport:
            text_a = text_4;
            break;
        case BarCard::game_menu:
            text_a = text_5;
            break;
        case BarCard::end_day:
            text_a = text_6;
            break;
    }
}

void ob_bar_Map::step() {
    if (start_mn == static_cast<double>(CardEntry::created)) {
        if (code() == BarCard::day) depth = backdrop_depth;
        s_opis_map_bar();
    }
    take_click();
    MenuCard::step();
    if (!alive()) return;
    if (not_blok > 0) not_blok -= 1;
    if (note_frames > 0) note_frames -= 1;
    if (code() == BarCard::continue_path) roads_note();
    if (code() == BarCard::day) hide_test();
    // A hidden card stands far off, so no tap finds it and the points under it stay in reach.
    if (Nevidim == 1) {
        x = -100000;
        y = -100000;
    }
}

void ob_bar_Map::take_click() {
    if (Aktiv_Klik != 1) return;
    Aktiv_Klik = 0;
    if (Nevidim == 1) return;
    close_settings_menu(world());
    bool done = true;
    const CardNote why = refusal_reason();
    if (Aktiv_D == 0) done = run_action();
    request_interface_cue(world(), !done);
    if (!done && why != CardNote::none) {
        note = why;
        note_frames = note_hold;
    }
}

void ob_bar_Map::roads_note() {
    // A tap on a point while the bar is open offers no road: "continue path" does, and nods.
    // A newcomer tapped the points again and again and never saw the card nod, so it says so
    // beside itself, or why it cannot offer them today.
    const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>();
    const double nod = marker ? marker->offer_nod : 0;
    if (nod > seen_nod && Aktiv_D == 0) {
        const CardNote why = refusal_reason();
        note = why == CardNote::none ? CardNote::roads : why;
        note_frames = note_hold;
    }
    seen_nod = nod;
}

ob_bar_Map::CardNote ob_bar_Map::refusal_reason() const {
    const ob_sistem& s = sistem(world());
    switch (code()) {
        case BarCard::search_supplies:
            return s.vremia < supply_search_hours ? CardNote::hours : CardNote::none;
        case BarCard::continue_path: {
            const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>();
            const double hours = marker ? marker->taim_car : 0, fuel = marker ? marker->topl_car : 0;
            if (s.vremia < hours) return CardNote::hours;
            return s.rs_tp0 < fuel ? CardNote::fuel : CardNote::none;
        }
        case BarCard::search_transport:
            return s.psktrn != 1 ? CardNote::search_used : CardNote::none;
        default:
            return CardNote::none;
    }
}

void ob_bar_Map::hide_test() {
    tm_nivd += 1;
    if (std::fmod(tm_nivd, hide_every) != 0) return;
    const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>();
    if (!marker) return;
    const engine::Point here = screen_place();
    const engine::Rect b{here.x + card_box.left, here.y + card_box.top, here.x + card_box.right,
                         here.y + card_box.bottom};
    const double hide = distance_to_box(b, marker->x - squad_offset, marker->y) > hide_beyond ? 1 : 0;
    for (ob_bar_Map& c : world().each<ob_bar_Map>()) c.Nevidim = hide;
}

bool ob_bar_Map::run_action() {
    switch (code()) {
        case BarCard::day:
            return true;
        case BarCard::search_supplies:
            return search_supplies();
        case BarCard::continue_path:
            return continue_path();
        case BarCard::search_transport:
            return search_transport();
        case BarCard::game_menu:
            open_settings_menu(world());
            return true;
        case BarCard::end_day:
            end_day();
            return true;
    }
    return true;
}

bool ob_bar_Map::search_supplies() {
    ob_sistem& s = sistem(world());
    if (s.vremia < supply_search_hours) return false;
    const int open = world().count<ob_poisk_map>();
    if (open >= 3) return true;
    auto& panel = world().create<ob_poisk_map>(x, y);
    panel.yto = panel_slot_y[static_cast<std::size_t>(open)];
    panel.dptpsk = open;
    s.vremia -= supply_search_hours;
    return true;
}

bool ob_bar_Map::continue_path() {
    ob_sistem& s = sistem(world());
    const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>();
    const double hours = marker ? marker->taim_car : 0, fuel = marker ? marker->topl_car : 0;
    if (s.vremia < hours || s.rs_tp0 < fuel) {
        not_blok = refusal_flash;
        return false;
    }
    s.prdpyt = 0;
    s.rs_tp0 -= fuel;
    s.go_car = TravelMode::choose_next;
    for (ob_bar_Map& c : world().each<ob_bar_Map>()) c.close();
    return true;
}

bool ob_bar_Map::search_transport() {
    ob_sistem& s = sistem(world());
    if (s.psktrn != 1) {
        not_blok = refusal_flash;
        return false;
    }
    if (ob_load_map* map = world().first<ob_load_map>())
        map->start_save = static_cast<double>(MapSaveMode::vehicle_search);
    return true;
}

void ob_bar_Map::end_day() {
    ob_sistem& s = sistem(world());
    // The end of the day is saved before the night: a relaunch then comes back to the map bar
    // with the day already ended, and ending it once more only goes on to the night.
    const bool first_end = s.day_ended != s.day;
    if (first_end) {
        for (int n = 1; n <= 8; ++n) {
            SoldierSlot& t = s.S[n];
            if (t.HP < min_health) t.HP = min_health;
            if (t.EN < min_energy) t.EN = min_energy;
            t.aktiv = 1;
            if (s.vremia > 0) t.EN += s.vremia;
        }
        s.vostan += end_day_recovery;
        s.day_ended = s.day;
    }
    for (int k = 1; k <= 3; ++k) s.bl_koord[k] = 0;
    s.vremia = 0;
    const MapSaveMode mode = first_end ? MapSaveMode::end_of_day : MapSaveMode::end_of_day_again;
    if (ob_load_map* map = world().first<ob_load_map>()) map->start_save = static_cast<double>(mode);
}

void ob_bar_Map::draw(engine::Draw& d) {
    if (Nevidim == 1 || start_mn <= static_cast<double>(CardEntry::created)) return;
    const double vx = world().camera().x, vy = world().camera().y;
    if (code() == BarCard::day)
        draw_day_card(d, vx, vy);
    else
        draw_action_card(d, vx, vy);
}

void ob_bar_Map::draw_day_card(engine::Draw& d, double vx, double vy) {
    const ob_sistem& s = sistem(world());
    const double alpha = std::clamp(0.9 - x_gran / 10, 0.0, 1.0);
    const double left = vx + backdrop_left - backdrop_slide * x_gran;
    // The backdrop starts under the top bar, whose day and first stocks it would otherwise hide,
    // and ends a little above the view's bottom, so that its lower edge shows at every size.
    const double bottom = vy + world().camera().height - plate_bottom_gap;
    draw_card_plate(d, {left, vy + top_bar_height, left + backdrop_width, bottom}, CardLook::normal, alpha);
    engine::TextStyle st = caption_style();
    st.font = fonts::title_bold;
    const std::string lines = fmt::format("{} - {}#{}  {}:00", text_den, whole(s.day), text_1, whole(s.vremia));
    engine::TextStyle tilted = st;
    tilted.angle = 1;  // the day's lines lean a little, like a note pinned to the board
    d.text(vx + 185, vy + day_lines_y, lines, tilted);
    // The campaign's kills stand below the base view's height: shown only in a taller view, and
    // only once they fit on the plate whole, never cut by its edge or the view's.
    const std::string kills = fmt::format("{}#{}", text_asd, whole(s.dl_mon_stat));
    if (const engine::FontInfo* font = d.fonts().get(st.font)) {
        const engine::Rect r = engine::layout_text(*font, st.font, vx + 185, vy + 920, kills, st).bounds;
        if (r.bottom <= bottom - card_plate_inset) d.text(vx + 185, vy + 920, kills, st);
    }
}

void ob_bar_Map::draw_action_card(engine::Draw& d, double vx, double vy) {
    const ob_sistem& s = sistem(world());
    const double alpha = std::clamp(0.9 - x_gran / 9, 0.0, 1.0);
    const double cx = vx + bar_card_x - 25 * x_gran, cy = vy + yto;
    const bool refused_look = not_blok > 0;
    const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>();
    const double hours = marker ? marker->taim_car : 0, fuel = marker ? marker->topl_car : 0;
    const bool unavailable = bar_card_unavailable(code(), s, hours, fuel);
    // After a tap on a point out of reach, "continue path" nods: it is what offers the roads;
    // not while it cannot offer them today, which its note says instead.
    const bool nods =
        code() == BarCard::continue_path && marker && marker->offer_nod > 0 && refusal_reason() == CardNote::none;
    const CardLook look = refused_look ? CardLook::refused : nods ? CardLook::ready : CardLook::normal;
    draw_card_plate(d, {cx - 165, cy - 55, cx + 165, cy + 55}, look, alpha);
    // The card's icon swells less than a map arrow: it sits close to the view's edge.
    const double icon_x = cx - 120, icon_scale = nods ? 1 + (marker->offer_nod_scale() - 1) * bar_icon_nod : 1;
    d.sprite(sheets::map_bar_icons, knop_kntr - 2, icon_x, cy, icon_scale, icon_scale, 0, engine::Color::white(),
             card_plate_alpha(alpha));
    if (refused_look) d.sprite(sheets::map_bar_icons, refused_mark, icon_x, cy, 1, 1, 0, engine::Color::white(), 0.6);
    if (!fully_in() || Aktiv_D != 0) return;
    std::string caption = text_a;
    switch (code()) {
        case BarCard::search_supplies:
            caption = fmt::format("{}#{}:00", text_2, whole(supply_search_hours));
            break;
        case BarCard::continue_path:
            // TRANSLATORS: the litres of fuel a road costs, after their figure: "fuel-16L"
            caption =
                fmt::format("{}#{}:00 / {}-{}{}", text_3, whole(hours), text_tp, whole(fuel), trc("map bar", "L"));
            break;
        case BarCard::end_day:
            if (s.vremia > 0) caption = fmt::format("{}#{} +{}", text_6, text_enr, whole(s.vremia));
            break;
        default:
            break;
    }
    if (unavailable) d.sprite(sheets::map_bar_icons, unavailable_mark, icon_x, cy);
    const bool two_lines = caption.find('#') != std::string::npos;
    d.text(cx + 35 + 25 * x_gran, cy - (two_lines ? 27 : 14), caption, caption_style());
    if (note_frames > 0) draw_note(d, vx + backdrop_left + backdrop_width, cy);
}

void ob_bar_Map::draw_note(engine::Draw& d, double right, double cy) const {
    const auto words =
        std::find_if(note_words.begin(), note_words.end(), [this](const NoteWords& w) { return w.note == note; });
    if (words == note_words.end()) return;
    const std::string why = trc("map bar", words->english);
    engine::TextStyle st = caption_style();
    st.alpha = std::clamp(note_frames / note_fade, 0.0, 1.0);
    draw_worded_plate(d, why, st, right + note_gap + note_width / 2, cy, note_width, note_pad,
                      note == CardNote::roads ? CardLook::ready : CardLook::refused, PlateAnchor::middle);
}

bool ob_bar_Map::set_field(std::string_view name, double value) {
    return set_listed(*this, own_fields(), name, value) || MenuCard::set_field(name, value);
}

bool ob_bar_Map::get_field(std::string_view name, double& value) const {
    return get_listed(*this, own_fields(), name, value) || MenuCard::get_field(name, value);
}

void ob_bar_Map::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
}

}  // namespace holdout
