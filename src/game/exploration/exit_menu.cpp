/*
 * Pauses the scene and offers the ways to leave a location as three tappable cards, with waves
 * already fought taken off the fuel price. The host, `ob_osn_poisk`, freezes the rest of the
 * world, makes the cards and keeps the last release until its next step, when it marks the nearest
 * card as tapped. That card then stays, pays and leaves, or refuses. Staying and leaving both call
 * `close()` on each `ob_osn_poisk2`, and the host wakes the world again on its first closing step.
 * The wave number and fuel stock are shared through `ob_sistem`.
 */
#include "game/exploration/exit_menu.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/centred_text.h"
#include "game/core/codes.h"
#include "game/core/location_end.h"
#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/machines/vehicle_tables.h"

namespace holdout {

namespace {

// Both the backdrop and the card icon divide `x_gran` by this, so 10 means fully out and 0 fully
// in.
constexpr double slide_frames = 10;
constexpr double backdrop_gap = 300;  ///< px between the halves when the slide begins
constexpr double backdrop_alpha = 0.9;
constexpr double reach = 50;  ///< a release this near a card's area is its tap
constexpr int menu_frame_rate = 30;

// The cards on the 1600 x 900 layout: centres, and the plate's half size.
struct CardPlace {
    ExitOption option;
    double x, y;
};
constexpr std::array<CardPlace, 3> card_places{
    {{ExitOption::move_on, 800, 220}, {ExitOption::special_transport, 800, 450}, {ExitOption::stay, 800, 680}}};
// Plates are 190 px tall on centres 230 px apart, which leaves 40 px between neighbours. A tapped
// card swollen to 120 percent reaches 114 px from its centre and still clears the next one.
constexpr double half_w = 380, half_h = 95;
constexpr double icon_dx = 280, caption_dy = -45, price_dy = 40;
// The picture reaches 78 px left of its centre: a centred caption this wide keeps clear of it.
constexpr double caption_width = 2 * (icon_dx - 78 - 12);

// Option icons, frames of the search pictures.
constexpr double icon_move_on = 2, icon_ship = 29, icon_plane = 30, icon_none = 3, icon_stay = 0;
// Fuel a ship or a plane costs before the waves fought are taken off.
constexpr double ship_fuel = 40, plane_fuel = 60;
// What the engine upgrade takes off the road price, by its level.
constexpr std::array<double, 3> engine_saving{0, 2, 4};
constexpr int fuel_icon = 8;

constexpr engine::Color backdrop = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);

/// The fuel the squad's vehicle burns on one road move, as the vehicle tables give it.
double fuel_per_move(const ob_sistem& s) {
    VehicleFigures v;
    v.tip_car = s.tip_car;
    v.n_car = s.n_car;
    if (s.tip_car == VehicleType::armoured)
        skr_car_tip2(v);
    else
        skr_car_tip1(v);
    return v.topl_car;
}

}  // namespace

// --- the host --------------------------------------------------------------------------

void ob_osn_poisk::step() {
    // The step that opens the menu also counts the first slide frame: `x_gran` goes from 10 to 9
    // at once and reaches 0 on the tenth step.
    if (start_A == 1) open();
    // Closing comes before the slide-in and the taps, so a release that arrives now is never
    // handed to a card. From fully in, `x_gran` climbs to 11 before the host goes.
    if (Aktiv_D == 2) {
        // `start_A` drops to 0 here so that the world is activated once, not on each closing
        // frame.
        if (start_A == 2) {
            world().activate_all();
            start_A = 0;
        }
        x_gran += 1;
        if (x_gran > slide_frames) destroy();
        return;
    }
    if (start_mn == 2) {
        x_gran -= 1;
        if (x_gran <= 0) {
            x_gran = 0;
            start_mn = 3;
        }
    }
    if (kont_klik == 1) hand_over_tap();
}

void ob_osn_poisk::open() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    // The cards price themselves from `KNVoln`, so it is brought up to date before they exist.
    // Without a generator the stored number stands.
    if (const ob_osn_Gener* gen = w.first<ob_osn_Gener>()) s.KNVoln = gen->N_volna;
    const ob_ef_krov* fx = w.first<ob_ef_krov>();
    w.deactivate_all_except({this, &s, fx});
    // Made after the deactivation, so the cards themselves stay active.
    for (const CardPlace& p : card_places) open_card<mn_poisk_a>(w, p.x, p.y, num(p.option));
    start_A = 2;
    start_mn = 2;
    x_gran = slide_frames;
}

