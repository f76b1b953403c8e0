// The battle controller's bottom bars: the general bar while no soldier is selected, the
// soldier bar while one is, and the soldier panel's slide between them.

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/scene_markers.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/missions/goal_controller.h"

namespace holdout {

namespace {

constexpr std::string_view general_card = "ob_menu_osn";
constexpr std::string_view soldier_card = "ob_menu_un";
constexpr engine::Point off_screen{-500, -500};
constexpr double bar_row = 835;  ///< the cards' layout y

/// A bar card: its function code and its layout x.
struct BarCard {
    double knop_kntr;
    double xto;
};

constexpr double next_wave_code = 34;
constexpr BarCard general_cards[] = {
    {next_wave_code, 150},  // next wave now; during a wave the battle menu
    {10, 500},              // leave the location
    {25, 700},              // warehouse
    {11, 900},              // pause and knowledge base
    {20, 1100},             // game speed
    {50, 1300},             // research
};

constexpr double quick_slot_code = 55;
constexpr BarCard soldier_cards[] = {
    {27, 395}, {26, 675}, {quick_slot_code, 535}, {6, 940}, {3, 1080}, {5, 1220}, {2, 1360}, {1, 1500},
};

// The panel slides out by 26 a frame up to 130, and in by 40 a frame down to 0.
constexpr double panel_out = 130, panel_out_step = 26, panel_in_step = 40;

void close_bars(engine::World& w) {
    set_on_named_type(w, general_card, "Aktiv_D", 2);
    set_on_named_type(w, soldier_card, "Aktiv_D", 2);
}

void make_card(engine::World& w, std::string_view type, const BarCard& card) {
    engine::Instance* c = create_named_type(w, type, off_screen.x, off_screen.y);
    if (!c) return;
    c->set_field("knop_kntr", card.knop_kntr);
    c->set_field("xto", card.xto);
    c->set_field("yto", bar_row);
}

}  // namespace

void ob_sis_boi::step_bars() {
    // Each block sees the state the one before it set in this step.
    if (aktiv_A == BarState::build_general_bar) build_general_bar();
    if (aktiv_A == BarState::general_built) {
        if (x_cntr < panel_out)
            x_cntr += panel_out_step;
        else
            aktiv_A = BarState::general_shown;
    }
    if (aktiv_A == BarState::build_soldier_bar) build_soldier_bar();
    if (aktiv_A == BarState::soldier_shown) {
        if (x_cntr > 0)
            x_cntr -= panel_in_step;
        else
            x_cntr = 0;
    }
}

void ob_sis_boi::build_general_bar() {
    engine::World& w = world();
    close_bars(w);
    // No next-wave card in goal battles and where the scene forbids calling waves early.
    const bool next_wave_allowed = !w.exists<ob_not_evok>() && !w.exists<ob_cntr_Miss>();
    for (const BarCard& card : general_cards)
        if (card.knop_kntr != next_wave_code || next_wave_allowed) make_card(w, general_card, card);
    aktiv_A = BarState::general_built;
}

void ob_sis_boi::build_soldier_bar() {
    engine::World& w = world();
    close_bars(w);
    const bool quick_item = sistem(w).kntr_rkz > 0;
    for (const BarCard& card : soldier_cards)
        if (card.knop_kntr != quick_slot_code || quick_item) make_card(w, soldier_card, card);
    aktiv_A = BarState::soldier_shown;
}

}  // namespace holdout
