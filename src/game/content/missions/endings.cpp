// The four endings of the story, told over their pictures. Each page's answer leads to the
// next; where the speakers change, the page that follows brings them in. The last answer
// always takes the squad to the shelter: the chapter map has already set the campaign's
// chapter, day, saves and squads before the first page.

#include <array>
#include <string>

#include "engine/world.h"
#include "game/content/missions/endings.h"
#include "game/content/missions/mission_pages.h"
#include "game/core/camera_target.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

// The answer code that ends an ending. Answers carry doubles, while PageState is a scoped enum,
// hence the double cast.
constexpr double home = static_cast<double>(static_cast<int>(PageState::final_action));

// Scoped enums do not convert to numbers by themselves; going through int gives the double that
// ScriptSpeakers takes.
constexpr double speaker(Speaker s) {
    return static_cast<double>(static_cast<int>(s));
}

// HANK has two codes. The pages use hank while he still plays the helper and switch to hank_true
// at the moment he shows himself, so picking the wrong one would give the turn away early or undo
// it.
constexpr double hank = speaker(Speaker::hank), hank_true = speaker(Speaker::hank_second),
                 alice = speaker(Speaker::alice), general = speaker(Speaker::general), toni = speaker(Speaker::toni),
                 ugo = speaker(Speaker::ugo), nobody = speaker(Speaker::none);
// The second and fourth values of a ScriptSpeakers: whether the left and the right speaker are
// highlighted on the page.
constexpr int lit = 1, dark = 0;

// The finisher shared by all four endings. It reacts to home alone and returns at once for another
// code, so a page number that reached it could not cut the story short. It writes no chapter, day
// or squad state, since that was settled before page 1; adding such a change here would apply it a
// second time.
void to_shelter(ob_osn_chat& c, double code) {
    if (code != home) return;
    engine::World& w = c.world();
    skr_del_kam(w);
    w.goto_scene("rm_Sheld_Osn");
    close_dialogue(w);
}

/// The picture goes up with the first page and stays until the dialogue is gone.
template <std::size_t N>
void tell(ob_osn_chat& c, EndingPicture picture, const ScriptSpeakers& opening,
          const std::array<ScriptPage, N>& pages) {
    // text_NT equals first_load only before the first page is up, so the picture is set once and
    // later calls for the same dialogue leave msng_fon alone.
    if (c.text_NT == static_cast<double>(static_cast<int>(PageState::first_load)))
        c.msng_fon = static_cast<double>(static_cast<int>(picture));
    // The opening speakers hold until a page brings its own; to_shelter receives the answer code.
    play_script(c, opening, pages, &to_shelter);
}

// After goal 4: HANK gets his ship and leaves; on the way home ALICE doubts the bargain.
void txt_finmis_10_1A(ob_osn_chat& c) {
    // The talk plays for its own step only. For another value of N_Syget the function leaves the
    // dialogue untouched.
    if (c.N_Syget != 3111) return;
    // The squad that opened the dialogue stands on the right throughout this ending, so its code
    // is read once and used for the opening and for the pages that set speakers.
    const double squad = c.otrdoas2;
    // The first value of a page is its number, not its position in the array, and an answer names
    // the number it leads to. The path here is 1, 2, 4, 5, 7, home; 3 and 6 do not exist, so an
    // answer must not point at them. Each page has one answer, which makes the ending a straight
    // line. Page 4 takes 4 rows, or 5 in German and French. Page 5 swaps HANK for ALICE, and page
    // 7 keeps her because it names no speakers.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("The bio defence is down, HANK. The ship is yours, as we agreed. Now keep your side of the "
                        "bargain: wake our people and spread the vaccine."),
                   {2, c.tr("Well, HANK?")}},
        ScriptPage{2,
                   4,
                   c.tr("HANK only smiled. Our people woke that same night, and his vaccine is already coming down "
                        "over the cities like snow. Then the great ship rose through the clouds with him aboard, "
                        "and it was gone."),
                   {4, c.tr("So it's over")},
                   {},
                   ScriptSpeakers{hank, dark, squad, lit}},
        ScriptPage{4,
                   page_rows(c, {4, LongerIn::german_french}),
                   c.tr("Without new hosts the virus has nowhere left to go, and the monsters will die out. HANK "
                        "never looked back. Whatever he plans among the stars now, it isn't our world he plays "
                        "with any more."),
                   {5, c.tr("Let's go home")}},
        ScriptPage{5,
                   5,
                   c.tr("We're on our way home, and I should be glad. But I keep thinking about it. We handed a ship "
                        "full of sleeping aliens to the man who tortured them. Did we buy our future with their "
                        "lives? I don't know if it was the right bargain."),
                   {7, c.tr("We had no other choice, ALICE")},
                   {},
                   ScriptSpeakers{alice, lit, squad, lit}},
        ScriptPage{7,
                   4,
                   c.tr("Maybe not. The monsters are dying, our people are alive, and there's a whole world to "
                        "rebuild. Let's start with the shelter. And let's hope we never see HANK again."),
                   {home, c.tr("Home to the shelter")}},
    };
    // HANK is dark and the squad lit because the squad speaks on the first page.
    tell(c, EndingPicture::bargain, ScriptSpeakers{hank, dark, squad, lit}, pages);
}

