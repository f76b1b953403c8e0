#include "game/soldiers/warehouse_screen.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <string>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/text_marks.h"
#include "game/core/top_bar.h"
#include "game/soldiers/storage_slowdown.h"

namespace holdout {

namespace {

constexpr double screen_depth = -5550;
constexpr double icon_x = 50, count_x = 80, caption_x = 165, text_lift = 14;
constexpr double caption_width = 380;  ///< from the caption to the panel's lit rim
constexpr double icon_scale = 0.55;    ///< the 48 px stock icons in 28 px rows

/// One row of the list: its y, the stock's icon frame, the stock and its caption.
struct WarehouseRow {
    double y;
    double icon;
    double ob_sistem::*stock;
    std::string_view caption;
};

// Groups: metals and electronics, building materials, fuel, food, water, medicine, munitions.
constexpr WarehouseRow rows[] = {
    {70, 0, &ob_sistem::rs_mt0, catalogue_text("scrap metal")},
    {98, 1, &ob_sistem::rs_mt1, catalogue_text("details")},
    {126, 2, &ob_sistem::rs_mt2, catalogue_text("intricate detail")},
    {154, 3, &ob_sistem::rs_mt3, catalogue_text("microprocessors")},
    {199, 4, &ob_sistem::rs_xl0, catalogue_text("rubbish")},
    {227, 5, &ob_sistem::rs_xl1, catalogue_text("materials")},
    {255, 6, &ob_sistem::rs_xl2, catalogue_text("machinery")},
    {300, 8, &ob_sistem::rs_tp0, catalogue_text("fuel")},
    {345, 9, &ob_sistem::rs_sm0, catalogue_text("seeds")},
    {373, 10, &ob_sistem::rs_ed0, catalogue_text("products")},
    {401, 11, &ob_sistem::rs_ed1, catalogue_text("food")},
    {429, 15, &ob_sistem::rz_pak, catalogue_text("Combat rations")},
    {474, 12, &ob_sistem::rs_vd0, catalogue_text("dirty water")},
    {502, 13, &ob_sistem::rs_vd1, catalogue_text("clean water")},
    {547, 7, &ob_sistem::rs_mk0, catalogue_text("medications")},
    {575, 16, &ob_sistem::rz_bin, catalogue_text("bandage")},
    {603, 17, &ob_sistem::rz_tab, catalogue_text("analgesic")},
    {631, 19, &ob_sistem::rz_rad, catalogue_text("radiatin R-145")},
    {659, 21, &ob_sistem::rz_vtm, catalogue_text("vitamins MD-34")},
    {687, 18, &ob_sistem::rz_map, catalogue_text("small first aid kit")},
    {715, 20, &ob_sistem::rz_sap, catalogue_text("medium first aid kit")},
    {743, 22, &ob_sistem::rz_bap, catalogue_text("large first aid kit")},
    {788, 34, &ob_sistem::rz_pat, catalogue_text("explosive ammo")},
    {816, 35, &ob_sistem::grn_A1, catalogue_text("hand grenade")},
    {844, 36, &ob_sistem::drd_A1, catalogue_text("battle droids")},
};

}  // namespace

obosn_sklad& obosn_sklad::open(engine::World& world) {
    return open_card<obosn_sklad>(world, 0, 0, 1);
}

void obosn_sklad::create() {
    MenuCard::create();
    depth = screen_depth;
    box = engine::Rect{0, 0, 1, 1};  // takes no taps of its own; it closes on any release
}

CardStyle obosn_sklad::style() const {
    CardStyle s;
    s.step = 1;
    s.tap_cue = false;
    return s;
}

void obosn_sklad::step() {
    if (Aktiv_D == 2) {
        skr_Zamed_B(world(), kont_vrem);
        x_gran += 5;
        if (x_gran > 10) destroy();
        return;
    }
    if (start_mn == num(CardEntry::created)) skr_Zamed_A(world(), kont_vrem);
    Aktiv_Klik = 0;
    MenuCard::step();
}

void obosn_sklad::on_input(const engine::InputEvent& e) {
    // The touch that opened the screen was released before it was ready.
    if (e.kind == engine::InputEvent::Kind::release && fully_in() && Aktiv_D == 0) Aktiv_D = 2;
}

void obosn_sklad::cleanup() {
    skr_Zamed_B(world(), kont_vrem);
}

void obosn_sklad::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    engine::World& w = world();
    const double left = w.camera().x, top = w.camera().y;
    const double view_h = card_view_size(w).y;
    // Solid once half slid in, as a card's plate is, so the room never shows through the list.
    d.sprite(sheets::ui_backdrop, 0, left - 8 - 15 * x_gran, top, 6, view_h / 75, 0, engine::Color::white(),
             card_plate_alpha(0.9 - x_gran / 10));
    if (!fully_in() || Aktiv_D != 0) return;
    const ob_sistem& s = sistem(w);
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.color = engine::Color::hex(0xf2efe6);
    for (const WarehouseRow& r : rows) {
        d.sprite(sheets::r_zn_res, r.icon, left + icon_x, top + r.y, icon_scale, icon_scale, 0, engine::Color::white(),
                 1);
        // Counted as the top bar counts, so a stock too large for a whole number still reads.
        d.text(left + count_x, top + r.y - text_lift, "- " + stock_text(s.*r.stock, false), st);
        engine::TextStyle caption = st;
        caption.box_width = caption_width;  // a long name shrinks short of the panel's rim
        caption.box_height = 24;
        d.text(left + caption_x, top + r.y - text_lift, tr(r.caption), caption);
    }
}

bool obosn_sklad::set_field(std::string_view name, double value) {
    if (name == "kont_vrem") {
        kont_vrem = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

}  // namespace holdout
