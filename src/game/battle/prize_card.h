#pragma once
// The prize cards (`ob_kontr_priz`) offered after a group of waves. The global state creates
// four of them and pauses the battle; each card in turn draws an option no earlier card holds,
// slides in from its corner, and the first one tapped grants its option, closes all four,
// resumes the battle and asks for a battle snapshot.

#include <string_view>

#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

struct PrizeOption;

/// `start_mn` of a prize card.
enum class PrizeCardState : int { hidden = 0, sliding_in = 1, shown = 3 };

/// A prize card; it takes its own taps, since the tap dispatch is paused with the battle.
class ob_kontr_priz : public engine::Object<ob_kontr_priz, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_kontr_priz";
    static constexpr double half_w = 160, half_h = 115;  ///< the plate around the card's centre
    static constexpr double depth_in_front = -7005;

    double n_priz = 0;        ///< card number 1-4, clockwise from the upper left
    double osn_priz = 0;      ///< list drawn from: 1 base, 2 bonus, 0 none
    double xto = 0, yto = 0;  ///< centre on the 1600 x 900 layout
    double str_aktv = 1;      ///< number of the card whose turn it is to draw; 5 when all hold one
    double cikl_navik = 0;    ///< chance bonus, growing while the card draws nothing
    double blok_eff = 0;      ///< 1 once the card holds its option
    double navkir = 0;        ///< the held option's code
    double tek_bonys = 0;     ///< the number shown
    double txt_nt_pr = 1;     ///< the shown number carries "%" (1) or nothing (0)
    double text_osnov = 0;    ///< label number of the held option
    double ris_osnov = 0;     ///< 1 once the stock icon sheet is the picture
    double nom_osnris = 0;    ///< the picture's frame
    double blok_navik_1 = 0, blok_navik_2 = 0, blok_navik_3 = 0;  ///< codes held by cards 1-3
    double start_mn = 0;                                          ///< PrizeCardState
    double x_gran = 0;          ///< slide counter: 10 to 0 sliding in, 0 to 11 closing
    double xvtm = 0, yvtm = 0;  ///< the view's corner when last drawn
    double rs_W = 1600;         ///< the view width
    double xto2 = 0;            ///< horizontal place, keeping the four centred on any view width

    void create() override;
    void step() override;
    void on_input(const engine::InputEvent& e) override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    bool shown_and_open() const { return start_mn == static_cast<double>(PrizeCardState::shown) && Aktiv_D == 0; }

private:
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_kontr_priz>>({
            {"n_priz", &ob_kontr_priz::n_priz},
            {"osn_priz", &ob_kontr_priz::osn_priz},
            {"xto", &ob_kontr_priz::xto},
            {"yto", &ob_kontr_priz::yto},
            {"str_aktv", &ob_kontr_priz::str_aktv},
            {"cikl_navik", &ob_kontr_priz::cikl_navik},
            {"blok_eff", &ob_kontr_priz::blok_eff},
            {"navkir", &ob_kontr_priz::navkir},
            {"tek_bonys", &ob_kontr_priz::tek_bonys},
            {"start_mn", &ob_kontr_priz::start_mn},
            {"x_gran", &ob_kontr_priz::x_gran},
        });
    }

    void s_draw_priz();               ///< one frame of drawing an option
    bool try_list(bool bonus_list);   ///< walks a list; true when an option was taken
    void take(const PrizeOption& o);  ///< holds an option
    void blk_eff_prz();               ///< marks the option taken and blocks its code
    void choose();                    ///< grants the option and closes the four cards
    void keep_in_view();
    engine::Point corner_push() const;  ///< the direction toward the card's corner
};

/// Writes a value on all prize cards at once.
void set_on_prize_cards(engine::World& world, double ob_kontr_priz::*field, double value);

}  // namespace holdout
