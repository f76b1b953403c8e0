#include "game/core/settings_menu.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "assets/font_ids.h"
#include "assets/sheet_ids.h"
#include "engine/input.h"
#include "engine/world.h"
#include "game/core/difficulty_menu.h"
#include "game/core/settings_menu_close.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/start_object.h"

namespace holdout {

namespace {

constexpr double button_depth = -7000;  // in front of the scene
constexpr engine::Point off_screen{-500, -500};
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr double dialogue_x = 900, dialogue_y = 450;
constexpr double restart_dialogue_step = 600;

constexpr double backdrop_margin = 24;  // of the menu's plate around its outermost buttons

constexpr double icon_column = 54;  // the icon's share of a button with one
constexpr double caption_gap = 3;   // between a caption and the plate's inner line

bool is_language(double code) {
    return code >= num(SettingsButton::english) && code <= num(SettingsButton::japanese);
}

/// Music, sound and restart have icons; the languages are named in words.
bool has_icon(double code) {
    return code == num(SettingsButton::music_on) || code == num(SettingsButton::music_off) ||
           code == num(SettingsButton::sound_on) || code == num(SettingsButton::sound_off) ||
           code == num(SettingsButton::restart);
}

/// A layout place of the menus.
struct Place {
    SettingsButton code;
    double xto, yto;
};

// The starter's buttons, and the map bar's full menu (music and sound are set apart).
constexpr Place starter_languages[] = {
    {SettingsButton::english, 200, 140},         {static_cast<SettingsButton>(5), 400, 140},
    {static_cast<SettingsButton>(6), 600, 140},  {static_cast<SettingsButton>(7), 800, 140},
    {static_cast<SettingsButton>(8), 1000, 140}, {static_cast<SettingsButton>(9), 1200, 140},
    {SettingsButton::japanese, 1400, 140},
};
constexpr Place menu_buttons[] = {
    {SettingsButton::english, 720, 140},         {static_cast<SettingsButton>(5), 900, 140},
    {static_cast<SettingsButton>(6), 1080, 140}, {static_cast<SettingsButton>(7), 1260, 140},
    {static_cast<SettingsButton>(8), 720, 280},  {static_cast<SettingsButton>(9), 900, 280},
    {SettingsButton::japanese, 1080, 280},       {SettingsButton::restart, 1260, 280},
};

std::string caption(const engine::Instance& self, double code) {
    switch (static_cast<int>(code)) {
        case 0:
            return self.tr("Music on");
        case 1:
            return self.tr("Music off");
        case 2:
            return self.tr("Sound on");
        case 3:
            return self.tr("Sound off");
        case 4:
            return "English";
        case 5:
            return "Русский";
        case 6:
            return "Deutsch";
        case 7:
            return "Français";
        case 8:
            return "Español";
        case 9:
            return "Italiano";
        case 10:
            return "日本語";
        case 12:
            return self.tr("Restart");
        default:
            return {};
    }
}

}  // namespace

SettingsButton music_button(double music) {
    return music == 1 ? SettingsButton::music_on : SettingsButton::music_off;
}

SettingsButton sound_button(double sound) {
    return sound == 1 ? SettingsButton::sound_on : SettingsButton::sound_off;
}

ob_mn_str_mn& open_settings_button(engine::World& world, SettingsButton code, double xto, double yto) {
    auto& b = world.create<ob_mn_str_mn>(off_screen.x, off_screen.y);
    b.xto = xto;
    b.yto = yto;
    b.knop_kntr = num(code);
    return b;
}

void ob_mn_str_mn::create() {
    osn_knop::create();
    box = engine::Rect{0, 0, width, height};
}

CardStyle ob_mn_str_mn::style() const {
    CardStyle s;
    s.tap_cue = false;
    return s;
}

void ob_mn_str_mn::step() {
    if (Aktiv_D == 0 && start_mn == static_cast<double>(CardEntry::created)) {
        depth = button_depth;
        if (is_language(knop_kntr)) {
            const double lang = sistem(world()).Lang;
            svet_dop = knop_kntr == lang + num(SettingsButton::english) ? 1 : 0;
        }
    }
    MenuCard::step();
}

void ob_mn_str_mn::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::tap && e.over) Aktiv_Klik = 1;
}

