// The skill cards and their raise/lower toggle.

#include "game/development/skill_cards.h"

#include <cmath>

#include <assets/font_ids.h>

#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/development/development_art.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double card_depth = -9700;  ///< in front of the attribute screen that opens them
// At this level the price of the next one is set to 0, which raise() takes as a refusal.
constexpr double highest_level = 10;
// Drawing scale in percent: a level change sets 120, and at 2 less per step the card is back at
// 100 after ten steps.
constexpr double pulse = 120, rest = 100, pulse_fall = 2;
constexpr engine::Color ink = engine::Color::hex(0xf2efe6);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);
constexpr engine::Color grey = engine::Color::hex(0x9aa6b0);

/// Layout places of the eight cards and the toggle.
constexpr std::array<engine::Point, 8> card_places{
    {{300, 165}, {300, 325}, {300, 485}, {300, 645}, {1300, 165}, {1300, 325}, {1300, 485}, {1300, 645}}};
constexpr engine::Point toggle_place{950, 720};

ob_sis_boi* battle(engine::World& w) {
    return w.first<ob_sis_boi>();
}

// Raising is the default: without a battle controller, or with any value in navik_ap_dw other than
// lower, the cards raise.
SkillMode mode(engine::World& w) {
    const ob_sis_boi* b = battle(w);
    return b && b->navik_ap_dw == num(SkillMode::lower) ? SkillMode::lower : SkillMode::raise;
}

std::string level_line(const ob_apg_nav& card) {
    return card.text.tx_apg_a + " " + std::to_string(std::llround(card.lvl_ap)) + "/" +
           std::to_string(std::llround(card.max_lvl));
}

}  // namespace

SkillScreenTexts::SkillScreenTexts() {
    slot[1].rs_rang = RankStrip::line_a;
}

// Starts at slot 2, so slot 1 gets no such notice. The notice uses the effect text, which
// s_opis_apg_line replaces for each skill it finds.
void s_opis_apg_not(SkillScreenTexts& screen, const engine::Instance& texts) {
    for (int k = 2; k <= 8; ++k) screen.slot[k].tx_apg_b = texts.tr("improvement not available");
}

void s_opis_apg_line(SkillScreenTexts& screen, int line, const ob_osn_Un_pex* soldier, const engine::Instance& texts) {
    if (!soldier) return;
    for (int k = 1; k <= 8; ++k) {
        const double code = soldier->stats.S_tip_nv[k];
        if (skill_line(code) != line) continue;
        const auto row = skill_in_slot(code, k);
        if (!row) continue;
        SkillSlotText& s = screen.slot[k];
        s.tx_apg_a = texts.tr(row->name);
        s.tx_apg_b = texts.tr(row->effect);
        s.tx_apg_c = texts.tr(row->scope);
        s.rs_rang = rank_strip_of_line(line);
        s.n_rang = row->frame;
        // Marks the slot as holding a skill; recompute() reads a level and prices only for such
        // slots.
        s.kl_ap = 1;
    }
}

// The notices must go in first: written after the lines, they would cover the effects of the
// skills found.
void fill_skill_screen(SkillScreenTexts& screen, const ob_osn_Un_pex* soldier, const engine::Instance& texts) {
    s_opis_apg_not(screen, texts);
    for (int line = 1; line <= 3; ++line) s_opis_apg_line(screen, line, soldier, texts);
}

void open_skill_cards(engine::World& world, const SkillScreenTexts& screen) {
    for (int k = 1; k <= 8; ++k) {
        const engine::Point at = card_places[static_cast<std::size_t>(k - 1)];
        ob_apg_nav& card = open_card<ob_apg_nav>(world, at.x, at.y, k);
        card.text = screen.slot[k];
        // Keeps the card's first step from building the texts again from the selected soldier.
        card.text_given = true;
    }
    open_card<ob_apgr_apdw>(world, toggle_place.x, toggle_place.y, 1);
}

void close_skill_cards(engine::World& world) {
    for (ob_apg_nav& c : world.each<ob_apg_nav>()) c.close();
    for (ob_apgr_apdw& c : world.each<ob_apgr_apdw>()) c.close();
}

// --- the card ---

