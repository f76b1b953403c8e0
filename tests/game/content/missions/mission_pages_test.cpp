// The mission dialogues opened by step number: every page is filled and fits its bubble,
// every answer leads to a page or an end, and each kind of end does what it should.

#include <gtest/gtest.h>

#include <assets/font_ids.h>

#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/random.h"
#include "game/core/sistem.h"
#include "game/dialogue/bubble_lines.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/win_rules.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

/// What a final answer of a dialogue leads to.
enum class End { battle, shelter, ship, stays };

// One dialogue and what its start answer should hand over. For steps outside the chapter scheme,
// such as 4004, the goal is 0 and the chapter plays no part in the checks.
struct Step {
    int step;
    int chapter;
    int goal;  ///< the goal a start answer hands over; 0 none
};

// Builds the list from the numbering scheme: a briefing is 2000 + 10 * chapter + goal, so chapter
// 5's goal 8 is 2058, and a chapter's end is 3000 + chapter. `goals` holds the goal count of each
// chapter, with index 0 unused. Together that makes 56 briefings, 9 chapter ends and 6 single
// steps.
std::vector<Step> mission_steps() {
    std::vector<Step> v;
    const int goals[] = {0, 3, 5, 4, 8, 9, 9, 9, 6, 3};
    for (int ch = 1; ch <= 9; ++ch) {
        for (int g = 1; g <= goals[ch]; ++g) v.push_back({2000 + 10 * ch + g, ch, g});
        v.push_back({3000 + ch, ch, 0});
    }
    v.push_back({2191, 10, 1});
    v.push_back({2192, 10, 2});
    for (int step : {2190, 2199, 4004, 4005}) v.push_back({step, 10, 0});
    return v;
}

/// The room a goal's battle is fought in: chapter 5's goals 7 and 8 swap theirs.
std::string battle_room(const Step& s) {
    int room = s.goal;
    // 15 - 7 gives 8 and 15 - 8 gives 7.
    if (s.chapter == 5 && (s.goal == 7 || s.goal == 8)) room = 15 - s.goal;
    return "rm_M" + std::to_string(s.chapter) + "_map" + std::to_string(room);
}

// The order of the tests matters: 3009 is a chapter end too, but leads to the ship. For the
// chapter ends the code is not looked at, as they have one final answer. What is left, declined
// briefings and meetings, must change nothing.
End end_of(const Step& s, double code) {
    if (s.step == 3009) return End::ship;
    if (s.step > 3000 && s.step < 3009) return End::shelter;
    if (s.goal > 0 && code == 777) return End::battle;
    return End::stays;
}

/// A dialogue room that also knows the rooms the answers go to.
struct MissionRoom : DialogueRoom {
    MissionRoom() {
        std::vector<std::string> rooms{"rm_Sheld_Osn", "rm_osn_syget_10A"};
        // Registers nine rooms for every chapter, more than some chapters have goals, so that the
        // goal counts need not be repeated here.
        for (int ch = 1; ch <= 10; ++ch)
            for (int g = 1; g <= 9; ++g) rooms.push_back("rm_M" + std::to_string(ch) + "_map" + std::to_string(g));
        for (const std::string& name : rooms) add_scene(name);
        // Known starting values: the checks for dialogues that change nothing expect the chapter
        // still to be 1.
        s->Osn_Miss = 1;
        s->N_otr = 3;
        for (int k = 1; k <= 5; ++k) s->otr[k].AkOtr = SquadAvailability::ready;
    }
    /// Speaks `lang` from its baked catalogue, as the settings would have it.
    void speak(Language lang) {
        std::string error;
        ASSERT_TRUE(w().texts().load_folder(std::string(HOLDOUT_TEST_DATA_DIR) + "/locale", error)) << error;
        // Both settings are needed: Lang decides how many rows a page reserves, and the
        // catalogue's language decides the words. Call it before a page is loaded, as text already
        // loaded stays as it is.
        s->Lang = lang;
        w().texts().set_language(num(lang));
    }
};

