#pragma once
// Goal elements: what soldiers must work on to win a goal battle. They belong to the building
// family (so soldiers work at them) but never register, take a level or produce. A plain
// element goes once its work is done; minion sources pour their work into the collector, which
// releases them all when full; a timer goes by itself.
//
// Mission props are the room markers that put the elements (and their mission posts) into a
// goal battle's scene.

#include <string_view>

#include "engine/world.h"
#include "game/battle/type_name.h"
#include "game/shelter/building.h"
#include "game/shelter/room_marker.h"

namespace holdout {

/// The goal element family; `nom_str` holds its icon frame, `ris_str` the icon sheet.
class ob_osn_miss_el : public engine::Object<ob_osn_miss_el, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "ob_osn_miss_el";
    static constexpr double icon_sheet = 12;  ///< `ris_str` of every element: the goal icon sheet

    double yto_obr = 0, ytot = 100;  ///< icon pulse: direction (0 growing) and scale value
    double ycord = 75;               ///< icon height above the element
    double y_tab = 150, x_tsb = 24;  ///< progress bar: height above the element, half width
    double prmnot_ris = 0;           ///< 1: shows no icon, and its completion releases the sources

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

    /// Its icon frame; the kinds differ only in this.
    virtual double icon() const { return 9; }

protected:
    void pulse();
    void draw_icon(engine::Draw& d, double scale, double alpha) const;
    void draw_bar(engine::Draw& d) const;
};

/// A plain goal element with its icon (`skr_Dinm`, `skr_Poik`, ...).
template <TypeName Name, int Icon>
class GoalElementOf : public engine::Object<GoalElementOf<Name, Icon>, ob_osn_miss_el> {
public:
    static constexpr std::string_view type_name = Name.view();
    double icon() const override { return Icon; }
};

using skr_Dinm = GoalElementOf<"skr_Dinm", 9>;               // explosives
using skr_Poik = GoalElementOf<"skr_Poik", 26>;              // search
using skr_Gentk = GoalElementOf<"skr_Gentk", 27>;            // genetics
using skr_Elektrmsng = GoalElementOf<"skr_Elektrmsng", 10>;  // power
using skr_msng_Arhiv = GoalElementOf<"skr_msng_Arhiv", 14>;  // archive
using skr_Signlng = GoalElementOf<"skr_Signlng", 4>;         // signal
using skr_Vzlommsng = GoalElementOf<"skr_Vzlommsng", 12>;    // hacking

/// The collector (`ob_soberat_msng`): invisible, it gathers the minion sources' work and, once
/// full, releases every source; it goes on the step after the last one.
class ob_soberat_msng : public engine::Object<ob_soberat_msng, ob_osn_miss_el> {
public:
    static constexpr std::string_view type_name = "ob_soberat_msng";
    void create() override;
    void step() override;
};

/// The invisible collector as the props name it; it is the collector.
class skr_not_izob_320s : public engine::Object<skr_not_izob_320s, ob_soberat_msng> {
public:
    static constexpr std::string_view type_name = "skr_not_izob_320s";
};

/// A minion source: work on it flows into the collector and never completes it.
class ob_skr_minion : public engine::Object<ob_skr_minion, ob_osn_miss_el> {
public:
    static constexpr std::string_view type_name = "ob_skr_minion";
    double icon() const override { return 20; }
    void step() override;
    void draw(engine::Draw& d) override;
};

/// A timer: counts one a frame, whatever the speed, and goes when full.
class ob_skr_tmr_330sek : public engine::Object<ob_skr_tmr_330sek, ob_osn_miss_el> {
public:
    static constexpr std::string_view type_name = "ob_skr_tmr_330sek";
    static constexpr double depth_in_front = -5000;
    double icon() const override { return 11; }
    void create() override;
    void step() override;
};

/// Makes the mission post (a control point a soldier can be sent to) under a worked element.
void place_mission_post(engine::World& world, double x, double y);

/// `PropKind`: whether a prop's element gets a mission post under it.
enum class PropKind : int { worked = 0, unattended = 1 };

/// The mission prop family: a room marker that makes one goal element.
class ob_osn_miss_prop : public engine::Object<ob_osn_miss_prop, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_osn_miss_prop";
};

/// A mission prop that makes element `Element`; worked kinds also make a mission post.
template <TypeName Name, class Element, PropKind Kind>
class MissionPropOf : public engine::Object<MissionPropOf<Name, Element, Kind>, ob_osn_miss_prop> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        osn_kont_rym::create();
        this->svet_aktv = 0;  // a prop takes no dark-room slot
        engine::World& w = this->world();
        if constexpr (Kind == PropKind::worked) {
            place_mission_post(w, this->x, this->y + 100);
            w.template create<Element>(this->x, this->y + 100);
        } else {
            w.template create<Element>(this->x, this->y + 50);
        }
    }
};

using ob_miss_Dinam = MissionPropOf<"ob_miss_Dinam", skr_Dinm, PropKind::worked>;
using ob_miss_poisk = MissionPropOf<"ob_miss_poisk", skr_Poik, PropKind::worked>;
using ob_miss_Genet = MissionPropOf<"ob_miss_Genet", skr_Gentk, PropKind::worked>;
using ob_miss_Energ = MissionPropOf<"ob_miss_Energ", skr_Elektrmsng, PropKind::worked>;
using ob_miss_Arhiv = MissionPropOf<"ob_miss_Arhiv", skr_msng_Arhiv, PropKind::worked>;
using ob_miss_Signalng = MissionPropOf<"ob_miss_Signalng", skr_Signlng, PropKind::worked>;
using ob_miss_Vzlommsng = MissionPropOf<"ob_miss_Vzlommsng", skr_Vzlommsng, PropKind::worked>;
using ob_miss_Minion = MissionPropOf<"ob_miss_Minion", ob_skr_minion, PropKind::worked>;
using ob_Misng_Nevidim = MissionPropOf<"ob_Misng_Nevidim", skr_not_izob_320s, PropKind::unattended>;
using ob_skr_taim_330s = MissionPropOf<"ob_skr_taim_330s", ob_skr_tmr_330sek, PropKind::unattended>;

}  // namespace holdout
