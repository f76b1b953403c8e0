#include "game/dialogue/dialogue_bubbles.h"

#include <assets/font_ids.h>

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"

namespace holdout {

namespace {

namespace L = bubble_layout;

constexpr double fade_steps = 10;
/// An old bubble fades out over the last pixels before its top reaches the top of the view, so
/// that it leaves the history instead of standing there cut in half.
constexpr double top_fade_band = 40;
/// A new bubble starts low, over the panel's top edge, and rises to its rest above it. It is
/// drawn in front of the panel, whole from its first frame, and fades in with the answers, so
/// that a page reads from the frame its answers do instead of after them. It rests at least 12
/// pixels above the panel's gold line.
/// The room kept between a page's lines and the top and bottom of its plate, and the most its
/// plate reaches past its rows for it on each side: bubbles stand 12 pixels apart, so two full
/// pages in a row still leave a gap between them.
constexpr double text_margin = 10, most_reach = 4;

constexpr engine::Color slab = engine::Color::hex(0x1c232b);
constexpr engine::Color concrete = engine::Color::hex(0x4b5660);
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
constexpr engine::Color haze = engine::Color::hex(0x7f95a8);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);

double layout_width(const engine::World& w) {
    return w.camera().aspect * engine::Camera::rest_height;
}

engine::TextStyle plate_text(const engine::Rect& r, double alpha, double side_room) {
    engine::TextStyle st;
    st.font = fonts::body;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.alpha = alpha;
    st.box_width = r.right - r.left - side_room;
    st.box_height = r.bottom - r.top - 8;
    return st;
}

void add_scroll(engine::World& w, double pixels) {
    for (ob_chat_txt& b : w.each<ob_chat_txt>()) b.podiom += pixels;
}

ob_chat_txt& make_bubble(engine::World& w, std::string text, double t, double scroll, double side) {
    ob_chat_txt& b = w.create<ob_chat_txt>(0, 0);
    b.text_osn = std::move(text);
    b.text_tabl = t;
    b.podiom = scroll;
    b.storona = side;
    return b;
}

/// How tall a page's text stands at full size in a bubble, wrapped to the bubble's width.
double text_height(const engine::World& w, std::string_view text) {
    const engine::FontInfo* font = w.fonts().get(fonts::body);
    if (!font) return 0;
    engine::TextStyle st = plate_text({-L::bubble_half_width, 0, L::bubble_half_width, 0}, 1, L::bubble_text_room);
    st.box_height = 0;  // wrapped to the width only, never shrunk
    const engine::TextBlock block = engine::layout_text(*font, fonts::body, 0, 0, bubble_text(text), st);
    return block.bounds.bottom - block.bounds.top;
}

/// The fewest rows a page bubble needs to show `text` at full size: its box is the plate less
/// 8 pixels, and the plate is a row a line count plus its two caps.
double rows_to_fit(const engine::World& w, std::string_view text) {
    return std::ceil((text_height(w, text) - (2 * L::cap - 8)) / L::row - 1e-9);
}

}  // namespace

bool DialogueFade::step(double close_flag) {
    if (close_flag == 2) {
        x_gran += 1;
        return x_gran > fade_steps;
    }
    if (start_A == 1) {
        x_gran = fade_steps;
        start_A = 0;
        start_mn = 2;
    }
    if (start_mn == 2) {
        if (x_gran > 0)
            x_gran -= 1;
        else
            start_mn = 3;
    }
    return false;
}

std::string bubble_text(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blank);
    text = text.substr(first, last - first + 1);
    // Pages indent each line with a tab after its break; a centred bubble has no use for it.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t' && i > 0 && text[i - 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

bool bubbles_scrolling(const engine::World& world) {
    for (const ob_chat_txt& b : world.each<ob_chat_txt>())
        if (b.podiom > 0) return true;
    return false;
}

// --- speech bubble -------------------------------------------------------------------------

void ob_chat_txt::step() {
    depth = L::bubble_depth;
    if (fade.step(Aktiv_D)) {
        destroy();
        return;
    }
    if (podiom > 0) {
        y_txt -= 1;
        podiom -= 1;
        if (podiom > 5) {
            y_txt -= 5;
            podiom -= 5;
        }
    }
    if (podiom <= 0) podiom = 0;
    if (y_txt + L::row * (text_tabl + 1) < 0) destroy();
}

engine::Rect ob_chat_txt::plate(double view_w) const {
    const double cx = view_w / 2 + storona;
    const double y = y_txt + 5 * fade.x_gran;
    const double half = storona > 0 ? L::answer_half_width : L::bubble_half_width;
    return {cx - half, y - L::cap, cx + half, y + L::row * text_tabl + L::cap};
}

