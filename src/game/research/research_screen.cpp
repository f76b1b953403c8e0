#include "game/research/research_screen.h"

#include <fmt/format.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/cancel_cards.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/research/card_drawing.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double card_depth = -9000;
constexpr double first_tab_depth = -5550;  ///< tab 1, which draws the strip behind the tabs
constexpr double root_card_depth = -5540;  ///< a branch's root card, which draws the page
constexpr double tab_x = 180, tab_first_y = 120, tab_spacing = 120;
constexpr double dialog_x = 800, dialog_y = 550, cancel_dx = 130;
constexpr double research_start_cue = 5144;
// The confirm dialog's panel around its mark.
constexpr double panel_half_w = 340, panel_rise = 360, panel_drop = 70;
constexpr double icon_scale = 1.05;  ///< the 96 px item icons on a card
constexpr std::string_view soldier_buttons = "ob_menu_un";

/// The page the branch's tree stands on: right of the tabs and under the top bar. The tree keeps
/// its places from the view's left edge at any width, so the page does too: it spans the layout's
/// width and no more, and on a wider view the room shows beyond it.
constexpr double layout_w = 1600;
engine::Rect page_rect(const engine::Rect& view) {
    return {view.left + 330, view.top + 52, view.left + layout_w - 10, view.top + 800};
}

bool soldier_buttons_shown(const engine::World& w) {
    return any_named(w, soldier_buttons);
}

ob_osn_Un_pex* selected_soldier(engine::World& w) {
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    return battle ? battle->aktiv_id.get() : nullptr;
}

/// The command centre that may take a research: finished and idle.
str_komand* idle_command_centre(engine::World& w) {
    for (str_komand& c : w.each<str_komand>())
        if (c.active() && !(c.nnauki > 0)) return &c;
    return nullptr;
}

/// The costs of a card or dialog, from a point downwards (card) or rightwards (dialog).
void draw_costs(engine::Draw& d, const CostSlots& slots, double x, double y, double dx, double dy, double alpha,
                double scale = 0.55, engine::FontId font = fonts::small_bold) {
    for (const CostSlot& s : slots) {
        if (!(s.amount > 0)) continue;
        draw_stock_icon(d, s.icon, x, y, scale, alpha);
        draw_figure(d, x + 30 * scale, y, whole_text(s.amount), font, engine::HAlign::left, alpha);
        x += dx;
        y += dy;
    }
}

}  // namespace

// --- opening -----------------------------------------------------------------------------

bool research_screen_available(const engine::World& world) {
    for (const str_komand& c : world.each<str_komand>())
        if (c.active() && !(c.nnauki > 0)) return true;
    return false;
}

bool research_screen_open(const engine::World& world) {
    return world.exists<obosn_nk1_k2>();
}

void open_research_screen(engine::World& world) {
    if (!research_screen_available(world) || research_screen_open(world)) return;
    for (int code = 1; code <= 6; ++code)
        open_card<obosn_nk1_k2>(world, tab_x, tab_first_y + tab_spacing * (code - 1), code);
}

// --- branch tab --------------------------------------------------------------------------

void obosn_nk1_k2::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle obosn_nk1_k2::style() const {
    CardStyle s;
    s.offset = -15;  // in from the left edge
    s.tap_cue = false;
    return s;
}

void obosn_nk1_k2::step() {
    if (first_step_) {
        first_step_ = false;
        text_a = tab_caption(world().texts(), static_cast<int>(knop_kntr));
        if (knop_kntr == 1) depth = first_tab_depth;
        if (soldier_buttons_shown(world()))
            if (ob_osn_Un_pex* u = selected_soldier(world())) aktiv_id = *u;
    }
    MenuCard::step();
}

bool obosn_nk1_k2::act() {
    engine::World& w = world();
    if (akkt_nauk == 1) return true;  // the branch already shown: nothing, not even a cue
    request_interface_cue(w, false);
    for (obosn_nk1_k2& tab : w.each<obosn_nk1_k2>()) tab.akkt_nauk = 0;
    akkt_nauk = 1;
    if (knop_kntr == num(ResearchTab::cancel)) {
        close_layer_2(w);
        if (soldier_buttons_shown(w))
            if (ob_osn_Un_pex* u = aktiv_id.get()) {
                u->Cik_Ak = num(SoldierAction::idle);
                u->rabota = 0;
            }
        return true;
    }
    for (obosn_nk2_k2& card : w.each<obosn_nk2_k2>()) card.close();
    for (const ResearchNode& n : branch_nodes(static_cast<ResearchBranch>(static_cast<int>(knop_kntr)))) {
        obosn_nk2_k2& card = open_card<obosn_nk2_k2>(w, n.x, n.y, n.code);
        card.nnauki = knop_kntr;
    }
    return true;
}

