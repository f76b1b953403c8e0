/*
 * Plays one-page radio briefings for eight approach battles and, for the leaving ones, hands the
 * location over to its end. A handler returns unless N_Syget equals its own code; on a match it
 * passes its translated text to start, report or leaving, which pick the answers and the closing
 * function and meet in one_page. That function builds the page and calls play_script. start and
 * report finish through close_on_final, while leaving finishes through leave_location, the one
 * function here that changes state outside the dialogue. add_approach_briefings ties the codes to
 * the handlers, and both sides must name the same code.
 */
#include "game/dialogue/approach_briefings.h"

#include <array>
#include <string>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/location_end.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"

namespace holdout {

namespace {

// An answer pairs a target with its label. The target is either the number of the page to open
// next or one of these two final codes, so a page must never be numbered like either of them. The
// code of the chosen final answer is what the closing function receives.
constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));

// The chapter the sealed ship's own start dialogue belongs to.
constexpr double ship_chapter = 8;

/// Start and end briefings and the sealed-ship page change nothing but close.
/// Either way out of the leaving briefing prepares the chapter and ends the location: A by
/// helicopter back to the shelter, B by car onward on the world map.
void leave_location(ob_osn_chat& c, double code) {
    // Any code that is not one of the two final answers must leave the location untouched, so
    // nothing below may run before this test.
    if (code != accept && code != decline) return;
    // Set for both answers, since the way home does not change which state the chapter moves to.
    sistem(c.world()).Aktv_Osn_Miss = ChapterState::chapter_map;
    ob_kntr_save_boi& end = c.world().create<ob_kntr_save_boi>(0, 0);
    // The single difference between the two ways out: accept, the helicopter answer, gives 1 and
    // decline, the drive back, gives 0. Swapping the answers in leaving would therefore swap the
    // trips as well.
    end.evokyat = code == accept ? 1 : 0;
    close_dialogue(c.world());
}

/// One page between ALICE on the left and the squad leader on the right, both lit.
void one_page(ob_osn_chat& c, double lines, std::string text, ScriptAnswer a, ScriptAnswer b, ScriptFinal final) {
    // The page is number 1 and has no successor, so both answers must carry final codes; a page
    // number such as 2 would point at a page that does not exist. An empty b leaves the page with
    // a single answer. The strings arrive by value and are moved on, so they must not be read
    // after this line.
    const std::array pages{ScriptPage{1, lines, std::move(text), std::move(a), std::move(b)}};
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, final);
}

// Opening briefing with two replies. They carry different codes, but both go to close_on_final, so
// the choice is a matter of tone and the battle goes on the same way. lines is the number of text
// rows the page gets and has to fit the length of the text.
void start(ob_osn_chat& c, double lines, std::string text, std::string a, std::string b) {
    one_page(c, lines, std::move(text), {accept, std::move(a)}, {decline, std::move(b)}, &close_on_final);
}

// Report that the recon is done, with one fixed reply shared by all chapters. It leaves the squad
// on site: evacuation is offered by the separate leaving briefing, whose code is one higher, for
// example 1011 and then 1012.
void report(ob_osn_chat& c, double lines, std::string text) {
    one_page(c, lines, std::move(text), {accept, c.tr("Thanks, ALICE. We'll call when we need you")}, {},
             &close_on_final);
}

// The answer order matters here, because leave_location reads accept as the helicopter and decline
// as the car. The page is fixed at three rows, so a longer farewell text needs this number raised
// for all eight chapters or a call of its own.
void leaving(ob_osn_chat& c, std::string text) {
    one_page(c, 3, std::move(text), {accept, c.tr("Evacuate by helicopter (the game saves)")},
             {decline, c.tr("Drive back on our own (the game saves)")}, &leave_location);
}

// Chapter 1: the mall where SONIA's troop is pinned down.

void mn_Syget_1010(ob_osn_chat& c) {
    // The handler checks the step itself, so being called while another dialogue step is active
    // does nothing. The number must equal the one it is registered under below; if they differ,
    // the briefing never opens.
    if (c.N_Syget != 1010) return;
    // The 15 waves appear in the spoken text alone. Nothing is passed on from here, so changing
    // the number changes what ALICE says and not the length of the battle. The same holds for the
    // other chapters' start briefings.
    start(c, 4,
          c.tr("SONIA's team sent its distress signal from somewhere around here. Launch the drone and give me "
               "eyes on the area. I need time to search it: hold out for 15 waves."),
          c.tr("We'll hold them as long as it takes"), c.tr("Just try to be quick about it"));
}

void mn_Syget_1011(ob_osn_chat& c) {
    if (c.N_Syget != 1011) return;
    // Six rows, the tallest page in this group, because the text carries the find, the rescue plan
    // and the pick-up together.
    report(c, 6,
           c.tr("Found them! SONIA's troop is barricaded in an old shopping mall, out of ammunition, with no way "
                "to break out. I've photographed the whole area and we're preparing a rescue. The helicopter will "
                "pick you up as soon as you're ready to come back."));
}

