#pragma once
// A dialogue written as data: its speakers, its pages with their answers, and what its final
// answers do. `play_script` runs one page load of such a dialogue under the content contract.

#include <optional>
#include <span>
#include <string>

namespace holdout {

class ob_osn_chat;

/// An answer: its code (0 none, a page number, 777 or 888) and caption.
struct ScriptAnswer {
    double code = 0;
    std::string caption;
    double lines = 1;
};

/// Who stands on each side, and whether each is lit.
struct ScriptSpeakers {
    double left = 0;
    int left_lit = 1;
    double right = 0;
    int right_lit = 1;
};

/// One page: its number, declared line count and text, its answers, and the speakers it
/// changes to as it loads (none: the speakers stay).
struct ScriptPage {
    int number = 1;
    double lines = 1;
    std::string text;
    ScriptAnswer a, b;
    std::optional<ScriptSpeakers> speakers;
};

/// Final answers' action: called with 777 or 888.
using ScriptFinal = void (*)(ob_osn_chat&, double code);

/// One page load: the first load sets `opening` and clears the answers before page 1; a
/// page number fills that page; 777 and 888 run `final`. The page state is left at 750.
void play_script(ob_osn_chat& chat, const ScriptSpeakers& opening, std::span<const ScriptPage> pages,
                 ScriptFinal final);

/// A `ScriptFinal` for dialogues whose final answers only close them.
void close_on_final(ob_osn_chat& chat, double code);

/// The squad hall's two speakers, both lit: the chat's own two sides.
ScriptSpeakers hall_speakers(const ob_osn_chat& chat);

}  // namespace holdout
