#include "game/worldmap/corner_button.h"

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/world.h"
#include "game/core/menu_card.h"
#include "game/core/pulse.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/top_bar.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/research/reward_offer.h"
#include "game/shelter/unique_buildings.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/squad_marker.h"

// The outside pages are settings of the build (empty: no button).
#ifndef HOLDOUT_COMMUNITY_PAGE
#define HOLDOUT_COMMUNITY_PAGE ""
#endif
#ifndef HOLDOUT_COMMUNITY_PAGE_RU
#define HOLDOUT_COMMUNITY_PAGE_RU ""
#endif
#ifndef HOLDOUT_STORE_PAGE
#define HOLDOUT_STORE_PAGE ""
#endif

namespace holdout {

namespace {

constexpr engine::Rect button_box{-45, -45, 45, 45};
constexpr double layout_w = 1600, layout_h = 900;
constexpr double column_x = 1500, column_top = 140, column_step = 120;
constexpr double extra_y = 660;
constexpr double squad_dialogue = 5110;
constexpr double russian = 1;
// The bust sheet is drawn at this share of its size, so the column's pictures stay apart.
constexpr double bust_scale = 0.42;
constexpr double alice_frame = 6, naki_frame = 5;  // the story's voice and the SOS companion
// A signal badge's size against the map's picture of the same icon.
constexpr double badge_share = 0.65;

// The pressed look: its frames, and how far the button dips in at the tap.
constexpr double pressed_frames = 12, pressed_dip = 0.1;

constexpr double glide_near = 20, glide_far = 500;
constexpr double glide_cruise = 20, glide_top = 40;

constexpr double glow_depth = -2100;

engine::Point view_centre(const ob_map_koordnt& b) {
    return {b.x_ekran + b.rs_W / 2, b.y_ekran + b.rs_H / 2};
}

void open_glide(engine::World& w, engine::Point from, double tx, double ty) {
    auto& g = w.create<ob_map_gpkrd>(from.x, from.y);
    g.x_cdnt = tx;
    g.y_cdnt = ty;
}

void add_button(engine::World& w, double& y, CornerKind kind, double icon, double dialogue) {
    auto& b = w.create<ob_map_koordnt>(-500, -500);
    b.knop_kntr = static_cast<double>(kind);
    b.xto = column_x;
    b.yto = y;
    b.n_rskrdn = icon;
    b.Nmisng_a = dialogue;
    y += column_step;
}

}  // namespace

bool opens_as_web_page(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string corner_page(CornerKind kind, double lang) {
    // The build settings; each may be empty, and any two may be the same page.
    constexpr std::string_view community = HOLDOUT_COMMUNITY_PAGE, community_ru = HOLDOUT_COMMUNITY_PAGE_RU,
                               store = HOLDOUT_STORE_PAGE;
    std::string url;
    if (kind == CornerKind::community_page) url = lang == russian ? community_ru : community;
    if (kind == CornerKind::store_page) url = store;
    return opens_as_web_page(url) ? url : std::string{};
}

void build_corner_buttons(engine::World& w) {
    ob_sistem& s = sistem(w);
    const ob_load_map* map = w.first<ob_load_map>();
    // The extra button: a pending reward offer, or one of the two outside pages at random.
    CornerKind extra = CornerKind::reward;
    if (s.blok_rekl <= 0) extra = w.random().random(100) > 50 ? CornerKind::community_page : CornerKind::store_page;
    if (extra == CornerKind::reward || !corner_page(extra, s.Lang).empty()) {
        auto& b = w.create<ob_map_koordnt>(-500, -500);
        b.knop_kntr = static_cast<double>(extra);
        b.xto = column_x;
        b.yto = extra_y;
    }
    double y = column_top;
    add_button(w, y, CornerKind::squad, s.N_otr, squad_dialogue);
    if (!map) return;
    if (map->story.icon > 0) add_button(w, y, CornerKind::story, map->story.icon, map->story_dlg);
    if (map->site.icon > 0 && map->site.x != off_map_place)
        add_button(w, y, CornerKind::shelter_site, map->site.icon, map->site_dlg);
    if (map->sos.icon > 0) add_button(w, y, CornerKind::sos, map->sos.icon, map->sos_dlg);
}

ob_map_koordnt* signal_button_drawn_at(engine::World& w, double x, double y) {
    const ob_load_map* map = w.first<ob_load_map>();
    if (!map) return nullptr;
    // What is drawn over the map hides the markers under it, and the taps there are its own.
    const engine::Camera& cam = w.camera();
    if (x < map_bar_right_edge(w) || y < cam.y + top_bar_height * cam.zoom()) return nullptr;
    if (const auto plate = road_choice_plate(w); plate && plate->contains(x, y)) return nullptr;
    if (const auto menu = settings_menu_plate(w); menu && menu->contains(x, y)) return nullptr;
    constexpr std::array<CornerKind, 3> kinds{CornerKind::story, CornerKind::shelter_site, CornerKind::sos};
    const int signal = map->signal_drawn_at(x, y);
    if (signal == 0) return nullptr;
    for (ob_map_koordnt& b : w.each<ob_map_koordnt>())
        if (b.kind() == kinds[static_cast<std::size_t>(signal - 1)]) return &b;
    return nullptr;
}

void ob_map_koordnt::create() {
    osn_knop::create();
    box = button_box;
    load_revers = 1;
    tm_koff = 1;
}

void ob_map_koordnt::step() {
    if (load_revers == 1) {
        xto2 = layout_w - xto;
        yto2 = knop_kntr > 100 ? layout_h - yto : yto;
        load_revers = 0;
    }
    place();
    pulse();
    if (Aktiv_Klik == 1) take_tap();
}

void ob_map_koordnt::place() {
    const engine::Point view = card_view_size(world());
    rs_W = view.x;
    rs_H = view.y;
    x_ekran = world().camera().x;
    y_ekran = world().camera().y;
    x = x_ekran + rs_W - xto2;
    y = knop_kntr > 100 ? y_ekran + rs_H - yto2 : y_ekran + yto2;
}

void ob_map_koordnt::pulse() {
    pulse_between(tm_koff, tm_obrt_A, 0.1, 1, 5);
}

void ob_map_koordnt::glide_and_brief(double tx, double ty, double& briefed) {
    open_glide(world(), view_centre(*this), tx, ty);
    ob_sistem& s = sistem(world());
    if (briefed == 0) {
        auto& chat = world().create<ob_osn_chat>(900, 450);
        chat.N_Syget = Nmisng_a;
        chat.otrdoas2 = s.N_otr;
    }
    briefed = 1;
}

void ob_map_koordnt::take_tap() {
    Aktiv_Klik = 0;
    pressed_ = pressed_frames;
    ob_sistem& s = sistem(world());
    s.Klass_4 = InterfaceCue::tap;
    const ob_load_map* map = world().first<ob_load_map>();
    switch (kind()) {
        case CornerKind::squad:
            if (ob_GPS_Otr* m = world().first<ob_GPS_Otr>()) {
                open_glide(world(), view_centre(*this), m->x, m->y);
                // Where the view is already on the squad the glide has nowhere to go: the ring
                // shows the tap was taken.
                m->show_where();
            }
            break;
        case CornerKind::story:
            if (map) glide_and_brief(map->story.x, map->story.y, s.bl_koord[1]);
            break;
        case CornerKind::shelter_site:
            if (map) glide_and_brief(map->site.x, map->site.y, s.bl_koord[2]);
            break;
        case CornerKind::sos:
            if (map) glide_and_brief(map->sos.x, map->sos.y, s.bl_koord[3]);
            break;
        case CornerKind::reward:
            // The panel follows the view itself, at the layout's (800, 550).
            open_reward_offer(world());
            break;
        case CornerKind::community_page:
        case CornerKind::store_page: {
            const std::string url = corner_page(kind(), s.Lang);
            if (!url.empty()) world().open_page(url);
            break;
        }
    }
}

void ob_map_koordnt::draw(engine::Draw& d) {
    place();
    // A tapped button dips in and shows at full strength for a moment, then pulses on.
    const double press = pressed_ / pressed_frames;  // 1 at the tap, 0 at rest
    const double s = (0.8 + tm_koff / 100) * (1 - pressed_dip * press);
    const double alpha = std::max(0.9 - tm_koff / 50, press);
    if (pressed_ > 0) pressed_ -= 1;  // counted as drawn, so it springs back under a briefing too
    const ob_sistem* st = find_sistem(world());
    if (kind() == CornerKind::reward && (!st || st->blok_rekl <= 0)) return;
    const double r = 48 * s;
    draw_card_plate(d, {x - r, y - r, x + r, y + r}, CardLook::ready, alpha);
    switch (kind()) {
        case CornerKind::squad:
        case CornerKind::story:
        case CornerKind::shelter_site:
        case CornerKind::sos: {
            const double frame = kind() == CornerKind::squad ? n_rskrdn - 1
                                 : kind() == CornerKind::sos ? naki_frame
                                                             : alice_frame;
            d.sprite(sheets::ris_person, frame, x, y + r - 4, s * bust_scale, s * bust_scale, 0, engine::Color::white(),
                     alpha);
            if (kind() != CornerKind::squad) {
                // The badge shows the same mission icon as the signal's place on the map, so that
                // the button reads as that signal and not as a portrait. The map's picture is
                // drawn for the map, about twice a badge's size, and its dashed ring wider still:
                // at that size the badge hung half off the card's corner. It takes a share of
                // the picture, on the icon's own rimmed plate without the ring, and so sits on
                // the corner of the card's frame.
                const double b = (0.5 + tm_koff / 100) * badge_share;
                d.sprite(sheets::ris_znach_miss, n_rskrdn, x - 30, y + 30, b, b, 0, engine::Color::white(), alpha);
            }
            break;
        }
        case CornerKind::reward:
            d.sprite(sheets::corner_extra, 1, x, y, s, s, 0, engine::Color::white(), alpha);
            break;
        case CornerKind::community_page:
            d.sprite(sheets::corner_extra, 2, x, y, s, s, 0, engine::Color::white(), alpha);
            break;
        case CornerKind::store_page:
            d.sprite(sheets::corner_extra, 3, x, y, s, s, 0, engine::Color::white(), alpha);
            break;
    }
}

void ob_map_gpkrd::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::press || e.kind == engine::InputEvent::Kind::held) touched_ = true;
}