void ob_apg_nav::step() {
    if (start_mn == num(CardEntry::created)) {
        depth = card_depth;
        box = engine::Rect{-half_w, -half_h, half_w, half_h};
        // A card opened by a screen that did not fill its texts takes its own slot's.
        if (!text_given) {
            const ob_sis_boi* b = battle(world());
            SkillScreenTexts screen;
            fill_skill_screen(screen, b ? b->aktiv_id.get() : nullptr, *this);
            text = screen.slot[knop_kntr];
            text_given = true;
        }
    }
    // The scale moves before the refresh and the base step. The second test catches an odd start:
    // 101 would fall to 99 and is put back to 100.
    if (eff_k > rest) eff_k -= pulse_fall;
    if (eff_k < rest) eff_k = rest;
    if (aktiv_cena == 1) recompute();
    MenuCard::step();
}

// Clears the request first, so one request gives one refresh. The soldier is taken anew from the
// battle controller, which is how a change of selection reaches the card. An empty slot gets its
// cap but returns before level and prices, leaving those fields as they were.
void ob_apg_nav::recompute() {
    aktiv_cena = 0;
    const ob_sis_boi* b = battle(world());
    ob_osn_Un_pex* u = b ? b->aktiv_id.get() : nullptr;
    soldier = b ? b->aktiv_id : engine::Handle<ob_osn_Un_pex>{};
    // A soldier who is gone, or no longer selected (he lay down to sleep), ends the screen:
    // nothing can be charged to nobody.
    if (!u) {
        close();
        return;
    }
    max_lvl = skill_level_cap(u->stats.lvl_bron);
    if (text.kl_ap != 1) return;
    const int slot = static_cast<int>(knop_kntr);
    // The level comes from the soldier's slot record, the same place changed() writes it to.
    lvl_ap = sistem(world()).S[u->sold_N].lvl_nv[slot];
    // Two prices are kept: res_1 for the level above and res_1_wzv for the level held. Raising
    // from 3 to 4 takes the cost of level 4; after the refresh res_1_wzv is that same cost, so
    // lowering gives back exactly what was paid.
    res_1 = lvl_ap >= highest_level ? 0 : skill_level_cost(slot, lvl_ap + 1);
    res_1_wzv = skill_level_cost(slot, lvl_ap);
}

// Works on the soldier found at the last refresh. If he is gone by the time of the tap, the card
// closes and no points move.
bool ob_apg_nav::act() {
    ob_osn_Un_pex* u = soldier.get();
    if (!u) {
        close();
        return false;
    }
    return mode(world()) == SkillMode::raise ? raise(*u) : lower(*u);
}

bool ob_apg_nav::raise(ob_osn_Un_pex& u) {
    // Refused at level 10, at the cap set by the soldier's tier, or when his points fall short;
    // nothing has been changed by then.
    if (res_1 == 0 || lvl_ap >= max_lvl || u.NV_bons < res_1) return false;
    u.NV_bons -= res_1;
    changed(u, +1);
    return true;
}

bool ob_apg_nav::lower(ob_osn_Un_pex& u) {
    // At level 0 there is nothing to give back; without this test the level would turn negative.
    if (lvl_ap <= 0) return false;
    u.NV_bons += res_1_wzv;
    changed(u, -1);
    return true;
}

// Shared end of raise() and lower(), called once the soldier's points are already adjusted, since
// it copies them into his record. The level change, +1 or -1, also goes into sil_otr, so lowering
// a skill takes back the strength that raising it added.
void ob_apg_nav::changed(ob_osn_Un_pex& u, double level_change) {
    ob_sistem& s = sistem(world());
    SoldierSlot& rec = s.S[u.sold_N];
    rec.lvl_nv[knop_kntr] += level_change;
    // The points go into the slot record with the level, so that a save made before the
    // soldier's next needs tick holds both or neither.
    rec.NV_bons = u.NV_bons;
    s.otr[s.N_otr].sil_otr += level_change;
    eff_k = pulse;
    u.rasch_or = 2;
    // Every open card, this one included, still holds its old figures; the flag makes each reread
    // level, cap and prices in its next step.
    for (ob_apg_nav& c : world().each<ob_apg_nav>()) c.aktiv_cena = 1;
}

CardStyle ob_apg_nav::style() const {
    CardStyle s;
    s.anchor = CardAnchor::centre;
    s.offset = knop_kntr <= 4 ? -5 : 5;  // the left column comes from the left
    s.early_tap_refused = true;
    return s;
}