void ob_osn_poisk::on_input(const engine::InputEvent& e) {
    if (e.kind != engine::InputEvent::Kind::release) return;
    x_hl = e.room_x;
    y_hl = e.room_y;
    kont_klik = 1;
}

// Measures from the release to each card's rectangle, 0 when inside it. At the layout places the
// first card ends at y 315 and the second starts at 355: a release between them at y 330 is 15 px
// from one and 25 px from the other, so the first takes it. On a tie the card visited first keeps
// it, and beyond `reach` the tap is dropped.
void ob_osn_poisk::hand_over_tap() {
    kont_klik = 0;
    mn_poisk_a* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (mn_poisk_a& card : world().each<mn_poisk_a>()) {
        const engine::Rect a = card.area();
        const double dx = std::max({a.left - x_hl, 0.0, x_hl - a.right});
        const double dy = std::max({a.top - y_hl, 0.0, y_hl - a.bottom});
        const double d = std::hypot(dx, dy);
        if (d <= reach && d < best) {
            best = d;
            nearest = &card;
        }
    }
    if (nearest) nearest->Aktiv_Klik = 1;
}

void ob_osn_poisk::draw(engine::Draw& d) {
    const engine::Camera& cam = world().camera();
    const double t = x_gran / slide_frames;  // 1 at the start of the slide, 0 fully in
    // Each half is shifted by half the gap: at `x_gran` 5 that is 75 px outward, at alpha 0.45.
    const double gap = backdrop_gap * t / 2;
    const double mid = cam.x + cam.width() / 2;
    const double alpha = backdrop_alpha * (1 - t);
    d.rect({cam.x - gap, cam.y, mid - gap, cam.y + cam.height}, backdrop, alpha);
    d.rect({mid + gap, cam.y, cam.x + cam.width() + gap, cam.y + cam.height}, backdrop, alpha);
}

// --- the cards -------------------------------------------------------------------------

void mn_poisk_a::create() {
    MenuCard::create();
    depth = -10000;
    engine::World& w = world();
    // Only lowers the rate; a world already at 30 or slower keeps its own.
    if (w.frame_rate() > menu_frame_rate) w.set_frame_rate(menu_frame_rate);
    if (ob_sistem* s = find_sistem(w)) s->kont_vrem = 1;
}

CardStyle mn_poisk_a::style() const {
    CardStyle st;
    st.anchor = CardAnchor::centre;
    st.alpha_base = 1;
    st.offset = 15;
    return st;
}

// Prices an option without changing anything, so it can be asked again on each draw. With 12 fuel
// per move, `KNVoln` 4 and engine level 1, the road costs 12 - 3 - 2 = 7; a ship would cost 40 - 3
// = 37. No price falls below 0.
mn_poisk_a::Offer mn_poisk_a::offer(ExitOption option, const ob_sistem& s, double fuel_per_move) {
    const double fought = s.KNVoln - 1;
    switch (option) {
        case ExitOption::move_on: {
            // The clamp keeps the table index within 0 to 2; the cast then drops any fraction.
            const double level = std::clamp(s.apg_A[1], 0.0, 2.0);
            const double saving = engine_saving[static_cast<std::size_t>(level)];
            return {std::max(0.0, fuel_per_move - fought - saving), icon_move_on, true};
        }
        case ExitOption::special_transport:
            if (s.ob_tip_st == num(LocationType::port)) return {std::max(0.0, ship_fuel - fought), icon_ship, true};
            if (s.ob_tip_st == num(LocationType::airport))
                return {std::max(0.0, plane_fuel - fought), icon_plane, true};
            return {0, icon_none, false};
        case ExitOption::stay:
            break;
    }
    return {0, icon_stay, true};
}

// Runs once, on the card's first step. The price kept in `res_1` is the one shown, checked and
// paid.
void mn_poisk_a::set_up_card() {
    set_up = 1;
    const ob_sistem& s = sistem(world());
    const ExitOption option = static_cast<ExitOption>(static_cast<int>(knop_kntr));
    const Offer o = offer(option, s, fuel_per_move(s));
    res_1 = o.price;
    n_ris = o.icon;
    N_volna = s.KNVoln - 1;
    switch (option) {
        case ExitOption::move_on:
            text_a = tr("move on#(autosaving)");
            break;
        case ExitOption::special_transport:
            text_a = s.ob_tip_st == num(LocationType::port)      ? tr("sail a ship#(autosaving)")
                     : s.ob_tip_st == num(LocationType::airport) ? tr("fly a plane#(autosaving)")
                                                                 : tr("no special transport#(autosaving)");
            break;
        case ExitOption::stay:
            text_a = tr("stay in the shelter");
            break;
    }
}