void ob_map_gpkrd::step() {
    // The player's own drag takes over at once.
    if (touched_) {
        destroy();
        return;
    }
    const double dx = x_cdnt - x, dy = y_cdnt - y;
    const double d = std::hypot(dx, dy);
    if (d <= glide_near) {
        destroy();
        return;
    }
    if (ob_sis_map* t = world().first<ob_sis_map>()) {
        t->x = x;
        t->y = y;
    }
    if (Skor < glide_cruise) Skor += 1;
    if (d > glide_far) {
        if (Skor < glide_top) Skor += 1;
    } else if (Skor > glide_cruise) {
        Skor -= 1;
    }
    if (d <= Skor) {
        x = x_cdnt;
        y = y_cdnt;
    } else {
        x += dx / d * Skor;
        y += dy / d * Skor;
    }
}

void ob_Psk_nch::create() {
    depth = glow_depth;
}

void ob_Psk_nch::step() {
    if (world().exists<str_sklad>()) destroy();
}

void ob_Psk_nch::draw(engine::Draw& d) {
    pulse_between(zerk_a, zerk_b, 0.75, 20, 50);
    d.sprite(sheets::search_glow, 0, x, y, 1.25 + zerk_a / 50, 1.5 + zerk_a / 50, 0, engine::Color::white(),
             0.9 - zerk_a / 100);
}

}  // namespace holdout
