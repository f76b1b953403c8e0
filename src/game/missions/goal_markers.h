#pragma once
// What the player sees and taps on the chapter map: the goal markers and the exit marker, the
// start points where squads first stand, the squad tokens along the bottom and the squads'
// pins on the map.

#include <string_view>

#include "game/battle/type_name.h"
#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_sis_Missing;
class ob_sistem;

/// `skr_nastr_msng`: sets up the next goal or quest battle's location. Writes, in this order,
/// the aggression, the monster level, location type 1, richness 0, the goal elements' work
/// time and the temperatures 12 °C (current) and 17 °C (outdoor base). Checks nothing.
void skr_nastr_msng(ob_sistem& s, double level, double aggression, double seconds);

/// A goal marker (`ob_osn_misscel`): the goal's picture, and its figures once a squad is chosen.
class ob_osn_misscel : public WithFields<ob_osn_misscel, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_osn_misscel";

    double statys = 0;  ///< GoalStatus; closed removes the marker
    double agress = 0, rost_ag = 0, lv_mon = 0, briff = 0, znach = 0, persona = 0, tm_celi_msng = 0;
    double otrdoas2 = 0;    ///< the chosen squad, right speaker of the briefing
    double Aktv_Otr = 0;    ///< 1 once a squad is chosen: enlarged, pulsing, can be tapped
    double rzm_cel = 0.75;  ///< scale of the base ring
    double ytot = 100;      ///< pulse, percent
    double yto_obr = 0;     ///< pulse direction: 0 growing, 1 shrinking
    double ycord = 65;      ///< the picture stands this far above the marker
    double knt_dlotrg = 1;  ///< 1 until the marker has checked for squads

    /// The slot this marker shows, 1-9; 0 the exit.
    virtual int goal() const { return 0; }

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

protected:
    void squad_check();
    void pulse();
    void take_tap();
    void draw_info(engine::Draw& d) const;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_misscel>>({
            {"statys", &ob_osn_misscel::statys},
            {"agress", &ob_osn_misscel::agress},
            {"rost_ag", &ob_osn_misscel::rost_ag},
            {"lv_mon", &ob_osn_misscel::lv_mon},
            {"briff", &ob_osn_misscel::briff},
            {"znach", &ob_osn_misscel::znach},
            {"persona", &ob_osn_misscel::persona},
            {"tm_celi_msng", &ob_osn_misscel::tm_celi_msng},
            {"otrdoas2", &ob_osn_misscel::otrdoas2},
            {"Aktv_Otr", &ob_osn_misscel::Aktv_Otr},
            {"rzm_cel", &ob_osn_misscel::rzm_cel},
            {"ytot", &ob_osn_misscel::ytot},
            {"yto_obr", &ob_osn_misscel::yto_obr},
            {"knt_dlotrg", &ob_osn_misscel::knt_dlotrg},
        });
    }
};

/// The marker of goal `Slot` (`ob_mis_cel1` .. `ob_mis_cel9`).
template <TypeName Name, int Slot>
class GoalMarkerOf : public engine::Object<GoalMarkerOf<Name, Slot>, ob_osn_misscel> {
public:
    static constexpr std::string_view type_name = Name.view();
    static constexpr int slot = Slot;
    int goal() const override { return Slot; }
};

using ob_mis_cel1 = GoalMarkerOf<"ob_mis_cel1", 1>;
using ob_mis_cel2 = GoalMarkerOf<"ob_mis_cel2", 2>;
using ob_mis_cel3 = GoalMarkerOf<"ob_mis_cel3", 3>;
using ob_mis_cel4 = GoalMarkerOf<"ob_mis_cel4", 4>;
using ob_mis_cel5 = GoalMarkerOf<"ob_mis_cel5", 5>;
using ob_mis_cel6 = GoalMarkerOf<"ob_mis_cel6", 6>;
using ob_mis_cel7 = GoalMarkerOf<"ob_mis_cel7", 7>;
using ob_mis_cel8 = GoalMarkerOf<"ob_mis_cel8", 8>;
using ob_mis_cel9 = GoalMarkerOf<"ob_mis_cel9", 9>;

/// The exit marker: quits the chapter map through dialogue 2010; active from the start.
class ob_mis_cel0 : public engine::Object<ob_mis_cel0, ob_osn_misscel> {
public:
    static constexpr std::string_view type_name = "ob_mis_cel0";
    void create() override;
};

/// `kntr_btls_A` of a start point.
enum class StartPointMode : int { idle = 0, continued = 1, fresh = 2 };

/// A start point (`strt_otriad`): where a squad's pin first stands.
class strt_otriad : public WithFields<strt_otriad, engine::Instance> {
public:
    static constexpr std::string_view type_name = "strt_otriad";
    double load_otrd = 0;    ///< the squad it took, 0 none
    double kntr_btls_A = 0;  ///< StartPointMode
    void step() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<strt_otriad>>(
            {{"load_otrd", &strt_otriad::load_otrd}, {"kntr_btls_A", &strt_otriad::kntr_btls_A}});
    }
};

/// A squad token (`ob_OtrMissng`) in the row along the bottom: tapping it chooses the squad.
class ob_OtrMissng : public WithFields<ob_OtrMissng, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_OtrMissng";
    double N_otrd = 0;     ///< squad 1-5
    double rzmr = 100;     ///< drawn size, percent
    double start_eff = 1;  ///< 1 pulsing until the first token is tapped
    double stef_a = 1;     ///< pulse direction: 1 growing
    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    void take_tap();
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_OtrMissng>>({{"N_otrd", &ob_OtrMissng::N_otrd},
                                                      {"rzmr", &ob_OtrMissng::rzmr},
                                                      {"start_eff", &ob_OtrMissng::start_eff},
                                                      {"stef_a", &ob_OtrMissng::stef_a}});
    }
};

/// A squad's pin (`ob_eff_otrd`): the leader's small portrait where the squad stands.
class ob_eff_otrd : public WithFields<ob_eff_otrd, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_eff_otrd";
    double load_otrd = 0;         ///< its squad
    double signalg = 0;           ///< squad announced by a token tap, read at the next frame
    double Aktv_Otr = 0;          ///< 1 while its squad is the chosen one
    double yto = 0, yto_obr = 0;  ///< bob offset downward and its direction
    double load_x_y = 1;          ///< 1 until it has moved to its squad's stored place
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_eff_otrd>>({{"load_otrd", &ob_eff_otrd::load_otrd},
                                                     {"signalg", &ob_eff_otrd::signalg},
                                                     {"Aktv_Otr", &ob_eff_otrd::Aktv_Otr},
                                                     {"yto", &ob_eff_otrd::yto},
                                                     {"yto_obr", &ob_eff_otrd::yto_obr},
                                                     {"load_x_y", &ob_eff_otrd::load_x_y}});
    }
};

/// `skr_load_celi`: goal `g`'s values into every marker of that goal; anything else is left.
void skr_load_celi(engine::World& world, int g, const struct GoalSlot& s);

}  // namespace holdout
