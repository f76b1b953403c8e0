// The end of each chapter: who speaks when its final goal is won, and, after chapter 9, the
// flight of one squad to the ships in orbit.

#include <array>

#include "engine/world.h"
#include "game/content/missions/mission_pages.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"

namespace holdout {

namespace {

// Speaker codes for the rows below, held as doubles because they reach ScriptSpeakers unchanged
// and are compared with from_opener on the way.
constexpr double toni = 1, sonia = 2, jess = 3, alice = 7, clair = 8, hank = 10;

// A row gives the chapter, the left and right speakers, the page size and the text. Rows 1 to 8
// stop there, so their answer takes the squads to the shelter. Row 9 differs twice: from_opener
// puts the speaker passed in otrdoas2 on the right, and its last field replaces the trip home with
// leave_for_the_ship.
constexpr std::array<ChapterEndPage, 9> rows{{
    {1,
     sonia,
     toni,
     {4},
     catalogue_text("You came for us. Thank you, all of you: I owe you, and so do my people. The helicopter is taking "
                    "everyone home to the shelter.")},
    {2,
     jess,
     toni,
     {4},
     catalogue_text("Our people got your message with the evacuation site. They'll be there within the hour. Thank "
                    "you for not abandoning us.")},
    {3,
     alice,
     toni,
     {4},
     catalogue_text("Excellent operation. I've received all the data. Come back to the base while I decipher it. For "
                    "the first time in a long while, there's hope.")},
    {4,
     alice,
     toni,
     {4},
     catalogue_text("That's all the data we needed. You've done it once again, and the goal feels close now. Come "
                    "back home.")},
    {5,
     alice,
     toni,
     {4},
     catalogue_text("The scientists are safe. Board the helicopter and come home. Maybe now, at last, we'll get some "
                    "answers.")},
    {6,
     hank,
     toni,
     {5},
     catalogue_text("All the data has arrived. Now I can start on a vaccine that will keep your soldiers from "
                    "catching the virus from the monsters. And spare the equipment down there: we'll need it later.")},
    {7,
     clair,
     toni,
     {5},
     catalogue_text("We've won the decoder back from the captured underwater facility, and the ones we lost did not "
                    "die in vain. All that's left is to deliver it to the ship.")},
    {8,
     alice,
     toni,
     {4},
     catalogue_text("I've drawn everything I could from the ship; the rest is too damaged. Come home for the "
                    "decryption. You were magnificent out there.")},
    {9,
     alice,
     from_opener,
     {5, LongerIn::four_languages},
     catalogue_text("Countdown: three, two, one... launch! The shuttle is on autopilot toward the other ship, and the "
                    "system has found the docking coordinates. You're breaking up... I'm losing the sig..."),
     &leave_for_the_ship},
}};

}  // namespace

// The span points at a constant with static lifetime, so row pointers found through it stay valid
// for the whole run.
std::span<const ChapterEndPage> chapter_ends() {
    return rows;
}

// Runs as the action of row 9, called by final_end, which closes the dialogue afterwards; that is
// why nothing here closes it. With N_otr 3 and squads 1 to 3 owned, squads 1 and 2 go out, 3 is
// ready, and 4 and 5 keep not_owned.
void leave_for_the_ship(ob_osn_chat& c) {
    engine::World& w = c.world();
    ob_sistem& s = sistem(w);
    // Only the current squad flies on; a squad that never joined stays unjoined rather than
    // coming back later as a ready squad without a roster.
    for (int k = 1; k <= 5; ++k)
        if (s.otr[k].AkOtr != SquadAvailability::not_owned) s.otr[k].AkOtr = SquadAvailability::out_after_defeat;
    // This must follow the loop, which would otherwise overwrite the ready squad. N_otr is a
    // double, so it is used as an index only when it is a whole number from 1 to 5; 0 or 2.5 makes
    // no squad ready.
    const double n = s.N_otr;
    if (n >= 1 && n <= 5 && n == static_cast<int>(n)) s.otr[static_cast<int>(n)].AkOtr = SquadAvailability::ready;
    s.start_missng = 1;
    // The chapter is assigned but the day is counted up, so a second run would still leave 10 here
    // yet move the day again. All of this state is written before the room change.
    s.Osn_Miss = 10;
    s.day += 1;
    s.NGame = num(ResumeCode::chapter_map_last);
    s.sis_save = 1;
    s.g_save = 1;
    skr_del_kam(w);
    w.goto_scene("rm_osn_syget_10A");
}

}  // namespace holdout
