#pragma once
// The exit menu of a night location: the battle bar's leave button opens it once leaving is
// allowed. It pauses the world and offers three cards: move on by road, leave by ship or plane
// (only at a port or an airport), and stay. Leaving pays its fuel, picks the next reward offer
// and ends the location.

#include <string>
#include <string_view>

#include "game/core/menu_card.h"

namespace holdout {

class ob_sistem;

/// `knop_kntr` of an exit card.
enum class ExitOption : int { move_on = 1, special_transport = 2, stay = 4 };

/// The card group of the exit menu: its cards, and the host, close together.
class ob_osn_poisk2 : public engine::Object<ob_osn_poisk2, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_osn_poisk2";
};

/// The exit host: pauses the world, lays out the cards and hands them the taps it reads.
class ob_osn_poisk : public WithFields<ob_osn_poisk, ob_osn_poisk2> {
public:
    static constexpr std::string_view type_name = "ob_osn_poisk";

    double knop_kntr = 1;  ///< the mode: 1 the exit menu
    double start_mn = 1;   ///< 1 set-up, 2 sliding in, 3 open
    double x_gran = 10;    ///< slide: 10 -> 0 in, 0 -> 10 out
    double start_A = 1;    ///< 1 before the pause, 2 paused by this host, 0 world resumed
    double x_hl = 0, y_hl = 0;
    double kont_klik = 0;  ///< 1 while the last release is not yet given to a card

    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;

private:
    void open();
    void hand_over_tap();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_poisk>>({{"knop_kntr", &ob_osn_poisk::knop_kntr},
                                                      {"start_mn", &ob_osn_poisk::start_mn},
                                                      {"x_gran", &ob_osn_poisk::x_gran},
                                                      {"start_A", &ob_osn_poisk::start_A},
                                                      {"x_hl", &ob_osn_poisk::x_hl},
                                                      {"y_hl", &ob_osn_poisk::y_hl},
                                                      {"kont_klik", &ob_osn_poisk::kont_klik}});
    }
};

/// One option of the exit menu.
class mn_poisk_a : public MenuCard<mn_poisk_a, ob_osn_poisk2> {
public:
    static constexpr std::string_view type_name = "mn_poisk_a";

    double n_ris = 0;    ///< option icon frame
    double res_1 = 0;    ///< fuel price, shown above 0
    double N_volna = 0;  ///< waves fought here
    double eff_k = 100;  ///< pulse scale, percent
    double set_up = 0;   ///< 1 once the first step has set the card up
    std::string text_a;

    void create() override;
    void step() override;
    /// The card's tap area in the room.
    engine::Rect area() const;

    /// The card's fuel price and picture for a location, as its set-up shows them.
    struct Offer {
        double price;  ///< 0 for no price
        double icon;
        bool offered;  ///< false: this location has no such way out
    };
    static Offer offer(ExitOption option, const ob_sistem& s, double fuel_per_move);

protected:
    CardStyle style() const override;
    bool act() override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void set_up_card();
    void leave(bool by_special_transport);
};

}  // namespace holdout