void mn_Syget_1012(ob_osn_chat& c) {
    if (c.N_Syget != 1012) return;
    leaving(c, c.tr("The rescue plan is ready and the helicopter is already in the air. There's no time to lose."));
}

// Chapter 2: the survivors of the fallen shelter, somewhere in Vrago.

void mn_Syget_1020(ob_osn_chat& c) {
    if (c.N_Syget != 1020) return;
    start(c, 5,
          c.tr("A city this size swallows a small group whole. Pick your main positions and switch on the drone, "
               "then buy me time while I comb the streets from above. I need 20 waves out of you."),
          c.tr("We'll get the defences ready"), c.tr("This could cost us too much time"));
}

void mn_Syget_1021(ob_osn_chat& c) {
    if (c.N_Syget != 1021) return;
    report(c, 4,
           c.tr("The pictures of the city are ready. With every squad out there we've got a real chance of finding "
                "them. The helicopter will pick you up when you're ready to return."));
}

void mn_Syget_1022(ob_osn_chat& c) {
    if (c.N_Syget != 1022) return;
    leaving(c, c.tr("Good work out there. There's still a lot to do, and the helicopter is on its way."));
}

// Chapter 3: the secret laboratory from JESS's papers.

void mn_Syget_1030(ob_osn_chat& c) {
    if (c.N_Syget != 1030) return;
    start(c, 4,
          c.tr("Same drill as before: switch on the drone and hold until it's back. Without exact coordinates the "
               "facility is hard to find, so give me 20 waves."),
          c.tr("We can do it. Keep watching"), c.tr("That's too long. Be faster"));
}

void mn_Syget_1031(ob_osn_chat& c) {
    if (c.N_Syget != 1031) return;
    report(c, 5,
           c.tr("I've found the facility and I'm into its network, but its security won't give up the data. The "
                "access codes have to be cracked first. The helicopter will pick you up when you're ready."));
}

void mn_Syget_1032(ob_osn_chat& c) {
    if (c.N_Syget != 1032) return;
    leaving(c, c.tr("Well done, all of you. The helicopter is on its way."));
}

// Chapter 4: the army base and its archives.

void mn_Syget_1040(ob_osn_chat& c) {
    if (c.N_Syget != 1040) return;
    start(c, 5,
          c.tr("This army base keeps archives, and they hold the secret facility's exact coordinates. Hook the "
               "computer up to the network so I can break in. Their security is tricky. Survive 25 waves."),
          c.tr("We're ready for any monsters"), c.tr("We'll lose people. Be faster"));
}

void mn_Syget_1041(ob_osn_chat& c) {
    if (c.N_Syget != 1041) return;
    report(c, 5,
           c.tr("I'm in, and we have the coordinates: the base lies close by, to the south-east. A drone will go "
                "and photograph it. The helicopter will pick you up when you're ready."));
}

void mn_Syget_1042(ob_osn_chat& c) {
    if (c.N_Syget != 1042) return;
    leaving(c, c.tr("Another mission done. The helicopter is on its way."));
}

// Chapter 5: the skyscraper on the main square.

void mn_Syget_1050(ob_osn_chat& c) {
    if (c.N_Syget != 1050) return;
    start(c, 5,
          c.tr("The skyscraper on the main square is the central laboratory. Hold a position right next to it and "
               "send up the drone. I'll photograph the area and get into their security system. Survive 25 waves."),
          c.tr("We'll hold them as long as it takes"), c.tr("Just try to be quick about it"));
}

void mn_Syget_1051(ob_osn_chat& c) {
    if (c.N_Syget != 1051) return;
    report(c, 4,
           c.tr("Their security data is mine, and so is the skyscraper's floor plan. You were brilliant out there. "
                "The helicopter will pick you up when you're ready."));
}

void mn_Syget_1052(ob_osn_chat& c) {
    if (c.N_Syget != 1052) return;
    leaving(c, c.tr("The helicopter is on its way."));
}

// Chapter 6: the underground site at the edge of the city.

void mn_Syget_1060(ob_osn_chat& c) {
    if (c.N_Syget != 1060) return;
    start(c, 4,
          c.tr("Dig in at that tall building on the edge of the city. A drone will explore the area while you keep "
               "them off it. Hold out for 30 waves."),
          c.tr("We'll get the defences ready"), c.tr("Just try to be quick about it"));
}

void mn_Syget_1061(ob_osn_chat& c) {
    if (c.N_Syget != 1061) return;
    report(c, 4,
           c.tr("I've pulled the layout of the underground premises off the network, but we need access codes to "
                "get inside. The helicopter will pick you up when you're ready."));
}

