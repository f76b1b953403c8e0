#pragma once
// Story battles at night locations: the approach battle that opens each of chapters 1-8, and
// the defence battles of the five rescue missions. The location's own wave generator runs the
// battle; the placed controller checks whether its mission is due, opens the start dialogue,
// holds the exit closed until the wave goal, then opens the end dialogue and lets the squad go.

#include <string_view>

#include "game/battle/type_name.h"
#include "game/core/fields.h"

namespace engine {
class World;
}

namespace holdout {

/// `Statys` of a briefing battle controller.
enum class BriefingState : int {
    check = 0,
    open_start = 1,
    wave_goal = 2,  ///< exit held closed
    goal_reached = 3,
    exit_allowed = 4,
    exit_tapped = 5,  ///< approach: open the leaving briefing; rescue: done
};

/// The briefing battle controller family (`ob_osn_Brif`).
class ob_osn_Brif : public WithFields<ob_osn_Brif, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_Brif";

    double Statys = 0;     ///< BriefingState
    double sygt_strt = 0;  ///< start dialogue step
    double sygt_stop = 0;  ///< end dialogue step
    double sygt_exit = 0;  ///< leaving briefing step (approach battles)

    void create() override { Statys = 0; }

protected:
    /// Opens a dialogue with Alice on the left and the current squad on the right.
    void open(double step, double okmisng = 0);
    /// Statuses 1 and 2: opens the start dialogue, then holds the exit closed until the wave
    /// goal is reached and moves on to status 3.
    void open_and_hold(double goal);

private:
    /// Status 2: holds the exit closed until the generator's wave number passes `goal`; true
    /// once it has. Waits while no generator exists.
    bool wave_goal_reached(double goal);
    /// Whether the battle snapshot or the prize cards are still under way.
    bool snapshot_or_prize_pending() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_Brif>>({{"Statys", &ob_osn_Brif::Statys},
                                                     {"sygt_strt", &ob_osn_Brif::sygt_strt},
                                                     {"sygt_stop", &ob_osn_Brif::sygt_stop},
                                                     {"sygt_exit", &ob_osn_Brif::sygt_exit}});
    }
};

/// The approach battle of story chapter `Chapter` (`ob_Brif_M1` .. `ob_Brif_M8`).
class ob_Brif_approach : public engine::Object<ob_Brif_approach, ob_osn_Brif> {
public:
    static constexpr std::string_view type_name = "ob_Brif_approach";
    void step() override;
    virtual int chapter() const { return 0; }
    /// Waves to end before the exit opens: 15, 20, 25 or 30 by chapter.
    double wave_goal() const;
};

template <TypeName Name, int Chapter>
class ApproachControllerOf : public engine::Object<ApproachControllerOf<Name, Chapter>, ob_Brif_approach> {
public:
    static constexpr std::string_view type_name = Name.view();
    int chapter() const override { return Chapter; }
    void create() override {
        ob_osn_Brif::create();
        this->sygt_strt = 1000 + 10 * Chapter;
        this->sygt_stop = 1001 + 10 * Chapter;
        this->sygt_exit = 1002 + 10 * Chapter;
    }
};

using ob_Brif_M1 = ApproachControllerOf<"ob_Brif_M1", 1>;
using ob_Brif_M2 = ApproachControllerOf<"ob_Brif_M2", 2>;
using ob_Brif_M3 = ApproachControllerOf<"ob_Brif_M3", 3>;
using ob_Brif_M4 = ApproachControllerOf<"ob_Brif_M4", 4>;
using ob_Brif_M5 = ApproachControllerOf<"ob_Brif_M5", 5>;
using ob_Brif_M6 = ApproachControllerOf<"ob_Brif_M6", 6>;
using ob_Brif_M7 = ApproachControllerOf<"ob_Brif_M7", 7>;
using ob_Brif_M8 = ApproachControllerOf<"ob_Brif_M8", 8>;

/// The defence battle of rescue mission `Mission` (`ob_sos_1Misng` .. `ob_sos_5Misng`).
class ob_sos_rescue : public engine::Object<ob_sos_rescue, ob_osn_Brif> {
public:
    static constexpr std::string_view type_name = "ob_sos_rescue";
    void step() override;
    virtual int mission() const { return 0; }
    /// Whether the mission is due in the campaign as it stands.
    bool due() const;
    /// Waves to end: 20 for missions 1-3, 30 for 4 and 5.
    double wave_goal() const { return mission() >= 4 ? 30 : 20; }

private:
    void write_effects();
};

template <TypeName Name, int Mission>
class RescueControllerOf : public engine::Object<RescueControllerOf<Name, Mission>, ob_sos_rescue> {
public:
    static constexpr std::string_view type_name = Name.view();
    int mission() const override { return Mission; }
    void create() override {
        ob_osn_Brif::create();
        this->sygt_strt = 4002 + 100 * Mission;
        this->sygt_stop = 4003 + 100 * Mission;
    }
};

using ob_sos_1Misng = RescueControllerOf<"ob_sos_1Misng", 1>;
using ob_sos_2Misng = RescueControllerOf<"ob_sos_2Misng", 2>;
using ob_sos_3Misng = RescueControllerOf<"ob_sos_3Misng", 3>;
using ob_sos_4Misng = RescueControllerOf<"ob_sos_4Misng", 4>;
using ob_sos_5Misng = RescueControllerOf<"ob_sos_5Misng", 5>;

/// The battle menu's exit, tapped while leaving is allowed: when the first briefing battle
/// controller has its exit open (status 4), every controller turns to status 5 and the tap
/// is used up (true); otherwise the exit opens the leave menu as anywhere (false).
bool take_exit_tap(engine::World& world);

}  // namespace holdout