void ob_chat_txt::draw(engine::Draw& d) {
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    engine::Rect r = plate(layout_width(world()));
    // A page whose lines fill its rows keeps a margin above and below them: its plate reaches
    // past its rows by what that takes, into the gap before the next bubble, and its rows and
    // the scroll stay as the page has them.
    const double short_by = text_height(world(), text_osn) + 2 * text_margin - (r.bottom - r.top);
    const double reach = std::clamp(short_by / 2, 0.0, most_reach);
    r.top -= reach;
    r.bottom += reach;
    const double top_a = std::clamp(r.top / top_fade_band, 0.0, 1.0);
    const double a = fade.opacity() * top_a;
    if (top_a <= 0 || r.bottom <= r.top) {
        d.set_space(before);
        return;
    }
    const bool answer = storona > 0;
    if (a > 0) {
        d.rect(r, answer ? concrete : slab, a);
        d.rect({r.left, r.top, r.right, r.top + 3}, answer ? haze : lamp, a);
        d.rect(r, answer ? haze : lamp, a * 0.6, true);
    }
    // The text shows once the bubble has faded in, on the same frame as the answers' captions.
    if (fade.shown() && Aktiv_D != 2)
        d.text((r.left + r.right) / 2, (r.top + r.bottom) / 2, bubble_text(text_osn),
               plate_text(r, a, L::bubble_text_room));
    d.set_space(before);
}

void ob_chat_txt::hash_state(std::uint64_t& hash) const {
    ob_ves_syget::hash_state(hash);
    for (double v : {text_tabl, podiom, y_txt, storona, fade.x_gran, fade.start_mn}) engine::hash_mix(hash, v);
    engine::hash_mix(hash, text_osn);
}

// --- answer button -------------------------------------------------------------------------

void ob_chat_otvet::place(double view_w) {
    anchor_x = view_w / 2;
    anchor_y = engine::Camera::rest_height - tip_knop;
}

engine::Rect ob_chat_otvet::plate() const {
    return {anchor_x - L::button_half_width, anchor_y + L::button_top, anchor_x + L::button_half_width,
            anchor_y + L::button_bottom};
}

void ob_chat_otvet::step() {
    depth = L::button_depth;
    place(layout_width(world()));
    if (fade.step(Aktiv_D)) {
        destroy();
        return;
    }
    if (shown_frame == 0 && fade.shown()) shown_frame = world().frame_number();
    if (Aktiv_Klik == 1 && !bubbles_scrolling(world())) {
        if (ob_sistem* s = find_sistem(world())) s->Klass_4 = InterfaceCue::tap;
        Aktiv_Klik = 2;
    }
    if (Aktiv_Klik == 2 && Aktiv_D != 2) accept();
}

void ob_chat_otvet::accept() {
    engine::World& w = world();
    if (w.exists<ob_chat_txt>()) add_scroll(w, L::row + L::row * (text_tabl + 3));
    make_bubble(w, text_osn, text_tabl, L::row * text_tabl, L::answer_side);
    if (ob_osn_chat* chat = runner.get()) {
        chat->Aktiv_load = static_cast<double>(static_cast<int>(LoadState::requested));
        chat->text_NT = otvet;
    }
    for (ob_chat_otvet& b : w.each<ob_chat_otvet>()) b.Aktiv_D = 2;
    Aktiv_Klik = 0;
}

void ob_chat_otvet::draw(engine::Draw& d) {
    place(layout_width(world()));
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const engine::Rect base = plate();
    const engine::Rect r{base.left, base.top + 5 * fade.x_gran, base.right, base.bottom + 5 * fade.x_gran};
    const double a = fade.opacity();
    if (a > 0) {
        d.rect(r, slab, a);
        d.rect(r, lamp, a, true);
        d.rect({r.left, r.top, r.right, r.top + 4}, lamp, a);
        if (fade.shown() && Aktiv_D != 2)
            d.text((r.left + r.right) / 2, (r.top + r.bottom) / 2 + 2, bubble_text(text_osn),
                   plate_text(r, a, L::button_text_room));
    }
    d.set_space(before);
}

void ob_chat_otvet::hash_state(std::uint64_t& hash) const {
    ob_ves_syget::hash_state(hash);
    for (double v : {text_tabl, tip_knop, otvet, Aktiv_Klik, fade.x_gran, fade.start_mn}) engine::hash_mix(hash, v);
    engine::hash_mix(hash, text_osn);
}

// --- building a page -----------------------------------------------------------------------

void skr_red_syget(ob_osn_chat& chat) {
    engine::World& w = chat.world();
    chat.text_tabl += 1;
    chat.text1_tabl += 1;
    chat.text2_tabl += 1;
    // The pages declare their line counts for the English texts; a translation that needs more
    // rows gets them, so that its page is not shrunk to fit a bubble sized for English.
    if (w.texts().language() != 0) chat.text_tabl = std::max(chat.text_tabl, rows_to_fit(w, chat.text_osn) - 1);
    if (w.exists<ob_chat_txt>()) add_scroll(w, L::row + L::row * (chat.text_tabl + 2));
    make_bubble(w, chat.text_osn, chat.text_tabl + 1, L::row * chat.text_tabl, L::page_side);
    auto button = [&](double code, const std::string& caption, double t, double height) {
        if (code <= 0) return;
        ob_chat_otvet& b = w.create<ob_chat_otvet>(0, 0);
        b.text_osn = caption;
        b.text_tabl = t;
        b.tip_knop = height;
        b.otvet = code;
        b.runner = engine::Handle<ob_osn_chat>(&chat);
        b.place(layout_width(w));
    };
    button(chat.otvet_A, chat.otvet_1A, chat.text1_tabl, L::answer_a_height);
    button(chat.otvet_B, chat.otvet_2B, chat.text2_tabl, L::answer_b_height);
}

}  // namespace holdout
