/*
 * Shows the selected soldier's attributes, building speeds, experience and bonus points on a
 * centred card, with skill cards opened beside it. The first step picks up the soldier from the
 * battle controller, fills the skill slots and opens their cards. Later steps compare that soldier
 * with the current selection and close the card once they differ. Closing goes through `act`,
 * which also takes the skill cards away. Drawing only reads this state, and `x_gran` drives its
 * fade and spread.
 */
#include "game/soldiers/attribute_screen.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/text_marks.h"
#include "game/development/weapon_research.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_menu.h"

namespace holdout {

namespace {

constexpr double screen_depth = -9600;
// The half width is measured from the middle of the view, the top and bottom from the view's upper
// edge.
constexpr double panel_half_w = 300, panel_top = 60, panel_bottom = 790;
constexpr double dim_spread = 15;
constexpr engine::Color dim = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);

/// An attribute row: its caption, the value and whether a little space comes before it.
struct AttributeRow {
    std::string_view caption;
    // A pointer to member lets one loop read a different stat for each row.
    double SoldierStats::*value;  ///< null for the speed, which lives on the unit
    bool gap_before;
};
constexpr AttributeRow attribute_rows[] = {
    {catalogue_text("velocity"), nullptr, true},
    {catalogue_text("stamina"), &SoldierStats::rs_eng, false},
    {catalogue_text("debris removal"), &SoldierStats::rz_zav, false},
    {catalogue_text("raid gains"), &SoldierStats::B_poisk, false},
    {catalogue_text("search for medicines"), &SoldierStats::B_pkmed, false},
    {catalogue_text("resistance/infection"), &SoldierStats::sp_bol, true},
    {catalogue_text("resistance/bleeding"), &SoldierStats::sp_krv, false},
    {catalogue_text("resistance/radiation"), &SoldierStats::sp_rad, false},
    {catalogue_text("resistance/damage on raids"), &SoldierStats::sp_raz, false},
};
// The loop over these rows follows `value` without a null test, so each row needs a real member.
// It also ignores `gap_before`.
constexpr AttributeRow construction_rows[] = {
    {catalogue_text("main buildings"), &SoldierStats::st_str, false},
    {catalogue_text("wooden defenses"), &SoldierStats::st_obr_d, false},
    {catalogue_text("metal defenses"), &SoldierStats::st_obr_m, false},
    {catalogue_text("simple traps"), &SoldierStats::st_lov_d, false},
    {catalogue_text("complex traps"), &SoldierStats::st_lov_m, false},
};

// Keeps up to two decimals despite its name: 33.333 becomes 33.33.
std::string whole(double v) {
    return panel_number(std::round(v * 100) / 100);
}

}  // namespace

// Experience is shown in tenths, rounded up, against 35 per level: 95 points at level 3 read as 10
// of 105.
ExperienceLine experience_line(double NV_opiy, double NV_lvla) {
    return {std::ceil(NV_opiy / 10), NV_lvla * 35};
}

void ob_opis_unA::open(engine::World& w) {
    open_card<ob_opis_unA>(w, 800, 720);
}

void ob_opis_unA::create() {
    MenuCard::create();
    // Set after the base's `create`, so that these values are the ones that stand.
    depth = screen_depth;
    box = engine::Rect{-radius, -radius, radius, radius};
}

CardStyle ob_opis_unA::style() const {
    CardStyle s;
    s.step = 1;
    s.anchor = CardAnchor::centre;
    s.tap_cue = false;  // no sound of its own
    return s;
}

// The order matters: the slots are filled from the soldier, and the cards are opened from the
// slots. Without a battle controller the soldier is not set here.
void ob_opis_unA::first_step() {
    engine::World& w = world();
    if (const ob_sis_boi* boi = w.first<ob_sis_boi>()) soldier = boi->aktiv_id;
    fill_skill_screen(slots, soldier.get(), *this);
    open_skill_cards(w, slots);
}

void ob_opis_unA::step() {
    if (start_mn == num(CardEntry::created)) first_step();
    // It describes the selected soldier; once he is not, it goes with its cards.
    const ob_sis_boi* boi = world().first<ob_sis_boi>();
    // `act` sets `Aktiv_D` to 2, so the test for 0 keeps a closing card from being closed again on
    // the next step. With no controller present, only the soldier's disappearance closes it.
    if (Aktiv_D == 0 && start_mn != num(CardEntry::created) &&
        (!soldier.get() || (boi && boi->aktiv_id.get() != soldier.get())))
        act();
    MenuCard::step();
}

