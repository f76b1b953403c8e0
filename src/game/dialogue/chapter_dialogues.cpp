/*
 * Plays the shelter's story conversations and the offers that launch a chapter. A handler first
 * checks N_Syget, then builds its pages and hands them to play, which adds the hall's speakers and
 * runs the script. Narration closes through close_on_final, except step 188, which also moves the
 * chapter state on. Offers are single pages built by offer and finish in start_chapter, which
 * derives the chapter, its game number and its scene name from the dialogue step. The step numbers
 * are therefore data as well as keys: renumbering an offer changes the map it opens.
 */
#include "game/dialogue/chapter_dialogues.h"

#include <array>
#include <string>

#include "engine/world.h"
#include "game/content/missions/mission_pages.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"

namespace holdout {

namespace {

// Targets inside a page are either another page's number or one of these codes. A script ends when
// an answer carrying one of them is chosen, so each path through the pages has to reach such an
// answer.
constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));

// The template takes the page count from the array, so a handler can add or drop a page without
// stating a size anywhere. The speakers come from hall_speakers for all dialogues in this file,
// narration and offers alike.
template <std::size_t N>
void play(ob_osn_chat& c, const std::array<ScriptPage, N>& pages, ScriptFinal final) {
    play_script(c, hall_speakers(c), pages, final);
}

void final_188(ob_osn_chat& c, double code) {
    // Finishing step 188 opens the chapter map state, which the other narrations leave alone. The
    // state is set before the dialogue closes, and any code other than accept falls through to the
    // plain close.
    if (code == accept) sistem(c.world()).Aktv_Osn_Miss = ChapterState::chapter_map;
    close_on_final(c, code);
}

// --- narration ---

