#pragma once
// The training's own dialogues, steps 8100-8177. The tutorial controller opens each one with
// nobody on the left and the current squad's leader on the right; every page names the next
// thing to tap. The first two scenes' dialogues can skip the rest of their scene; from the
// battle on, each has one answer that closes it. Some answers hand out stock: a hand-out
// either adds to a stock or sets it to a value, as each dialogue says.

#include <string_view>

namespace holdout {

class DialogueTable;
class ob_osn_chat;

/// Where a skip (or the end) of a training scene leads: the next scene's resume code, its
/// tutorial stage and its room.
struct TrainingStep {
    double resume_code;
    double stage;
    std::string_view room;
};

/// Leaving the first scene (the capsules) for the shelter.
inline constexpr TrainingStep after_first_steps{106, 10, "rm_train_A106"};
/// Leaving the shelter for the first battle.
inline constexpr TrainingStep after_shelter{107, 20, "rm_train_A107"};

/// Moves the campaign on to `next`: stores the resume code, asks for the settings, campaign
/// and stage saves, changes the room and closes the dialogue.
void leave_training_scene(ob_osn_chat& c, const TrainingStep& next);

// The first scene: waking up, the terminal, the tablet.
void mn_trng_8100(ob_osn_chat& c);
void mn_trng_8101(ob_osn_chat& c);
void mn_trng_8102(ob_osn_chat& c);

// The shelter: buildings, fuel, research, the workbench, the soldier menu, a search.
void mn_trng_8110(ob_osn_chat& c);
void mn_trng_8111(ob_osn_chat& c);
void mn_trng_8112(ob_osn_chat& c);
void mn_trng_8114(ob_osn_chat& c);
void mn_trng_8115(ob_osn_chat& c);
void mn_trng_8117(ob_osn_chat& c);
void mn_trng_8118(ob_osn_chat& c);
void mn_trng_8119(ob_osn_chat& c);
void mn_trng_8120(ob_osn_chat& c);
void mn_trng_8121(ob_osn_chat& c);
void mn_trng_8122(ob_osn_chat& c);

// The first battle, the squad hall, the first location and the world map.
void mn_trng_8130(ob_osn_chat& c);
void mn_trng_8131(ob_osn_chat& c);
void mn_trng_8132(ob_osn_chat& c);
void mn_trng_8133(ob_osn_chat& c);
void mn_trng_8134(ob_osn_chat& c);
void mn_trng_8140(ob_osn_chat& c);
void mn_trng_8135(ob_osn_chat& c);
void mn_trng_8150(ob_osn_chat& c);
void mn_trng_8170(ob_osn_chat& c);
void mn_trng_8177(ob_osn_chat& c);

/// Every step number above, in the order of play.
inline constexpr int training_dialogue_steps[] = {8100, 8101, 8102, 8110, 8111, 8112, 8114, 8115,
                                                  8117, 8118, 8119, 8120, 8121, 8122, 8130, 8131,
                                                  8132, 8133, 8134, 8140, 8135, 8150, 8170, 8177};

/// Adds the training's rows to the dialogue table.
void add_training_dialogues(DialogueTable& table);

}  // namespace holdout