/// A page as loaded, with its answers.
struct Page {
    std::string text;
    double rows = 0;
    // Codes of the two answers: a page number, 777 or 888 for an end, or 0 when the answer is not
    // offered.
    double a = 0, b = 0;
    std::string a_label, b_label;
    double a_rows = 0, b_rows = 0;
};

// Copies the page out, since the next load_page overwrites these fields. The order must match the
// members of Page.
Page loaded(const ob_osn_chat& c) {
    return {c.text_osn, c.text_tabl, c.otvet_A, c.otvet_B, c.otvet_1A, c.otvet_2B, c.text1_tabl, c.text2_tabl};
}

/// Opens `s` and reads every page that some answer reaches; the finals are collected.
std::vector<Page> walk(const Step& s, std::set<double>& finals, Language lang = Language::english) {
    MissionRoom r;
    if (lang != Language::english) r.speak(lang);
    ob_osn_chat& c = r.open(s.step, 7, 3);
    std::vector<Page> pages;
    // Code 0 asks for the first page. It is also marked as seen, and as an answer it means that
    // there is none.
    std::vector<double> todo{0};
    std::set<double> seen{0};
    // A depth-first search over page numbers, with one dialogue object jumping from page to page.
    // Pages may load in an order no player would meet, so anything carried over between pages,
    // such as the speakers, must not be judged from this walk.
    while (!todo.empty()) {
        c.text_NT = todo.back();
        todo.pop_back();
        EXPECT_TRUE(load_page(c, dialogue_table())) << "page " << c.text_NT;
        EXPECT_EQ(c.text_NT, 750);
        pages.push_back(loaded(c));
        for (double code : {c.otvet_A, c.otvet_B}) {
            // Final codes are collected but not loaded, because loading one would close the
            // dialogue and end the search.
            if (code == 777 || code == 888)
                finals.insert(code);
            else if (code != 0 && seen.insert(code).second)
                todo.push_back(code);
        }
    }
    return pages;
}

// Counts written line breaks only, so "a\nb" gives 2 and an empty label gives 1. Wrapping by width
// is checked in the language test below.
double label_lines(const std::string& label) {
    double n = 1;
    for (char ch : label) n += ch == '\n' ? 1 : 0;
    return n;
}

// First reads all reachable pages of a step, then plays each final answer found in a room of its
// own and compares the result with end_of().
TEST(MissionPages, EveryStepOpensEveryAnswerLeadsOnAndEveryEndClosesWhereItShould) {
    for (const Step& st : mission_steps()) {
        SCOPED_TRACE(st.step);
        EXPECT_EQ(dialogue_table().rows(st.step).size(), 1u) << "one dialogue a step, from one place";
        std::set<double> finals;
        std::set<std::string> texts;
        for (const Page& p : walk(st, finals)) {
            EXPECT_FALSE(p.text.empty());
            EXPECT_TRUE(texts.insert(p.text).second) << "two pages share a text";
            EXPECT_GE(p.rows, 2);
            EXPECT_LE(p.rows, 6);
            ASSERT_NE(p.a, 0) << "a page without a way on";
            EXPECT_FALSE(p.a_label.empty());
            EXPECT_LE(label_lines(p.a_label), p.a_rows);
            if (p.b != 0) {
                EXPECT_FALSE(p.b_label.empty());
                EXPECT_LE(label_lines(p.b_label), p.b_rows);
            }
        }
        ASSERT_FALSE(finals.empty()) << "no page ends the dialogue";
        // Only briefings can be declined; chapter ends and arrivals have the one answer.
        EXPECT_EQ(finals.count(888) == 1, st.goal > 0 || st.step == 2190) << "888 offered";
        for (double code : finals) {
            SCOPED_TRACE(code);
            MissionRoom r;
            ob_osn_chat& c = r.open(st.step, 7, 3);
            ASSERT_TRUE(load_page(c, dialogue_table()));
            const std::string room = r.w().scene().name;
            // The final code is given right after the first page, whichever page really offers it.
            c.text_NT = code;
            ASSERT_TRUE(load_page(c, dialogue_table()));
            EXPECT_EQ(c.Aktiv_D, 2) << "the dialogue stays open";
            const End end = end_of(st, code);
            // The goal number is written while the answer is handled, but the scene changes only
            // with the next frame, so the two are checked on either side of it.
            EXPECT_EQ(r.s->mis_nmr, end == End::battle ? st.goal : 0);
            r.frames(1);
            const std::string now = r.w().scene().name;
            switch (end) {
                case End::battle:
                    EXPECT_EQ(now, battle_room(st));
                    break;
                case End::shelter:
                    EXPECT_EQ(now, "rm_Sheld_Osn");
                    break;
                case End::ship:
                    EXPECT_EQ(now, "rm_osn_syget_10A");
                    break;
                case End::stays:
                    EXPECT_EQ(now, room);
                    EXPECT_EQ(r.s->Osn_Miss, 1);
                    break;
            }
        }
    }
}

