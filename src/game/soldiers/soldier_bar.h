#pragma once
// The selected soldier's bar along the bottom edge: on the right the command buttons
// (deselect, context action, backpack or robot, soldier menu, reload), on the left the combat
// actions (special attack, rapid reload, the quick slot). Every button is one `ob_menu_un`.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;
class ob_sistem;

/// `knop_kntr` of the soldier bar's buttons.
enum class SoldierCard : int {
    deselect = 1,
    context = 2,
    backpack = 3,
    soldier_menu = 5,
    reload = 6,
    special_attack = 26,
    rapid_reload = 27,
    quick_grenade = 28,
    quick_stimulant = 29,
    quick_explosive = 30,
    quick_flying_drone = 31,
    quick_gun_drone = 32,
    quick_rocket_drone = 33,
    quick_slot = 55  ///< what the bar creates; it takes its real code on its first step
};

/// `blok_k` of the context button: what a tap builds or opens.
enum class ContextAction : int {
    nothing = 0,
    build_panel = 1,
    trap_panel = 2,
    left_garage = 4,
    left_wall = 5,
    right_wall = 6,
    right_garage = 8,
    goal_element = 9,
    robot_turn = 77
};

/// The context button's action and icon for a soldier's order kind; `nothing` with the
/// unavailable icon for kinds that give no action.
struct ContextChoice {
    ContextAction action;
    double icon;
};
ContextChoice context_for_order(double aktiv_go);

/// Rapid reload by the main weapon's class: its cost in charge and banked reloads per use
/// (0: the multiplier stays as it was).
struct RapidReload {
    double cost;
    double multiplier;
};
RapidReload rapid_reload_for(double weapon_class);

/// The quick slot's button code for a backpack choice, 0 for none.
double quick_slot_code(double kntr_rkz, double vig_drod, double tip_upgor);

/// A button of the soldier bar (tap layer 3).
class ob_menu_un : public MenuCard<ob_menu_un, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_menu_un";
    /// Tap box half size: a point, so that a tap reaches a button only within the dispatch
    /// reach of its centre and a soldier standing just above the bar can still be tapped.
    static constexpr double half = 1;

    double klik_pslap = 0;                  ///< pressing by proxy: a button code
    engine::Handle<ob_osn_Un_pex> soldier;  ///< `aktiv_id`: the selected soldier at its first step
    double n_ris = 0;                       ///< icon frame of the interface sheet
    double blok_k = 0;                      ///< what the context or backpack button does (ContextAction / BagAction)
    double Aktv_Razv = 0;                   ///< 1 while the soldier sits in a robot that stands still
    double ris_misng = 0, nmsng_ris = 0;    ///< goal element picture on the context button (1: shown)
    double krat_RR = 0;                     ///< rapid reload multiplier
    double koff_rr_rr = 0;                  ///< rapid reload cost shown
    double blok_drz = 0;                    ///< refusal mark, drawn frames left
    double koll_osn = 0;                    ///< explosive rounds cost shown

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    bool combat_action() const { return knop_kntr >= 26 && knop_kntr <= 55; }
    /// The room box of the button's plate while it is drawn, empty otherwise: what stands
    /// behind it (a post's marker) is hidden there.
    engine::Rect plate_rect() const;

protected:
    CardStyle style() const override;
    bool act() override;

private:
    bool drawn() const;
    void first_step();
    void watch(ob_osn_Un_pex& u);
    void watch_deselect(ob_osn_Un_pex& u);
    void watch_backpack(ob_osn_Un_pex& u);
    void watch_context(ob_osn_Un_pex& u);
    void watch_combat(ob_osn_Un_pex& u);
    void tap(ob_osn_Un_pex& u, ob_sistem& s);
    /// The context button's tap; false when it did nothing.
    bool tap_context(ob_osn_Un_pex& u);
    void tap_combat(ob_osn_Un_pex& u, ob_sistem& s);
    void draw_combat(engine::Draw& d, double x, double y);
    void refuse(ob_sistem& s, bool mark);
};

/// The selected soldier leaves the selection: every unit's click flag is cleared, the bar
/// goes back to the battle bar, and the tap markers, the soldier's menu, screens and backpack
/// close (the first and second tap layers).
void end_selection(engine::World& world);

}  // namespace holdout