bool ob_opis_unA::act() {
    engine::World& w = world();
    Aktiv_D = 2;
    close_skill_cards(w);
    // `skr_sozd_oryg` runs only if no `ob_osnor_upg` exists, an `obosn_or1_k2` does, and the
    // soldier is still there to pass on.
    if (!w.exists<ob_osnor_upg>() && w.exists<obosn_or1_k2>())
        if (const ob_osn_Un_pex* u = soldier.get()) skr_sozd_oryg(w, *u);
    return true;
}

void ob_opis_unA::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    engine::World& w = world();
    const engine::Point view = card_view_size(w);
    const double left = w.camera().x, top = w.camera().y, cx = left + view.x / 2;
    // The dimming comes as two halves that meet in the middle when `x_gran` is 0. At 5 each stands
    // 75 pixels off centre with an opacity of 0.25; from 7.5 up they are not drawn at all.
    const double spread = dim_spread * x_gran;
    const double dim_alpha = 0.75 - x_gran / 10;
    if (dim_alpha > 0) {
        d.rect({left - spread, top, cx - spread, top + view.y}, dim, dim_alpha);
        d.rect({cx + spread, top, left + view.x + spread, top + view.y}, dim, dim_alpha);
    }
    // The plate narrows as it grows denser: at an `x_gran` of 5 it reaches 50 pixels further out
    // on each side at about 0.34, and at 0 it has its own width at 0.9.
    const double alpha = 0.9 - x_gran / 9, out = 10 * x_gran;
    draw_card_plate(d, {cx - panel_half_w - out, top + panel_top, cx + panel_half_w + out, top + panel_bottom},
                    CardLook::normal, alpha);
    d.sprite(sheets::ris_Interf, 0, cx, top + yto, 1, 1, 0, engine::Color::white(), card_plate_alpha(alpha));
    // Text waits until the card is fully in and goes as soon as closing starts, so it never rides
    // on a moving plate.
    if (!fully_in() || Aktiv_D != 0) return;
    const ob_osn_Un_pex* u = soldier.get();
    if (!u) return;
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.color = paper;
    // Every line keeps to the panel: one that is too long in its language shrinks.
    st.box_width = 2 * panel_half_w - 40;
    st.box_height = 24;
    // Copied after the box width is set, so headings keep to the same 560 pixels as the rows.
    engine::TextStyle head = st;
    head.font = fonts::body_bold;
    head.color = amber;
    head.box_height = 30;
    // `y` runs down the panel, and every block starts where the last one left it. With the present
    // rows the points line lands 592 below the view's top, well above the panel's bottom at 790;
    // another row pushes everything after it down by 26.
    double y = top + panel_top + 24;
    d.text(cx, y, tr("KEY ATTRIBUTES"), head);
    y += 34;
    for (const AttributeRow& r : attribute_rows) {
        if (r.gap_before) y += 10;
        // The null pointer of the speed row selects the unit's own `sk`.
        const double v = r.value ? u->stats.*r.value : u->sk;
        d.text(cx, y, tr(r.caption) + " - " + whole(v) + "%", st);
        y += 26;
    }
    y += 10;
    d.text(cx, y, tr("construction speed") + ":", head);
    y += 30;
    for (const AttributeRow& r : construction_rows) {
        d.text(cx, y, tr(r.caption) + " - " + whole(u->stats.*r.value) + "%", st);
        y += 26;
    }
    y += 14;
    const ExperienceLine e = experience_line(u->NV_opiy, u->NV_lvla);
    const std::string exp =
        tr("experience") + " - " + whole(e.shown) + " / " + whole(e.needed) + " (lvl-" + whole(u->NV_lvla) + ")";
    engine::TextStyle shadow = st;
    shadow.color = dim;
    // The dark copy goes first, one pixel down and right, so that the light text covers it.
    d.text(cx + 1, y + 1, exp, shadow);
    d.text(cx, y, exp, st);
    y += 36;
    d.sprite(sheets::r_zn_res, 33, cx - 60, y + 10, 0.6, 0.6, 0, engine::Color::white(), 1);
    engine::TextStyle points = st;
    // Left alignment starts the number at a fixed distance from the icon, however many digits it
    // has.
    points.halign = engine::HAlign::left;
    d.text(cx - 40, y, "- " + whole(u->NV_bons), points);
}

}  // namespace holdout
