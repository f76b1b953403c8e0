#pragma once
// The backpack: twelve cards along the bottom right through which the player spends shelter
// stock on the selected soldier (kits, bandages, medicines, rations, vitamins, a grenade,
// explosive rounds, a combat drone). Card 1 is the legend of the vital icons and closes the
// backpack; it also holds the storage-screen slow-down while the backpack is open.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// The backpack's legend runs down the view's left side behind its cards.
inline constexpr double backpack_legend_depth = -5000, backpack_card_depth = -5100;

class ob_osn_Un_pex;
class ob_sistem;

/// `knop_kntr` of the backpack cards.
enum class BackpackCard : int {
    legend = 1,
    grenade = 2,
    explosive_ammo = 3,
    ration = 4,
    vitamins = 5,
    drone = 6,
    bandage = 7,
    analgesic = 8,
    radiatin = 9,
    small_kit = 10,
    medium_kit = 11,
    large_kit = 12
};

/// A backpack card (tap layer 2).
class ob_mn_ryczak : public MenuCard<ob_mn_ryczak, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_mn_ryczak";
    static constexpr double half = 60;  ///< tap box half size

    engine::Handle<ob_osn_Un_pex> soldier;  ///< `aktiv_id`: the selected soldier at its first step
    double kont_vrem = 0;                   ///< remembered speed code (card 1 only)
    double klick = 100;                     ///< use pulse, 120 after a use, back to 100 frame by frame
    double blok = 0;                        ///< refusal mark, frames
    double blok_ok = 0;                     ///< active mark, frames
    double koll_osn = 0, koll_osn2 = 0;     ///< the number and the strength it shows
    double tm_prov_rz = 0;                  ///< frames to the next check
    double n_bot = 1;                       ///< drone type (card 6)
    double tema[4] = {0, 0, 0, 0};          ///< theme icons under the picture (vital icon + 1, 0 none)

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void cleanup() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Opens the twelve cards.
    static void open(engine::World& world);
    /// The card's tile on the backpack's plate with the card at (x, y): the part of the plate
    /// whose taps go to it.
    engine::Rect tile_at(double x, double y) const;

protected:
    CardStyle style() const override;
    bool act() override;

private:
    void first_step();
    void check();
    void serve(ob_osn_Un_pex& u, ob_sistem& s);
    static void keep_treatment(const ob_osn_Un_pex& u, ob_sistem& s);
    void draw_legend(engine::Draw& d);
    void refuse(ob_sistem& s);
};

}  // namespace holdout
