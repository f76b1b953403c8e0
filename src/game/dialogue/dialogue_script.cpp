/*
 * Runs one page load of a dialogue held as data, steered by the runner's text_NT. A page number
 * copies that page into the runner's fields, while 777 or 888 goes to the dialogue's own final
 * function. Either way text_NT ends at 750, so further calls do nothing until it changes.
 */
#include "game/dialogue/dialogue_script.h"

#include "game/core/codes.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

void set_speakers(ob_osn_chat& c, const ScriptSpeakers& s) {
    mn_Person(c, s.left, 1, s.left_lit);
    mn_Person(c, s.right, 2, s.right_lit);
}

void clear_answers(ob_osn_chat& c) {
    c.otvet_A = c.otvet_B = c.text1_tabl = c.text2_tabl = c.akt_syg_A = c.akt_syg_B = 0;
    c.otvet_1A.clear();
    c.otvet_2B.clear();
}

void fill(ob_osn_chat& c, const ScriptPage& p) {
    if (p.speakers) set_speakers(c, *p.speakers);
    c.text_tabl = p.lines;
    c.text_osn = p.text;
    c.otvet_A = p.a.code;
    c.otvet_1A = p.a.caption;
    // An omitted answer still carries the default lines = 1, so code 0 must force the count to 0.
    c.text1_tabl = p.a.code > 0 ? p.a.lines : 0;
    c.otvet_B = p.b.code;
    c.otvet_2B = p.b.caption;
    c.text2_tabl = p.b.code > 0 ? p.b.lines : 0;
}

}  // namespace

void play_script(ob_osn_chat& c, const ScriptSpeakers& opening, std::span<const ScriptPage> pages, ScriptFinal final) {
    if (c.text_NT == num(PageState::handled)) return;
    // Falls through to the page loop, so page 1 is filled in this same call.
    if (c.text_NT == num(PageState::first_load)) {
        set_speakers(c, opening);
        clear_answers(c);
        c.text_NT = num(PageState::first_page);
    }
    if (c.text_NT == num(PageState::final_action) || c.text_NT == num(PageState::final_other)) {
        if (final) final(c, c.text_NT);
    } else {
        // A number that matches no page leaves the previous text and answers in place.
        for (const ScriptPage& p : pages)
            if (p.number == c.text_NT) fill(c, p);
    }
    c.text_NT = num(PageState::handled);
}

void close_on_final(ob_osn_chat& chat, double code) {
    if (code == static_cast<int>(PageState::final_action) || code == static_cast<int>(PageState::final_other))
        close_dialogue(chat.world());
}

ScriptSpeakers hall_speakers(const ob_osn_chat& chat) {
    return ScriptSpeakers{chat.otrdoas, 1, chat.otrdoas2, 1};
}

}  // namespace holdout
