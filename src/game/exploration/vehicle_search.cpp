#include "game/exploration/vehicle_search.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/research/card_drawing.h"

namespace holdout {

namespace {

/// The two vehicle search scenes of each group of location types.
struct SceneChoice {
    std::array<int, 3> types;  ///< location types of the pair, 0 unused
    std::string_view first, second;
};
constexpr std::array<SceneChoice, 5> scene_choices{{
    {{1, 2, 6}, "rm_pscr_1a", "rm_pscr_1b"},
    {{3, 4, 7}, "rm_pscr_2a", "rm_pscr_2b"},
    {{5, 0, 0}, "rm_pscr_3a", "rm_pscr_3b"},
    {{9, 10, 0}, "rm_pscr_4a", "rm_pscr_4b"},
    {{8, 0, 0}, "rm_pscr_5a", "rm_pscr_5b"},
}};

constexpr std::string_view map_room = "rm_map_Osn";
constexpr double drawn_above = 25;
constexpr double drive_in_distance = 400;
// The drive-in speed: a vehicle of speed 0 would never arrive; the figures still show 0.
constexpr double least_drive_speed = 30;
constexpr engine::Rect vehicle_box{-190, -150, 190, 0};

// The figures under a standing vehicle: icon frames of the stock icons.
constexpr int icon_hours = 14, icon_speed = 26, icon_fuel = 8, icon_armour = 27;
// The figures' plates: two columns from 150 px left of the vehicle, each 150 wide, two rows.
constexpr double figures_left = -150 - 22, figures_width = 160 + 150, figure_half_height = 16;
constexpr double figures_top = 30, figure_row = 38;
// The hint's plate under the top bar, and the own vehicle's tag under its figures.
constexpr double hint_gap = 14, hint_half_width = 560, hint_height = 76, hint_text_margin = 24;
constexpr double tag_gap = 8, tag_height = 28;
// Every vehicle stands on the night street with a cold light along its outline, so that a dark
// paint keeps its shape against the dark houses behind it.
constexpr engine::Color street_rim = engine::Color::hex(0xb4c4d2);
constexpr double street_rim_alpha = 0.7;
constexpr engine::Color worse{255, 176, 176};
constexpr engine::Color better{164, 255, 170};

// The armour sets the squad's figure wears, by squad number.
constexpr std::array<double, 6> squad_outfit{0, 46, 39, 38, 41, 44};

/// Red, green or white for one figure: `higher_is_better` says which way is better.
engine::Color compare(double found, double own, bool higher_is_better) {
    if (found == own) return engine::Color::white();
    return (found > own) == higher_is_better ? better : worse;
}

/// The white rim picture of a vehicle type's picture sheet (same frames and origin).
engine::SheetId rim_sheet(engine::SheetId picture) {
    if (picture == sheets::r_car_light) return sheets::r_car_light_rim;
    if (picture == sheets::r_car_armoured) return sheets::r_car_armoured_rim;
    return engine::SheetId::none;
}

void fill_from_tables(VehicleFigures& v) {
    if (v.tip_car == num(VehicleType::armoured))
        skr_car_tip2(v);
    else
        skr_car_tip1(v);
}

}  // namespace

void skr_poiscar_tpa(engine::World& world) {
    const ob_sistem& s = sistem(world);
    const bool first = world.random().random(100) > 50;
    for (const SceneChoice& c : scene_choices)
        for (int type : c.types)
            if (type != 0 && type == s.ob_tip_st) {
                world.goto_scene(std::string(first ? c.first : c.second));
                return;
            }
    world.goto_scene(std::string(first ? scene_choices[0].first : scene_choices[0].second));
}

double found_gun_kit(double n_car) {
    if (n_car == 3) return 2;
    if (n_car == 6) return 4;
    if (n_car == 4 || n_car == 5 || n_car == 7 || n_car == 8) return 5;
    return 1;
}

void ob_strpscr::step() {
    ob_sistem& s = sistem(world());
    s.Blok_kamr = 1;
    s.ld_kam_osn = 1;
    destroy();
}

// --- the family ------------------------------------------------------------------------

void ob_osn_pskCar::create() {
    box = vehicle_box;
}

void ob_osn_pskCar::step() {
    if (load_cars == 1) {
        load_record();
        load_cars = 0;
    }
    if (blok_car == 0) colour_figures();
}

void ob_osn_pskCar::colour_figures() {
    const ob_PSCarOsn* own = world().first<ob_PSCarOsn>();
    if (!own || own->load_cars == 1) return;
    const VehicleFigures& o = own->v;
    cvet_a1 = compare(v.taim_car, o.taim_car, false);
    cvet_a2 = compare(v.skor_car, o.skor_car, true);
    cvet_a3 = compare(v.topl_car, o.topl_car, false);
    cvet_a4 = compare(v.bron_car, o.bron_car, true);
}

void ob_osn_pskCar::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::release && e.over) take();
}

