#include "game/battle/battle_bar.h"

#include "game/core/menu_card.h"
#include "game/research/knowledge_base.h"
#include "game/research/research_screen.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/world.h"
#include "game/battle/defeat_dialogues.h"
#include "game/battle/wave_generator.h"
#include "game/core/codes.h"
#include "game/core/location_end.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/exploration/exit_menu.h"
#include "game/missions/briefing_controller.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/warehouse_screen.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

constexpr double bar_depth = -9000;
// Icons of the interface sheet.
constexpr double icon_leave = 9, icon_pause = 10, icon_unavailable = 12, icon_speed_x1 = 18, icon_warehouse = 24,
                 icon_battle_menu = 33, icon_research = 34, icon_next_wave = 35;
constexpr double pause_alpha = 0.6, wobble_cap = 40, wobble_pull = 4;
/// The pause overlay reaches this far past each side of the view, so that neither wobbling
/// copy ever uncovers a strip at an edge: the wobble stays within the cap and one random step.
constexpr double pause_overhang = wobble_cap + 8;
constexpr engine::Color counter_shadow = engine::Color::hex(0x0e141b);
constexpr engine::Color white_ink = engine::Color::hex(0xf2efe6);
// The note over the shut exit: how long it stays (the last frames fading), its width, its
// margin round the words and its gap above the button's middle.
constexpr double shut_note_frames = 105, shut_note_fade = 15, shut_note_width = 400, shut_note_pad = 24,
                 shut_note_rise = 62;
constexpr engine::Color beat_lamp = engine::Color::hex(0xffc46b);
/// While the quiet start holds the night waits for the player, so the next-wave button beats
/// in an amber frame that the note under the wave panel names. The frame keeps inside the
/// icon's own square, so the button's picture keeps its place and size as it beats: half its
/// width about the icon's middle, its line and the period of a beat in frames.
constexpr double beat_half = 42, beat_line = 8, beat_period = 40;

void draw_beat_frame(engine::Draw& d, double x, double y, std::uint64_t frame, double alpha) {
    const double phase = static_cast<double>(frame % static_cast<std::uint64_t>(beat_period)) / beat_period;
    const double swell = phase < 0.5 ? phase * 2 : (1 - phase) * 2;  // 0 .. 1 .. 0
    const double h = beat_half, a = alpha * (0.2 + 0.8 * swell);
    d.line(x - h, y - h, x + h, y - h, beat_line, beat_lamp, beat_lamp, a);
    d.line(x - h, y + h, x + h, y + h, beat_line, beat_lamp, beat_lamp, a);
    d.line(x - h, y - h, x - h, y + h, beat_line, beat_lamp, beat_lamp, a);
    d.line(x + h, y - h, x + h, y + h, beat_line, beat_lamp, beat_lamp, a);
}

bool is_code(double code, GeneralCard c) {
    return code == static_cast<int>(c);
}

const ob_osn_Gener* generator(const engine::World& w) {
    return w.first<ob_osn_Gener>();
}

}  // namespace

bool battle_bar_uncovered(const engine::World& w) {
    return !w.exists<ob_knop_2>() && !w.exists<obosn_sklad>();
}

double next_speed(double kont_vrem) {
    if (kont_vrem == 1) return 2;
    if (kont_vrem == 2) return 3;
    if (kont_vrem == 3) return 1;
    return kont_vrem;
}

void ob_menu_osn::create() {
    MenuCard::create();
    depth = bar_depth;
    box = engine::Rect{-half, -half, half, half};
}

CardStyle ob_menu_osn::style() const {
    CardStyle s;
    s.step = 5;
    s.tap_cue = false;  // the tap cue plays before the action; this bar never refuses
    // Next wave keeps to the left edge, the rest to the middle; all to the bottom.
    s.anchor = is_code(knop_kntr, GeneralCard::next_wave) ? CardAnchor::bottom_left : CardAnchor::bottom_centre;
    s.pinned = true;
    return s;
}

bool ob_menu_osn::research_open() const {
    return research_screen_available(world());
}

void ob_menu_osn::step() {
    if (Pauza == 1) {
        // The wobble of the pause overlay.
        gm += world().random().random(4) - 2;
        if (gm > wobble_cap) gm -= wobble_pull;
        if (gm < -wobble_cap) gm += wobble_pull;
    }
    if (is_code(knop_kntr, GeneralCard::leave)) {
        if (sistem(world()).aktv_exit_map == 1) {
            if (mig_rz == 0) {
                mig_a += 2.5;
                if (mig_a > 99) mig_rz = 1;
            } else {
                mig_a -= 5;
                if (mig_a < 10) mig_rz = 0;
            }
        }
    }
    MenuCard::step();
    if (!alive()) return;
    if (shut_note_ > 0) shut_note_ -= 1;
    prozr_isl = is_code(knop_kntr, GeneralCard::research) && !research_open() ? 1 : 0;
    const engine::Point p = prozr_isl == 1 ? engine::Point{-500, -500} : screen_place();
    x = p.x;
    y = p.y;
    note_face();
}

