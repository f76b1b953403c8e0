#pragma once
// The soldier menu: seven tabs down the left edge through which the player reaches the
// selected soldier's skills, class promotion, weapons and weapon modifications; and the
// weapon panel, which shows one weapon slot of his with its damage per minute.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_osn_Un_pex;

/// `knop_kntr` of the tabs, from the top.
enum class MenuTab : int {
    skills = 1,
    armour = 2,
    weapons = 3,
    upgrade_melee = 4,
    upgrade_secondary = 5,
    upgrade_main = 6,
    cancel = 7
};

/// One weapon slot's figures as the panel reads them from the soldier.
struct SlotFigures {
    double AT = 0, KL_pyl = 1, krit = 0;  ///< damage, projectiles per shot, critical percent
    double SA = 0, st_DR = 0, RA = 0;     ///< seconds between shots, cocking (0/1), reload seconds
    double RR = 0;                        ///< magazine (for melee: its wounding)
    double DA = 0, TH = 0;                ///< range px, accuracy percent
};

/// Damage per minute: one magazine emptied (each shot its interval, 2 s more when cocked)
/// and one reload, rounded up; 0 when the cycle takes no time.
double damage_per_minute(const SlotFigures& f);
/// The damage range "low-high" as the panel writes it (melee doubles both ends).
std::string damage_range(const SlotFigures& f, bool melee);
/// A number as the panel writes it: whole values bare, others with two decimals.
std::string panel_number(double v);
/// Slot w (1-3) of a soldier.
SlotFigures slot_figures(const ob_osn_Un_pex& u, int w);

/// A tab of the soldier menu (tap layer 2).
class obosn_or1_k2 : public MenuCard<obosn_or1_k2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "obosn_or1_k2";
    static constexpr double half_w = 150, half_h = 45;

    engine::Handle<ob_osn_Un_pex> soldier;  ///< `aktiv_id`
    double Dopysk = 0;                      ///< 1 while enabled
    double klik_pslap = 0;                  ///< pressing by proxy
    double xapgrm = 570, yapgrm = 425;      ///< where the modification tabs put their panel

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Opens the menu for the selected soldier (the soldier bar's menu button).
    static void open(engine::World& world);

protected:
    CardStyle style() const override;
    bool act() override;

private:
    bool enabled() const;
    std::string caption() const;
};

/// A weapon panel (tap layer 2, shows only).
class ob_opis_or2 : public MenuCard<ob_opis_or2, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_opis_or2";
    static constexpr double half_w = 210, half_h = 105;

    engine::Handle<ob_osn_Un_pex> soldier;  ///< `aktiv_id`
    double ras_spat = 0;                    ///< 1: rebuild the figures on the next step
    double mgnov = 0;                       ///< 1: appear and vanish at once
    double sred_yron[3] = {0, 0, 0};        ///< `sred_yron_1..3`: damage per minute of the three slots

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    bool act() override { return true; }

private:
    void refresh();
    int slot() const;
    /// Under the weapons tab's three panels and its weapon buttons, one plate for them all.
    void draw_weapons_backdrop(engine::Draw& d, double alpha);

    /// How far below its layout place the panel stands to keep by the bottom of a taller view;
    /// a panel on its way out keeps the shift it had.
    double bottom_shift_ = 0;
};

/// The soldier menu's bottom row of weapon buttons for a soldier with a class (codes 11, 1, 12,
/// 2, 13, 3, 4, 5, 6 from the left, along y 760); nothing for a recruit or without a soldier.
void open_weapon_row(engine::World& world, engine::Handle<ob_osn_Un_pex> soldier);
/// Closes the weapon windows: every weapon panel, weapon button, modification card and
/// first-layer cancel button.
void close_weapon_windows(engine::World& world);

/// Opens a weapon panel with a code (1-4) at a layout place.
ob_opis_or2& open_weapon_panel(engine::World& world, double code, double xto, double yto, bool at_once = false);

}  // namespace holdout
