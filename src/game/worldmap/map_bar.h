#pragma once
// The map bar: six cards down the left edge of the world map once the squad has arrived at a
// point. The first shows the day, the hours left and the monsters killed; the others are the
// day's actions there: search supplies, continue path, search transport, the game menu and
// end day.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/menu_card.h"

namespace holdout {

class ob_sistem;

/// `knop_kntr` of a bar card.
enum class BarCard : int {
    day = 1,
    search_supplies = 2,
    continue_path = 3,
    search_transport = 4,
    game_menu = 5,
    end_day = 6,
};

/// One card of the map bar (`ob_bar_Map`). Tap layer 3, so it is served before the points.
class ob_bar_Map : public MenuCard<ob_bar_Map, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_bar_Map";

    double Nevidim = 0;   ///< 1 hidden while the view is far from the squad: neither drawn nor tapped
    double tm_nivd = 0;   ///< frames counted by the day card's hide test
    double not_blok = 0;  ///< frames of the refusal flash left

    // `s_opis_map_bar`: the bar's words in the player's language.
    std::string text_den, text_1, text_2, text_3, text_4, text_5, text_6, text_tp, text_enr, text_asd;
    std::string text_a;  ///< this card's own caption

    /// What a note beside this card says for a while (drawing only: no rule reads it): why its
    /// last tap was refused, whose own flash lasts a second, too short for a newcomer to see
    /// why nothing happened; or, on "continue path", that the roads are offered from here.
    enum class CardNote : int { none, hours, fuel, search_used, roads };
    CardNote note = CardNote::none;
    double note_frames = 0;  ///< frames the note has left
    double seen_nod = 0;     ///< the squad marker's nod as this card last saw it

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override;
    void hash_state(std::uint64_t& hash) const override;

    BarCard code() const { return static_cast<BarCard>(static_cast<int>(knop_kntr)); }
    /// The bar's action of this card; false when refused.
    bool run_action();

protected:
    CardStyle style() const override { return {1, 25, 0.9, CardAnchor::top_left, false}; }

private:
    void s_opis_map_bar();
    void take_click();
    void hide_test();
    bool search_supplies();
    bool continue_path();
    bool search_transport();
    void end_day();
    void draw_day_card(engine::Draw& d, double vx, double vy);
    void draw_action_card(engine::Draw& d, double vx, double vy);
    CardNote refusal_reason() const;
    void roads_note();
    void draw_note(engine::Draw& d, double right, double cy) const;

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_bar_Map>>({{"Nevidim", &ob_bar_Map::Nevidim},
                                                    {"tm_nivd", &ob_bar_Map::tm_nivd},
                                                    {"not_blok", &ob_bar_Map::not_blok}});
    }
};

/// The layout heights of the six cards, top to bottom.
inline constexpr std::array<double, 6> bar_card_y{120, 260, 390, 520, 650, 780};
inline constexpr double bar_card_x = 180;
/// The hours a supply search costs.
inline constexpr double supply_search_hours = 6;

/// The room x of the right edge of the bar's backdrop while the bar is in sight, else the
/// view's left edge: the map's own plates keep to the right of it.
double map_bar_right_edge(const engine::World& world);

/// While the squad's roads (or its ports or airports) wait for a tap and no bar is open, a
/// plate at the view's top left shows the day and the hours left, and says what the marks on
/// the map mean, so that a leg's hours are seen taken from the day. None while it would cover
/// what a point draws in sight, or the squad's pin. While the squad drives home to the shelter
/// the same plate says so, steady while the points pass under it (it still keeps off the pin).
std::optional<engine::Rect> road_choice_plate(const engine::World& world);
void draw_road_choice_plate(engine::Draw& d, const engine::World& world);

/// Opens the six cards, off screen, as the squad marker does on arrival.
void open_map_bar(engine::World& world);

/// Whether a card of the bar shows the unavailable mark over its icon: the road while both
/// its hours and its fuel are short, the transport search once done for the day, and the
/// supply search with fewer than its six hours left. `hours` and `fuel` are a leg's.
bool bar_card_unavailable(BarCard card, const ob_sistem& s, double hours, double fuel);

}  // namespace holdout