ob_menu_osn::Face ob_menu_osn::face() const {
    const engine::World& w = world();
    if (!battle_bar_uncovered(w) || prozr_isl == 1) return Face::none;
    if (!is_code(knop_kntr, GeneralCard::next_wave)) return Face::own;
    const ob_osn_Gener* g = w.first<ob_osn_Gener>();
    if (!g) return Face::none;
    if (g->tm_vn > ob_osn_Gener::next_wave_window) return Face::call_wave;
    return g->tm_vn == 0 ? Face::battle_menu : Face::none;
}

void ob_menu_osn::note_face() {
    // A step missed is a pause that hid the bar: it is back on screen now.
    const std::uint64_t now = world().frame_number();
    const Face f = face();
    if (f != Face::none && (f != shown_face_ || now != last_step_ + 1)) shown_frame = now;
    shown_face_ = f;
    last_step_ = now;
}

void ob_menu_osn::on_input(const engine::InputEvent& e) {
    // While paused only the knowledge base routes taps; without one, the pause button itself
    // takes a tap so that the game can never be left paused for good.
    if (Pauza != 1 || e.kind != engine::InputEvent::Kind::tap || !e.over) return;
    if (!any_named(world(), "ob_klik_trng")) Aktiv_Klik = 1;
}

bool ob_menu_osn::act() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    s.Klass_4 = InterfaceCue::tap;
    switch (static_cast<GeneralCard>(static_cast<int>(knop_kntr))) {
        case GeneralCard::next_wave:
            next_wave_or_menu();
            break;
        case GeneralCard::leave:
            leave();
            break;
        case GeneralCard::warehouse:
            obosn_sklad::open(w);
            break;
        case GeneralCard::pause:
            if (Pauza == 1)
                resume_game();
            else
                pause_game();
            break;
        case GeneralCard::speed: {
            const double before = s.kont_vrem;
            s.kont_vrem = next_speed(s.kont_vrem);
            if (s.kont_vrem != before) w.set_frame_rate(s.kont_vrem == 2 ? 60 : s.kont_vrem == 3 ? 90 : 30);
            break;
        }
        case GeneralCard::research:
            open_research_screen(w);
            break;
    }
    return true;
}

void ob_menu_osn::next_wave_or_menu() {
    engine::World& w = world();
    ob_osn_Gener* g = w.first<ob_osn_Gener>();
    if (!g) return;
    const bool wave_running = g->tm_vn == 0;
    call_next_wave(w);
    if (wave_running) {
        const ob_sistem& s = sistem(w);
        if (engine::Instance* chat = create_named_type(w, "ob_osn_chat", 900, 450)) {
            chat->set_field("N_Syget", static_cast<int>(BattleDialogue::menu));
            chat->set_field("otrdoas", 0);
            chat->set_field("otrdoas2", s.N_otr);
        }
    }
}

void ob_menu_osn::leave() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    if (s.aktv_exit_map != 1 || !w.exists<ob_Unit_A>() || w.exists<ob_kntr_save_boi>()) {
        // The exit is shut while a wave runs, and it may shut just as the finger comes down on
        // it: the tap cue alone would not say that the tap did nothing. Nor did the "no" mark
        // say why: a note over the button does, while the way out is still to be won.
        s.refusal_mark.show();
        if (s.aktv_exit_map != 1) shut_note_ = shut_note_frames;
        return;
    }
    // A story battle whose exit is open turns the tap into its leaving briefing; after a
    // rescue (or before any briefing holds the exit) the tap opens the leave menu as anywhere.
    if (take_exit_tap(w)) return;
    skr_stop_sncar(s);
    w.create<ob_osn_poisk>(0, 0).knop_kntr = 1;
}

void ob_menu_osn::pause_game() {
    // The knowledge base pauses the world around this button, which stays to resume it.
    open_knowledge_base(world(), *this);
    Pauza = 1;
}

void ob_menu_osn::resume_game() {
    Pauza = 0;
    world().activate_all();
}

