#pragma once
// The command centre's research screen: six branch tabs down the left edge, the item cards of
// the chosen branch and the confirm dialog that pays for a research and hands it to the
// command centre. The screen does not pause the game.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/research/research_texts.h"
#include "game/research/research_tree.h"

namespace holdout {

class ob_osn_Un_pex;
class str_komand;

/// A branch tab of the research screen (tap layer 2); `knop_kntr` is its ResearchTab.
class obosn_nk1_k2 : public MenuCard<obosn_nk1_k2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "obosn_nk1_k2";
    static constexpr double half_w = 150, half_h = 50;

    double akkt_nauk = 0;                    ///< 1 on the tab of the branch shown
    engine::Handle<ob_osn_Un_pex> aktiv_id;  ///< the soldier selected when the tab appeared
    std::string text_a;                      ///< caption

    void create() override;
    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    bool first_step_ = true;
};

/// An item card of a branch page (tap layer 2): `nnauki` its branch, `knop_kntr` its code.
class obosn_nk2_k2 : public MenuCard<obosn_nk2_k2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "obosn_nk2_k2";
    static constexpr double half_w = 55, half_h = 55;

    double nnauki = 0;
    double lvl_str = 0;   ///< the item's level when the card was evaluated
    double Aktiv_A = 0;   ///< 1 available, 0 locked
    double Aktiv_S = 1;   ///< 1 until evaluated
    ResearchCost ress{};  ///< `ress_1` .. `ress_5`: the next level's price
    CostSlots shown{};    ///< the price as shown (`rs_r<n>`, `cl_r<n>`)
    NodeText texts;       ///< name, effect, icon and value tag

    void step() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void evaluate();
};

/// The research confirm dialog (tap layer 1).
class obosn_nk3_k1 : public MenuCard<obosn_nk3_k1, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "obosn_nk3_k1";
    static constexpr double half_w = 48, half_h = 48;  ///< the confirm mark, its tap box

    double nnauki = 0, lvl_str = 0;
    NodeText texts;        ///< `tx_apg_1a`, the picture and the value tag
    CostSlots shown{};     ///< the costs shown
    ResearchCost res{};    ///< `res_1` .. `res_5`: what is charged
    double Aktiv_pkp = 0;  ///< 1 the item is available and can be confirmed
    double tm_nayk_b = 0;  ///< minutes shown
    double tm_nayk_a = 0;  ///< seconds shown
    std::string text_v1;   ///< the caption above the time

    void create() override;
    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    bool timed_ = false;
};

/// Whether the research screen may open: a finished command centre that runs no research.
bool research_screen_available(const engine::World& world);
/// Opens the six branch tabs when the screen may open and is not open yet. The research
/// button and a soldier at the command centre's console call it.
void open_research_screen(engine::World& world);
/// Whether any branch tab of the research screen exists.
bool research_screen_open(const engine::World& world);

}  // namespace holdout
