#pragma once
// The construction cards: each shows one building, trap, wall upgrade or trap upgrade with its
// name and price; a tap on an affordable card pays, puts the site at the selected soldier's
// feet or puts the structure there back to building with the upgrade, closes the panel and
// sets the soldier to work on it. Hint cards only say which research is missing.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;

/// `blokklika`: what a card does with a tap.
enum class CardLock : int { normal = 0, hint = 1, locked = 2 };

/// A construction card (tap layer 2); `knop_kntr` is its catalogue code.
class ob_k_str : public MenuCard<ob_k_str, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_k_str";
    static constexpr double half_w = 130, half_h = 120;  ///< the card's plate around its place

    double blokklika = 0;                               ///< CardLock
    double res_1 = 0, res_2 = 0, res_3 = 0, res_4 = 0;  ///< price: materials, machinery, details, intricate details
    engine::Handle<ob_osn_Un_pex> soldier;              ///< the soldier it was opened for

    void step() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;
    /// Every other paid card has the soldier say he will build it.
    void request_build_voice(const ob_osn_Un_pex& worker);
    /// Idle with the work flag on: he starts on whatever stands at his feet.
    static void send_soldier_to_work(ob_osn_Un_pex& worker);
    /// Where a card drawn at (x, y) shows its picture: it keeps its place across while the
    /// frame slides in and rises into it from below.
    engine::Point picture_place(double x, double y) const;

private:
    bool affordable() const;
    void pay();
    std::string hint_text(double code) const;
};

/// Opens the build panel for the selected soldier at a building spot: the unique buildings
/// while none of their kind stands, the warehouse's and the generator's buildings once they
/// are finished, locked while their research is 0. Does nothing while layer-2 cards are out.
void open_build_panel(engine::World& world);

/// Opens the trap panel for the selected soldier at a trap spot: each trap kind whose research
/// is above 0 and of which no site stands, or the trap hint while the first three kinds are
/// all unresearched. Does nothing while layer-2 cards are out.
void open_trap_panel(engine::World& world);

/// Offers the next upgrade of a finished trap site (its stage 2 or 3); nothing at stage 4.
void open_trap_upgrade_offer(engine::World& world, double trap_type, double stage);

/// Offers the upgrades of a finished wall that is not under repair, by its stages and the
/// defence research, with hint cards where research is missing.
void open_wall_upgrade_offer(engine::World& world, double apgr_sbron, double apgr_stena, double apgr_golov,
                             double apgr_pylem);

}  // namespace holdout
