/*
 * Prices and carries out market trades, and runs the cards that offer them. A card's osn_priz
 * picks a table row and a direction; the first step turns that into a MarketTrade, later steps
 * copy the two stock counts for drawing, and a tap passes the trade to make_trade, which changes
 * the shared ob_sistem stocks. The card marked with market_close_code has no trade: it draws the
 * backdrop and closes the whole set. The code must be set before the first step, since set_up
 * reads it only then.
 */
#include "game/research/market.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/research/card_drawing.h"

namespace holdout {

namespace {

constexpr double tile_depth = -9000;
constexpr double close_depth = -8990;  ///< under the tiles, so its backdrop is behind them
constexpr double details_icon = 1;
constexpr double feedback_frames = 3;

/// One row of the trade table: the stock of the row, what buying gives for what, and what
/// selling takes for what.
struct TradeRow {
    double icon;
    double buy_price, buy_amount;
    double sell_price, sell_amount;
};

// clang-format off
constexpr TradeRow trade_rows[] = {
    {0, 100, 100, 500, 100},   // scrap metal
    {2, 250, 5, 10, 100},      // intricate details
    {3, 250, 1, 2, 100},       // microprocessors
    {4, 50, 100, 1000, 100},   // rubbish
    {5, 150, 50, 200, 100},    // materials
    {6, 300, 50, 100, 100},    // machinery
    {8, 50, 10, 100, 100},     // fuel
    {9, 50, 100, 1000, 100},   // seeds
    {10, 50, 100, 500, 100},   // products
    {12, 50, 100, 1000, 50},   // dirty water
    {13, 50, 10, 50, 100},     // clean water
    {7, 50, 10, 100, 50},      // medications
};
// clang-format on

}  // namespace

// Code 2 pays 250 details for 5 of icon 2; code 102 pays 10 of icon 2 for 100 details. Fractions
// and codes outside both ranges, 100 included, return false and leave the trade untouched.
bool market_trade(double code, MarketTrade& trade) {
    const bool sell = code > 100;
    const double k = sell ? code - 100 : code;
    if (k < 1 || k > 12 || k != std::floor(k)) return false;
    const TradeRow& r = trade_rows[static_cast<std::size_t>(k) - 1];
    if (sell)
        trade = {r.icon, r.sell_price, details_icon, r.sell_amount};
    else
        trade = {details_icon, r.buy_price, r.icon, r.buy_amount};
    return true;
}

double ob_sistem::*market_stock(double icon) {
    const StockEntry* e = stock_by_icon(static_cast<int>(icon));
    return e ? e->field : nullptr;
}

// Both fields are looked up and the price checked before either stock changes, so a refusal never
// leaves half a trade. A stock exactly equal to the price is enough.
bool make_trade(ob_sistem& s, const MarketTrade& trade) {
    double ob_sistem::*paid = market_stock(trade.paid_icon);
    double ob_sistem::*received = market_stock(trade.received_icon);
    if (!paid || !received || !(s.*paid >= trade.paid)) return false;
    s.*paid -= trade.paid;
    s.*received += trade.received;
    return true;
}

void ob_rinok::create() {
    osn_knop::create();
    depth = tile_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
    start_mn = 0;
    x_gran = 0;
}

// The cue is off here because take_tap picks one itself, by the outcome.
CardStyle ob_rinok::style() const {
    CardStyle s;
    s.offset = 0;
    s.tap_cue = false;
    return s;
}

void ob_rinok::set_up() {
    str_aktv = 0;
    if (is_close_card()) {
        depth = close_depth;
        // Half sizes 60 and 45 match the plate draw_card paints for this card; change them
        // together.
        box = engine::Rect{-60, -45, 60, 45};
    } else {
        market_trade(osn_priz, trade);
    }
    start_mn = num(CardEntry::in);
}

// Runs its own countdown and closing instead of MenuCard::step. Feedback set by a tap is cleared
// on the fourth step after it, as tmklik goes 3, 2, 1, 0 first.
void ob_rinok::step() {
    if (tmklik < 1) {
        tmklik = 0;
        refused_tint = 0;
        klik_razm = 1;
    } else {
        tmklik -= 1;
    }
    if (str_aktv == 1) {
        set_up();
    } else if (!is_close_card()) {
        const ob_sistem& s = sistem(world());
        if (double ob_sistem::*p = market_stock(trade.paid_icon)) sklad_left = s.*p;
        if (double ob_sistem::*r = market_stock(trade.received_icon)) sklad_rait = s.*r;
    }
    if (Aktiv_D == 2) {
        x_gran += 1;
        // Counted from 0, the card goes on the eleventh closing step; the fades in draw_card have
        // reached zero by x_gran 8.
        if (x_gran > 10) {
            destroy();
            return;
        }
    } else {
        const engine::Camera& c = world().camera();
        x = c.x + xto;
        y = c.y + yto;
    }
    if (Aktiv_Klik == 1) {
        if (fully_in() && Aktiv_D == 0) take_tap();
        // Cleared even when the tap was not taken, so one that came during opening or closing is
        // not acted on later.
        Aktiv_Klik = 0;
    }
}

void ob_rinok::take_tap() {
    ob_sistem& s = sistem(world());
    tmklik = feedback_frames;
    // Refusal is the starting assumption; closing or a completed trade overwrites the cue below.
    s.Klass_4 = InterfaceCue::refused;
    refused_tint = 1;
    if (is_close_card()) {
        for (ob_rinok& card : world().each<ob_rinok>()) card.close();
        s.Klass_4 = InterfaceCue::tap;
        return;
    }
    if (make_trade(s, trade)) {
        s.Klass_4 = InterfaceCue::tap;
        klik_razm = 0.8;
        refused_tint = 0;
    }
}

void ob_rinok::draw_card(engine::Draw& d, double, double, double) {
    // Nothing shows until set_up has run, as the trade and depth are not settled before it.
    if (start_mn < num(CardEntry::in)) return;
    const double cx = x, cy = y;
    const bool closing = Aktiv_D == 2;
    const engine::Color tint = refused_tint == 1 ? palette::danger : engine::Color::white();
    if (is_close_card()) {
        const engine::Rect view = world().camera().view();
        // The market's backdrop is a panel, solid once half faded in: the shelter's rooms and
        // figures do not show between the tiles.
        d.rect({view.left, view.top + 135, view.right, view.bottom}, palette::night,
               card_plate_alpha(std::max(0.0, 0.85 - x_gran / 8)));
        const double k = klik_razm;
        draw_card_plate(d, {cx - 60 * k, cy - 45 * k, cx + 60 * k, cy + 45 * k},
                        refused_tint == 1 ? CardLook::refused : CardLook::normal, std::max(0.0, 0.9 - x_gran / 8));
        const double a = 18 * k;
        d.line(cx - a, cy - a, cx + a, cy + a, 8, palette::text, palette::text, std::max(0.0, 0.9 - x_gran / 8));
        d.line(cx - a, cy + a, cx + a, cy - a, 8, palette::text, palette::text, std::max(0.0, 0.9 - x_gran / 8));
        return;
    }
    const double k = klik_razm;
    // This slab keeps its full size while the plate above scales: at 0.8 the plate is 176 by 104
    // inside 220 by 130, and the slab fills the rim.
    d.rect({cx - half_w, cy - half_h, cx + half_w, cy + half_h}, palette::slab,
           card_plate_alpha(std::max(0.0, 0.9 - x_gran / 7)));
    draw_card_plate(d, {cx - half_w * k, cy - half_h * k, cx + half_w * k, cy + half_h * k},
                    refused_tint == 1 ? CardLook::refused : CardLook::normal, std::max(0.0, 0.9 - x_gran / 8));
    if (closing) return;
    // The arrow from what is paid to what is received.
    d.line(cx - 14, cy, cx + 10, cy, 4, palette::lamp, palette::lamp, 1);
    d.line(cx + 2, cy - 8, cx + 12, cy, 4, palette::lamp, palette::lamp, 1);
    d.line(cx + 2, cy + 8, cx + 12, cy, 4, palette::lamp, palette::lamp, 1);
    draw_stock_icon(d, trade.paid_icon, cx - 50, cy, k, 1, tint);
    // Grows as the paid icon shrinks: at k 0.8 that one is drawn at 0.8 and this at 1.2.
    draw_stock_icon(d, trade.received_icon, cx + 50, cy, 1 + (1 - k), 1);
    draw_figure(d, cx - 50, cy - 42, whole_text(sklad_left), fonts::small, engine::HAlign::center, 1);
    draw_figure(d, cx + 50, cy - 42, whole_text(sklad_rait), fonts::small, engine::HAlign::center, 1);
    draw_figure(d, cx - 50, cy + 42, whole_text(trade.paid), fonts::body_bold, engine::HAlign::center, 1,
                refused_tint == 1 ? palette::danger : palette::text);
    draw_figure(d, cx + 50, cy + 42, whole_text(trade.received), fonts::body_bold, engine::HAlign::center, 1,
                palette::lamp);
}

bool ob_rinok::set_field(std::string_view name, double value) {
    if (name == "osn_priz") {
        osn_priz = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

// The trade itself is left out, since it follows from osn_priz; the shown counts are only copies
// of the stocks.
void ob_rinok::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, osn_priz);
    engine::hash_mix(hash, tmklik);
    engine::hash_mix(hash, refused_tint);
    engine::hash_mix(hash, klik_razm);
}

}  // namespace holdout
