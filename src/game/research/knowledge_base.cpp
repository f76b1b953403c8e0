#include "game/research/knowledge_base.h"

#include <algorithm>
#include <limits>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/core/cancel_cards.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/research/card_drawing.h"
#include "game/research/research_tree.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

constexpr double card_depth = -9600;  ///< above the paused scene's dimming
constexpr double root_depth = -9550;  ///< a page's root card draws the page beneath the others
constexpr double popup_depth = -9700;
constexpr double tab_x = 180;
constexpr double popup_x = 800, popup_y = 550;
constexpr int popup_close_icon = 0;  ///< the interface sheet's cross, as on the cancel buttons
constexpr double popup_close_inset = 34, popup_close_scale = 0.6;
// The page plate starts right of the tab column and reaches as far right of its page's middle
// as it starts left of it, so that the page's items stand centred on it at any view width (the
// scene around the plate is paused and dimmed).
constexpr double page_left = 340, page_top = 60, page_bottom = 790, layout_w = 1600;

constexpr double pager_x = 950, pager_y = 550;  ///< a press right of the pager turns the tips forward
constexpr double tutorial_stage = 70, tutorial_stage_done = 700;
constexpr int normal_frame_rate = 30;

/// The tab column, top to bottom: construction first, then the five branches, then CANCEL.
constexpr double tab_codes[] = {7, 1, 2, 3, 4, 5, 6};
constexpr double tab_first_y = 115, tab_spacing = 115, layout_h = 900;

/// The construction page's entries and their places.
struct Entry {
    int code;
    double x, y;
};
constexpr Entry construction_entries[] = {
    {1, 700, 150},   {2, 900, 150},  {3, 1100, 150}, {4, 600, 320},   {5, 800, 320},
    {6, 1000, 320},  {7, 1200, 320}, {8, 600, 490},  {9, 800, 490},   {10, 1000, 490},
    {11, 1200, 490}, {12, 600, 680}, {14, 800, 680}, {15, 1000, 680}, {17, 1200, 680},
};

/// The layout x halfway between a page's outermost items.
template <class Items>
double middle_of(const Items& items) {
    double left = layout_w, right = 0;
    for (const auto& item : items) {
        left = std::min(left, item.x);
        right = std::max(right, item.x);
    }
    return left <= right ? (left + right) / 2 : layout_w / 2;
}

double page_middle(double branch) {
    if (branch == construction_branch) return middle_of(construction_entries);
    return middle_of(branch_nodes(static_cast<ResearchBranch>(static_cast<int>(branch))));
}

/// Gives the click to the card of a layer nearest the tap, when the tap lies within the margin of
/// one of its boxes.
template <class Layer>
bool route(engine::World& w, double x, double y) {
    bool near = false;
    for (Layer& card : w.each<Layer>()) {
        const engine::Rect b = card.bbox();
        if (x >= b.left - ob_klik_trng::margin && x <= b.right + ob_klik_trng::margin &&
            y >= b.top - ob_klik_trng::margin && y <= b.bottom + ob_klik_trng::margin)
            near = true;
    }
    if (!near) return false;
    if (Layer* nearest = w.nearest<Layer>(x, y)) nearest->Aktiv_Klik = 1;
    return true;
}

/// Removes every card of the pages at once (they leave without sliding out).
void remove_pages(engine::World& w) {
    for (obsn_trng_nk2& card : w.each<obsn_trng_nk2>()) card.destroy();
}

/// The tab column drawn closer together in a view zoomed in below the layout's height, so CANCEL
/// stays on screen.
double column_scale(engine::World& w) {
    return std::min(1.0, card_view_size(w).y / layout_h);
}

void close_knowledge_base(engine::World& w) {
    for (ob_klik_trng& r : w.each<ob_klik_trng>()) r.destroy();
    for (ob_knop_1& c : w.each<ob_knop_1>()) c.destroy();
    for (ob_knop_2& c : w.each<ob_knop_2>()) c.destroy();
    for (obsn_trng_nk4& p : w.each<obsn_trng_nk4>()) p.destroy();
    // The pause button is the one bar card left active: it resumes the world.
    for (ob_menu_osn& b : w.each<ob_menu_osn>()) b.Aktiv_Klik = 1;
}

}  // namespace

