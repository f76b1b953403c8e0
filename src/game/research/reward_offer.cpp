/*
 * Shows a pending reward as a sliding panel and pays it into the stocks on the global state. The
 * pending kind lives in blok_rekl; opening copies it into the panel, whose step looks up the
 * bundle, runs the slide and counts down to the grant. A touch ending near the anchor starts that
 * countdown, while one ending elsewhere closes the panel and leaves blok_rekl set, so the offer
 * can be opened again. Only the grant clears it.
 */
#include "game/research/reward_offer.h"

#include <assets/font_ids.h>

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/research/card_drawing.h"

namespace holdout {

namespace {

constexpr double panel_depth = -9500;  ///< above the world map
// Measured down from the view's top: the plate drawn from y - 440 to y + 130 covers 110 to 680.
constexpr double anchor_y = 550;
constexpr double line_gap = 50, first_line_rise = 350;

}  // namespace

RewardBundle reward_bundle(double kind) {
    // The cast drops any fraction, so 2.7 selects bundle 2. Each pair is a stock icon and an
    // amount.
    switch (static_cast<int>(kind)) {
        case 1:
            return {{{1, 50}, {2, 1}, {3, 1}, {5, 10}, {6, 3}}};
        case 2:
            return {{{1, 10}, {2, 3}, {3, 1}, {5, 25}, {6, 5}}};
        case 3:
            return {{{8, 20}, {13, 5}, {15, 1}, {7, 10}, {36, 5}}};
        case 4:
            return {{{19, 1}, {21, 1}, {18, 1}, {20, 1}, {22, 1}}};
        case 5:
            return {{{35, 1}, {34, 5}, {5, 25}, {16, 1}, {17, 1}}};
        default:
            return {};
    }
}

double ob_sistem::*reward_stock(double icon) {
    const StockEntry* e = stock_by_icon(static_cast<int>(icon));
    return e ? e->field : nullptr;
}

void grant_bundle(ob_sistem& s, double kind) {
    // The zero lines of an unknown kind are skipped, as is an icon without a stock entry, so such
    // a kind adds nothing.
    for (const RewardLine& l : reward_bundle(kind))
        if (double ob_sistem::*stock = reward_stock(l.icon); stock && l.amount > 0) s.*stock += l.amount;
}

bool reward_offer_takes(const engine::World& world, double x, double y) {
    const obj_reklama* panel = world.first<obj_reklama>();
    return panel && engine::point_distance(x, y, panel->x, panel->y) < obj_reklama::reach;
}

void open_reward_offer(engine::World& world) {
    const ob_sistem* s = find_sistem(world);
    if (!s || !(s->blok_rekl > 0) || world.exists<obj_reklama>()) return;
    obj_reklama& panel = world.create<obj_reklama>(world.camera().x, world.camera().y);
    // The kind is copied while blok_rekl stays set until the grant. The corner position given
    // above is provisional, as follow_view replaces it.
    panel.n_pokypk = s->blok_rekl;
}

void obj_reklama::create() {
    depth = panel_depth;
}

void obj_reklama::follow_view() {
    const engine::Camera& c = world().camera();
    x = c.x + c.width() / 2;
    y = c.y + anchor_y;
}

void obj_reklama::on_input(const engine::InputEvent& e) {
    // Once a grant is counting down further releases are ignored, so a second touch can neither
    // restart nor cancel it.
    if (e.kind != engine::InputEvent::Kind::release || grant_in >= 0) return;
    ob_sistem& s = sistem(world());
    // The camera may have moved since the last step, and the distance below is only right against
    // the current anchor.
    follow_view();
    if (engine::point_distance(e.room_x, e.room_y, x, y) < reach) {
        s.Klass_4 = InterfaceCue::tap;
        grant_in = 1;
    } else {
        s.Klass_4 = InterfaceCue::refused;
        s.offer_closed_frame = world().frame_number();
        destroy();
    }
}

void obj_reklama::step() {
    // This falls through to the slide in the same step: x_gran is 8 after the first step and 0
    // after the fifth, and the sixth sets start_mn to 3.
    if (start_mn == 1) {
        lines = reward_bundle(n_pokypk);
        x_gran = 10;
        start_mn = 2;
    }
    if (start_mn == 2) {
        if (x_gran <= 0)
            start_mn = 3;
        else
            x_gran = std::max(0.0, x_gran - 2);
    }
    follow_view();
    // A release sets 1, the next step lowers it to 0 and the one after grants.
    if (grant_in > 0) {
        grant_in -= 1;
    } else if (grant_in == 0) {
        grant();
    }
}

void obj_reklama::grant() {
    ob_sistem& s = sistem(world());
    s.blok_rekl = 0;
    // Pays by the panel's own kind, not by the lines shown, so a touch during the slide still
    // grants in full.
    grant_bundle(s, n_pokypk);
    s.g_save = 1;
    s.Klass_4 = InterfaceCue::reward;
    s.offer_closed_frame = world().frame_number();
    destroy();
}

void obj_reklama::draw(engine::Draw& d) {
    if (start_mn < 2) return;
    const engine::Rect view = world().camera().view();
    // At x_gran 8 the fade is 0.2, each half stands 320 out and the crate sits 96 low.
    const double fade = 1 - x_gran / 10;
    d.rect(view, palette::night, 0.55 * fade);
    // The two halves of the panel close in from the sides; once in, they are one panel, whose
    // headline, lines and crate sit across the middle.
    const double spread = x_gran * 40;
    const double top = y - 440, bottom = y + 130;
    if (start_mn >= 3) {
        draw_card_plate(d, {x - 230, top, x + 230, bottom}, CardLook::normal, fade);
    } else {
        // With no spread left the halves overlap by 4 around x, leaving no gap at the seam.
        draw_card_plate(d, {x - 230 - spread, top, x + 2 - spread, bottom}, CardLook::normal, fade);
        draw_card_plate(d, {x - 2 + spread, top, x + 230 + spread, bottom}, CardLook::normal, fade);
    }
    // The offer: a supply crate rising into place.
    const double rise = x_gran * 12;
    d.rect({x - 60, y - 40 + rise, x + 60, y + 50 + rise}, engine::Color::hex(0x8a5a32), fade);
    d.rect({x - 60, y - 40 + rise, x + 60, y - 22 + rise}, engine::Color::hex(0xb07a45), fade);
    d.rect({x - 60, y - 40 + rise, x + 60, y + 50 + rise}, palette::night, fade, true);
    d.line(x - 60, y - 22 + rise, x + 60, y + 50 + rise, 3, palette::night, palette::night, fade);
    d.line(x + 60, y - 22 + rise, x - 60, y + 50 + rise, 3, palette::night, palette::night, fade);
    d.rect({x - 14, y - 44 + rise, x + 14, y + 54 + rise}, palette::lamp, fade);
    // The two words keep to the panel, whatever their length in the language.
    engine::TextStyle take =
        text_style(fonts::title_bold, engine::HAlign::center, engine::VAlign::middle, palette::lamp, fade);
    take.box_width = 420;
    take.box_height = 45;
    d.text(x, y + 90, tr("Take"), take);
    if (start_mn < 3) return;
    engine::TextStyle headline = take;
    headline.alpha = 1;
    d.text(x, top + 38, tr("Supplies"), headline);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Five lines run from y - 350 to y - 150, between the headline at y - 402 and the crate.
        const double ly = y - first_line_rise + line_gap * static_cast<double>(i);
        draw_stock_icon(d, lines[i].icon, x - 50, ly, 0.9, 1);
        d.text(x - 15, ly, "+" + whole_text(lines[i].amount),
               text_style(fonts::title_bold, engine::HAlign::left, engine::VAlign::middle, palette::text, 1));
    }
}

bool obj_reklama::set_field(std::string_view name, double value) {
    // Set this before the first step: lines are looked up only then, while the grant reads the
    // kind later.
    if (name == "n_pokypk") {
        n_pokypk = value;
        return true;
    }
    return false;
}

void obj_reklama::hash_state(std::uint64_t& hash) const {
    engine::hash_mix(hash, n_pokypk);
    engine::hash_mix(hash, start_mn);
    engine::hash_mix(hash, x_gran);
    engine::hash_mix(hash, grant_in);
}

}  // namespace holdout