void ob_mn_str_mn::replace_with(SettingsButton code) {
    close();
    open_settings_button(world(), code, xto, yto);
}

bool ob_mn_str_mn::act() {
    ob_sistem& s = sistem(world());
    const double code = knop_kntr;
    if (code == num(SettingsButton::music_on)) {
        s.Klass_1 = MusicCue::stop;
        s.music = 0;
        s.sis_save = 1;
        replace_with(SettingsButton::music_off);
    } else if (code == num(SettingsButton::music_off)) {
        s.Klass_1 = MusicCue::world_map;
        s.music = 1;
        s.sis_save = 1;
        replace_with(SettingsButton::music_on);
    } else if (code == num(SettingsButton::sound_on)) {
        s.sound = 0;
        s.sis_save = 1;
        replace_with(SettingsButton::sound_off);
    } else if (code == num(SettingsButton::sound_off)) {
        s.sound = 1;
        s.sis_save = 1;
        replace_with(SettingsButton::sound_on);
    } else if (is_language(code)) {
        if (svet_dop != 0) return false;
        s.Lang = code - num(SettingsButton::english);
        s.sis_save = 1;
        world().restart_scene();
    } else if (code == num(SettingsButton::restart)) {
        engine::Instance* chat = world().create_named("ob_osn_chat", dialogue_x, dialogue_y);
        if (!chat) return false;
        chat->set_field("N_Syget", restart_dialogue_step);
        chat->set_field("otrdoas", 0);
        chat->set_field("otrdoas2", s.N_otr);
    }
    return true;
}

void ob_mn_str_mn::draw_card(engine::Draw& d, double px, double py, double alpha) {
    const engine::Rect r{px, py, px + width, py + height};
    draw_card_plate(d, r, svet_dop == 1 ? CardLook::ready : CardLook::normal, alpha);
    // Music, sound and restart show their icon at the left and the caption beside it. The
    // caption keeps clear of the plate's inner line: long captions ("Neustart", "Musik aus")
    // would otherwise run over it.
    const double text_right = r.right - card_plate_inset - caption_gap;
    const double text_left = has_icon(knop_kntr) ? r.left + icon_column + 6 : r.left + card_plate_inset + caption_gap;
    if (has_icon(knop_kntr)) {
        d.sprite(sheets::ui_settings, knop_kntr, r.left + icon_column / 2 + 6, (r.top + r.bottom) / 2, 1, 1, 0,
                 engine::Color::white(), alpha);
    }
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.alpha = alpha;
    st.box_width = text_right - text_left;
    st.box_height = height - 16;
    d.text((text_left + text_right) / 2, (r.top + r.bottom) / 2, caption(*this, knop_kntr), st);
}

bool ob_mn_str_mn::set_field(std::string_view name, double value) {
    if (name == "svet_dop") {
        svet_dop = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

bool ob_mn_str_mn::get_field(std::string_view name, double& value) const {
    if (name == "svet_dop") {
        value = svet_dop;
        return true;
    }
    return MenuCard::get_field(name, value);
}

void ob_mn_str_mn::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, svet_dop);
}

void ob_start_setting::step() {
    if (altivir == 1) {
        // Music and sound show how the settings stand, not that both are on.
        const ob_sistem& s = sistem(world());
        open_settings_button(world(), music_button(s.music), 200, 280);
        open_settings_button(world(), sound_button(s.sound), 200, 420);
        for (const Place& p : starter_languages) open_settings_button(world(), p.code, p.xto, p.yto);
        altivir = 2;
        return;
    }
    // The first dialogue pauses the room; it waits for the loading screen's fade, which a
    // pause would freeze in mid-air and show again when the dialogue closes.
    if (world().exists<ob_ngame>()) return;
    world().create_named("ob_AktSyg_101", 0, 0);
    destroy();
}

bool ob_start_setting::set_field(std::string_view name, double value) {
    if (name == "altivir") {
        altivir = value;
        return true;
    }
    return engine::Instance::set_field(name, value);
}

void ob_start_setting::hash_state(std::uint64_t& hash) const {
    engine::Instance::hash_state(hash);
    engine::hash_mix(hash, altivir);
}