// A translation longer than its page's rows would not be cut: the bubble would quietly grow
// past the size the page gives it, so every language is held to the rows.
TEST(MissionPages, EveryPageAndAnswerWrapsIntoNoMoreLinesThanItsRowsInEveryLanguage) {
    const engine::FontInfo* font = testing::baked_data().fonts.get(fonts::body);
    ASSERT_NE(font, nullptr);
    // Japanese is left out here. The row test further down covers it, with the same rows as
    // English.
    for (Language lang : {Language::english, Language::russian, Language::german, Language::french, Language::spanish,
                          Language::italian}) {
        for (const Step& st : mission_steps()) {
            SCOPED_TRACE(std::to_string(st.step) + " language " + std::to_string(static_cast<int>(lang)));
            std::set<double> finals;
            for (const Page& p : walk(st, finals, lang)) {
                EXPECT_LE(testing::wrapped_lines(p.text), p.rows) << p.text;
                // Answers wrap at the narrower width of a button, so they are measured with that
                // width and not with the one used for page text.
                EXPECT_LE(testing::wrapped_lines(p.a_label, bubble_layout::button_half_width), p.a_rows) << p.a_label;
                if (p.b != 0) {
                    EXPECT_LE(testing::wrapped_lines(p.b_label, bubble_layout::button_half_width), p.b_rows)
                        << p.b_label;
                }
            }
        }
    }
}

// The passed pair is what the opener hands over and the other pair is what must be shown. They
// differ where a dialogue names its own speakers: 2069 is passed 7 on the left and shows 10.
struct Speakers {
    int step;
    double passed_left, passed_right;
    double page;  ///< the page whose speakers are read (0: the first)
    double left, left_lit, right;
};

TEST(MissionPages, EachDialogueShowsTheSpeakersItNamesOrThoseItsOpenerPasses) {
    const Speakers cases[] = {
        {2011, 0, 2, 0, 0, 1, 2},    // nobody briefs the tank: the squad leader alone
        {2013, 2, 4, 0, 2, 1, 4},    // the briefer the map passes
        {2069, 7, 5, 0, 10, 1, 5},   // Hank, whoever is passed
        {2091, 8, 1, 0, 7, 1, 1},    // Alice, whoever is passed
        {2093, 8, 1, 0, 8, 1, 1},    // the briefer the map passes
        {3003, 3, 1, 0, 7, 1, 1},    // chapter ends name both sides
        {3006, 2, 1, 0, 10, 1, 1},   //
        {3009, 7, 4, 0, 7, 1, 4},    // Alice and the squad that flies on
        {4004, 2, 1, 0, 4, 1, 1},    // SID meets TONI
        {4005, 10, 5, 0, 10, 1, 1},  // Hank meets TONI
        {2191, 7, 5, 0, 7, 1, 5},    //
        {2192, 10, 5, 2, 10, 1, 5},  //
        {2190, 10, 5, 2, 10, 1, 5},  //
        {2199, 10, 5, 2, 7, 1, 5},   // Alice reads the log
        {2199, 10, 5, 4, 7, 0, 5},   // and falls dark
        {2199, 10, 5, 6, 10, 1, 5},  // Hank takes over
        {2199, 10, 5, 15, 10, 1, 5},
    };
    for (const Speakers& k : cases) {
        SCOPED_TRACE(std::to_string(k.step) + " page " + std::to_string(static_cast<int>(k.page)));
        MissionRoom r;
        ob_osn_chat& c = r.open(k.step, k.passed_left, k.passed_right);
        ASSERT_TRUE(load_page(c, dialogue_table()));
        // Read on, as the player does, to the page asked for: speakers carry over.
        for (double at = 1; k.page > 0 && at != k.page;) {
            // Takes answer A if it leads to a page, otherwise B. Page 1 of 2192 has A = 777 and B
            // = 2, so B is followed to page 2.
            at = c.otvet_A < 777 ? c.otvet_A : c.otvet_B;
            // With the next check, stops if neither answer leads to a page: B would then be 0 or a
            // final code, and loading it would not bring the page wanted.
            ASSERT_GT(at, 0);
            ASSERT_LT(at, 777);
            c.text_NT = at;
            ASSERT_TRUE(load_page(c, dialogue_table()));
        }
        EXPECT_EQ(c.rs_pers_1, k.left);
        EXPECT_EQ(c.ten_pers_1, k.left_lit);
        EXPECT_EQ(c.rs_pers_2, k.right);
        EXPECT_EQ(c.ten_pers_2, 1);
    }
}