// After goal 3: the ship's makers wake, hold the squad, then free it and take HANK away.
void txt_finmis_10_2A(ob_osn_chat& c) {
    // Same guard as in the other endings, for the step that tells of the makers.
    if (c.N_Syget != 3112) return;
    const double squad = c.otrdoas2;
    // The path is 1, 2, 4, 6, 7, 8, home. Page 2 puts nobody on the left, since the squad is alone
    // in its cell, and page 4 brings the general in. Pages 6 to 8 name no speakers and so stay
    // with him; a page put between them with other speakers would have to be followed by one that
    // restores him. A third value in an answer, as on pages 1 and 4, is the number of lines its
    // caption takes.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("The capsules are opening! Hundreds of aliens are waking up, and they're pointing their "
                        "weapons at us. Easy, now. We're the ones who got you out."),
                   {2, c.tr("Lower your weapons! We came to help you, not to fight"), 2}},
        ScriptPage{2,
                   3,
                   c.tr("They didn't listen. They took our weapons, locked us in a bare cell and left us there. "
                        "Hours went by, maybe days. Then the door slid open."),
                   {4, c.tr("Who's there?")},
                   {},
                   ScriptSpeakers{nobody, lit, squad, lit}},
        ScriptPage{4,
                   3,
                   c.tr("I am the general of this fleet. You woke my people and stopped the man who poisoned your "
                        "world. For that, we owe you your freedom."),
                   {6, c.tr("What happens to us now? And to our world?"), 2},
                   {},
                   ScriptSpeakers{general, lit, squad, lit}},
        ScriptPage{6,
                   3,
                   c.tr("The virus was ours, and so is its end. Without it the creatures on your planet will die out "
                        "within a generation. Your world will be yours again."),
                   {7, c.tr("And HANK?")}},
        ScriptPage{7,
                   5,
                   c.tr("The one you call HANK was our prisoner once, and he will be again. He stole our knowledge "
                        "and our ships, and he played with your history for a hundred thousand years. He comes "
                        "with us. He will answer for every world he has ruined."),
                   {8, c.tr("Good riddance")}},
        ScriptPage{8,
                   4,
                   c.tr("A ship of mine will take you home to your shelter. Do not look for us. When your people are "
                        "ready, perhaps we will return, as friends. Farewell."),
                   {home, c.tr("Home to the shelter")}},
    };
    // The general is already on the left for page 1, but dark: he is present while the squad
    // talks, and is lit only when page 4 gives him the word.
    tell(c, EndingPicture::makers, ScriptSpeakers{general, dark, squad, lit}, pages);
}

// After goal 5: both ships burn, and HANK, let in by ALICE, turns on the shelter.
void txt_finmis_10_1D(ob_osn_chat& c) {
    // This ending plays for step 3121 alone, the one reached after goal 5.
    if (c.N_Syget != 3121) return;
    // The path is 1, 2, 3, 4, 6, home, again without a branch: the answer to page 2 protests, but
    // page 3 follows regardless. Pages 1 to 3 keep the opening pair. Page 4 darkens HANK while the
    // others describe his change, and page 6 replaces him with hank_true, lit, and darkens ALICE.
    // Page 3 needs 5 rows in German and Italian and 4 in the other languages, French included.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("You did it. The shuttle rammed the second ship and both went up in flames. Your escape pod "
                        "came down right by the shelter. I've never been so glad to see anyone."),
                   {2, c.tr("It cost us the ships and all that was in them. Where's HANK?"), 2}},
        ScriptPage{2,
                   5,
                   c.tr("Right here, and grateful. With the ships gone, nobody can take my work from me. ALICE, be a "
                        "dear and give me the shelter's access codes. The vaccine stores are sealed, and your "
                        "people need their doses tonight."),
                   {3, c.tr("ALICE, don't do it")}},
        ScriptPage{3,
                   page_rows(c, {4, LongerIn::german_italian}),
                   c.tr("He's the only one who can make the vaccine. If I don't let him in, the virus kills everyone "
                        "here anyway. I'm sorry. There, HANK, the codes are in."),
                   {4, c.tr("Something is wrong...")}},
        ScriptPage{4,
                   6,
                   c.tr("HANK? What's happening to him? His skin is splitting, something is growing out of his "
                        "back... Fire! Everyone, open fire! It's no use, the bullets go straight through him and he "
                        "just keeps walking. He's heading for the sleeping quarters. Our people are in there!"),
                   {6, c.tr("Hold him back at any cost!")},
                   {},
                   ScriptSpeakers{hank, dark, alice, lit}},
        ScriptPage{6,
                   5,
                   c.tr("Did you really think your little guns could hurt me? I was immortal before your ancestors "
                        "learned to write. You burned my ships, so I'll take your shelter instead. Every one of you "
                        "will serve me now."),
                   {home, c.tr("This can't be how it ends")},
                   {},
                   ScriptSpeakers{hank_true, lit, alice, dark}},
    };
    // ALICE and HANK take turns on the first three pages without new speakers, so both start lit.
    // ALICE stands on the right here, where the first two endings have the squad.
    tell(c, EndingPicture::ramming, ScriptSpeakers{hank, lit, alice, lit}, pages);
}

