#pragma once
// What winning a goal does to its chapter: goals close and open, aggressions and growths are
// cut, a reward is granted, and the chapter's last goal ends it. The rules are pure: they change
// the chapter's progress and say what else the chapter map has to do.

#include "game/save/chapter_record.h"

namespace engine {
class Random;
}

namespace holdout {

/// A chapter end or an ending: what the campaign becomes and which dialogue tells it.
struct ChapterEnd {
    double Aktv_Osn_Miss = 0;  ///< chapter state afterwards
    double Osn_Miss = 0;       ///< story chapter afterwards
    double dialogue = 0;       ///< chapter end dialogue step
    double left = 0;           ///< its left speaker
    double right = 0;          ///< its right speaker; 0 means the current squad
    double okmisng = 0;        ///< squad action code of the dialogue runner
    double Shl_Miss = -1;      ///< shelter-site step to set first; -1 leaves it
    double pers_105 = -1;      ///< Hank's state to set first; -1 leaves it
};

/// Everything a win asks of the chapter map beyond the goal changes themselves.
struct WinOutcome {
    bool applied = false;            ///< the chapter has a rule for this goal
    bool write_record = false;       ///< the progress record is to be written
    bool armoured_vehicle = false;   ///< the squad's vehicle becomes the armoured one, model 2
    bool spend_every_squad = false;  ///< every owned squad is spent for today
    double dialogue = 0;             ///< a dialogue to open at once (not a chapter end), 0 none
    double left = 0, right = 0;      ///< its speakers; right 0 means the current squad
    bool ends_chapter = false;
    ChapterEnd end;
};

/// Applies the rule of `goal` in story chapter `chapter` to the progress. `rng` serves the
/// one chance in chapter 4.
WinOutcome goal_win_rule(double chapter, double goal, ChapterProgress& p, engine::Random& rng);

}  // namespace holdout