void obosn_nk1_k2::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const engine::Rect view = world().camera().view();
    // The strip behind the tabs is as solid as their plates, so no room, ladder or timer shows
    // between them; it meets the tree's page without covering its rim. What a wide view shows
    // right of the page stays the room: a dark band there read as the end of the scene.
    if (knop_kntr == 1)
        d.rect({view.left, view.top, page_rect(view).left, view.bottom}, palette::night, card_plate_alpha(alpha));
    draw_branch_tab(d, x, y, half_w, half_h, static_cast<int>(knop_kntr), akkt_nauk == 1, text_a, alpha);
}

void obosn_nk1_k2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, akkt_nauk);
}

// --- item card ---------------------------------------------------------------------------

CardStyle obosn_nk2_k2::style() const {
    CardStyle s;
    s.offset = -25;  // in from the left, 25 px a step
    s.tap_cue = false;
    return s;
}

void obosn_nk2_k2::step() {
    if (Aktiv_S == 1) evaluate();
    MenuCard::step();
}

void obosn_nk2_k2::evaluate() {
    Aktiv_S = 0;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    depth = knop_kntr == 1 ? root_card_depth : card_depth;
    const ob_sistem& s = sistem(world());
    const ResearchNode* node = research_node(nnauki, knop_kntr);
    if (!node) return;
    lvl_str = node_level(s, *node);
    Aktiv_A = node_available(s, *node) ? 1 : 0;
    ress = Aktiv_A == 1 ? research_cost(node->base, lvl_str, s.str_skld) : ResearchCost{};
    shown = pack_cost(ress);
    texts = node_text(world().texts(), static_cast<int>(nnauki), static_cast<int>(knop_kntr), lvl_str);
}

bool obosn_nk2_k2::act() {
    engine::World& w = world();
    if (lvl_str >= research_max_level) {
        request_interface_cue(w, true);
        return true;
    }
    request_interface_cue(w, false);
    obosn_nk3_k1& dialog = open_card<obosn_nk3_k1>(w, dialog_x, dialog_y, knop_kntr);
    dialog.nnauki = nnauki;
    dialog.lvl_str = lvl_str;
    dialog.texts = texts;
    dialog.shown = shown;
    dialog.res = ress;
    dialog.Aktiv_pkp = Aktiv_A;
    open_card<ob_otmen_k1>(w, dialog_x + cancel_dx, dialog_y);
    return true;
}

void obosn_nk2_k2::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const bool shown_in = fully_in() && Aktiv_D == 0;
    if (knop_kntr == 1) {
        const engine::Rect view = world().camera().view();
        // The tree stands on its own solid page, so the rooms, soldiers and timers of the
        // scene never show between its items.
        draw_card_plate(d, page_rect(view), CardLook::normal, alpha);
        if (shown_in) {
            int count = 0;
            const auto lines = branch_lines(static_cast<ResearchBranch>(static_cast<int>(nnauki)), count);
            for (int i = 0; i < count; ++i) {
                const ResearchLine& l = lines[static_cast<std::size_t>(i)];
                d.line(view.left + l.x0, view.top + l.y0, view.left + l.x1, view.top + l.y1, 3, palette::line,
                       palette::line, alpha);
            }
        }
    }
    // A node's picture is its plate: solid once half faded in, so the tree's lines do not run
    // through it. A node not yet open is dimmed over that.
    draw_research_icon(d, texts.icon, x, y, icon_scale, card_plate_alpha(alpha));
    if (Aktiv_A != 1) draw_research_icon(d, texts.icon, x, y, icon_scale, alpha * 0.7, engine::Color{0, 0, 0});
    if (!shown_in || world().exists<ob_knop_1>()) return;
    const engine::Rect plate{x - 36, y - 76, x + 36, y - 48};
    draw_card_plate(d, plate, CardLook::normal, 0.95);
    d.text(x, plate.top + 14, fmt::format("{}/10", whole_text(lvl_str)),
           text_style(fonts::small_bold, engine::HAlign::center, engine::VAlign::middle, palette::text, 1));
    draw_costs(d, shown, x + 66, y - 36, 0, 26, 1);
}

