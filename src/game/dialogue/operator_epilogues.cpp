// ALICE's last words in the squad hall, after each of the two endings that close the story:
// the shelter has another year to hold out, and life underground starts again. They change
// nothing and can be heard as often as the player likes.

#include <array>
#include <string>
#include <utility>

#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/story_lines.h"

namespace holdout {

namespace {

constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));

/// Both epilogues: their own first page, then the same page about the life ahead.
void play_epilogue(ob_osn_chat& c, std::string looking_back) {
    const std::array pages{
        ScriptPage{1, 4, std::move(looking_back), {2, c.tr("What now?")}},
        ScriptPage{2,
                   4,
                   c.tr("Now we get ready for an ordinary life down here, and the first thing we open is a school. "
                        "The supplies won't gather themselves, though, so the squads keep going out."),
                   {accept, c.tr("The squads will keep the shelter supplied")}},
    };
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, &close_on_final);
}

void mn_Syget_288(ob_osn_chat& c) {
    if (c.N_Syget != 288) return;
    play_epilogue(c, c.tr("It's over, and still the shelter has to hold out for another year. The aliens could have "
                          "helped us so much. Even so, I'm glad they spared every one of our lives."));
}

void mn_Syget_289(ob_osn_chat& c) {
    if (c.N_Syget != 289) return;
    play_epilogue(c, c.tr("It's over, and still the shelter has to hold out for another year. I can't accept that "
                          "you let that monster go. We protected everyone, yes. But was it worth that price?"));
}

}  // namespace

void add_operator_epilogues(DialogueTable& t) {
    t.add(288, &mn_Syget_288);
    t.add(289, &mn_Syget_289);
}

}  // namespace holdout