void mn_poisk_a::step() {
    if (set_up == 0) set_up_card();
    // Lets the swell of a tap die away: from 120 back to 100 in ten steps.
    if (eff_k > 100) eff_k = std::max(100.0, eff_k - 2);
    MenuCard::step();
}

// Ignores `eff_k`, so the tap area keeps its size while the plate swells.
engine::Rect mn_poisk_a::area() const {
    const engine::Point p = screen_place();
    return {p.x - half_w, p.y - half_h, p.x + half_w, p.y + half_h};
}

// Returns false when the tap is refused, with nothing paid or closed. Staying is free; for the
// others, fuel exactly equal to the price is enough.
bool mn_poisk_a::act() {
    ob_sistem& s = sistem(world());
    const ExitOption option = static_cast<ExitOption>(static_cast<int>(knop_kntr));
    if (option == ExitOption::stay) {
        eff_k = 120;
        for (ob_osn_poisk2& member : world().each<ob_osn_poisk2>()) member.close();
        return true;
    }
    const Offer o = offer(option, s, fuel_per_move(s));
    if (!o.offered || s.rs_tp0 < res_1) return false;
    leave(option == ExitOption::special_transport);
    return true;
}

// Relies on `act()` having checked the price, so the subtraction cannot take the fuel below 0.
// `blok_rekl` becomes 4 or 5 by special transport and 1 to 3 by road.
void mn_poisk_a::leave(bool by_special_transport) {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    s.blok_rekl = by_special_transport ? 4 + static_cast<double>(w.random().irandom(1))
                                       : 1 + static_cast<double>(w.random().irandom(2));
    s.rs_tp0 -= res_1;
    eff_k = 120;
    for (ob_osn_poisk2& member : w.each<ob_osn_poisk2>()) member.close();
    // A road move leaves both `Port_A` and `Avia_A` as created; a special one marks the kind of
    // place it departs from.
    auto& end = w.create<ob_kntr_save_boi>(0, 0);
    if (by_special_transport) {
        if (s.ob_tip_st == num(LocationType::port)) end.Port_A = 1;
        if (s.ob_tip_st == num(LocationType::airport)) end.Avia_A = 1;
    }
}

void mn_poisk_a::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const double k = eff_k / 100;
    const engine::Rect plate{x - half_w * k, y - half_h * k, x + half_w * k, y + half_h * k};
    // A way out this place does not have (no ship, no plane) is refused at every tap: its
    // card is the locked grey, not one more choice.
    const ob_sistem& s = sistem(world());
    // Looks only at whether the place has this way out. A card the squad cannot afford keeps its
    // normal plate, and `act()` refuses it.
    const bool offered = offer(static_cast<ExitOption>(static_cast<int>(knop_kntr)), s, fuel_per_move(s)).offered;
    draw_card_plate(d, plate, offered ? CardLook::normal : CardLook::locked, alpha);
    // The icon unfolds while the card slides in.
    const double unfold = 1 - x_gran / slide_frames;
    d.sprite(sheets::r_poisk_B, n_ris, x + icon_dx, y, unfold * k, k, 0, engine::Color::white(), alpha);
    if (!fully_in()) return;
    // The caption stands over the card's middle, two lines at most, and wraps short of the
    // picture on its right.
    engine::TextStyle caption = centred_style(fonts::body_bold, paper);
    caption.box_width = caption_width;
    caption.box_height = 60;
    d.text(x, y + caption_dy, text_a, caption);
    // A free option shows no price line at all, rather than a 0.
    if (res_1 > 0) {
        d.sprite(sheets::r_zn_res, fuel_icon, x - 100, y + price_dy, 0.8, 0.8, 0, engine::Color::white(), alpha);
        engine::TextStyle st = centred_style(fonts::body_bold, lamp);
        st.halign = engine::HAlign::left;
        d.text(x - 70, y + price_dy, std::to_string(static_cast<long long>(res_1)), st);
    }
}

}  // namespace holdout