// Three numbers cover seven languages: Russian and Japanese reserve as many rows as English,
// French as many as German, and Italian as many as Spanish. Step 2064 and page 2 of 2195 are the
// cases that keep the same rows in all of them.
TEST(MissionPages, PagesWithLongerTranslationsReserveARowMoreInThoseLanguages) {
    struct Case {
        int step;
        double page;
        double english, german, spanish;
    };
    const Case cases[] = {
        {2013, 1, 4, 5, 4}, {2073, 1, 3, 4, 4}, {2078, 1, 5, 6, 6}, {3009, 1, 5, 6, 6},
        {2191, 2, 5, 6, 5}, {2192, 1, 4, 5, 5}, {2199, 1, 4, 5, 4}, {2199, 8, 5, 6, 6},
        {2064, 1, 3, 3, 3}, {2193, 1, 5, 6, 6}, {2194, 1, 5, 6, 5}, {2195, 2, 5, 5, 5},
    };
    for (const Case& k : cases) {
        for (auto [lang, rows] : {std::pair{Language::english, k.english}, std::pair{Language::russian, k.english},
                                  std::pair{Language::german, k.german}, std::pair{Language::french, k.german},
                                  std::pair{Language::spanish, k.spanish}, std::pair{Language::italian, k.spanish},
                                  std::pair{Language::japanese, k.english}}) {
            MissionRoom r;
            // No catalogue is loaded, as the row count follows from Lang and not from the length
            // of the text.
            r.s->Lang = lang;
            ob_osn_chat& c = r.open(k.step, 7, 1);
            load_page(c, dialogue_table());
            // Page 1 is already loaded by now. Any other page is jumped to by its number, without
            // reading those before it.
            if (k.page > 1) {
                c.text_NT = k.page;
                load_page(c, dialogue_table());
            }
            EXPECT_EQ(c.text_tabl, rows) << k.step << " page " << k.page << " language " << num(lang);
        }
    }
}