void ob_menu_osn::draw(engine::Draw& d) {
    engine::World& w = world();
    if (Pauza == 1) {
        // The pause overlay shows whatever else is open.
        const engine::Point view = card_view_size(w);
        const double sx = (view.x + 2 * pause_overhang) / 160, sy = view.y / 90;
        const double left = w.camera().x - pause_overhang, top = w.camera().y;
        d.sprite(sheets::ui_pause, 0, left - gm, top, sx, sy, 0, engine::Color::white(), pause_alpha);
        d.sprite(sheets::ui_pause, 0, left + gm, top, sx, sy, 0, engine::Color::white(), pause_alpha);
    }
    if (start_mn <= num(CardEntry::created) || prozr_isl == 1) return;
    // Panels and the warehouse list cover the bar.
    if (!battle_bar_uncovered(w)) return;
    d.set_space(engine::Space::view);
    const engine::Point p = view_place();
    draw_card(d, p.x + 5 * x_gran, p.y, 0.9 - x_gran / 9);
    d.set_space(engine::Space::room);
}

void ob_menu_osn::draw_shut_note(engine::Draw& d, double x, double y) const {
    // TRANSLATORS: over the battle bar's shut exit button after a tap on it
    const std::string note = world().texts().tr("The way out opens once this group of waves is held");
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.color = white_ink;
    st.alpha = std::clamp(shut_note_ / shut_note_fade, 0.0, 1.0);
    // Over the button, kept whole inside the view.
    const double view_w = card_view_size(world()).x;
    const double cx = std::clamp(x, shut_note_width / 2 + shut_note_pad, view_w - shut_note_width / 2 - shut_note_pad);
    draw_worded_plate(d, note, st, cx, y - shut_note_rise, shut_note_width, shut_note_pad, CardLook::refused,
                      PlateAnchor::bottom);
}

void ob_menu_osn::draw_card(engine::Draw& d, double x, double y, double fade) {
    // A button's picture is its plate: solid once it has faded half in, so that the street
    // never shows through a settled bar. The open exit's button keeps its beating fade.
    const double alpha = card_plate_alpha(fade);
    engine::World& w = world();
    const ob_sistem& s = sistem(w);
    const engine::Color white = engine::Color::white();
    switch (static_cast<GeneralCard>(static_cast<int>(knop_kntr))) {
        case GeneralCard::next_wave: {
            const ob_osn_Gener* g = generator(w);
            if (!g) return;
            if (g->tm_vn > ob_osn_Gener::next_wave_window) {
                // The training's pointer leads instead (its lock may hold this button).
                if (w.exists<ob_tichina>() && !tutorial_leads(w)) draw_beat_frame(d, x, y, w.frame_number(), alpha);
                d.sprite(sheets::ris_Interf, icon_next_wave, x, y, 1, 1, 0, white, alpha);
            } else if (g->tm_vn == 0)
                d.sprite(sheets::ris_Interf, icon_battle_menu, x, y, 1, 1, 0, white, alpha);
            return;
        }
        case GeneralCard::leave: {
            if (s.aktv_exit_map == 1) {
                const double scale = 1 + mig_a / 500;
                d.sprite(sheets::ris_Interf, icon_leave, x, y, scale, scale, 0, white, fade - mig_a / 250);
                return;
            }
            d.sprite(sheets::ris_Interf, icon_unavailable, x, y, 1, 1, 0, white, alpha);
            const ob_osn_Gener* g = generator(w);
            // A closing button fades out under its counter: the counter goes with the close.
            if (!g || !fully_in() || Aktiv_D == 2) return;
            const double done = g->Start_V == 1 ? g->N_volna - 1 : g->N_volna;
            const double needed = g->Max_Vol < 10 ? 10 : g->Max_Vol2;
            engine::TextStyle st;
            st.font = fonts::body_bold;
            st.halign = engine::HAlign::center;
            st.valign = engine::VAlign::middle;
            // Centred on the button, over a shadow that keeps it readable on the icon.
            const std::string counter =
                std::to_string(static_cast<long long>(done)) + "/" + std::to_string(static_cast<long long>(needed));
            st.color = counter_shadow;
            d.text(x + 1, y + 1, counter, st);
            st.color = white;
            d.text(x, y, counter, st);
            if (shut_note_ > 0) draw_shut_note(d, x, y);
            return;
        }
        case GeneralCard::warehouse:
            d.sprite(sheets::ris_Interf, icon_warehouse, x, y, 1, 1, 0, white, alpha);
            return;
        case GeneralCard::pause:
            d.sprite(sheets::ris_Interf, icon_pause, x, y, 1, 1, 0, white, alpha);
            return;
        case GeneralCard::speed:
            d.sprite(sheets::ris_Interf, icon_speed_x1 - 1 + s.kont_vrem, x, y, 1, 1, 0, white, alpha);
            return;
        case GeneralCard::research:
            d.sprite(sheets::ris_Interf, icon_research, x, y, 1, 1, 0, white, alpha);
            return;
    }
}

bool ob_menu_osn::set_field(std::string_view name, double value) {
    if (name == "Pauza") {
        Pauza = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_menu_osn::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, Pauza);
    engine::hash_mix(hash, gm + 1000 * mig_a + 100000 * mig_rz);
}

}  // namespace holdout
