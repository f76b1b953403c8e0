#pragma once
// The people who speak in dialogues. A speaker code picks a portrait (frame code - 1) and a
// name; codes 1-5 are the leaders of squads 1-5, so an opener that passes the current squad's
// number lets its leader speak.

#include <string_view>

namespace holdout {

class ob_osn_chat;

/// Speaker codes (`otrdoas`, `otrdoas2`, the first argument of `mn_Person`).
enum class Speaker : int {
    none = 0,
    toni = 1,
    sonia = 2,
    jess = 3,
    sid = 4,
    leon = 5,
    naki = 6,
    alice = 7,  ///< the operator
    clair = 8,
    alex = 9,
    hank = 10,
    ugo = 11,
    guard = 12,
    girl = 13,
    stranger = 14,  ///< a portrait shown without a name
    mods_1452 = 15,
    monster_girl = 16,
    hank_second = 17,  ///< a second portrait of Hank
    general = 18,
};

/// The highest speaker code with a portrait.
constexpr int last_speaker = 18;

/// The speaker's name as shown under the portrait: Russian for language code 1, English for
/// every other code; empty for no speaker, the nameless portrait and codes outside the table.
std::string_view speaker_name(double code, double language);

/// `mn_Person`: puts a speaker on side 1 (left) or 2 (right) of the dialogue, lit (1, in
/// colour) or dark (0, a silhouette). The shade is left to move toward the new flag, one step
/// a frame. Any other side changes nothing.
void mn_Person(ob_osn_chat& chat, double code, int side, int lit);

}  // namespace holdout
