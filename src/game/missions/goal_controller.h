#pragma once
// Battle controllers of goal and quest battles. While one exists the battle is no ordinary
// location: waves come fast, no snapshot is taken at a wave-group end, no prize is offered,
// the exit stays closed and the battle ends by its own dialogues. The companions' quest
// controllers count as goal controllers in every such test.
//
// Also here: the chapter maps' two story openers and the keeper of the chapter state.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// `Statys` of a goal-battle controller.
enum class GoalBattleState : int { waiting_for_waves = 0, arming = 2, watching = 3, result_opened = 7 };

/// The goal-battle controller of the chapter maps' goal battles.
class ob_cntr_Miss : public WithFields<ob_cntr_Miss, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Miss";

    double Statys = 0;       ///< GoalBattleState
    double stop_natisk = 0;  ///< 1 when the scene held a stop marker: the slower timing

    void step() override;

    /// The dialogue opened when no goal element is left.
    virtual double win_dialogue() const { return 2000; }
    /// The dialogue opened when no soldier is left.
    virtual double loss_dialogue() const { return 1999; }
    /// Seconds of the countdown the wave generator starts next, without a stop marker.
    virtual double first_countdown() const { return 90; }

private:
    void watch_step();
    void setup_step();
    void arming_step();
    void open_result(double step);
    void hold_first_countdown();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_cntr_Miss>>(
            {{"Statys", &ob_cntr_Miss::Statys}, {"stop_natisk", &ob_cntr_Miss::stop_natisk}});
    }
};

/// A companion's quest battle: the reward of the quest just fought, or the quest loss.
class ob_cntr_quest : public engine::Object<ob_cntr_quest, ob_cntr_Miss> {
public:
    static constexpr std::string_view type_name = "ob_cntr_quest";
    double loss_dialogue() const override { return 1989; }
    double first_countdown() const override { return 60; }
};

/// Alex's quest battle controller: rewards 720-729 by `LM_PSK`.
class ob_cntr_Alex : public engine::Object<ob_cntr_Alex, ob_cntr_quest> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Alex";
    double win_dialogue() const override;
};

/// Naki's quest battle controller: rewards 730-739 by `LM_SOS`.
class ob_cntr_Naki : public engine::Object<ob_cntr_Naki, ob_cntr_quest> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Naki";
    double win_dialogue() const override;
};

/// Ugo's quest battle controller: rewards 740-749 by `LM_MED`.
class ob_cntr_Ygo : public engine::Object<ob_cntr_Ygo, ob_cntr_quest> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Ygo";
    double win_dialogue() const override;
};

/// A stop marker: a goal battle whose scene holds one gets the slower wave timing.
class ob_msng_stop : public engine::Object<ob_msng_stop, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_msng_stop";
};

/// Squad 4's arrival on a chapter map: dialogue 4004 once goal 3 is closed, if squad 4 is
/// not yet owned.
class ob_cntr_Otr_4 : public WithFields<ob_cntr_Otr_4, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Otr_4";
    double Statys = 0;  ///< 0 first frame, 2 watching, 7 done
    void step() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_cntr_Otr_4>>({{"Statys", &ob_cntr_Otr_4::Statys}});
    }
};

/// The last chapter's map: Hank's dialogue 2190 while goals 1 and 2 are open, and dialogue
/// 2199 once per run when goal 1's win has opened goals 3 and 4.
class ob_cntr_misng_10 : public WithFields<ob_cntr_misng_10, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_cntr_misng_10";
    double dialog_1a = 1, dialog_2a = 1;  ///< 1 until that dialogue was opened on this visit
    void step() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_cntr_misng_10>>(
            {{"dialog_1a", &ob_cntr_misng_10::dialog_1a}, {"dialog_2a", &ob_cntr_misng_10::dialog_2a}});
    }
};

/// The chapter-state keeper: made when a location ends while the chapter map is open, it lives
/// only in the scene it was made in, so it never holds the next chapter's approach back.
class Obkonmisng : public engine::Object<Obkonmisng, engine::Instance> {
public:
    static constexpr std::string_view type_name = "Obkonmisng";
    void step() override;
};

}  // namespace holdout