// --- opening -----------------------------------------------------------------------------

bool knowledge_base_open(const engine::World& world) {
    return world.exists<ob_klik_trng>();
}

void open_knowledge_base(engine::World& world, engine::Instance& pause_button) {
    ob_sistem& s = sistem(world);
    const ob_trng* tutorial = world.first<ob_trng>();
    if (tutorial && tutorial->trng_1 == tutorial_stage) {
        s.trng_1 = tutorial_stage_done;
        s.str_save = StageSaveRequest::asked;
    }
    skr_stop_sncar(s);
    // Normal speed while the menu is open; the chosen speed goes back to x1 as well, so the
    // game does not jump ahead at the old rate when it resumes.
    s.x_klass_speed = 1;
    s.kont_vrem = 1;
    world.set_frame_rate(normal_frame_rate);
    world.deactivate_all_except({&pause_button});
    world.set_active(s, true);
    world.create<ob_klik_trng>(-1000, -1000);
    open_card<obsn_trng_nk4>(world, pager_x, pager_y);
    int row = 0;
    for (double code : tab_codes) open_card<obsn_trng_nk>(world, tab_x, tab_first_y + tab_spacing * row++, code);
}

// --- router ------------------------------------------------------------------------------

void ob_klik_trng::on_input(const engine::InputEvent& e) {
    if (e.kind != engine::InputEvent::Kind::release) return;
    engine::World& w = world();
    if (w.exists<ob_knop_1>()) {
        // While an item's popup is open only the popup takes a tap; one away from it is
        // dropped, and the refusal mark shows where, as for a dropped tap anywhere else.
        if (!route<ob_knop_1>(w, e.room_x, e.room_y))
            if (ob_sistem* s = find_sistem(w)) s->refusal_mark.show();
        return;
    }
    if (w.exists<ob_knop_2>()) route<ob_knop_2>(w, e.room_x, e.room_y);
}

// --- branch tab --------------------------------------------------------------------------

void obsn_trng_nk::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    text_a = tab_caption(world().texts(), 0);
}

CardStyle obsn_trng_nk::style() const {
    CardStyle s;
    s.offset = -15;
    s.tap_cue = false;
    return s;
}

void obsn_trng_nk::step() {
    if (start_mn == num(CardEntry::created)) {
        text_a = tab_caption(world().texts(), static_cast<int>(knop_kntr));
        if (layout_y < 0) layout_y = yto;
    }
    if (layout_y >= 0) yto = layout_y * column_scale(world());
    // The tabs answer already while they slide in.
    if (Aktiv_Klik == 1) {
        Aktiv_Klik = 0;
        if (Aktiv_D == 0) choose();
        if (!alive()) return;
    }
    MenuCard::step();
}

void obsn_trng_nk::choose() {
    if (akkt_nauk == 1) return;
    engine::World& w = world();
    request_interface_cue(w, false);
    if (knop_kntr == num(ResearchTab::cancel)) {
        close_knowledge_base(w);
        return;
    }
    for (obsn_trng_nk& tab : w.each<obsn_trng_nk>()) tab.akkt_nauk = 0;
    akkt_nauk = 1;
    remove_pages(w);
    if (knop_kntr == construction_branch) {
        for (const Entry& e : construction_entries) {
            obsn_trng_nk2& card = open_card<obsn_trng_nk2>(w, e.x, e.y, e.code);
            card.nnauki = construction_branch;
        }
        return;
    }
    for (const ResearchNode& n : branch_nodes(static_cast<ResearchBranch>(static_cast<int>(knop_kntr)))) {
        obsn_trng_nk2& card = open_card<obsn_trng_nk2>(w, n.x, n.y, n.code);
        card.nnauki = knop_kntr;
    }
}

void obsn_trng_nk::draw_card(engine::Draw& d, double x, double y, double alpha) {
    // The caption waits until the tab has slid in.
    draw_branch_tab(d, x, y, half_w, half_h, static_cast<int>(knop_kntr), akkt_nauk == 1,
                    fully_in() ? std::string_view(text_a) : std::string_view(), alpha);
}