// After goal 6: HANK brings his vaccine. Taken, it paralyses the squad and he carries it off;
// refused, he cannot be hurt and kills the squad. Either way ALICE and UGO are left alone.
void txt_finmis_10_2D(ob_osn_chat& c) {
    // Plays for step 3122 alone; the branch inside it is kept by page numbers and needs no state
    // of its own.
    if (c.N_Syget != 3122) return;
    // Page 1 is the one fork in the four endings. Taking the injection leads through 2, 3, 5 and
    // refusing through 10, 12; both arrive at 50 and then home. Keeping the refusal at 10 and
    // above leaves the two runs apart, so a page added to one must not reuse a number from the
    // other. Page 50 sets both speakers itself because each branch reaches it with hank_true and
    // toni still on screen. Which branch was taken is not recorded, so the campaign goes on the
    // same way after either.
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("You shut the bio defence down, well done! And just in time, here's the finished vaccine. "
                        "One injection each before the rescue ship docks, or the virus you breathed in here will "
                        "kill you within the hour."),
                   {2, c.tr("Thank you, HANK. We trust you. Give us the injection"), 2},
                   {10, c.tr("Keep that needle away from us")}},
        ScriptPage{2,
                   4,
                   c.tr("There, that didn't hurt at all, did it? Now sit down, all of you. Your legs will feel heavy "
                        "for a moment. That's quite normal."),
                   {3, c.tr("I... can't move my arms")}},
        ScriptPage{3,
                   6,
                   c.tr("It isn't a vaccine. It's the drug from protocol K-7, the one that put us to sleep before; I'd "
                        "know it anywhere. We're all on the floor, and HANK's drones are lifting us onto stretchers. "
                        "He's taking us aboard his ship. ALICE, if you can hear me, don't trust him..."),
                   {5, c.tr("HANK, why?")},
                   {},
                   ScriptSpeakers{hank, dark, toni, lit}},
        ScriptPage{
            5,
            6,
            c.tr("Why? Because you are the finest specimens I've grown in a hundred thousand years: strong, resistant "
                 "to the virus, obedient when it matters. My new world needs soldiers like you. Sleep now. "
                 "When you wake, you'll be very far from home, and you'll be mine."),
            {50, c.tr("No...")},
            {},
            ScriptSpeakers{hank_true, lit, toni, lit}},
        ScriptPage{10,
                   5,
                   c.tr("We've seen what your help looks like, HANK. Put the needle down and step away from the hatch. "
                        "We'll find our own way home. One more step and we open fire, I swear it."),
                   {12, c.tr("Open fire!")},
                   {},
                   ScriptSpeakers{hank, dark, toni, lit}},
        ScriptPage{12,
                   4,
                   c.tr("Bullets? Really? I have outlived worse than you for a hundred thousand years. Let me show you "
                        "what I truly am. It will be quick, I promise. For most of you."),
                   {50, c.tr("Fall back! Fall back!")},
                   {},
                   ScriptSpeakers{hank_true, lit, toni, lit}},
        ScriptPage{50,
                   page_rows(c, {4, LongerIn::german_french}),
                   c.tr("The squad's signal is gone, ALICE. HANK left orbit an hour ago, and the vaccine went with "
                        "him. All we have is my notes and this shelter. So we start again, from the very beginning."),
                   {home, c.tr("Then we start again. The shelter must hold out"), 2},
                   {},
                   ScriptSpeakers{alice, lit, ugo, lit}},
    };
    // Page 2 names no speakers and so depends on this pair; the refusal branch starts with its own
    // on page 10.
    tell(c, EndingPicture::vaccine, ScriptSpeakers{hank, lit, toni, lit}, pages);
}

}  // namespace

// The step given here and the number tested inside the function have to agree. If one is changed
// without the other, the function returns before playing a page and the ending shows nothing.
void add_ending_dialogues(DialogueTable& t) {
    t.add(3111, &txt_finmis_10_1A);
    t.add(3112, &txt_finmis_10_2A);
    t.add(3121, &txt_finmis_10_1D);
    t.add(3122, &txt_finmis_10_2D);
}

}  // namespace holdout