void open_settings_menu(engine::World& world) {
    const ob_sistem& s = sistem(world);
    open_settings_button(world, music_button(s.music), 540, 140);
    open_settings_button(world, sound_button(s.sound), 540, 280);
    for (const Place& p : menu_buttons) open_settings_button(world, p.code, p.xto, p.yto);
    open_difficulty_menu(world);
    // The close card stands in the plate's empty corner right of the difficulty column, under
    // restart and level with the last difficulty.
    constexpr double close_x = 1260, close_y = 706;
    open_card<MenuCloseCard>(world, close_x, close_y);
}

void close_settings_menu(engine::World& world) {
    world.destroy_all<ob_mn_str_mn>();
    world.destroy_all<ob_mn_str_mn2>();
    world.destroy_all<MenuCloseCard>();
}

namespace {

/// The plate round the open menu's buttons, and how far the least slid-in of them still has to
/// come; none while no button has started to slide in.
std::optional<std::pair<engine::Rect, double>> menu_plate(const engine::World& world) {
    bool any = false;
    engine::Rect r{};
    double least_slide = 10;
    auto take = [&](const auto& card) {
        if (card.start_mn <= static_cast<double>(CardEntry::created)) return;
        const engine::Rect b = card.bbox();
        r = any ? engine::Rect{std::min(r.left, b.left), std::min(r.top, b.top), std::max(r.right, b.right),
                               std::max(r.bottom, b.bottom)}
                : b;
        any = true;
        least_slide = std::min(least_slide, card.x_gran);
    };
    for (const ob_mn_str_mn& c : world.each<ob_mn_str_mn>()) take(c);
    for (const ob_mn_str_mn2& c : world.each<ob_mn_str_mn2>()) take(c);
    if (!any) return std::nullopt;
    const engine::Rect plate{r.left - backdrop_margin, r.top - backdrop_margin, r.right + backdrop_margin,
                             r.bottom + backdrop_margin};
    return std::make_pair(plate, least_slide);
}

}  // namespace

std::optional<engine::Rect> settings_menu_plate(const engine::World& world) {
    if (const auto plate = menu_plate(world)) return plate->first;
    return std::nullopt;
}

namespace {

constexpr double column_caption_gap = 30;  // between the difficulty column and its caption

/// What the difficulty column is, in the plate's empty space right of it: the levels are named
/// with a percentage, and without a word a player cannot tell what it counts.
void draw_difficulty_caption(engine::Draw& d, const engine::World& world, const engine::Rect& plate, double alpha) {
    const ob_mn_str_mn2* any = nullptr;
    engine::Rect column{};
    for (const ob_mn_str_mn2& b : world.each<ob_mn_str_mn2>()) {
        if (b.start_mn <= static_cast<double>(CardEntry::created)) continue;
        const engine::Rect r = b.bbox();
        column = any ? engine::Rect{std::min(column.left, r.left), std::min(column.top, r.top),
                                    std::max(column.right, r.right), std::max(column.bottom, r.bottom)}
                     : r;
        any = &b;
    }
    if (!any) return;
    const double left = column.right + column_caption_gap, right = plate.right - backdrop_margin;
    if (right - left < 100) return;
    engine::TextStyle st;
    st.halign = engine::HAlign::center;
    st.color = text_colour;
    st.alpha = alpha;
    st.box_width = right - left;
    st.font = fonts::body_bold;
    const double mid = (left + right) / 2;
    const double title_bottom = d.text(mid, column.top + 4, any->tr("Difficulty"), st).bounds.bottom;
    st.font = fonts::body;
    st.box_height = ob_mn_str_mn2::height * 2;
    d.text(mid, title_bottom + 8, any->tr("The higher the %, the more health the monsters have"), st);
}

}  // namespace

void draw_settings_menu_backdrop(engine::Draw& d, const engine::World& world) {
    const auto plate = menu_plate(world);
    if (!plate) return;
    const std::size_t mark = d.recorded();
    const double alpha = 0.9 - plate->second / 9;
    draw_card_plate(d, plate->first, CardLook::normal, alpha);
    draw_difficulty_caption(d, world, plate->first, alpha);
    d.lift_since(mark, button_depth);
}

}  // namespace holdout