// The plate grows around its middle with eff_k, while texts and icons keep their size and wait
// until the card has settled and Aktiv_D is 0.
void ob_apg_nav::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const double k = eff_k / 100;
    draw_card_plate(d, {x - half_w * k, y - half_h * k, x + half_w * k, y + half_h * k}, CardLook::normal,
                    std::clamp(alpha, 0.0, 1.0));
    if (!fully_in() || Aktiv_D != 0) return;
    // The rank icon stands on the side nearer the screen's edge: left of cards 1 to 4, right of
    // cards 5 to 8.
    const double outward = knop_kntr <= 4 ? -250 : 250;
    draw_rank_icon(d, text.rs_rang, text.n_rang, x + outward, y - 15, 1.4, 1);
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = amber;
    st.box_width = 2 * half_w - 30;
    d.text(x, y - 55, level_line(*this), st);
    st.font = fonts::small;
    st.color = ink;
    d.text(x, y - 30, text.tx_apg_b, st);
    st.color = grey;
    d.text(x, y - 5, text.tx_apg_c, st);
    const bool lowering = mode(world()) == SkillMode::lower;
    // The figure follows the toggle: points given back when lowering, the price when raising. A
    // skill at level 10 has price 0, so no icon or number is drawn while raising.
    const double figure = lowering ? res_1_wzv : res_1;
    if (figure <= 0) return;
    draw_dev_icon(d, lowering ? DevIcon::refund : DevIcon::skill_point, x - 160, y + 43, 0.6, 0, 1);
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::left;
    st.color = ink;
    d.text(x - 115, y + 43, std::to_string(std::llround(figure)), st);
}

// A level or price set by name lasts only until the next refresh, which reads them again for a
// slot with a skill. Names not listed here go on to the base card.
bool ob_apg_nav::set_field(std::string_view name, double value) {
    static constexpr auto fields = std::to_array<FieldRef<ob_apg_nav>>({{"lvl_ap", &ob_apg_nav::lvl_ap},
                                                                        {"max_lvl", &ob_apg_nav::max_lvl},
                                                                        {"res_1", &ob_apg_nav::res_1},
                                                                        {"res_1_wzv", &ob_apg_nav::res_1_wzv},
                                                                        {"aktiv_cena", &ob_apg_nav::aktiv_cena},
                                                                        {"eff_k", &ob_apg_nav::eff_k}});
    return set_listed(*this, fields, name, value) || MenuCard::set_field(name, value);
}

// The texts and the soldier handle stay out of the hash; of the text data only kl_ap counts, as it
// decides whether the card has a level and prices.
void ob_apg_nav::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    for (double v : {lvl_ap, max_lvl, res_1, res_1_wzv, aktiv_cena, eff_k, text.kl_ap}) engine::hash_mix(hash, v);
}

// --- the toggle ---

CardStyle ob_apgr_apdw::style() const {
    CardStyle s;
    s.anchor = CardAnchor::centre;
    s.offset = 0;       // it rises into place instead (see draw_card)
    s.tap_cue = false;  // the toggle is silent
    return s;
}

void ob_apgr_apdw::step() {
    if (start_mn == num(CardEntry::created)) {
        depth = card_depth;
        box = engine::Rect{-45, -45, 45, 45};
    }
    MenuCard::step();
}

// The mode lives in the battle controller, where the cards look it up on each tap and draw, so
// they follow the switch without being told. Without a controller the tap changes nothing but
// still returns true.
bool ob_apgr_apdw::act() {
    if (ob_sis_boi* b = battle(world()))
        b->navik_ap_dw = b->navik_ap_dw == num(SkillMode::raise) ? num(SkillMode::lower) : num(SkillMode::raise);
    return true;
}

void ob_apgr_apdw::draw_card(engine::Draw& d, double x, double y, double alpha) {
    if (start_mn == num(CardEntry::created)) return;
    // At x_gran 10 the toggle is drawn 150 below its place, and at 0 exactly on it.
    const double rise = 15 * x_gran;
    const double a = std::clamp(alpha, 0.0, 1.0);
    draw_dev_icon(d, DevIcon::toggle, x, y + rise, 1, 0, a);
    const bool lowering = mode(world()) == SkillMode::lower;
    // The half-transparent icon over the toggle shows the mode in force now, not the one a tap
    // would bring.
    draw_dev_icon(d, lowering ? DevIcon::refund : DevIcon::skill_point, x, y + rise, 2 * 0.6, 0, a * 0.5);
}

}  // namespace holdout
