#include "game/core/difficulty_menu.h"

#include "assets/font_ids.h"
#include "engine/input.h"
#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

constexpr double button_depth = -7000;
constexpr engine::Point off_screen{-500, -500};
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr double column_x = 900;

/// The column from the top, and each level's label. The percentages are what the player
/// is shown; the monster health factors they stand for differ, on purpose of the design.
struct LevelRow {
    Difficulty level;
    double yto;
    std::string_view name;
    std::string_view percent;
};
constexpr LevelRow levels[] = {
    // Each name is translated under the "difficulty" context and shown with its percentage after it.
    {Difficulty::very_easy, 400, catalogue_text("difficulty", "very easy"), " 40%"},
    {Difficulty::easy, 470, catalogue_text("difficulty", "easy"), " 60%"},
    {Difficulty::normal, 540, catalogue_text("difficulty", "normal"), " 80%"},
    {Difficulty::heavy, 610, catalogue_text("difficulty", "heavy"), " 100%"},
    {Difficulty::very_hard, 680, catalogue_text("difficulty", "very hard"), " 125%"},
    {Difficulty::armageddon, 750, catalogue_text("difficulty", "armageddon"), " 150%"},
};

}  // namespace

void open_difficulty_menu(engine::World& world) {
    for (const LevelRow& row : levels) {
        auto& b = world.create<ob_mn_str_mn2>(off_screen.x, off_screen.y);
        b.xto = column_x;
        b.yto = row.yto;
        b.knop_kntr = num(row.level);
    }
}

std::string ob_mn_str_mn2::label(double level) const {
    for (const LevelRow& row : levels) {
        if (num(row.level) != level) continue;
        return trc("difficulty", row.name) + std::string(row.percent);
    }
    return {};
}

void ob_mn_str_mn2::create() {
    osn_knop::create();
    sv_dp = 0;
    // A button hangs from its place, as the settings buttons do: centred on it, the top
    // level's plate would run into the second row of settings buttons above the column.
    box = engine::Rect{-width / 2, 0, width / 2, height};
}

void ob_mn_str_mn2::step() {
    if (Aktiv_D == 0) {
        if (start_mn == static_cast<double>(CardEntry::created)) depth = button_depth;
        if (knop_kntr == sistem(world()).svdop_b) sv_dp = 1;
    }
    MenuCard::step();
}

void ob_mn_str_mn2::on_input(const engine::InputEvent& e) {
    // Any release over the button chooses its level, however long the press was held.
    if (e.kind == engine::InputEvent::Kind::release && e.over) Aktiv_Klik = 1;
}

bool ob_mn_str_mn2::act() {
    ob_sistem& s = sistem(world());
    s.svdop_b = knop_kntr;
    for (ob_mn_str_mn2& b : world().each<ob_mn_str_mn2>()) b.sv_dp = 0;
    sv_dp = 1;
    s.sis_save = 1;
    return true;  // the tap cue plays
}

void ob_mn_str_mn2::draw(engine::Draw& d) {
    if (start_mn <= static_cast<double>(CardEntry::created)) return;
    const engine::Point p = screen_place();
    const double alpha = 0.9 - x_gran / 9;
    const double top = p.y + 5 * x_gran;  // rises into place while it fades in
    const engine::Rect r{p.x - width / 2, top, p.x + width / 2, top + height};
    draw_card_plate(d, r, sv_dp == 1 ? CardLook::ready : CardLook::normal, alpha);
    engine::TextStyle st;
    st.font = fonts::body;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = text_colour;
    st.box_width = width - 24;  // a long level name shrinks rather than leave its plate
    st.box_height = height - 10;
    d.text(p.x, p.y + height / 2, label(knop_kntr), st);  // the label does not slide
}

bool ob_mn_str_mn2::set_field(std::string_view name, double value) {
    if (name == "sv_dp") {
        sv_dp = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_mn_str_mn2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, sv_dp);
}

}  // namespace holdout