bool obosn_nk2_k2::set_field(std::string_view name, double value) {
    if (name == "nnauki") {
        nnauki = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void obosn_nk2_k2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, nnauki);
    engine::hash_mix(hash, lvl_str);
    engine::hash_mix(hash, Aktiv_A);
    for (double a : ress) engine::hash_mix(hash, a);
}

// --- confirm dialog ----------------------------------------------------------------------

void obosn_nk3_k1::create() {
    osn_knop::create();
    depth = card_depth - 50;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    text_v1 = operating_time_caption(world().texts());
}

CardStyle obosn_nk3_k1::style() const {
    CardStyle s;
    s.anchor = CardAnchor::centre;
    s.offset = 0;  // its two halves close in from the sides instead
    s.tap_cue = false;
    return s;
}

void obosn_nk3_k1::step() {
    if (!timed_) {
        timed_ = true;
        const double seconds = research_seconds(lvl_str, sistem(world()).str_komn);
        tm_nayk_b = std::floor(seconds / 60);
        tm_nayk_a = seconds - 60 * tm_nayk_b;
    }
    MenuCard::step();
}

bool obosn_nk3_k1::act() {
    engine::World& w = world();
    if (Aktiv_pkp != 1) return true;  // a locked item's dialog only shows it
    ob_sistem& s = sistem(w);
    str_komand* centre = idle_command_centre(w);
    // Nothing is paid unless the command centre can take the research.
    if (!centre || !cost_covered(s, res)) {
        request_interface_cue(w, true);
        return true;
    }
    s.Klass_4 = research_start_cue;
    pay_cost(s, res);
    close_layer_1(w);
    close_layer_2(w);
    centre->max_lstr = research_frames(lvl_str, s.str_komn);
    centre->nnauki = nnauki;
    centre->knop_kntr = knop_kntr;
    return true;
}

void obosn_nk3_k1::draw_card(engine::Draw& d, double x, double y, double alpha) {
    // The panel stands above the confirm mark, which is the dialog's own place; the cancel card
    // sits beside the mark. Its two mirrored halves close in from the sides while it slides in.
    const double spread = x_gran * 30;
    const double top = y - panel_rise, bottom = y + panel_drop;
    // A solid back, so the branch's lines do not show through.
    d.rect({x - panel_half_w - spread + 6, top + 6, x + panel_half_w + spread - 6, bottom - 6}, palette::slab, alpha);
    // Once they have met they are one panel: the description and the time line run across the
    // middle, where the halves' own edges would cut through them.
    if (!fully_in() || Aktiv_D != 0) {
        draw_card_plate(d, {x - panel_half_w - spread, top, x + 2 - spread, bottom}, CardLook::normal, alpha);
        draw_card_plate(d, {x - 2 + spread, top, x + panel_half_w + spread, bottom}, CardLook::normal, alpha);
        return;
    }
    draw_card_plate(d, {x - panel_half_w, top, x + panel_half_w, bottom}, CardLook::normal, alpha);
    const double left = x - panel_half_w;
    draw_research_icon(d, texts.icon, left + 85, top + 95, 1.3, alpha);
    engine::TextStyle body = text_style(fonts::body, engine::HAlign::left, engine::VAlign::top, palette::text, alpha);
    body.box_width = 440;
    body.box_height = 180;
    d.text(left + 180, top + 30, texts.detail(), body);
    engine::TextStyle line =
        text_style(fonts::small, engine::HAlign::left, engine::VAlign::middle, palette::text, alpha);
    line.box_width = 2 * panel_half_w - 80;  // one line across both halves of the panel
    line.box_height = 24;
    d.text(left + 40, top + 230, text_v1, line);
    draw_stock_icon(d, 14, left + 60, top + 275, 0.7, alpha);
    draw_figure(d, left + 90, top + 275, fmt::format("{} : {:02}", whole_text(tm_nayk_b), static_cast<int>(tm_nayk_a)),
                fonts::body_bold, engine::HAlign::left, alpha);
    draw_costs(d, shown, left + 250, top + 275, 105, 0, alpha, 0.75, fonts::body_bold);
    if (Aktiv_pkp == 1) {
        draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::ready, alpha);
        d.line(x - 22, y, x - 6, y + 18, 9, palette::night, palette::night, alpha);
        d.line(x - 6, y + 18, x + 24, y - 20, 9, palette::night, palette::night, alpha);
    }
}

void obosn_nk3_k1::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, nnauki);
    engine::hash_mix(hash, lvl_str);
    engine::hash_mix(hash, Aktiv_pkp);
    engine::hash_mix(hash, tm_nayk_a);
    engine::hash_mix(hash, tm_nayk_b);
}

}  // namespace holdout
