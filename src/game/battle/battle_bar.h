#pragma once
// The battle bar along the bottom of a battle while no soldier is selected (`ob_menu_osn`):
// next wave or the battle menu, leave, warehouse, pause with the knowledge base, game speed
// and research. It holds no game state apart from the pause.

#include <cstdint>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// `knop_kntr` of the battle bar's buttons.
enum class GeneralCard : int { leave = 10, pause = 11, speed = 20, warehouse = 25, next_wave = 34, research = 50 };

/// The chosen speed after a tap on the speed button: 1, 2, 3 in turn; other values stay.
double next_speed(double kont_vrem);

/// Whether the battle bar's buttons can be seen: no panel and no warehouse list covers them.
bool battle_bar_uncovered(const engine::World& w);

/// A button of the battle bar (tap layer 3).
class ob_menu_osn : public MenuCard<ob_menu_osn, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_menu_osn";
    /// Tap box half size: a point, so that a tap reaches a button only within the dispatch
    /// reach of its centre and a soldier standing just above the bar can still be tapped.
    static constexpr double half = 1;

    double Pauza = 0;      ///< 1 while this button holds the game paused
    double gm = 0;         ///< wobble of the pause overlay, px
    double mig_a = 10;     ///< pulse of the leave button
    double mig_rz = 0;     ///< 0 rising, 1 falling
    double prozr_isl = 0;  ///< 1 while the research button is hidden

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    /// What a tap on the button does as it stands: none while it is hidden or covered.
    enum class Face : std::uint8_t { none, own, call_wave, battle_menu };
    Face face() const;
    /// Keeps `shown_frame` at the frame the present face came on screen.
    void note_face();
    Face shown_face_ = Face::none;
    std::uint64_t last_step_ = 0;
    /// Frames left of the note over the shut exit that a tap was refused by (drawing only).
    double shut_note_ = 0;
    void draw_shut_note(engine::Draw& d, double x, double y) const;

    void pause_game();
    void resume_game();
    void leave();
    void next_wave_or_menu();
    bool research_open() const;
};

}  // namespace holdout
