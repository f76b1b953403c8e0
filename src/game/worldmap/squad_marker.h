#pragma once
// The squad marker of the world map: the current squad's token. It stands on the point the
// global state keeps, hands the last location's results back to that point, drives to the
// point the player taps, pays the leg's hours on arrival and then takes the point over as the
// current location: at a shelter site the shelter moves there, elsewhere the map bar opens.

#include <string_view>

#include "engine/instance.h"
#include "game/core/code.h"
#include "game/core/fields.h"

namespace holdout {

class ob_osnmap_a;

/// `load_GPS`: what the marker is doing.
enum class MarkerState : int {
    idle = 0,      ///< on a point, taking travel orders
    placing = 1,   ///< just made
    driving = 2,   ///< on its way to (`x_coor_car`, `y_coor_car`)
    placed = 10,   ///< on the saved point, the last location not yet handed back
    arrived = 20,  ///< on a point, the arrival not yet applied
};

/// The squad marker (`ob_GPS_Otr`).
class ob_GPS_Otr : public WithFields<ob_GPS_Otr, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_GPS_Otr";

    double load_GPS = 1;            ///< MarkerState; a tapped travel target sets 2
    double tip_car = 0;             ///< vehicle type, from the vehicle record
    double n_car = 0;               ///< vehicle model
    double taim_car = 0;            ///< hours of one road leg
    double topl_car = 0;            ///< fuel of one road leg
    double rashodx = 0;             ///< hours of the next leg instead of `taim_car`: 12 by ship, 6 by plane, 0 none
    double skor = 5;                ///< speed, px a frame; kept from leg to leg
    double mxskmp = 15;             ///< speed cap: 15, or 30 while far from the target
    Numbered<double, 1, 4> naprav;  ///< `naprav<k>`: neighbours of the point last arrived at
    double n_toh = 0;               ///< id of the point where the map bar last opened, 0 none
    double razn_Agress = 0;         ///< aggression handed back (scratch)
    double yto = 0;                 ///< bob, px 1-10; the travel targets' arrows follow it
    double yto_obr = 0;             ///< 0 bob rising, 1 falling
    double load_cars = 1;           ///< 1 until the vehicle's leg costs are loaded
    double roads_offered = 0;       ///< 1 while a paid road, ship or plane order's targets wait for a tap
    /// Frames left of the ring that shows where the squad stands, after a tap on the squad's
    /// portrait or on its own point. Only drawn: no rule reads it, so it is neither kept nor hashed.
    double ping = 0;
    /// Frames left of the nod after a tap on a point out of reach: of the travel targets'
    /// arrows, which are where the squad can go, or, before any are offered, of the map bar's
    /// "continue path", which offers them. Only drawn, like the ring.
    double offer_nod = 0;
    /// The point the squad last arrived at (or was placed on): where its next leg begins.
    double home_x = 0, home_y = 0;
    /// The point the marker rolls onto after a leg. A leg ends as soon as the marker's box
    /// reaches the point, its middle still short of it on the road; without this last roll the
    /// pin would wait between two points, as if the squad had stopped on the way.
    double settle_x = 0, settle_y = 0;
    bool settling = false;

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    MarkerState state() const { return static_cast<MarkerState>(static_cast<int>(load_GPS)); }
    /// Whether the squad drives straight back to the shelter just now (an evacuation, or a
    /// return ordered on leaving a location).
    bool drives_home() const;
    /// Shows where the squad stands: a ring widens from the marker and fades.
    void show_where();
    /// The ring, while it runs.
    void draw_ping(engine::Draw& d) const;
    /// Answers a tap on a point out of reach: the ring shows where the squad stands, and the
    /// points it is offered nod (or the bar's card that offers them), so that the player sees
    /// where it can go from there.
    void show_reach();
    /// How much a travel target's arrow is drawn larger just now for the nod: 1 at rest.
    double offer_nod_scale() const;
    /// The opened point the marker stands on: it draws the ring under its own values, so that
    /// the ring never hides them. None while the marker is between points.
    const ob_osnmap_a* ping_point() const;
    /// Where the squad's pin is drawn in the room just now.
    engine::Rect pin_box() const;
    /// The room point of the pin's tip just now, bob included.
    engine::Point pin_tip() const;

    /// The arrival: the point's values become the current location; a shelter site takes the
    /// shelter, another point opens the map bar. Leaves the marker idle.
    void apply_node(ob_osnmap_a& node);
    /// The hand-back: the current location's richness, aggression and cleared piles go to the
    /// point, when they came from it.
    void hand_back(ob_osnmap_a& node);

private:
    /// The pin picture's origin, whether it hangs from the point (under the top bar), and how
    /// much of it is shown (1 whole, fading to 0 as its point goes on past the view's top).
    struct PinPlace {
        double x, y;
        bool hangs;
        double shown;
    };
    PinPlace pin_place() const;

    void load_vehicle();
    void drive();
    void settle();
    void bob();
    void take_travel_order();
    void offer_neighbours();
    bool offer_by_sea_or_air(int type);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_GPS_Otr>>({{"load_GPS", &ob_GPS_Otr::load_GPS},
                                                    {"tip_car", &ob_GPS_Otr::tip_car},
                                                    {"n_car", &ob_GPS_Otr::n_car},
                                                    {"taim_car", &ob_GPS_Otr::taim_car},
                                                    {"topl_car", &ob_GPS_Otr::topl_car},
                                                    {"rashodx", &ob_GPS_Otr::rashodx},
                                                    {"skor", &ob_GPS_Otr::skor},
                                                    {"mxskmp", &ob_GPS_Otr::mxskmp},
                                                    {"n_toh", &ob_GPS_Otr::n_toh},
                                                    {"razn_Agress", &ob_GPS_Otr::razn_Agress},
                                                    {"yto", &ob_GPS_Otr::yto},
                                                    {"yto_obr", &ob_GPS_Otr::yto_obr},
                                                    {"load_cars", &ob_GPS_Otr::load_cars},
                                                    {"roads_offered", &ob_GPS_Otr::roads_offered}});
    }
};

/// The outdoor base temperature of a point of temperature `t`; `roll(n)` gives 1 .. n.
template <class Roll>
double outdoor_base(double t, double spread, Roll&& roll) {
    if (t >= 0 && t <= 10) return t + 5 - roll(10.0);
    if (t > 10) return t - roll(spread);
    return t + roll(spread);
}

}  // namespace holdout
