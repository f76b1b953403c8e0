#pragma once
// The one shape every training dialogue shares: a single page, the opener's two speakers both
// lit, one or two answers. The first answer takes the task on; in the first two scenes the
// second answer skips the rest of the scene, with the same caption everywhere.

#include <string>

#include "game/dialogue/dialogue_script.h"

namespace holdout {

class ob_osn_chat;

namespace training {

/// The answer codes: take the task on, skip the scene.
inline constexpr double take_on = 777;
inline constexpr double skip = 888;

/// The caption of "go on" shared by the first dialogue and most of the shelter's.
std::string start_caption(const ob_osn_chat& c);
/// The caption of the skip, the same in every dialogue that has one.
std::string skip_caption(const ob_osn_chat& c);

/// One page load of a one-page dialogue with the opener's speakers (`otrdoas` on the left,
/// `otrdoas2` on the right), both lit.
void one_page(ob_osn_chat& c, double lines, std::string text, ScriptAnswer a, ScriptAnswer b, ScriptFinal final);

/// The same with a speaker of its own on the left, lit.
void one_page_with(ob_osn_chat& c, double left, double lines, std::string text, ScriptAnswer a, ScriptFinal final);

/// A final action that only closes the dialogue.
void just_close(ob_osn_chat& c, double code);

}  // namespace training
}  // namespace holdout