void obsn_trng_nk::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, akkt_nauk);
}

// --- item card ---------------------------------------------------------------------------

CardStyle obsn_trng_nk2::style() const {
    CardStyle s;
    s.step = 2;  // five frames
    s.offset = -25;
    s.tap_cue = false;
    return s;
}

void obsn_trng_nk2::step() {
    if (!evaluated) {
        evaluated = true;
        box = engine::Rect{-half_w, -half_h, half_w, half_h};
        depth = knop_kntr == 1 ? root_depth : card_depth;
        if (const ResearchNode* node = research_node(nnauki, knop_kntr)) lvl_str = node_level(sistem(world()), *node);
        texts = node_text(world().texts(), static_cast<int>(nnauki), static_cast<int>(knop_kntr), lvl_str);
    }
    if (Aktiv_Klik == 1 && fully_in() && Aktiv_D == 0) open_detail();
    Aktiv_Klik = 0;
    MenuCard::step();
}

void obsn_trng_nk2::open_detail() {
    engine::World& w = world();
    if (lvl_str >= research_max_level) {
        request_interface_cue(w, true);
        return;
    }
    request_interface_cue(w, false);
    obsn_trng_nk3& popup = open_card<obsn_trng_nk3>(w, popup_x, popup_y, knop_kntr);
    popup.texts = texts;
}

void obsn_trng_nk2::draw_card(engine::Draw& d, double x, double y, double alpha) {
    if (knop_kntr == 1) {
        const engine::Rect view = world().camera().view();
        // The page is a solid plate: the rooms, soldiers and timers never show between its items.
        const double middle = page_middle(nnauki);
        draw_card_plate(
            d, {view.left + page_left, view.top + page_top, view.left + 2 * middle - page_left, view.top + page_bottom},
            CardLook::normal, alpha);
        if (fully_in() && nnauki != construction_branch) {
            int count = 0;
            const auto lines = branch_lines(static_cast<ResearchBranch>(static_cast<int>(nnauki)), count);
            for (int i = 0; i < count; ++i) {
                const ResearchLine& l = lines[static_cast<std::size_t>(i)];
                d.line(view.left + l.x0, view.top + l.y0, view.left + l.x1, view.top + l.y1, 3, palette::line,
                       palette::line, 1);
            }
        }
    }
    // A node's picture is its plate: solid once half faded in, so the page's lines do not run
    // through it.
    draw_research_icon(d, texts.icon, x, y, 1.05, card_plate_alpha(alpha));
    if (!fully_in() || world().exists<ob_knop_1>()) return;
    const engine::Rect plate{x - 36, y - 76, x + 36, y - 48};
    draw_card_plate(d, plate, CardLook::normal, 0.95);
    d.text(x, plate.top + 14, whole_text(lvl_str) + "/10",
           text_style(fonts::small_bold, engine::HAlign::center, engine::VAlign::middle, palette::text, 1));
}

void obsn_trng_nk2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, lvl_str);
}

// --- detail popup ------------------------------------------------------------------------

CardStyle obsn_trng_nk3::style() const {
    CardStyle s;
    s.step = 2;
    s.offset = 0;
    s.tap_cue = false;
    return s;
}

void obsn_trng_nk3::step() {
    depth = popup_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    if (Aktiv_Klik == 1) {
        request_interface_cue(world(), false);
        destroy();
        return;
    }
    MenuCard::step();
}

void obsn_trng_nk3::draw_card(engine::Draw& d, double x, double y, double alpha) {
    d.rect({x - half_w + 6, y - half_h + 6, x + half_w - 6, y + half_h - 6}, palette::slab, alpha);
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    if (!fully_in()) return;
    draw_research_icon(d, texts.icon, x - half_w + 90, y, 1.3, 1);
    engine::TextStyle st = text_style(fonts::body, engine::HAlign::left, engine::VAlign::middle, palette::text, 1);
    st.box_width = 430;
    st.box_height = 2 * half_h - 40;
    d.text(x - 130, y, texts.detail(), st);
    // A tap anywhere on the popup closes it; the cross in its corner says so, standing well
    // inside the plate so that a tap on it is a tap on the popup.
    d.sprite(sheets::ris_Interf, popup_close_icon, x + half_w - popup_close_inset, y - half_h + popup_close_inset,
             popup_close_scale, popup_close_scale, 0, engine::Color::white(), alpha);
}