void mn_Syget_180(ob_osn_chat& c) {
    // Guards against running for another step. The number has to agree with the one in
    // add_chapter_narration, since a mismatch would make the handler return without showing
    // anything.
    if (c.N_Syget != 180) return;
    // Page 1 branches: the first answer goes to page 2, the second to page 3, and page 3 leads
    // back to 2. Page 2 alone holds the final answer, so the player cannot leave without hearing
    // the task, whichever question is asked first.
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Welcome to the shelter. I'm ALICE, the operator here. I wish I had better news for you: "
                        "our own rescue team went out and hasn't sent a signal in three days."),
                   {2, c.tr("What do you need us to do?")},
                   {3, c.tr("What is going on here?")}},
        ScriptPage{2,
                   5,
                   c.tr("The shelter has no fighters of its own, so it falls to you. Find the lost troop. I'll send "
                        "you their last known position as soon as you're out of the shelter."),
                   {accept, c.tr("We'll start the search")}},
        ScriptPage{3,
                   4,
                   c.tr("What's going on? The end of the world, in case you missed it. Here we survive, that's all "
                        "anyone does. But you're welcome."),
                   {2, c.tr("Back to the rescue, then")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_181(ob_osn_chat& c) {
    if (c.N_Syget != 181) return;
    // A straight chain: page 1 has one answer leading to page 2, and page 2 ends the dialogue. The
    // first value of a page is the number that answers refer to, so inserting a page means
    // renumbering the targets too.
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Nearly every large shelter has fallen. This one may be the last. Survivors from shelter "
                        "N107, which fell too, were trying to make their way here."),
                   {2, c.tr("Go on")}},
        ScriptPage{2,
                   5,
                   c.tr("Their last message is over a month old. It came from the city of Vrago, and the only way "
                        "to reach them is by ship."),
                   {accept, c.tr("We'll start the search")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_182(ob_osn_chat& c) {
    if (c.N_Syget != 182) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Sometimes the end of mankind feels close. And yet the documents JESS brought talk about a "
                        "vaccine, and they give the location of a secret laboratory."),
                   {2, c.tr("Tell us about the documents")}},
        ScriptPage{2,
                   5,
                   c.tr("JESS had classified access at shelter N107. When the government fell she saved the papers. "
                        "Maybe it leads nowhere, but trying costs us nothing."),
                   {accept, c.tr("Send the coordinates, we'll search")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_183(ob_osn_chat& c) {
    if (c.N_Syget != 183) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("The laboratory's data say it was only one of many. They built a digital model of the "
                        "virus molecule there, and that's of little use to us."),
                   {2, c.tr("Where is the central laboratory?")}},
        ScriptPage{2,
                   4,
                   c.tr("All I found were transport papers sending the product to an unnamed military site. "
                        "Nothing else."),
                   {accept, c.tr("We'll start the search")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_184(ob_osn_chat& c) {
    if (c.N_Syget != 184) return;
    // Page 2 is optional here. The first answer on page 1 already ends the dialogue, while the
    // second asks a question and ends from page 2. Both endings carry accept, so the closing
    // function cannot tell which way was taken, and nothing essential may stand on page 2 alone.
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("We've located the Central Laboratory, and there is a vaccine in it. We can't just walk in "
                        "and take it, though. Find the place and scout it first."),
                   {accept, c.tr("We're off to the laboratory")},
                   {2, c.tr("Why not fly in by helicopter?")}},
        ScriptPage{2,
                   5,
                   c.tr("A helicopter draws the fast monsters from miles around. Set a squad down from the air and "
                        "the Horde will tear it apart before it has found cover."),
                   {accept, c.tr("Fine, we scout on foot first")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_185(ob_osn_chat& c) {
    if (c.N_Syget != 185) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Dr. Hank says the vaccine is almost finished. He wants our help getting data out of an "
                        "underground site. I think we should go."),
                   {accept, c.tr("Then we'll send a team")},
                   {2, c.tr("Can we trust this Hank?")}},
        ScriptPage{2,
                   5,
                   c.tr("He seems to be on our side, but he's hiding something, I'm sure of it. Working with him may "
                        "be how we learn to trust each other."),
                   {accept, c.tr("We've nothing better. Agreed")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_185b0(ob_osn_chat& c) {
    // A second narration for the same stretch of story, under its own code 1850. Though above
    // 1800, it is no chapter offer: it closes through close_on_final, so the chapter arithmetic in
    // start_chapter never sees it.
    if (c.N_Syget != 1850) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("It worked! Hank is turning the vaccine into a biological weapon. Sprayed over the cities, "
                        "it should kill the monsters. The results will take a while."),
                   {accept, c.tr("So we've won")},
                   {2, c.tr("I still don't like Hank")}},
        ScriptPage{2,
                   4,
                   c.tr("Trust people a little more. Hank is fighting the epidemic like we are. The disaster brought "
                        "us all together, and together we won."),
                   {accept, c.tr("All right, you have a point")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_186(ob_osn_chat& c) {
    if (c.N_Syget != 186) return;
    // Four pages in a fixed line, 1 to 2 to 3 to 4, with one answer each. The replies sound like
    // choices but lead to the same end.
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("The girl you rescued is Claire. She's still weak. She says she worked for the government "
                        "and can answer all our questions."),
                   {2, c.tr("Go on")}},
        ScriptPage{2,
                   4,
                   c.tr("She talks of decoded research that opens an alien database. It's kept in an underwater "
                        "military laboratory."),
                   {3, c.tr("That's hard to believe")}},
        ScriptPage{3,
                   5,
                   c.tr("I believe her. Her note names a building with a tunnel down to the underwater base. I've "
                        "marked it on your map."),
                   {4, c.tr("We'll take the risk")}},
        ScriptPage{4,
                   4,
                   c.tr("I know it's a lot to ask, so it's your call. But if it's true, knowing it will protect all "
                        "of us later."),
                   {accept, c.tr("We'll go and check the place")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_187(ob_osn_chat& c) {
    if (c.N_Syget != 187) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("The decoder you captured can break the archives of an alien spaceship. We have to find that "
                        "ship and get on board."),
                   {2, c.tr("An alien ship? Really?")}},
        ScriptPage{2,
                   5,
                   c.tr("Claire knows more than she's told us. The plan is to board the ship and hack its archives. "
                        "Its position is marked on your map."),
                   {accept, c.tr("Then let's not lose any time")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_188(ob_osn_chat& c) {
    if (c.N_Syget != 188) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Most of the crashed ship's memory is ruined, but not all of it. Two more alien ships are in "
                        "orbit, and there's an escape shuttle aboard the wreck."),
                   {2, c.tr("So space is next")}},
        ScriptPage{2,
                   4,
                   c.tr("There's no other way. Claire's knowledge only goes so far, and Hank hides too much for us "
                        "to trust him now."),
                   {3, c.tr("How do we do it?")}},
        ScriptPage{3,
                   4,
                   c.tr("The shuttle needs an activation sequence for the ship's controls. Let's hope the other "
                        "ships are built the same way."),
                   {4, c.tr("What's the plan?")}},
        ScriptPage{4,
                   4,
                   c.tr("The plan isn't ready yet. Meanwhile, stock up, above all on medications and food."),
                   {accept, c.tr("Keep working on it")}},
    };
    // Closes through final_188 instead of close_on_final. With the plain function the conversation
    // would look the same but the chapter state would stay as it was.
    play(c, pages, &final_188);
}

// --- chapter starts ---

// Step of chapter 1's start offer; chapter N is one step further per chapter.
constexpr int first_start = 1800;

/// Accepting starts the chapter map afresh from its goal table and saves on the way.
void start_chapter(ob_osn_chat& c, double code) {
    // Declining skips the whole block, so no flag, number or scene changes and the dialogue simply
    // closes.
    if (code == accept) {
        engine::World& w = c.world();
        ob_sistem& s = sistem(w);
        // Steps and chapters run in parallel, one apart: 1800 gives 0 + 1 = 1 and 1804 gives 4 + 1
        // = 5. Offers therefore need consecutive codes in chapter order.
        const int chapter = static_cast<int>(c.N_Syget) - first_start + 1;  // each step has its own map
        s.start_missng = 1;
        // The nine offers give 1001 to 1009, so chapter 5 is game 1005. The scene name below comes
        // from the same chapter value, which keeps the two in step.
        s.NGame = 1000 + chapter;
        s.sis_save = 1;
        s.g_save = 1;
        skr_del_kam(w);
        // Chapter numbers have two digits in scene names: chapter 5 gives rm_osn_syget_05A, and a
        // tenth would drop the extra zero and give rm_osn_syget_10A. The padding is wrapped in
        // std::string because two plain character literals cannot be joined with +.
        const std::string room = "rm_osn_syget_" + std::string(chapter < 10 ? "0" : "") + std::to_string(chapter) + "A";
        // Requested after the flags and the game number are set, so the new scene is asked for
        // with the chapter's values already in place.
        w.goto_scene(room);
    }
    // Runs for both answers and for any other code, so accepting also closes the dialogue after
    // asking for the scene change.
    close_on_final(c, code);
}

/// Some offers take a row more in the languages with longer words (`page_rows`).
void offer(ob_osn_chat& c, double lines, std::string text, std::string a, std::string b) {
    // One page whose two answers are both final. a must be the agreeing text and b the postponing
    // one, because start_chapter acts on the code of the first answer alone.
    const std::array pages{ScriptPage{1, lines, std::move(text), {accept, std::move(a)}, {decline, std::move(b)}}};
    play(c, pages, &start_chapter);
}

void mn_Syget_1800(ob_osn_chat& c) {
    if (c.N_Syget != 1800) return;
    // Four rows as a base and five in the languages the second value names. The count is worked
    // out at run time, because the same text needs more room once translated.
    offer(c, page_rows(c, {4, LongerIn::four_languages}),
          c.tr("The rescue can start. The monsters have SONIA's squad trapped in the shopping mall, and our squads "
               "have to draw the horde away. The helicopter is waiting."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

void mn_Syget_1801(ob_osn_chat& c) {
    if (c.N_Syget != 1801) return;
    // Here the extra row is for French alone, so other languages keep four.
    offer(c, page_rows(c, {4, LongerIn::french}),
          c.tr("The city is much bigger than we thought, and this rescue needs every unit we have. The helicopter "
               "can take off whenever you say."),
          c.tr("Then let's start"), c.tr("We need time to prepare"));
}

void mn_Syget_1802(ob_osn_chat& c) {
    if (c.N_Syget != 1802) return;
    offer(c, 4,
          c.tr("I've decrypted the keys that switch off their security system. Every squad is going in. The "
               "helicopter is ready."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

void mn_Syget_1803(ob_osn_chat& c) {
    if (c.N_Syget != 1803) return;
    offer(c, page_rows(c, {4, LongerIn::four_languages}),
          c.tr("We've found a huge secret facility out in the wilds. We must learn what it knows about the Central "
               "Research Laboratory. The helicopter is waiting."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

void mn_Syget_1804(ob_osn_chat& c) {
    if (c.N_Syget != 1804) return;
    offer(c, 4,
          c.tr("The skyscraper poses as a business centre. What we want is on its top floors. The helicopter is "
               "refuelled."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

void mn_Syget_1805(ob_osn_chat& c) {
    if (c.N_Syget != 1805) return;
    // The shortest offer: three rows, or four in French, Spanish and Italian.
    offer(c, page_rows(c, {3, LongerIn::french_spanish_italian}),
          c.tr("Dr. Hank has handed over the access codes. Go in and copy all the data. The helicopter is ready."),
          c.tr("Let's start"), c.tr("We need time to prepare"));
}

void mn_Syget_1806(ob_osn_chat& c) {
    if (c.N_Syget != 1806) return;
    // The second answer mentions a talk with Claire, but it is an ordinary decline: it closes the
    // page and opens no other dialogue.
    offer(c, 4,
          c.tr("Claire has come round. We should hear what happened to her. Then you go to the underwater facility "
               "and bring back its data."),
          c.tr("Understood. Ready the helicopter"), c.tr("I'll talk to Claire first"));
}

void mn_Syget_1807(ob_osn_chat& c) {
    // The step alone is not enough for this offer. The sealed-ship page uses 1807 as well while
    // Osn_Miss is below 8, so this one waits for exactly 8. At 7 the squad finds the ship closed,
    // at 8 it gets this offer, and at 9 neither handler opens a page.
    if (c.N_Syget != 1807 || sistem(c.world()).Osn_Miss != 8) return;
    offer(c, 4, c.tr("It really is a huge alien ship, and we're getting close to it. The helicopters are ready."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

void mn_Syget_1808(ob_osn_chat& c) {
    if (c.N_Syget != 1808) return;
    // The last offer: 1808 gives chapter 9, game 1009 and scene rm_osn_syget_09A. The approach
    // briefings stop at chapter 8, so this chapter has no 109x codes to go with it.
    offer(c, 5,
          c.tr("Everything is set. The helicopter will take you to the spaceship. Remember: the escape craft "
               "can't carry more than one team."),
          c.tr("We go now"), c.tr("We need time to prepare"));
}

}  // namespace

// Story conversations, registered apart from the offers so that a caller can add either group by
// itself. Adding an entry takes a handler that tests for the same code.
void add_chapter_narration(DialogueTable& t) {
    t.add(180, &mn_Syget_180);
    t.add(181, &mn_Syget_181);
    t.add(182, &mn_Syget_182);
    t.add(183, &mn_Syget_183);
    t.add(184, &mn_Syget_184);
    t.add(185, &mn_Syget_185);
    // The code has an extra digit because 185 and 186 are both taken; it sits here in story order,
    // not in numeric order.
    t.add(1850, &mn_Syget_185b0);
    t.add(186, &mn_Syget_186);
    t.add(187, &mn_Syget_187);
    t.add(188, &mn_Syget_188);
}

// The nine chapter offers, from 1800 for chapter 1 to 1808 for chapter 9. A tenth chapter would
// take 1809, which start_chapter turns into 10 with no change of its own, provided a scene of the
// matching name exists.
void add_chapter_starts(DialogueTable& t) {
    t.add(1800, &mn_Syget_1800);
    t.add(1801, &mn_Syget_1801);
    t.add(1802, &mn_Syget_1802);
    t.add(1803, &mn_Syget_1803);
    t.add(1804, &mn_Syget_1804);
    t.add(1805, &mn_Syget_1805);
    t.add(1806, &mn_Syget_1806);
    // The sealed-ship page is added under this same code by add_approach_briefings, so the chapter
    // test in both handlers has to be kept when either is changed.
    t.add(1807, &mn_Syget_1807);
    t.add(1808, &mn_Syget_1808);
}

}  // namespace holdout
