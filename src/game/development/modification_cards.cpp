// The modification cards.

#include "game/development/modification_cards.h"

#include <cmath>

#include <assets/font_ids.h>

#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/development/development_art.h"
#include "game/development/menu_links.h"
#include "game/development/modification_table.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

// Runs the three cards that raise a weapon's modification levels for the selected soldier. On
// creation a card takes its texts and level cap, then a refresh reads the current level from the
// shared state and works out the price. A tap charges the stocks, raises the stored level and
// requests another refresh, so card and stored level agree again on the next step. The soldier can
// vanish at any time, so both refresh and tap look him up again.
constexpr double card_depth = -9150;  ///< in front of the soldier menu and its weapon panel
constexpr double bought_cue = 5129;
// In percent of the plate's size: a purchase jumps to 120 and loses 2 per step, back at rest after
// 10 steps.
constexpr double pulse = 120, rest = 100, pulse_fall = 2;
constexpr double slide_px = 7;  ///< the outer cards come in from this far per slide frame
constexpr double card_x = 1030;
constexpr std::array<double, 3> card_y{340, 480, 620};
constexpr engine::Color ink = engine::Color::hex(0xf2efe6);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);

// Null without a battle controller as well as without a selected soldier.
ob_osn_Un_pex* selected(engine::World& w) {
    const ob_sis_boi* b = w.first<ob_sis_boi>();
    return b ? b->aktiv_id.get() : nullptr;
}

}  // namespace

void open_modification_cards(engine::World& world, int weapon_slot) {
    for (int k = 1; k <= 3; ++k)
        open_card<ob_osapg_or>(world, card_x, card_y[static_cast<std::size_t>(k - 1)], k).N_orug = weapon_slot;
}

void ob_osapg_or::step() {
    // Setup comes before the refresh so that a new card has its cap before its first price.
    if (start_mn == num(CardEntry::created) && Aktiv_D == 0) start();
    if (aktiv_cena == 1) refresh();
    if (eff_k > rest) eff_k -= pulse_fall;
    if (eff_k < rest) eff_k = rest;
    MenuCard::step();
}

void ob_osapg_or::start() {
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    const ob_osn_Un_pex* u = selected(world());
    if (!u) return;  // the refresh below closes the card
    const WeaponSlotStats& w = u->stats.S[N_orug];
    klass = w.v.os_KL;
    // The cap is taken once, when the card starts; a refresh rereads the level but not the cap.
    max_lvl = modification_cap(w.v.lvl_or, sistem(world()).vig_orug);
    text_1.clear();
    text_2.clear();
    if (const auto t = modification_text(klass, knop_kntr)) {
        text_1 = tr(t->name);
        text_2 = tr(t->effect);
    }
}

// The level and price of the next level; a card with no selected soldier (he died, or lay
// down to sleep) closes without charging anything.
void ob_osapg_or::refresh() {
    // Cleared first, so each request causes a single refresh.
    aktiv_cena = 0;
    const ob_sis_boi* b = world().first<ob_sis_boi>();
    const ob_osn_Un_pex* u = b ? b->aktiv_id.get() : nullptr;
    if (!u) {
        soldier = {};
        // Only a standing card is closed, so one already closing is not told to close again.
        if (Aktiv_D == 0) close();
        return;
    }
    soldier = b->aktiv_id;
    // Levels are stored by soldier number, then card number, then weapon slot.
    lvl_ap = sistem(world()).S[u->sold_N].md[knop_kntr][N_orug];
    const std::array<double, 3> price = modification_price(lvl_ap);
    res_1 = price[0];
    res_2 = price[1];
    res_3 = price[2];
}

bool ob_osapg_or::act() {
    if (lvl_ap >= max_lvl) return true;  // at the cap a tap does nothing, silently
    ob_osn_Un_pex* u = soldier.get();
    ob_sistem& s = sistem(world());
    if (!u) {
        close();
        s.Klass_4 = InterfaceCue::refused;
        return false;
    }
    // All three stocks are checked before any is charged, so a refused purchase takes nothing.
    if (s.rs_mt1 < res_1 || s.rs_mt2 < res_2 || s.rs_mt3 < res_3) {
        s.Klass_4 = InterfaceCue::refused;
        return false;
    }
    s.Klass_4 = bought_cue;
    s.rs_mt1 -= res_1;
    s.rs_mt2 -= res_2;
    s.rs_mt3 -= res_3;
    menu_links::refresh_weapon_panels(world());
    s.S[u->sold_N].md[knop_kntr][N_orug] += 1;
    s.otr[s.N_otr].sil_otr += 1;
    eff_k = pulse;
    u->rasch_or = 2;
    // The level and price on the card are still the old ones here; the next step reads the new
    // ones.
    aktiv_cena = 1;
    return true;
}

CardStyle ob_osapg_or::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_left;
    s.offset = knop_kntr == 1 ? -slide_px : knop_kntr == 3 ? slide_px : 0;
    s.tap_cue = false;  // purchase and refusal set their own cues
    return s;
}

void ob_osapg_or::draw_card(engine::Draw& d, double x, double y, double alpha) {
    // Only the plate follows the pulse: at 120 it is drawn 1.2 times its size around the same
    // centre, while the texts keep theirs.
    const double k = eff_k / 100;
    draw_card_plate(d, {x - half_w * k, y - half_h * k, x + half_w * k, y + half_h * k}, CardLook::normal,
                    std::clamp(alpha, 0.0, 1.0));
    if (!fully_in() || Aktiv_D != 0) return;
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = amber;
    st.box_width = 2 * half_w - 30;
    d.text(x, y - 35, text_1 + " " + std::to_string(std::llround(lvl_ap)) + "/" + std::to_string(std::llround(max_lvl)),
           st);
    st.font = fonts::small;
    st.color = ink;
    d.text(x, y - 8, text_2, st);
    // At the cap there is no next level to pay for, so the price row is left out.
    if (lvl_ap >= max_lvl) return;
    const std::array<double, 3> price{res_1, res_2, res_3};
    double px = x - 80;
    for (int stock = 1; stock <= 3; ++stock) {
        // A zero price is skipped without moving px, so the remaining figures close up from the
        // left.
        if (price[static_cast<std::size_t>(stock - 1)] <= 0) continue;
        const double amount = price[static_cast<std::size_t>(stock - 1)];
        draw_stock_amount(d, stock, amount, px, y + 30, 1, stock_short(sistem(world()), stock, amount));
        px += 80;
    }
}

bool ob_osapg_or::set_field(std::string_view name, double value) {
    // The card's own fields are tried first, and the base card gets the names they do not include.
    return set_listed(*this, own_fields(), name, value) || MenuCard::set_field(name, value);
}

bool ob_osapg_or::get_field(std::string_view name, double& value) const {
    return get_listed(*this, own_fields(), name, value) || MenuCard::get_field(name, value);
}

void ob_osapg_or::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    // The texts and the soldier reference are not mixed in; a new numeric field that affects play
    // has to be added to this list.
    for (double v : {N_orug, klass, max_lvl, lvl_ap, res_1, res_2, res_3, aktiv_cena, eff_k}) engine::hash_mix(hash, v);
}

}  // namespace holdout
