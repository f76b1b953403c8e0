#pragma once
// The knowledge base: the pause menu of the battle bar. It stops the world and lets the
// player browse the research branches and a page of buildings and droids, read any item's
// description and value, and page through tips. Read-only; its CANCEL resumes the world.

#include <string>
#include <string_view>

#include "engine/input.h"
#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"
#include "game/research/research_texts.h"

namespace holdout {

/// Routes the knowledge base's taps while the world is paused: the nearest card of the top
/// layer within 50 px of its box.
class ob_klik_trng : public engine::Object<ob_klik_trng, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_klik_trng";
    static constexpr double margin = 50;

    void on_input(const engine::InputEvent& e) override;
};

/// A branch tab of the knowledge base (tap layer 2); `knop_kntr` is its ResearchTab.
class obsn_trng_nk : public MenuCard<obsn_trng_nk, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "obsn_trng_nk";
    static constexpr double half_w = 150, half_h = 48;

    double akkt_nauk = 0;  ///< 1 on the tab whose page is shown
    double layout_y = -1;  ///< its place in the column on the 900-high layout
    std::string text_a;

    void create() override;
    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void choose();
};

/// An item card of a knowledge-base page (tap layer 2).
class obsn_trng_nk2 : public MenuCard<obsn_trng_nk2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "obsn_trng_nk2";
    static constexpr double half_w = 55, half_h = 55;

    double nnauki = 0;
    double lvl_str = 0;
    NodeText texts;
    bool evaluated = false;

    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void open_detail();
};

/// The detail popup of an item (tap layer 1): a tap closes it.
class obsn_trng_nk3 : public MenuCard<obsn_trng_nk3, ob_knop_1> {
public:
    static constexpr std::string_view type_name = "obsn_trng_nk3";
    static constexpr double half_w = 330, half_h = 170;

    NodeText texts;

    void step() override;

protected:
    CardStyle style() const override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// The tips pager: every press turns its page, right of its centre forward, else back.
class obsn_trng_nk4 : public MenuCard<obsn_trng_nk4, osn_knop> {
public:
    static constexpr std::string_view type_name = "obsn_trng_nk4";
    static constexpr double pages = 8;

    double N_bznan = 1;     ///< page shown
    double max_bznan = 8;   ///< page count
    double load_bznan = 1;  ///< 1: fill the page at the next step
    std::string tx_apg_1, tx_apg_1a;

    void on_input(const engine::InputEvent& e) override;
    void step() override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
};

/// `skr_baza_znan`: the heading and the tip of a page 1-8.
std::string tips_heading(const engine::Texts& t);
std::string tip_text(const engine::Texts& t, double page);

/// Opens the knowledge base over a paused world: the caller (the pause button) stays active.
void open_knowledge_base(engine::World& world, engine::Instance& pause_button);
/// Whether the knowledge base is open.
bool knowledge_base_open(const engine::World& world);

}  // namespace holdout
