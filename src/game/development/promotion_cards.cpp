// The promotion cards.

#include "game/development/promotion_cards.h"

#include <algorithm>
#include <cmath>

#include <assets/font_ids.h>

#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/development/class_tree.h"
#include "game/development/development_art.h"
#include "game/development/menu_links.h"
#include "game/development/weapon_research.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"
#include "game/weapons/armour_table.h"

namespace holdout {

namespace {

constexpr double card_depth = -9200;
constexpr double promoted_cue = 5127;
constexpr double veil_alpha = 0.4;
constexpr engine::Color night = engine::Color::hex(0x0e141b);
constexpr engine::Color ink = engine::Color::hex(0xf2efe6);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);

/// Layout places of the three cards; each cancel button stands 130 to the right of its card.
constexpr std::array<double, 3> card_x{330, 800, 1270};
constexpr double card_y = 600, cancel_dx = 130;

/// The catalogue line of a class, whose emblem a card shows; the recruit's 0.
double line_of(double class_code) {
    const auto row = armour_row(class_code);
    return row ? row->tip_upgor : 0;
}

bool any_layer_one(const engine::World& w) {
    return w.exists<ob_knop_1>();
}

}  // namespace

void open_promotion_cards(engine::World& world, double str_bron) {
    if (any_layer_one(world)) return;
    for (int card = 1; card <= 3; ++card) {
        const double x = card_x[static_cast<std::size_t>(card - 1)];
        open_card<ob_osapg_un>(world, x, card_y, card).str_bron = str_bron;
        menu_links::create(world, menu_links::cancel_buttons[card - 1],
                           {{"str_bron", str_bron}, {"xto", x + cancel_dx}, {"yto", card_y}, {"captioned", 1}});
    }
}

void ob_osapg_un::step() {
    if (start_mn == num(CardEntry::created) && Aktiv_D == 0) {
        set_up();
        if (!alive()) return;
    }
    MenuCard::step();
}

void ob_osapg_un::set_up() {
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    const ob_sis_boi* battle = world().first<ob_sis_boi>();
    if (battle) soldier = battle->aktiv_id;
    const std::array<bool, 3> offered = offered_cards(str_bron);
    akbr_1 = offered[0];
    akbr_2 = offered[1];
    akbr_3 = offered[2];
    const int card = static_cast<int>(knop_kntr);
    if (const PromotionOption* o = promotion_option(str_bron, card)) {
        apg_BRON = o->to;
        res_1 = o->res_1;
        res_2 = o->res_2;
        res_3 = o->res_3;
        ris_rang = o->ris_rang;
        n_rang = o->n_rang;
        apg_NAVK = o->apg_NAVK;
        nom_NAVK = o->nom_NAVK;
        akt_cena = 1;
        tx_apg = class_card_text(o->to, *this);
    }
    // The price adds the research the soldier has not done in his present tier.
    if (battle) {
        ob_sis_boi& b = *world().first<ob_sis_boi>();
        for (int column = 1; column <= 6; ++column) {
            res_1 += published_price(b, column, 1);
            res_2 += published_price(b, column, 2);
            res_3 += published_price(b, column, 3);
        }
    }
    // A card without an option goes at once with its cancel button; so does every card when
    // no soldier is selected, since nobody could be promoted.
    if (akt_cena != 1 || !soldier.get()) {
        if (card >= 1 && card <= 3) menu_links::close_all(world(), menu_links::cancel_buttons[card - 1]);
        destroy();
    }
}

bool ob_osapg_un::act() {
    ob_osn_Un_pex* u = soldier.get();
    ob_sistem& s = sistem(world());
    if (!u) {
        // he died or left while the screen was open: nothing is charged and the screen goes
        for (ob_knop_1& b : world().each<ob_knop_1>()) b.close();
        s.Klass_4 = InterfaceCue::refused;
        return false;
    }
    if (s.rs_mt1 < res_1 || s.rs_mt2 < res_2 || s.rs_mt3 < res_3) {
        s.Klass_4 = InterfaceCue::refused;
        return false;
    }
    promote(*u);
    return true;
}

void ob_osapg_un::promote(ob_osn_Un_pex& u) {
    ob_sistem& s = sistem(world());
    s.Klass_4 = promoted_cue;
    s.rs_mt1 -= res_1;
    s.rs_mt2 -= res_2;
    s.rs_mt3 -= res_3;
    SoldierSlot& rec = s.S[u.sold_N];
    rec.Bron = apg_BRON;
    for (double& flag : rec.NO_OR) flag = 0;
    if (nom_NAVK >= 2 && nom_NAVK <= 8) rec.tip_nv[nom_NAVK] = apg_NAVK;
    s.otr[s.N_otr].sil_otr += promotion_strength(res_1, res_2, res_3);
    u.rasch_or = 2;
    for (ob_knop_1& b : world().each<ob_knop_1>()) b.close();
    for (ob_trng& tutorial : world().each<ob_trng>()) tutorial.apgr_kompl = 1;
    reopen_soldier_menu(u);
}