void mn_Syget_1062(ob_osn_chat& c) {
    if (c.N_Syget != 1062) return;
    leaving(c, c.tr("The helicopter is on its way."));
}

// Chapter 7: Claire's tunnel to the underwater base. Its start has no second answer.

void mn_Syget_1070(ob_osn_chat& c) {
    if (c.N_Syget != 1070) return;
    // Calls one_page directly because start always adds a decline answer. The empty second answer
    // leaves accept as the only way to close the page.
    one_page(c, 4,
             c.tr("Just as Claire said, the tunnel is real. I had a spider droid put in your car: switch it on and "
                  "wait while it crawls through the tunnel. Hold out for at least 30 waves."),
             {accept, c.tr("We'll start on the defences")}, {}, &close_on_final);
}

void mn_Syget_1071(ob_osn_chat& c) {
    if (c.N_Syget != 1071) return;
    report(c, 5,
           c.tr("The spider droid is back with its recordings. Head back to the shelter while I study them. And "
                "thank you, all of you, for believing me."));
}

void mn_Syget_1072(ob_osn_chat& c) {
    if (c.N_Syget != 1072) return;
    leaving(c, c.tr("The helicopter is on its way."));
}

// Chapter 8: the military facility on the way to the ship.

void mn_Syget_1080(ob_osn_chat& c) {
    if (c.N_Syget != 1080) return;
    start(c, 5,
          c.tr("This military facility is the last safe place on the way to the ship. Switch on the drone first "
               "and let's learn everything we can about what's ahead. Hold out for 30 waves."),
          c.tr("We'll start strengthening the defences"), c.tr("That's far too long"));
}

void mn_Syget_1081(ob_osn_chat& c) {
    if (c.N_Syget != 1081) return;
    report(c, 5,
           c.tr("The whole area is photographed, so now I can draw up a plan of action. The helicopter will pick "
                "you up when you're ready."));
}

void mn_Syget_1082(ob_osn_chat& c) {
    if (c.N_Syget != 1082) return;
    leaving(c, c.tr("The helicopter is on its way."));
}

/// The chapter-8 approach reached early: the ship is there, but closed to the squad.
void mn_Syget_1080not(ob_osn_chat& c) {
    // Code 1807 is shared with chapter 8's start offer, and the story chapter decides between
    // them: with Osn_Miss at 7 this page opens, at 8 this handler steps aside for the offer, which
    // tests for exactly 8. The two tests must stay exclusive, or one step would have two
    // dialogues.
    if (c.N_Syget != 1807 || sistem(c.world()).Osn_Miss >= ship_chapter) return;
    // Uses start for its two harmless replies: both close the page, and neither starts the chapter
    // nor ends the location.
    start(c, 5,
          c.tr("It's a spaceship, and a huge one. The entrance is sealed by some strange biometric cipher I can't "
               "read. All you can do is walk around it, and it's far too big for that to tell us much."),
          c.tr("Nothing to do here for now"), c.tr("This only raises more questions"));
}

}  // namespace

// Codes are 1000 + 10 x chapter + stage, with stage 0 for the start, 1 for the report and 2 for
// leaving. Chapter 5's leaving briefing is thus 1000 + 50 + 2 = 1052. A new chapter needs all
// three entries, each matching the test inside its handler.
void add_approach_briefings(DialogueTable& t) {
    t.add(1010, &mn_Syget_1010);
    t.add(1011, &mn_Syget_1011);
    t.add(1012, &mn_Syget_1012);
    t.add(1020, &mn_Syget_1020);
    t.add(1021, &mn_Syget_1021);
    t.add(1022, &mn_Syget_1022);
    t.add(1030, &mn_Syget_1030);
    t.add(1031, &mn_Syget_1031);
    t.add(1032, &mn_Syget_1032);
    t.add(1040, &mn_Syget_1040);
    t.add(1041, &mn_Syget_1041);
    t.add(1042, &mn_Syget_1042);
    t.add(1050, &mn_Syget_1050);
    t.add(1051, &mn_Syget_1051);
    t.add(1052, &mn_Syget_1052);
    t.add(1060, &mn_Syget_1060);
    t.add(1061, &mn_Syget_1061);
    t.add(1062, &mn_Syget_1062);
    t.add(1070, &mn_Syget_1070);
    t.add(1071, &mn_Syget_1071);
    t.add(1072, &mn_Syget_1072);
    t.add(1080, &mn_Syget_1080);
    t.add(1081, &mn_Syget_1081);
    t.add(1082, &mn_Syget_1082);
    // Stands outside the numbering above: it takes the code of a chapter start offer, and its
    // handler's chapter test keeps it quiet from chapter 8 on.
    t.add(1807, &mn_Syget_1080not);
}

}  // namespace holdout
