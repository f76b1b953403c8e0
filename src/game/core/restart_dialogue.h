#pragma once
// The restart dialogue (step 600): asks whether to throw the campaign away. RESTART writes a
// single 0 into every campaign file and restarts the game, which then begins a new one;
// CANCEL closes the dialogue and the paused room goes on.

#include <string>

#include "engine/world.h"
#include "game/dialogue/dialogue_family.h"

namespace holdout {

/// The restart dialogue's step number and answer codes.
enum class RestartDialogue : int { step = 600, first_load = 0, page = 1, waiting = 750, restart = 777, cancel = 888 };

/// The page's texts in the current language.
struct RestartTexts {
    std::string question, restart, cancel;
};
RestartTexts restart_texts(const engine::Instance& speaker);

/// RESTART: every campaign file holds a single 0, then the game starts again.
void restart_campaign(engine::World& world);

/// `mn_Rest_Gms`: the dialogue's content; runs in the dialogue runner at each page load and
/// acts only on its own step number. The runner gives the page fields of its contract and
/// `mn_Person` sets a side's speaker.
template <class Chat>
void mn_Rest_Gms(Chat& c) {
    if (c.N_Syget != static_cast<double>(RestartDialogue::step)) return;
    if (c.text_NT == static_cast<double>(RestartDialogue::first_load)) {
        mn_Person(c, c.otrdoas, 1, 1);
        mn_Person(c, c.otrdoas2, 2, 1);
        c.otvet_1A.clear();
        c.otvet_2B.clear();
        c.otvet_A = c.otvet_B = c.text1_tabl = c.text2_tabl = c.akt_syg_B = 0;
        c.text_NT = static_cast<double>(RestartDialogue::page);
    }
    if (c.text_NT == static_cast<double>(RestartDialogue::page)) {
        const RestartTexts t = restart_texts(c);
        c.text_osn = t.question;
        c.text_tabl = 2;
        c.otvet_1A = t.restart;
        c.otvet_A = static_cast<double>(RestartDialogue::restart);
        c.text1_tabl = 1;
        c.otvet_2B = t.cancel;
        c.otvet_B = static_cast<double>(RestartDialogue::cancel);
        c.text2_tabl = 1;
    } else if (c.text_NT == static_cast<double>(RestartDialogue::restart)) {
        restart_campaign(c.world());
    } else if (c.text_NT == static_cast<double>(RestartDialogue::cancel)) {
        for (ob_ves_syget& part : c.world().template each<ob_ves_syget>()) part.Aktiv_D = 2;
    }
    c.text_NT = static_cast<double>(RestartDialogue::waiting);
}

}  // namespace holdout