// Ties the briefing texts to the win rules. The rule is run on a chapter's starting values, and
// the drop it causes must stand in the briefing as a percentage, so changing a rule without its
// text, or the text without its rule, fails here.
TEST(MissionPages, BriefingsNameTheCutsTheirWinsMake) {
    struct Case {
        int chapter, goal;
        int cut;  ///< the goal whose aggression or growth the win cuts
    };
    engine::Random rng(1);
    for (const Case& k : {Case{1, 2, 3}, Case{3, 2, 3}, Case{3, 4, 3}, Case{4, 1, 8}, Case{4, 2, 5}, Case{6, 1, 9},
                          Case{7, 1, 5}, Case{8, 1, 6}, Case{8, 2, 4}}) {
        SCOPED_TRACE(k.chapter * 10 + k.goal);
        ChapterProgress p;
        // The goal table counts from 0 and the arrays of ChapterProgress from 1, so goal 3 is
        // index 2 here but p.agress[3] below.
        const GoalSlot& before = (*chapter_goals(k.chapter))[static_cast<std::size_t>(k.cut - 1)];
        for (int g = 1; g <= goal_count; ++g) {
            const GoalSlot& slot = (*chapter_goals(k.chapter))[static_cast<std::size_t>(g - 1)];
            p.agress[g] = slot.agress;
            p.rost_ag[g] = slot.rost_ag;
            p.statys[g] = slot.statys;
        }
        goal_win_rule(k.chapter, k.goal, p, rng);
        MissionRoom r;
        ob_osn_chat& c = r.open(2000 + 10 * k.chapter + k.goal, 7, 1);
        ASSERT_TRUE(load_page(c, dialogue_table()));
        int figures = 0;
        // Start value less the value after the win. A difference of 300 has to appear in the page
        // as "300%", and a value the win leaves alone is skipped.
        for (double cut : {before.agress - p.agress[k.cut], before.rost_ag - p.rost_ag[k.cut]}) {
            if (cut == 0) continue;
            ++figures;
            EXPECT_NE(c.text_osn.find(std::to_string(static_cast<int>(cut)) + "%"), std::string::npos)
                << "the page does not name the cut of " << cut << ": " << c.text_osn;
        }
        // Without this, a case whose win cuts nothing would pass with no figure compared.
        EXPECT_GT(figures, 0) << "the win cuts nothing";
    }
}

// Three rules decide the squads: the current one becomes ready even though it is spent, other
// owned squads are out whatever their state was, and one that was not owned stays that way. Squads
// 1, 2 and 5 cover the three owned states.
TEST(MissionPages, ChapterNineSendsTheCurrentSquadAloneAndLeavesUnjoinedSquadsUnjoined) {
    MissionRoom r;
    ob_sistem& s = *r.s;
    s.Osn_Miss = 9;
    s.day = 40;
    s.N_otr = 3;
    s.otr[1].AkOtr = SquadAvailability::ready;
    s.otr[2].AkOtr = SquadAvailability::out_after_defeat;
    s.otr[3].AkOtr = SquadAvailability::spent_today;  // it has just won the shuttle's goal
    s.otr[4].AkOtr = SquadAvailability::not_owned;
    s.otr[5].AkOtr = SquadAvailability::spent_today;
    ob_osn_chat& c = r.open(3009, 7, 3);
    load_page(c, dialogue_table());
    EXPECT_EQ(s.Osn_Miss, 9) << "the page alone changes nothing";
    c.text_NT = 777;
    load_page(c, dialogue_table());
    // Index 0 is a filler, because squads are numbered from 1.
    const SquadAvailability expected[] = {SquadAvailability::not_owned,        SquadAvailability::out_after_defeat,
                                          SquadAvailability::out_after_defeat, SquadAvailability::ready,
                                          SquadAvailability::not_owned,        SquadAvailability::out_after_defeat};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.otr[k].AkOtr, expected[k]) << "squad " << k;
    EXPECT_EQ(s.start_missng, 1);
    EXPECT_EQ(s.Osn_Miss, 10);
    EXPECT_EQ(s.day, 41);
    // The resume code of a chapter's map is 1000 + chapter, here for chapter 10.
    EXPECT_EQ(s.NGame, 1010);
    // No frame has run since the answer, so both save requests are still raised and can be read.
    EXPECT_EQ(s.sis_save, 1);
    EXPECT_EQ(s.g_save, 1);
}

// On the first page the second answer leads to page 2 and not to an end, so the player can start
// at once but has to hear the reply before declining.
TEST(MissionPages, TheLastChaptersBriefingsCanOnlyBeLeftAfterTheQuestion) {
    for (int step : {2191, 2192}) {
        MissionRoom r;
        ob_osn_chat& c = r.open(step, 7, 1);
        load_page(c, dialogue_table());
        EXPECT_EQ(c.otvet_A, 777) << step;
        EXPECT_EQ(c.otvet_B, 2) << step;
        c.text_NT = 2;
        load_page(c, dialogue_table());
        EXPECT_EQ(c.otvet_A, 777) << step;
        EXPECT_EQ(c.otvet_B, 888) << step;
    }
}

}  // namespace
}  // namespace holdout
