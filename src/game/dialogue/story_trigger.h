#pragma once
// Story triggers: short-lived objects that open a story dialogue. Each picks its step number
// from the campaign as it is created, opens the dialogue runner on its first step and goes.
// The prologue's and the training scenes' triggers always open their own step; the squad
// hall's task-givers choose by the story chapter and their quest lines.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

class ob_sistem;

/// The busy answer of a figure with nothing to say.
constexpr double busy_step = 1102;

/// The story trigger family (`ob_AktSyg_*`).
class ob_Osn_AktSyg : public WithFields<ob_Osn_AktSyg, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Osn_AktSyg";

    double load_AktSyg = 0;  ///< the dialogue step to open, chosen at creation
    double otrdoas = 0;      ///< left speaker code, set by the creator
    double otrdoas2 = 0;     ///< right speaker code, set by the creator

    void create() override;
    void step() override;

protected:
    /// The step this trigger opens, read from the campaign at creation.
    virtual double chosen_step(const ob_sistem* s) const;
    /// Whether the settings buttons stay usable during the dialogue.
    virtual bool keeps_settings() const { return false; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Osn_AktSyg>>({{"load_AktSyg", &ob_Osn_AktSyg::load_AktSyg},
                                                       {"otrdoas", &ob_Osn_AktSyg::otrdoas},
                                                       {"otrdoas2", &ob_Osn_AktSyg::otrdoas2}});
    }
};

/// A trigger that always opens one step.
template <class Self, int Step>
class FixedStoryTrigger : public engine::Object<Self, ob_Osn_AktSyg> {
protected:
    double chosen_step(const ob_sistem*) const override { return Step; }
};

/// The new game's first dialogue; the settings buttons stay usable while it is shown.
class ob_AktSyg_101 : public FixedStoryTrigger<ob_AktSyg_101, 101> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_101";

protected:
    bool keeps_settings() const override { return true; }
};
/// The control room's dialogue; also starts the shelter music.
class ob_AktSyg_102 : public FixedStoryTrigger<ob_AktSyg_102, 102> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_102";
    void create() override;
};
class ob_AktSyg_103 : public FixedStoryTrigger<ob_AktSyg_103, 103> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_103";
};
class ob_AktSyg_104 : public FixedStoryTrigger<ob_AktSyg_104, 104> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_104";
};
class ob_AktSyg_105 : public FixedStoryTrigger<ob_AktSyg_105, 105> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_105";
};
class ob_AktSyg_106 : public FixedStoryTrigger<ob_AktSyg_106, 106> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_106";
};
class ob_AktSyg_107 : public FixedStoryTrigger<ob_AktSyg_107, 107> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_107";
};
/// The GUARD.
class ob_AktSyg_170 : public FixedStoryTrigger<ob_AktSyg_170, 170> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_170";
};

/// A companion's trigger (ALEX 120, NAKI 130, UGO 140): its quest offer, or its epilogue
/// once the story has ended.
template <class Self, int First, int Epilogue>
class CompanionTrigger : public engine::Object<Self, ob_Osn_AktSyg> {
protected:
    double chosen_step(const ob_sistem* s) const override;
};

class ob_AktSyg_120 : public CompanionTrigger<ob_AktSyg_120, 120, 228> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_120";
};
class ob_AktSyg_130 : public CompanionTrigger<ob_AktSyg_130, 130, 238> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_130";
};
class ob_AktSyg_140 : public CompanionTrigger<ob_AktSyg_140, 140, 248> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_140";
};

/// HANK's story line, chapters 6-9.
class ob_AktSyg_150 : public engine::Object<ob_AktSyg_150, ob_Osn_AktSyg> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_150";

protected:
    double chosen_step(const ob_sistem* s) const override;
};
/// CLAIR's story line, chapters 7-9, and her epilogues.
class ob_AktSyg_160 : public engine::Object<ob_AktSyg_160, ob_Osn_AktSyg> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_160";

protected:
    double chosen_step(const ob_sistem* s) const override;
};
/// ALICE while no chapter is prepared: the chapter's narration, or her epilogues.
class ob_AktSyg_180 : public engine::Object<ob_AktSyg_180, ob_Osn_AktSyg> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_180";

protected:
    double chosen_step(const ob_sistem* s) const override;
};
/// ALICE while a chapter is prepared: its start, or the wait for the fifth SOS mission.
class ob_AktSyg_1800 : public engine::Object<ob_AktSyg_1800, ob_Osn_AktSyg> {
public:
    static constexpr std::string_view type_name = "ob_AktSyg_1800";

protected:
    double chosen_step(const ob_sistem* s) const override;
};

/// The hall's step choices as pure rules: chapter, chapter state, quest counter.
double companion_step(double chapter, double quest, double first, double epilogue);
double hank_step(double chapter);
double clair_step(double chapter);
double alice_narration_step(double chapter);
double alice_start_step(double chapter, double chapter_state);

}  // namespace holdout