void ob_osn_pskCar::take() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    s.tip_car = v.tip_car;
    s.n_car = v.n_car;
    if (blok_car == 0) {
        for (double& level : s.apg_A) level = 0;
        if (v.tip_car == num(VehicleType::armoured)) s.apg_A[5] = found_gun_kit(v.n_car);
    }
    s.psktrn = 0;
    s.sis_save = 1;
    s.g_save = 1;
    skr_del_kam(w);
    w.goto_scene(std::string(map_room));
}

void ob_osn_pskCar::draw(engine::Draw& d) {
    if (v.ris_car == engine::SheetId::none) return;
    if (blok_car == 1) draw_choice_hint(d);
    const double facing = razv == 1 ? 1 : -1;
    if (const engine::SheetId rim = rim_sheet(v.ris_car); rim != engine::SheetId::none)
        d.sprite(rim, v.n_car - 1, x, y - drawn_above, facing, 1, 0, street_rim, street_rim_alpha);
    d.sprite(v.ris_car, v.n_car - 1, x, y - drawn_above, facing, 1);
    const double top = y + figures_top;
    // The own vehicle is named while it drives in, too: a newcomer looking then saw one car
    // without figures among the found ones and could not tell that it was his.
    if (blok_car == 1) draw_own_tag(d, x + figures_left, top + figure_row + figure_half_height);
    if (start_go == 1) return;
    struct Figure {
        int icon;
        double value;
        std::string_view unit;
        engine::Color colour;
    };
    const Figure figures[] = {{icon_hours, v.taim_car, "h", cvet_a1},
                              {icon_speed, v.skor_car, "mph", cvet_a2},
                              {icon_fuel, v.topl_car, "L", cvet_a3},
                              {icon_armour, v.bron_car, "", cvet_a4}};
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.valign = engine::VAlign::middle;
    for (int i = 0; i < 4; ++i) {
        const Figure& f = figures[i];
        const double fx = x - 150 + (i % 2) * 160,
                     fy = top + (i / 2) * figure_row;  // NOLINT(bugprone-integer-division): rows
        d.rect({fx - 22, fy - figure_half_height, fx + 128, fy + figure_half_height}, palette::night, 0.7);
        d.sprite(sheets::r_zn_res, f.icon, fx, fy, 0.6, 0.6);
        st.color = f.colour;
        d.text(fx + 20, fy, std::to_string(static_cast<long long>(std::round(f.value))) + std::string(f.unit), st);
    }
}

void ob_osn_pskCar::draw_choice_hint(engine::Draw& d) const {
    const engine::Rect view = world().camera().view();
    const double cx = (view.left + view.right) / 2, top = view.top + top_bar_height + hint_gap;
    draw_card_plate(d, {cx - hint_half_width, top, cx + hint_half_width, top + hint_height}, CardLook::normal, 1);
    engine::TextStyle st =
        text_style(fonts::body_bold, engine::HAlign::center, engine::VAlign::middle, palette::text, 1);
    st.box_width = 2 * (hint_half_width - hint_text_margin);
    st.box_height = hint_height - 2 * card_plate_inset;
    // TRANSLATORS: the vehicle search; the second line names the four figures under each vehicle
    const std::string hint =
        trc("vehicle search", "Tap a vehicle to drive on in it: your own to leave as you came, or one found here.") +
        "#" + trc("vehicle search", "Under each: hours and fuel a leg, speed, armour; green is better, red worse.");
    d.text(cx, top + hint_height / 2, hint, st);
}

