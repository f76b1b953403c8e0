#pragma once
// The difficulty menu: a column of six buttons on the world map, one for each level; a tap
// makes its level the game's difficulty and stores it at once.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"

namespace holdout {

/// `svdop_b`: the difficulty level. It scales the health of monsters set up after it.
enum class Difficulty : int { normal = 0, very_easy = 1, easy = 2, heavy = 3, very_hard = 4, armageddon = 5 };

/// A difficulty button. It reads its own taps and rises into place instead of sliding.
class ob_mn_str_mn2 : public MenuCard<ob_mn_str_mn2, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_mn_str_mn2";
    static constexpr double width = 300, height = 56;  ///< the plate, which also takes the tap

    double sv_dp = 0;  ///< 1: the level in force (lit)

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void on_input(const engine::InputEvent& e) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    /// `skr_lvlgames`: the label of a level in the current language, name and percentage.
    std::string label(double level) const;

protected:
    bool act() override;
};

/// Opens the column of six buttons.
void open_difficulty_menu(engine::World& world);

}  // namespace holdout