// The stat pass first, so that the rebuilt menu reads the new class, line and tier; then the
// old menu closes; then the unit menu opens a fresh one. Done here in that order rather than
// left to the creation order of the tabs and the unit menu, which would close the new menu.
void ob_osapg_un::reopen_soldier_menu(ob_osn_Un_pex& u) {
    u.recompute_stats();
    u.load_slot_weapons();
    if (menu_links::exists(world(), menu_links::tabs))
        for (ob_knop_2& member : world().each<ob_knop_2>()) member.close();
    menu_links::set_all(world(), menu_links::unit_menu, "klik_pslap", menu_links::soldier_menu_button);
}

CardStyle ob_osapg_un::style() const {
    CardStyle s;
    s.anchor = CardAnchor::centre;
    s.offset = 0;       // the two halves of the frame slide together instead
    s.tap_cue = false;  // a promotion has its own cue
    return s;
}

void ob_osapg_un::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    if (knop_kntr == 1) {
        // the veil behind the screen: two halves that meet at the centre as it fades in
        const engine::Camera& cam = world().camera();
        const double w = cam.width(), h = cam.height;
        const double shut = (1 - x_gran / 10) * w / 2;
        const double veil = veil_alpha * (1 - x_gran / 10);
        d.rect({cam.x, cam.y, cam.x + shut, cam.y + h}, night, veil);
        d.rect({cam.x + w - shut, cam.y, cam.x + w, cam.y + h}, night, veil);
    }
    // the frame comes in as two mirrored halves that close on the card's middle
    if (fully_in()) {
        draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, a);
    } else {
        const double apart = 6 * x_gran;
        draw_card_plate(d, {x - half_w - apart, y - half_h, x - apart, y + half_h}, CardLook::normal, a);
        draw_card_plate(d, {x + apart, y - half_h, x + half_w + apart, y + half_h}, CardLook::normal, a);
    }
    draw_line_emblem(d, line_of(apg_BRON), x, y + 40, 1.3, a * 0.55);
    if (!fully_in() || Aktiv_D != 0) return;
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.color = amber;
    st.box_width = 2 * half_w - 40;
    st.box_height = 2 * half_h - 140;
    const std::size_t first_break = tx_apg.find("\r\n");
    d.text(x, y - half_h + 18, tx_apg.substr(0, first_break), st);
    if (first_break != std::string::npos) {
        st.font = fonts::small;
        st.color = ink;
        d.text(x, y - half_h + 58, tx_apg.substr(first_break + 2), st);
    }
    if (akt_cena != 1) return;
    draw_buy_plate(d, x, y);
}

// The whole card takes the tap that buys, but a player looks for a button on it: the price sits
// on one across the card's foot, the rank it brings left of the emblem. A tap goes to the nearest
// card or cancel, so the plate keeps to the part of the card nearer its middle than any cancel:
// short of halfway to its own cancel on the right, and on the left short of halfway to the
// previous card's cancel, which stands 340 left of this card's middle.
void ob_osapg_un::draw_buy_plate(engine::Draw& d, double x, double y) const {
    draw_rank_icon(d, ris_rang, n_rang, x - 125, y + 40, 1.2, 1);
    const engine::Rect plate{x - half_w + 34, y + half_h - 92, x + cancel_dx / 2 - 12, y + half_h - 16};
    const std::array<double, 3> price{res_1, res_2, res_3};
    const ob_sistem& s = sistem(world());
    const auto short_of = [&](int stock) { return stock_short(s, stock, price[static_cast<std::size_t>(stock - 1)]); };
    // Greyed while the stocks cannot pay: its tap is refused then.
    draw_card_plate(d, plate, short_of(1) || short_of(2) || short_of(3) ? CardLook::locked : CardLook::ready, 1);
    const double mid_y = (plate.top + plate.bottom) / 2;
    const auto shown = std::count_if(price.begin(), price.end(), [](double p) { return p > 0; });
    // The prices stand centred on the plate; three close up so that the last amount still ends
    // on it. An amount reaches from its icon's middle 14 px left to 46 px right.
    constexpr double icon_left = 14, amount_right = 46, margin = 20, widest_step = 75;
    const double room = plate.right - plate.left - 2 * margin - icon_left - amount_right;
    const double step = shown > 1 ? std::min(widest_step, room / static_cast<double>(shown - 1)) : 0;
    const double group = icon_left + step * static_cast<double>(shown - 1) + amount_right;
    double px = (plate.left + plate.right) / 2 - group / 2 + icon_left;
    for (int stock = 1; stock <= 3; ++stock) {
        if (price[static_cast<std::size_t>(stock - 1)] <= 0) continue;
        draw_stock_amount(d, stock, price[static_cast<std::size_t>(stock - 1)], px, mid_y, 1, short_of(stock));
        px += step;
    }
}

bool ob_osapg_un::set_field(std::string_view name, double value) {
    return set_listed(*this, own_fields(), name, value) || MenuCard::set_field(name, value);
}

bool ob_osapg_un::get_field(std::string_view name, double& value) const {
    return get_listed(*this, own_fields(), name, value) || MenuCard::get_field(name, value);
}

void ob_osapg_un::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    for (double v : {str_bron, apg_BRON, res_1, res_2, res_3, apg_NAVK, nom_NAVK, akt_cena}) engine::hash_mix(hash, v);
}

}  // namespace holdout