// --- tips pager --------------------------------------------------------------------------

CardStyle obsn_trng_nk4::style() const {
    CardStyle s;
    s.step = 2;
    s.offset = 0;
    s.tap_cue = false;
    return s;
}

void obsn_trng_nk4::on_input(const engine::InputEvent& e) {
    if (e.kind != engine::InputEvent::Kind::press) return;
    N_bznan += e.room_x - world().camera().x > pager_x ? 1 : -1;
    load_bznan = 1;
}

void obsn_trng_nk4::step() {
    depth = card_depth;
    if (load_bznan == 1) {
        load_bznan = 0;
        if (N_bznan > pages) N_bznan = 1;
        if (N_bznan < 1) N_bznan = pages;
        max_bznan = pages;
        tx_apg_1 = tips_heading(world().texts());
        tx_apg_1a = tip_text(world().texts(), N_bznan);
    }
    MenuCard::step();
}

void obsn_trng_nk4::draw_card(engine::Draw& d, double x, double y, double alpha) {
    if (world().exists<obsn_trng_nk2>()) return;
    draw_card_plate(d, {x - 320, y - 200, x + 320, y + 120}, CardLook::normal, alpha);
    // The turning marks, the left one mirrored.
    for (double side : {-1.0, 1.0}) {
        const double mx = x + 120 * side, my = y + 80;
        d.line(mx - 12 * side, my - 16, mx + 12 * side, my, 7, palette::lamp, palette::lamp, alpha);
        d.line(mx + 12 * side, my, mx - 12 * side, my + 16, 7, palette::lamp, palette::lamp, alpha);
    }
    if (!fully_in()) return;
    // The page's three to five lines stand in the middle of the plate above the turning marks:
    // from the top they left a wide empty band over the marks.
    engine::TextStyle st = text_style(fonts::body, engine::HAlign::center, engine::VAlign::middle, palette::text, 1);
    st.box_width = 600;
    d.text(x, y - 68, tx_apg_1 + " " + whole_text(N_bznan) + " (" + whole_text(max_bznan) + ")" + tx_apg_1a, st);
}

void obsn_trng_nk4::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, N_bznan);
    engine::hash_mix(hash, load_bznan);
}

// --- tips --------------------------------------------------------------------------------

std::string tips_heading(const engine::Texts& t) {
    // TRANSLATORS: the Italian game shows this heading in English, as it always has.
    return t.tr("Knowledge Base");
}

std::string tip_text(const engine::Texts& t, double page) {
    switch (static_cast<int>(page)) {
        case 1:
            return t.tr("\r\nEvery new weapon you buy\r\nlowers the price of new armour.");
        case 2:
            return t.tr("\r\nBuild a motor repair shop\r\nto upgrade and arm the car.");
        case 3:
            return t.tr("\r\nUpgrade every squad:\r\nthe main mission cannot be completed\r\nwith one squad alone.");
        case 4:
            return t.tr("\r\nStaying in one place for too long\r\nlets the monsters' aggression\r\ngrow too high.");
        case 5:
            return t.tr(
                "\r\nYou need not work on missions all the time:\r\nany city can be visited\r\nto search for "
                "supplies.");
        case 6:
            return t.tr("\r\nEvery monster wave you fight\r\nlowers by one the fuel\r\nthe vehicle needs to move on.");
        case 7:
            return t.tr(
                "\r\nWhen a battle ends, every building\r\neither hands back the resources\r\nit has not used, or "
                "keeps them.");
        case 8:
            return t.tr(
                "\r\nUpgrading the warehouse in the command center\r\nmakes every research cheaper,\r\nthe more so "
                "the higher its level.");
        default:
            return {};
    }
}

}  // namespace holdout
