#pragma once
// The production panel of a producing building: its recipe cards, the quantity multipliers,
// the press-and-hold demolish button, and the order a card places, which the panel hands to
// its building. The medical room's and armoury's cards make their goods at once.

#include <string>
#include <string_view>

#include "engine/input.h"
#include "game/core/code.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/research/recipes.h"

namespace holdout {

class ob_osn_str;
class ob_osn_Un_pex;

/// The order a timed recipe card places in its panel (`pt_rs*`, `rz_rs*`, `dr_cena_rz*`, ...).
struct OrderRecord {
    double pt_rs1 = 0, pt_rs2 = 0;        ///< price in the building's first and second input
    Numbered<double, 1, 7> rz_rs{};       ///< units by output slot
    Numbered<double, 1, 5> dr_cena_rz{};  ///< refund per unit by priced slot (workbench)
    double vrem_a = 0;                    ///< seconds
    double notztr_res = 0;                ///< 1 for a free order
};

/// The production panel (tap layer 2, kept off screen): `knop_kntr` is its job, the
/// structure type of its building.
class ob_pp_Delo : public MenuCard<ob_pp_Delo, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_pp_Delo";

    engine::Handle<ob_osn_str> building;  ///< `aktiv_id`
    double str_aktv = 1;                  ///< 1 until the cards are laid out
    OrderRecord order;                    ///< filled by a card, taken in the panel's step

    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void lay_out();
    void take_order();
};

/// A quantity multiplier of a panel (tap layer 2); `knop_kntr` is its factor.
class ob_pp_XDelo2 : public MenuCard<ob_pp_XDelo2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_pp_XDelo2";
    static constexpr double half_w = 52, half_h = 40;

    engine::Handle<ob_pp_Delo> panel;

    void create() override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// The demolish button of a panel (tap layer 2): demolishes the building after a long hold.
class ob_pp_XDelo3 : public MenuCard<ob_pp_XDelo3, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_pp_XDelo3";
    static constexpr double half_w = 52, half_h = 40;

    engine::Handle<ob_osn_str> building;       ///< `aktiv_id`
    engine::Handle<ob_osn_Un_pex> aktiv_idun;  ///< the worker
    double taimDL = 0;                         ///< hold counter
    bool set_up_ = false;

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override { return true; }
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// A recipe card of a panel (tap layer 2); `knop_kntr` is its recipe code.
class ob_pp_plan : public MenuCard<ob_pp_plan, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_pp_plan";
    static constexpr double half_w = 200, half_h = 75;

    engine::Handle<ob_pp_Delo> panel;
    engine::Handle<ob_osn_Un_pex> aktiv_id;  ///< the selected soldier at set-up
    double blok_przv = 0;                    ///< 0 open, else the research level the lock asks
    double xKrat = 1;                        ///< quantity multiplier
    RecipeCard card;                         ///< what the card asks and gives at its multiplier
    double eff_k = 100;                      ///< pulse scale, percent
    std::string title;                       ///< from the panel's name list
    std::string lock_text;                   ///< the first lock line's label
    std::string help;                        ///< the building's help text, on its first card

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void hash_state(std::uint64_t& hash) const override;
    /// The room the card covers with its backing, in room pixels, at its place in the panel.
    engine::Rect cover_rect() const;
    /// Whether a touch on the card now would press it: open, in, not closing, and not under a
    /// card of tap layer 1.
    bool pressable() const;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    double pressed_ = 0;  ///< frames left of the pressed look; the look only, neither saved nor hashed
    void set_up();
    bool craft();
    bool place_order();
};

/// What a soldier finds at a producing building: opens its production panel and the cancel
/// button beside it, and says whether it did. The workbench, kitchen, medical room and armoury
/// open one only while they run no job (the soldier joins a running job instead); the generator
/// and the stove always do; a running filter or greenhouse cycle is stopped, its input
/// refunded, before the panel opens. Nothing opens for a building that takes no orders, one not
/// yet built, or while a panel for it is open.
bool open_production_panel(engine::World& world, ob_osn_str& building);
/// Whether a production panel is open.
bool production_panel_open(const engine::World& world);

}  // namespace holdout