void ob_osn_pskCar::draw_own_tag(engine::Draw& d, double left, double bottom) const {
    // Driving in from beyond the view's edge, the car comes into sight before its tag would:
    // the tag waits whole at the edge.
    left = std::max(left, world().camera().view().left + tag_gap);
    const double top = bottom + tag_gap;
    d.rect({left, top, left + figures_width, top + tag_height}, palette::night, 0.7);
    const engine::TextStyle st =
        text_style(fonts::small_bold, engine::HAlign::center, engine::VAlign::middle, palette::lamp, 1);
    d.text(left + figures_width / 2, top + tag_height / 2, trc("vehicle search", "your vehicle"), st);
}

void ob_osn_pskCar::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (double f : {v.tip_car, v.n_car, v.skor_car, v.bron_car, v.topl_car, v.taim_car}) engine::hash_mix(hash, f);
}

// --- the own vehicle -------------------------------------------------------------------

void ob_PSCarOsn::load_record() {
    v = upgraded_vehicle(sistem(world()));
    razv = 1;
    blok_car = 1;
    start_go = 1;
    x -= drive_in_distance;
    torm = std::max(v.skor_car, least_drive_speed) / 10;
}

void ob_PSCarOsn::step() {
    ob_osn_pskCar::step();
    if (start_go == 1) drive_in();
}

void ob_PSCarOsn::drive_in() {
    const double speed = std::max(v.skor_car, least_drive_speed);
    if (kntrx < drive_in_distance) {
        x += speed / 10;
        kntrx += speed / 10;
        return;
    }
    if (torm > 0) {
        x += torm;
        torm -= speed / 100;
        if (torm > 0) return;
    }
    start_go = 0;
    const ob_sistem& s = sistem(world());
    auto& figure = world().create<ob_Bar_Un_Otr>(x, y);
    figure.ris_unbr = squad_outfit[static_cast<std::size_t>(std::clamp(s.N_otr, 1.0, 5.0))];
    figure.strt_x = x;
    figure.strt_y = y;
}

// --- found vehicles --------------------------------------------------------------------

template <class Self, int Type, int... Models>
void FoundVehicle<Self, Type, Models...>::load_record() {
    constexpr std::array<int, sizeof...(Models)> models{Models...};
    this->v.tip_car = Type;
    this->v.n_car = models[static_cast<std::size_t>(this->world().random().irandom(models.size() - 1))];
    fill_from_tables(this->v);
    this->razv = -1;
    this->blok_car = 0;
    this->start_go = 0;
}

template class FoundVehicle<ob_PCD1_Der, 1, 1, 2, 4, 9>;
template class FoundVehicle<ob_PCD1_Gor, 1, 1, 2, 4, 5, 8, 9, 10, 11, 12>;
template class FoundVehicle<ob_PCD1_Meg, 1, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12>;
template class FoundVehicle<ob_PCD1_Lab, 1, 3, 4, 8, 10, 11>;
template class FoundVehicle<ob_PCD2_min, 2, 1, 2, 3, 5>;
template class FoundVehicle<ob_PCD2_max, 2, 4, 6, 7, 8>;
template class FoundVehicle<ob_PCD2_top, 1, 5, 6, 7, 8, 11>;

// --- the squad's figure ----------------------------------------------------------------

void ob_Bar_Un_Otr::own_rules() {
    // He never strolls: where a hall figure would set out, he stands still for good.
    poisk_sh = 0;
}

}  // namespace holdout
