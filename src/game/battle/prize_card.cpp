/*
 * Runs a draft in which the prize cards draw one after another and then wait for a single tap. The
 * turn number, the codes already held and the closing flag are written to every card by
 * set_on_prize_cards, so a card needs to read only its own copy. In each step a card draws if the
 * turn is its own, moves its slide, follows the camera and then acts on a tap that on_input
 * stored.
 */
#include "game/battle/prize_card.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/font_ids.h"
#include "assets/sheet_ids.h"
#include "engine/world.h"
#include "game/battle/prize_options.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr double slide_frames = 10;
constexpr double slide_px = 10;  ///< push toward the corner per frame of slide
constexpr double base_switch_bonus = 50;
constexpr double bonus_fast_from = 9;
constexpr double chance_step = 5;
constexpr engine::Color label_colour{238, 166, 45};
constexpr engine::Color shadow_colour{0, 0, 0};

double state(PrizeCardState s) {
    return static_cast<double>(s);
}

// An unfilled slot holds 0, which no option has as its code, so it blocks nothing.
bool blocked(const ob_kontr_priz& c, int code) {
    return code == c.blok_navik_1 || code == c.blok_navik_2 || code == c.blok_navik_3;
}

void shadowed_text(engine::Draw& d, double x, double y, const std::string& text, double alpha, double width) {
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.box_width = width;  // a long prize wraps, then shrinks, rather than leave the card
    st.box_height = 60;
    st.alpha = alpha;
    st.color = shadow_colour;
    d.text(x + 2, y + 2, text, st);
    st.color = label_colour;
    d.text(x, y, text, st);
}

}  // namespace

void set_on_prize_cards(engine::World& world, double ob_kontr_priz::*field, double value) {
    for (ob_kontr_priz& c : world.each<ob_kontr_priz>()) c.*field = value;
}

void ob_kontr_priz::create() {
    osn_knop::create();
    depth = depth_in_front;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

void ob_kontr_priz::step() {
    // A card at rest counts from 0 and is destroyed on its 11th closing step. Returning here keeps
    // a closing card from drawing or choosing.
    if (Aktiv_D == 2) {
        x_gran += 1;
        if (x_gran > slide_frames) destroy();
        return;
    }
    // A successful draw sets x_gran to 10 and the slide below runs in the same step, so it drops
    // to 9 at once. The card counts as shown one step after reaching 0.
    if (str_aktv == n_priz) s_draw_priz();
    if (start_mn == state(PrizeCardState::sliding_in)) {
        if (x_gran > 0)
            x_gran -= 1;
        else
            start_mn = state(PrizeCardState::shown);
    }
    keep_in_view();
    if (Aktiv_Klik == 1 && shown_and_open()) choose();
    Aktiv_Klik = 0;
}

void ob_kontr_priz::keep_in_view() {
    const engine::World& w = world();
    if (const ob_sistem* s = find_sistem(w)) rs_W = s->rs_W_in;
    // Half of any width beyond 1600 is added: a view of 1920 shifts the card by 960 - 800 = 160.
    // Without an ob_sistem the last width stays.
    xto2 = xto + (rs_W / 2 - 800);
    x = w.camera().x + xto2;
    y = w.camera().y + yto;
}

void ob_kontr_priz::s_draw_priz() {
    blok_eff = 0;
    if (osn_priz == 1) {
        const bool took = try_list(false);
        // Eleven misses bring the bonus to 55; the 12th try still uses it and then switches lists.
        // If that try misses too, the line below starts the bonus list at 5, not 0.
        if (cikl_navik > base_switch_bonus) {
            cikl_navik = 0;
            osn_priz = 2;  // nothing left worth offering on the base list: on to the bonuses
        }
        if (!took) cikl_navik += chance_step;
    } else if (osn_priz == 2) {
        const bool took = try_list(true);
        // Above 9 a miss adds 5 twice, so the bonus runs 5, 10, 20, 30.
        if (cikl_navik > bonus_fast_from) cikl_navik += chance_step;
        if (!took) cikl_navik += chance_step;
    } else {
        return;
    }
    // A card that took nothing keeps the turn and tries again next step; later cards wait for it.
    if (blok_eff != 1) return;
    start_mn = state(PrizeCardState::sliding_in);
    x_gran = slide_frames;
    set_on_prize_cards(world(), &ob_kontr_priz::str_aktv, n_priz + 1);
}

bool ob_kontr_priz::try_list(bool bonus_list) {
    ob_sistem* s = find_sistem(world());
    if (!s) return false;
    const double pg = s->priz_gener;
    for (const PrizeOption& o : bonus_list ? bonus_prizes() : base_prizes()) {
        if (!prize_offered(o, *s, pg)) continue;
        const double threshold = o.threshold + (o.grows ? cikl_navik : 0);
        // Each offered option gets its own roll and the first hit wins, which favours rows near
        // the top. A blocked option is rejected only after its roll, so swapping the two tests
        // would change the random sequence.
        if (world().random().random(o.draw_range) >= threshold) continue;
        if (blocked(*this, o.code)) continue;
        take(o);
        tek_bonys = prize_shown(o, *s, pg);
        return true;
    }
    return false;
}

void ob_kontr_priz::take(const PrizeOption& o) {
    navkir = o.code;
    text_osnov = o.label;
    nom_osnris = o.frame;
    txt_nt_pr = o.percent ? 1 : 0;
    blk_eff_prz();
}

void ob_kontr_priz::blk_eff_prz() {
    blok_eff = 1;
    ris_osnov = 1;
    // Card 4 needs no slot, since no card draws after it.
    if (n_priz == 1) set_on_prize_cards(world(), &ob_kontr_priz::blok_navik_1, navkir);
    if (n_priz == 2) set_on_prize_cards(world(), &ob_kontr_priz::blok_navik_2, navkir);
    if (n_priz == 3) set_on_prize_cards(world(), &ob_kontr_priz::blok_navik_3, navkir);
}

void ob_kontr_priz::choose() {
    engine::World& w = world();
    request_interface_cue(w, false);
    ob_sistem* s = find_sistem(w);
    if (const PrizeOption* o = find_prize(static_cast<int>(navkir)); o && s) grant_prize(*o, *s, s->priz_gener);
    // This makes shown_and_open false on every card, so a second card tapped in the same frame
    // grants nothing.
    set_on_prize_cards(w, &ob_kontr_priz::Aktiv_D, 2);
    w.activate_all();
    // The granted bonus and stock go into the battle snapshot on the following frames.
    if (s) s->save_boi = SnapshotRequest::asked;
}

void ob_kontr_priz::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::tap && e.over && shown_and_open()) Aktiv_Klik = 1;
}

