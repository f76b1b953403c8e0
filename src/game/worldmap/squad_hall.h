#pragma once
// The squad hall of the shelter: slot markers the shelter scene places. A squad slot shows
// its squad's status and strength and, for a squad awaiting orders, puts up its leader and a
// picture of its vehicle; a giver slot puts up its task giver once the story allows it.

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/core/fields.h"

namespace holdout {

/// The hall's slot marker family (`ob_Kntr_Bar`); its children only name their slot.
class ob_Kntr_Bar : public WithFields<ob_Kntr_Bar, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Kntr_Bar";

    double nbar_kontr = 0;                       ///< slot: 1-5 squads, 101-107 givers
    double start_load = 1;                       ///< 1 while waiting for its condition; a served squad slot 100 + squad
    double opis_otr = 0;                         ///< 100 + squad once served: the slot shows its squad's lines
    double sila_rsch = 0;                        ///< strength shown (the squad's rating while it awaits orders)
    std::string txt_statysB;                     ///< status line
    std::string text_s, text_1, text_2, text_3;  ///< `stx_bar_shel`: the hall's labels

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    /// `opred_stats_otr`: the status line for a squad status code.
    void opred_stats_otr(double status);
    /// Whether the room point lies on the squad's board as drawn now.
    bool board_shown_at(double px, double py) const;

private:
    void stx_bar_shel();
    void serve_squad(int k);
    void serve_giver();
    /// Where the squad's board hangs: over its leader's place.
    double board_home_x() const;
    /// Where the board at `home` is drawn: kept whole inside the view's side edge.
    double board_x(double home) const;
    /// The plate of the squad's board as drawn now; false when the slot shows none.
    bool board_plate(engine::Rect& plate) const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Kntr_Bar>>({{"nbar_kontr", &ob_Kntr_Bar::nbar_kontr},
                                                     {"start_load", &ob_Kntr_Bar::start_load},
                                                     {"opis_otr", &ob_Kntr_Bar::opis_otr},
                                                     {"sila_rsch", &ob_Kntr_Bar::sila_rsch}});
    }
};

template <TypeName Name, int Slot>
class HallSlotOf : public engine::Object<HallSlotOf<Name, Slot>, ob_Kntr_Bar> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_Kntr_Bar::create();
        this->nbar_kontr = Slot;
    }
};

using ob_knbar_ot1 = HallSlotOf<"ob_knbar_ot1", 1>;
using ob_knbar_ot2 = HallSlotOf<"ob_knbar_ot2", 2>;
using ob_knbar_ot3 = HallSlotOf<"ob_knbar_ot3", 3>;
using ob_knbar_ot4 = HallSlotOf<"ob_knbar_ot4", 4>;
using ob_knbar_ot5 = HallSlotOf<"ob_knbar_ot5", 5>;
using ob_knbar_ot101 = HallSlotOf<"ob_knbar_ot101", 101>;
using ob_knbar_ot102 = HallSlotOf<"ob_knbar_ot102", 102>;
using ob_knbar_ot103 = HallSlotOf<"ob_knbar_ot103", 103>;
using ob_knbar_ot104 = HallSlotOf<"ob_knbar_ot104", 104>;
using ob_knbar_ot105 = HallSlotOf<"ob_knbar_ot105", 105>;
using ob_knbar_ot106 = HallSlotOf<"ob_knbar_ot106", 106>;
using ob_knbar_ot107 = HallSlotOf<"ob_knbar_ot107", 107>;

/// The picture of a squad's vehicle in the hall (`ob_Ilyz_Car`).
class ob_Ilyz_Car : public WithFields<ob_Ilyz_Car, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Ilyz_Car";

    double ris_car = 0;  ///< vehicle type whose picture sheet it shows: 1 car, 2 armoured
    double n_car = 0;    ///< model; frame n_car - 1

    void draw(engine::Draw& d) override;
    /// Whether the room point lies on the vehicle's picture.
    bool shown_at(double px, double py) const;

private:
    engine::SheetId picture() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Ilyz_Car>>(
            {{"ris_car", &ob_Ilyz_Car::ris_car}, {"n_car", &ob_Ilyz_Car::n_car}});
    }
};

/// The map board on the hall's wall, where the scene places it over the board the hall's
/// picture draws. It is part of the wall and takes no tap: the guard by the door is the way out
/// to the world map. A tap on it that nothing else takes shows the refusal mark, so that the
/// board does not seem to ignore the player. It draws nothing of its own.
class HallMapBoard : public engine::Object<HallMapBoard, engine::Instance> {
public:
    static constexpr std::string_view type_name = "hall_map_board";
    /// The board as the hall's picture draws it, about its middle.
    static constexpr engine::Rect board{-160, -56, 160, 56};

    void create() override { box = board; }
    void draw(engine::Draw&) override {}
};

/// Whether a tap at the room point lies on a hall picture that takes no tap of its own: the
/// map board, the board of a squad with no leader in the hall, or a squad's parked vehicle.
bool on_hall_furniture(const engine::World& w, double x, double y);

class ob_Miss_Un_Otr;
/// The leader whose squad's board lies under the room point, if he stands in the hall.
ob_Miss_Un_Otr* leader_of_board_at(engine::World& w, double x, double y);

/// The strength a hall slot shows for a rating: ceil(rating / 10) percent.
double shown_strength(double rating);

}  // namespace holdout
