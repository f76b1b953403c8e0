/*
 * Runs the button that opens the market as a grid of cards. Its step drops a tap while cards are
 * out, lets the shared card step slide the button and turn a tap into act(), then places the
 * button from the view corner that draw() last stored. The cards are reached by type name alone,
 * so their place and trade are set by field name too.
 */
#include "game/core/market_button.h"

#include "assets/font_ids.h"
#include "engine/world.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr double button_depth = -9000;
constexpr double layout_x = 125, layout_y = 800;
constexpr double first_market_chapter = 2;
constexpr engine::Point off_screen{-500, -500};
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);

// The market's grid: three trades and their reverse directions in each of four rows.
constexpr double market_columns[] = {150, 390, 630, 970, 1210, 1450};
constexpr double market_rows[] = {225, 375, 525, 675};
constexpr double reverse_trade = 100;
constexpr double closing_card = 1000;
constexpr double closing_x = 800, closing_y = 800;

void open_market_card(engine::World& w, double xto, double yto, double trade) {
    engine::Instance* card = w.create_named("ob_rinok", off_screen.x, off_screen.y);
    if (!card) return;
    card->set_field("xto", xto);
    card->set_field("yto", yto);
    card->set_field("osn_priz", trade);
}

}  // namespace

bool market_open(const engine::World& world) {
    return any_named(world, "ob_rinok");
}

void ob_menu_sheld::create() {
    osn_knop::create();
    depth = button_depth;
    xto = layout_x;
    yto = layout_y;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_menu_sheld::style() const {
    CardStyle s;
    s.step = 5;
    return s;
}

void ob_menu_sheld::step() {
    // Tested before MenuCard::step(), whose first slide moves start_mn off created, so an active
    // button has its chapter checked on its first step alone.
    if (Aktiv_D == 0 && start_mn == static_cast<double>(CardEntry::created) &&
        sistem(world()).Osn_Miss < first_market_chapter) {
        destroy();  // the market opens with the second chapter
        return;
    }
    // While the market is out the button is hidden: a tap on it opens nothing, silently.
    if (market_open(world())) Aktiv_Klik = 0;
    MenuCard::step();
    if (!alive()) return;
    // Replaces the place the base step has just set. draw() returns early while the market is out,
    // so the corner then stays as last drawn.
    x = xvtm + xto;
    y = yvtm + yto;
}

bool ob_menu_sheld::act() {
    // Trades run 1 to 12 down the rows, three a row, and a reverse adds 100: the first row gives
    // 1, 2, 3 and 101, 102, 103, the last 10 to 12 and 110 to 112.
    int trade = 1;
    for (double yto_row : market_rows) {
        for (int c = 0; c < 3; ++c) open_market_card(world(), market_columns[c], yto_row, trade + c);
        for (int c = 0; c < 3; ++c)
            open_market_card(world(), market_columns[c + 3], yto_row, reverse_trade + trade + c);
        trade += 3;
    }
    open_market_card(world(), closing_x, closing_y, closing_card);
    return true;
}

void ob_menu_sheld::draw(engine::Draw& d) {
    if (start_mn <= static_cast<double>(CardEntry::created) || market_open(world())) return;
    xvtm = world().camera().x;
    yvtm = world().camera().y;
    const double cx = xvtm + xto + 5 * x_gran, cy = yvtm + yto;
    // With step 5 the slide goes 10, 5, 0, so alpha goes about -0.21, 0.34, 0.9 and the plate
    // first shows at the second value.
    const double alpha = 0.9 - x_gran / 9;
    const engine::Rect r{cx - half_w, cy - half_h, cx + half_w, cy + half_h};
    draw_card_plate(d, r, CardLook::normal, alpha);
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.alpha = alpha;
    st.box_width = r.width() - 20;  // the word shrinks rather than leave the button
    st.box_height = r.height() - 10;
    d.text(cx, cy, tr("Market"), st);
}

bool ob_menu_sheld::set_field(std::string_view name, double value) {
    if (name == "xvtm") {
        xvtm = value;
        return true;
    }
    if (name == "yvtm") {
        yvtm = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_menu_sheld::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    // step() derives x and y from these two, so they count as state.
    engine::hash_mix(hash, xvtm);
    engine::hash_mix(hash, yvtm);
}

}  // namespace holdout