engine::Point ob_kontr_priz::corner_push() const {
    const double left = (n_priz == 1 || n_priz == 4) ? -1 : 1;
    const double up = (n_priz == 1 || n_priz == 2) ? -1 : 1;
    return {left, up};
}

void ob_kontr_priz::draw(engine::Draw& d) {
    if (start_mn == state(PrizeCardState::hidden)) return;
    const engine::World& w = world();
    xvtm = w.camera().x;
    yvtm = w.camera().y;
    // The plate fades with the slide: 0.8 at rest, 0.05 at 6 and below 0 from 7 on, where nothing
    // is drawn.
    const double alpha = 0.8 - x_gran / 8;
    if (alpha <= 0) return;
    const engine::Point push = corner_push();
    const double cx = xvtm + xto2 + push.x * x_gran * slide_px;
    const double cy = yvtm + yto + push.y * x_gran * slide_px;
    draw_card_plate(d, {cx - half_w, cy - half_h, cx + half_w, cy + half_h}, CardLook::normal, alpha);
    if (!shown_and_open()) return;
    if (ris_osnov == 1) d.sprite(sheets::r_zn_res, nom_osnris, cx - 45, cy + 60, 2, 2, 0, engine::Color::white(), 0.6);
    shadowed_text(d, cx, cy - 40, s_opis_priz(w.texts(), static_cast<int>(text_osnov)), 1, 2 * half_w - 24);
    const std::string value =
        fmt::format(" +{}{}", static_cast<long long>(std::round(tek_bonys)), txt_nt_pr == 1 ? "%" : "");
    shadowed_text(d, cx + 40, cy + 30, value, 1, half_w);
}

bool ob_kontr_priz::set_field(std::string_view name, double value) {
    return set_listed(*this, own_fields(), name, value) || osn_knop::set_field(name, value);
}

void ob_kontr_priz::hash_state(std::uint64_t& hash) const {
    osn_knop::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
}

}  // namespace holdout
