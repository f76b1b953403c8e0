// The companions' quest lines: every offer, reward and remark walked through its answers, the
// offers' battle set-up, the rewards' payments and counters, and one quest played in the hall.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/content/quests/quest_dialogues.h"
#include "game/content/quests/quest_lines.h"
#include "game/content/quests/quest_rewards.h"
#include "game/core/sistem.h"
#include "game/dialogue/bubble_lines.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/dialogue/story_trigger.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"
#include "game/worldmap/hall_figure.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

using testing::wrapped_lines;

/// A dialogue room that also knows the scenes the quest answers go to.
struct QuestRoom : DialogueRoom {
    // Registers each scene an answer can lead to before a dialogue opens, so tests can tell where
    // an answer went by comparing the scene's name with the room's own "rm_test".
    QuestRoom() {
        for (const QuestLineInfo& l : quest_lines())
            for (int k = 1; k <= quests_per_line; ++k) add_scene(quest_scene(l, k));
        add_scene("rm_Sheld_Osn");
    }
    // text_NT is both input and output: it names the page to load, and the load overwrites it.
    // Page 0 is the opening page, and the tests find 750 there afterwards.
    ob_osn_chat& load(double step, double left, double right, double page = 0) {
        ob_osn_chat& c = open(step, left, right);
        c.text_NT = page;
        load_page(c, dialogue_table());
        return c;
    }
    /// Takes an answer; returns whether it asked for a campaign save, then runs the frame
    /// that serves the save and changes the scene (the dialogue may be gone after it:
    /// `closed` tells whether the answer closed it).
    bool answer(ob_osn_chat& c, double code) {
        // An answer is taken like a page: its code goes into text_NT and the same table is loaded
        // again, so 777 or 888 runs that answer's branch of the step.
        c.text_NT = code;
        load_page(c, dialogue_table());
        // The save request and the closing state must be read before the frame runs. That frame
        // serves the request and may destroy the dialogue, after which c would refer to a dead
        // object.
        const bool save = s->g_save == 1;
        closed = c.Aktiv_D == 2;
        frames(1);
        return save;
    }
    // Overwritten by each call of answer(), so it speaks for the latest answer alone.
    bool closed = false;
};

// Lists the steps line by line, with offer and reward of a quest side by side and the two epilogue
// remarks last. ALEX's line, for instance, gives 120, 720, 121, 721 and so on up to 129, 729, then
// 228 and 229.
std::vector<double> quest_steps() {
    std::vector<double> v;
    for (const QuestLineInfo& l : quest_lines()) {
        for (int k = 0; k < quests_per_line; ++k) {
            v.push_back(l.first_offer + k);
            v.push_back(l.first_reward + k);
        }
        v.push_back(l.first_epilogue);
        v.push_back(l.first_epilogue + 1);
    }
    return v;
}

// Each step is opened once to inspect its page, then once more per answer in a new room, since an
// answer closes the dialogue and may change the scene.
TEST(QuestDialogues, EveryStepShowsOnePageThatFitsItsLinesAndEveryAnswerEndsIt) {
    // The measure itself: breaks count, and a long sentence wraps.
    ASSERT_EQ(wrapped_lines("one\r\ntwo"), 2);
    // If the measure counted too few lines, the row limits below would pass for texts that
    // overflow, so it is proven before it is used.
    ASSERT_GE(wrapped_lines(std::string(60, 'x') + " " + std::string(60, 'x')), 2);
    // Collects page texts across the whole loop; insert() reports false in its second member when
    // an earlier step already had the same text.
    std::set<std::string> texts;
    for (double step : quest_steps()) {
        SCOPED_TRACE(step);
        int k = 0;
        // Offer, reward and remark are told apart by which lookup finds a line. A step that is
        // neither offer nor remark is a reward. The quest number written to k is not used in this
        // test.
        const bool offer = line_of_offer(step, k) != nullptr;
        const bool remark = line_of_epilogue(step, k) != nullptr;
        EXPECT_EQ(dialogue_table().rows(step).size(), 1u) << "one procedure answers each step";
        QuestRoom r;
        ob_osn_chat& c = r.load(step, 9, 3);
        // Fatal on purpose: the checks after it read fields that this load fills in.
        ASSERT_EQ(c.text_NT, 750);
        EXPECT_TRUE(texts.insert(c.text_osn).second) << "two pages share a text";
        EXPECT_GE(c.text_tabl, 3);
        EXPECT_LE(wrapped_lines(c.text_osn), c.text_tabl) << c.text_osn;
        EXPECT_EQ(c.rs_pers_1, 9);
        EXPECT_EQ(c.rs_pers_2, 3);
        EXPECT_EQ(c.ten_pers_1, 1);
        EXPECT_EQ(c.ten_pers_2, 1);
        // otvet_A and otvet_B hold the codes that the loop below feeds back through answer(). A
        // step with one answer has 0 in otvet_B.
        EXPECT_EQ(c.otvet_A, 777);
        EXPECT_FALSE(c.otvet_1A.empty());
        // Answers stand on buttons, so they are measured against the button's width and may not
        // wrap at all, unlike the page text with its several rows.
        EXPECT_EQ(wrapped_lines(c.otvet_1A, bubble_layout::button_half_width), 1) << c.otvet_1A;
        EXPECT_EQ(c.otvet_B, offer ? 888 : 0);
        if (offer) {
            EXPECT_EQ(wrapped_lines(c.otvet_2B, bubble_layout::button_half_width), 1);
        }
        for (double code : {777.0, 888.0}) {
            if (code == 888 && !offer) continue;
            QuestRoom again;
            ob_osn_chat& d = again.load(step, 9, 3);
            const bool saved = again.answer(d, code);
            EXPECT_TRUE(again.closed) << "answer " << code << " leaves the dialogue open";
            // Accepting an offer and taking a reward, both 777, ask for a save. Declining with 888
            // does not, and neither does closing a remark, although a remark also uses 777.
            EXPECT_EQ(saved, !remark && code == 777) << "only accepting and paying save";
            // Both sides are booleans: the room must still be "rm_test" after a remark or a
            // refusal and must have been left after accepting or being paid.
            EXPECT_EQ(again.w().scene().name == "rm_test", remark || code == 888);
        }
    }
}

// Offers count up from the first step of their line, so 124 is ALEX's fifth quest and leads to the
// scene ending in 05. The rows take quests from all three lines and squads 1 to 5.
TEST(QuestOffers, AcceptingSendsTheChosenSquadAndTheCompanionToTheQuestScene) {
    struct Case {
        double step, squad, level, aggression, seconds;
        std::string scene;
        Companion who;
    };
    const Case cases[] = {
        {120, 1, 1, 100, 180, "rm_Al_Skd_01", Companion::alex},  {124, 2, 5, 500, 25, "rm_Al_Skd_05", Companion::alex},
        {129, 5, 10, 1000, 50, "rm_Al_Skd_10", Companion::alex}, {133, 3, 2, 600, 480, "rm_Nk_Sos_04", Companion::naki},
        {139, 4, 7, 1400, 800, "rm_Nk_Sos_10", Companion::naki}, {142, 1, 3, 200, 40, "rm_Yg_Bio_03", Companion::ugo},
        {146, 3, 7, 50, 90, "rm_Yg_Bio_07", Companion::ugo},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        QuestRoom r;
        ob_sistem& s = *r.s;
        // All squads are ready and all three companions at home, so a change to one that was not
        // chosen would show.
        for (int n = 1; n <= 5; ++n) s.otr[n].AkOtr = SquadAvailability::ready;
        for (int p = 102; p <= 104; ++p) s.pers[p] = CompanionState::in_shelter;
        // The values from here to rs_tmp_osn differ from what each case expects, so a setting that
        // accepting fails to write cannot pass by accident.
        s.agres = 3333;
        s.yrovg = 9;
        s.ob_tip_st = 6;
        s.res_gor = 80;
        s.rs_tmp = -30;
        s.rs_tmp_osn = -40;
        s.NGame = ResumeCode::shelter;
        // Copied before the answer, because accepting must leave the quest counters alone: they
        // move on when a reward is taken.
        const double counters[] = {s.LM_PSK, s.LM_SOS, s.LM_MED};
        // The third argument, the right-hand person, is also the squad that goes on the quest.
        ob_osn_chat& c = r.load(k.step, 9, k.squad);
        EXPECT_TRUE(r.answer(c, 777));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(s.otr[n].StatO, n == k.squad ? SquadStatus::on_quest : SquadStatus::awaiting) << n;
        EXPECT_EQ(s.agres, k.aggression);
        EXPECT_EQ(s.yrovg, k.level);
        EXPECT_EQ(s.tm_celi_msng, k.seconds);
        EXPECT_EQ(s.ob_tip_st, 1);
        EXPECT_EQ(s.res_gor, 0);
        EXPECT_EQ(s.rs_tmp, 12);
        EXPECT_EQ(s.rs_tmp_osn, 17);
        // A Companion's numeric value is its index in pers, 102 to 104, so the cast picks the one
        // entry that must have changed.
        for (int p = 102; p <= 104; ++p)
            EXPECT_EQ(s.pers[p],
                      p == static_cast<int>(k.who) ? CompanionState::away_on_quest : CompanionState::in_shelter);
        EXPECT_EQ(s.LM_PSK, counters[0]);
        EXPECT_EQ(s.LM_SOS, counters[1]);
        EXPECT_EQ(s.LM_MED, counters[2]);
        EXPECT_EQ(s.NGame, ResumeCode::shelter);
        EXPECT_EQ(r.w().scene().name, k.scene);
    }
}

// Two separate rooms: a refusal that must leave squad, companion and scene as they were, and an
// acceptance with squad 0.
TEST(QuestOffers, DecliningChangesNothingAndASquadOutsideOneToFiveIsNotMarked) {
    {
        QuestRoom r;
        r.s->pers[102] = CompanionState::in_shelter;
        ob_osn_chat& c = r.load(120, 9, 2);
        EXPECT_FALSE(r.answer(c, 888));
        EXPECT_EQ(r.s->otr[2].StatO, SquadStatus::awaiting);
        EXPECT_EQ(r.s->pers[102], CompanionState::in_shelter);
        EXPECT_EQ(r.w().scene().name, "rm_test");
    }
    QuestRoom r;
    // Squad 0 has no entry to mark, so squads 1 to 5 stay awaiting, yet the companion still leaves
    // and the scene still changes.
    ob_osn_chat& c = r.load(130, 6, 0);
    r.answer(c, 777);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(r.s->otr[n].StatO, SquadStatus::awaiting);
    EXPECT_EQ(r.s->pers[103], CompanionState::away_on_quest);
    EXPECT_EQ(r.w().scene().name, "rm_Nk_Sos_01");
}

TEST(QuestRewards, EachPaysItsRowListsItOnThePageAndSetsTheNextQuest) {
    for (const QuestLineInfo& l : quest_lines()) {
        for (int k = 1; k <= quests_per_line; ++k) {
            SCOPED_TRACE(l.first_reward + k - 1);
            QuestRoom r;
            ob_sistem& s = *r.s;
            const std::span<const RewardStock> stocks = reward_stocks(l.line);
            // Stocks start at 7 and not at 0, so the later sum 7 + row[i] shows that a reward adds
            // to a stock and does not replace it.
            for (const RewardStock& st : stocks) s.*st.field = 7;
            s.otr[2].StatO = SquadStatus::on_quest;
            s.pers[static_cast<int>(l.companion)] = CompanionState::away_on_quest;
            // Puts the line at quest k, the one being paid. Taking the reward must move the
            // counter to k + 1, which makes the next offer available.
            quest_counter(s, l.line) = k;
            // Rewards are numbered like offers: k = 1 in ALEX's line is step 720 and k = 10 is
            // step 729.
            ob_osn_chat& c = r.load(l.first_reward + k - 1, 0, 2);
            EXPECT_EQ(c.rs_pers_1, 0);
            EXPECT_EQ(c.text_tabl, l.rewards[static_cast<std::size_t>(k - 1)].lines);
            const RewardRow& row = reward_row(l.line, k);
            for (std::size_t i = 0; i < stocks.size(); ++i) {
                // Builds the entry as the page prints it, such as "fuel (25)". For an amount of 0
                // the same search must fail, so a page may not list a good with "(0)".
                const std::string listed = std::string(stocks[i].name) + " (" + std::to_string(int(row[i])) + ")";
                EXPECT_EQ(c.text_osn.find(listed) != std::string::npos, row[i] != 0) << listed;
            }
            EXPECT_TRUE(r.answer(c, 777));
            for (std::size_t i = 0; i < stocks.size(); ++i) EXPECT_EQ(s.*stocks[i].field, 7 + row[i]) << i;
            EXPECT_EQ(quest_counter(s, l.line), k + 1);
            // Paying does not bring anyone home: the squad and the companion keep their quest
            // states while the scene is already the shelter.
            EXPECT_EQ(s.otr[2].StatO, SquadStatus::on_quest);
            EXPECT_EQ(s.pers[static_cast<int>(l.companion)], CompanionState::away_on_quest);
            EXPECT_EQ(r.w().scene().name, "rm_Sheld_Osn");
        }
    }
}

// Most rows are Ugo's offers and rewards. The last two, 730 from Naki's line and 127 from ALEX's,
// keep one row count in all six languages and show that the growth does not spill into other
// lines.
TEST(QuestDialogues, UgosLongerPagesGrowARowOnlyInTheirLanguages) {
    // Step, then its rows in English, Russian, German, French, Spanish and Italian.
    const std::pair<double, std::array<double, 6>> cases[] = {
        {144, {4, 4, 4, 4, 4, 4}}, {145, {4, 4, 5, 5, 5, 4}}, {146, {4, 4, 5, 5, 4, 5}}, {147, {4, 4, 4, 4, 4, 4}},
        {148, {4, 4, 5, 5, 4, 5}}, {149, {4, 4, 5, 5, 5, 5}}, {742, {4, 4, 4, 4, 4, 4}}, {743, {4, 4, 4, 5, 4, 4}},
        {746, {4, 4, 4, 5, 4, 4}}, {747, {4, 4, 5, 5, 5, 5}}, {749, {4, 4, 5, 5, 5, 5}}, {730, {5, 5, 5, 5, 5, 5}},
        {127, {3, 3, 3, 3, 3, 3}},
    };
    for (const auto& [step, rows] : cases) {
        for (std::size_t lang = 0; lang < rows.size(); ++lang) {
            // Joins step and language in one number: 1452 in a failure means step 145 with
            // language 2, German.
            SCOPED_TRACE(step * 10 + static_cast<double>(lang));
            QuestRoom r;
            // Lang has to be set before load(), because the row count is chosen while the page
            // loads. The room's texts are not switched here, so a difference comes from Lang.
            r.s->Lang = static_cast<double>(lang);
            ob_osn_chat& c = r.load(step, 11, 2);
            EXPECT_EQ(c.text_tabl, rows[lang]);
        }
    }
}

TEST(QuestDialogues, EveryTranslationFitsTheRowsItsPageDeclares) {
    // A translation too long for its page gets an extra row when the page is built; the
    // companions' pages are written to their rows in every language, so none may need one
    // (Ugo's finds keep their three groups on three lines in Russian too).
    for (int language : {1, 2, 3, 4, 5}) {
        engine::Texts texts = testing::baked_data().texts;
        texts.set_language(language);
        for (double step : quest_steps()) {
            SCOPED_TRACE(step * 10 + language);
            // A plain DialogueRoom is enough, as no answer is taken and no scene is left. It gets
            // the baked fonts because the page is really laid out here.
            testing::DialogueRoom r(&testing::baked_data().fonts);
            r.w().texts() = texts;
            r.s->Lang = language;
            // Opens and loads by hand instead of through QuestRoom::load, so that the result of
            // load_page can be asserted and the declared rows read before the bubble is built.
            ob_osn_chat& c = r.open(step, 11, 2);
            c.text_NT = 0;
            ASSERT_TRUE(load_page(c, dialogue_table()));
            // Must be read before skr_red_syget builds the bubble, since that is the step that can
            // add a row.
            const double declared = c.text_tabl;
            skr_red_syget(c);
            const ob_chat_txt* bubble = r.w().first<ob_chat_txt>();
            ASSERT_NE(bubble, nullptr);
            // A bubble has two rows more than its page declares. A page of 4 rows gives 6; a
            // result of 7 would mean the translation did not fit and was given an extra row.
            EXPECT_EQ(bubble->text_tabl, declared + 2) << c.text_osn;
        }
    }
}

// Compares three parts of a reward page with the English source texts: its opening sentence, the
// name of a good and the answer. All three must agree, so step 730 is wholly English for language
// 5 while 731 is not English in any of them.
TEST(QuestRewards, NakisFirstRewardReadsInEnglishForAnItalianPlayerAndHerLaterOnesInItalian) {
    // step, language, whether the page, its goods and its answer read as written in English
    const struct {
        double step;
        int language;
        bool english;
    } cases[] = {{730, 5, true}, {731, 5, false}, {730, 2, false}, {730, 0, true}, {720, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step * 10 + c.language);
        QuestRoom r;
        r.w().texts() = testing::baked_data().texts;
        r.w().texts().set_language(c.language);
        r.s->Lang = c.language;
        int k = 0;
        // Gives the line and, through k, the quest's number within it. Step 731 yields Naki's line
        // and k = 2, so its opening sentence is at index k - 1 = 1.
        const QuestLineInfo* line = line_of_reward(c.step, k);
        ASSERT_NE(line, nullptr);
        const QuestLineTexts& t = line_texts(line->line);
        ob_osn_chat& chat = r.load(c.step, 0, 2);
        EXPECT_EQ(chat.text_osn.starts_with(t.finds[static_cast<std::size_t>(k - 1)]), c.english) << chat.text_osn;
        const RewardRow& row = reward_row(line->line, k);
        // Finds the first good this reward pays. The search has no bound, so it relies on the row
        // holding at least one amount that is not 0.
        std::size_t paid = 0;
        while (row[paid] == 0) ++paid;
        // The name is searched for together with " (", which ties the match to the list of goods
        // and leaves the amount out of the comparison.
        const std::string stock(reward_stocks(line->line)[paid].name);
        EXPECT_EQ(chat.text_osn.find(stock + " (") != std::string::npos, c.english) << stock;
        EXPECT_EQ(chat.otvet_1A == t.home, c.english) << chat.otvet_1A;
    }
}

// Entries 1 to 3 of Ugo's reward row are the kit sizes. The loop counts how many of them are paid
// and remembers the last one, so kind means something only when kinds is 1.
TEST(QuestRewards, UgosKitsChangeKindAlongTheLineAndNoRewardGivesTwoKinds) {
    const int expected_kind[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3};  // small, medium, large
    const std::span<const RewardStock> stocks = reward_stocks(QuestLine::ugo);
    for (int k = 1; k <= quests_per_line; ++k) {
        const RewardRow& row = reward_row(QuestLine::ugo, k);
        int kinds = 0, kind = 0;
        for (int i = 1; i <= 3; ++i)
            if (row[static_cast<std::size_t>(i)] > 0) ++kinds, kind = i;
        EXPECT_EQ(kinds, 1) << k;
        EXPECT_EQ(kind, expected_kind[k - 1]) << k;
    }
    // Pins what index 6 stands for before the next two checks use it: if the stocks were
    // reordered, this fails first and explains the rest.
    EXPECT_EQ(stocks[6].field, &ob_sistem::rz_rad);
    EXPECT_EQ(reward_row(QuestLine::ugo, 3)[6], 0);
    EXPECT_EQ(reward_row(QuestLine::ugo, 4)[6], 2);
    EXPECT_EQ(reward_row(QuestLine::ugo, 5), reward_row(QuestLine::ugo, 6));
}

// In the chapters tried up to 9, the offer is the line's first step plus counter - 1, so counter
// 10 gives 129. Counter 11 has no quest left and gives 1102, as does chapter 10 even with counter
// 3. Chapters 11 and 12 choose the remark, 228 or 229 for ALEX.
TEST(QuestTriggers, CompanionsOfferByCounterAndChapterAndOtherwiseAreBusyOrLookBack) {
    struct Case {
        double chapter, counter, alex, naki, ugo;
    };
    const Case cases[] = {
        {1, 1, 120, 130, 140},     {9, 10, 129, 139, 149},  {5, 11, 1102, 1102, 1102},
        {10, 3, 1102, 1102, 1102}, {11, 11, 228, 238, 248}, {12, 4, 229, 239, 249},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chapter * 100 + k.counter);
        QuestRoom r;
        r.s->Osn_Miss = k.chapter;
        // One value goes into all three counters, so a single row checks the three companions at
        // once.
        r.s->LM_PSK = r.s->LM_SOS = r.s->LM_MED = k.counter;
        EXPECT_EQ(r.w().create<ob_AktSyg_120>(0, 0).load_AktSyg, k.alex);
        EXPECT_EQ(r.w().create<ob_AktSyg_130>(0, 0).load_AktSyg, k.naki);
        EXPECT_EQ(r.w().create<ob_AktSyg_140>(0, 0).load_AktSyg, k.ugo);
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

using testing::RealGame;

/// A campaign in chapter 3 with squads 1 and 2 awaiting in the hall and ALEX at home.
void hall_ready(RealGame& g) {
    // The opening dialogue has to be over before the campaign state is overwritten, and the state
    // is written before the change of scene, so that the hall opens on it.
    g.past_first_dialogue();
    ob_sistem& s = sistem(g.w());
    s.trng_1 = 777;  // the tutorial is over
    s.str_save = StageSaveRequest::asked;
    s.Osn_Miss = 3;
    s.Aktv_Osn_Miss = ChapterState::approach;
    for (int n = 1; n <= 5; ++n) {
        s.otr[n].AkOtr = n <= 2 ? SquadAvailability::ready : SquadAvailability::not_owned;
        s.otr[n].StatO = SquadStatus::awaiting;
    }
    s.pers[102] = CompanionState::in_shelter;
    s.LM_PSK = 1;
    // Values other than the 100 and 1 of ALEX's first quest, so take_alex_offer can see that
    // accepting has replaced them.
    s.agres = 700;
    s.yrovg = 6;
    g.run("wait 2");
    g.run("scene rm_Sheld_Osn");
    g.run("wait 30");
}

/// Taps squad 2's leader and then ALEX; accepts the offer with a tap on its answer.
void take_alex_offer(RealGame& g) {
    // The assertions in this helper return from the helper alone. Callers therefore check
    // HasFatalFailure() before they go on.
    ob_Miss_Un_Otr* sonia = nullptr;
    for (ob_Miss_Un_Otr& l : g.w().each<ob_Miss_Un_Otr>())
        if (l.otrdoas == 2) sonia = &l;
    ASSERT_NE(sonia, nullptr);
    g.tap_room(sonia->x, sonia->y - 50);
    g.run("wait 3");
    // Quest givers share one type, so ALEX is recognised by the skin he wears.
    ob_Miss_Un_Zdn* alex = nullptr;
    for (ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
        if (z.ris_unbr == static_cast<double>(GiverSkin::alex)) alex = &z;
    ASSERT_NE(alex, nullptr) << "ALEX stands in the hall with two squads awaiting";
    g.tap_room(alex->x, alex->y - 50);
    g.run("wait 40");
    const ob_osn_chat* c = g.w().first<ob_osn_chat>();
    ASSERT_NE(c, nullptr);
    // Counter 1 in chapter 3 leads to step 120. The names show that the squad tapped first became
    // the dialogue's right-hand person.
    EXPECT_EQ(c->N_Syget, 120);
    EXPECT_EQ(c->nam_pers_1, "ALEX");
    EXPECT_EQ(c->nam_pers_2, "SONIA");
    g.run("tap-text Lead the way");
    g.run("wait 60");
    ASSERT_EQ(g.w().scene().name, "rm_Al_Skd_01");
    const ob_sistem& s = sistem(g.w());
    EXPECT_EQ(s.otr[2].StatO, SquadStatus::on_quest);
    EXPECT_EQ(s.otr[1].StatO, SquadStatus::awaiting);
    EXPECT_EQ(s.pers[102], CompanionState::away_on_quest);
    EXPECT_EQ(s.agres, 100);
    EXPECT_EQ(s.yrovg, 1);
    EXPECT_EQ(s.tm_celi_msng, 180);
    EXPECT_EQ(s.N_otr, 2);
    EXPECT_TRUE(g.w().exists<ob_cntr_Alex>());
}

TEST(QuestsInTheGame, AlexsFirstQuestTakenInTheHallAndWonPaysItsRewardInTheShelter) {
    RealGame g("quests");
    hall_ready(g);
    ob_sistem& s = sistem(g.w());
    const std::span<const RewardStock> stocks = reward_stocks(QuestLine::alex);
    std::vector<double> before;
    // A started campaign may already own goods, so the amounts are noted before the quest and the
    // reward is checked as a difference.
    for (const RewardStock& st : stocks) before.push_back(s.*st.field);
    take_alex_offer(g);
    if (::testing::Test::HasFatalFailure()) return;
    g.run("wait 30");
    ASSERT_TRUE(g.w().exists<ob_osn_miss_el>());
    // Lifts each goal element's progress to its required amount; the game itself must then notice
    // the win and open the reward.
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.prc_str = e.tm_str;  // the work is done
    g.run("wait 40");
    const ob_osn_chat* c = g.w().first<ob_osn_chat>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->N_Syget, 720);
    // A win must open its reward once, not again on later frames while the goals still stand
    // complete.
    EXPECT_EQ(g.w().count<ob_osn_chat>(), 1);
    EXPECT_EQ(c->nam_pers_2, "SONIA");
    for (const char* listed : {"scrap metal (200)", "details (20)", "intricate details (2)", "rubbish (100)",
                               "materials (10)", "machinery (1)", "fuel (25)", "dirty water (20)"})
        EXPECT_NE(c->text_osn.find(listed), std::string::npos) << listed;
    g.run("tap-text Unload it all");
    g.run("wait 60");
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    // In the order of the line's stocks, with the same amounts the page listed above.
    const double paid[] = {200, 20, 2, 100, 10, 1, 25, 20};
    for (std::size_t i = 0; i < stocks.size(); ++i) EXPECT_EQ(s.*stocks[i].field, before[i] + paid[i]) << i;
    EXPECT_EQ(s.LM_PSK, 2);
    EXPECT_EQ(s.pers[102], CompanionState::away_on_quest) << "ALEX comes back by road, not with the reward";
}

TEST(QuestsInTheGame, AlexsFirstQuestLostOpensOnlyTheLossAndLeavesTheLineWhereItWas) {
    RealGame g("quests");
    hall_ready(g);
    take_alex_offer(g);
    if (::testing::Test::HasFatalFailure()) return;
    g.run("wait 30");
    ASSERT_TRUE(g.w().exists<ob_osn_Un_pex>());
    // Drops the health of all these units to 0 and leaves it to the game to recognise the defeat.
    for (ob_osn_Un_pex& u : g.w().each<ob_osn_Un_pex>()) u.HP = 0;
    std::set<double> opened;
    // Looks after each single wait and gathers the steps it sees, so a reward that opened briefly
    // beside the loss would still be caught at the end.
    for (int i = 0; i < 120; ++i) {
        g.run("wait 1");
        for (const ob_osn_chat& chat : g.w().each<ob_osn_chat>()) opened.insert(chat.N_Syget);
    }
    EXPECT_EQ(opened, std::set<double>{1989});
    ob_sistem& s = sistem(g.w());
    g.run("tap-text Go on");
    g.run("wait 60");
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    // The counter stays at 1, so the lost quest is the one on offer next. The squad and ALEX keep
    // their quest states, just as after a win.
    EXPECT_EQ(s.LM_PSK, 1);
    EXPECT_EQ(s.otr[2].StatO, SquadStatus::on_quest);
    EXPECT_EQ(s.pers[102], CompanionState::away_on_quest);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// Asks the controllers directly which reward a win would open. Counters 1 and 10 are the ends of a
// line; 0 and 11 lie just outside and must give 0, which means no reward dialogue.
TEST(QuestsInTheGame, AControllerOpensTheRewardOfItsCounterAndNoneOutsideItsLine) {
    testing::RealGame g("quests");
    g.run("wait 100");
    ob_sistem& s = sistem(g.w());
    struct Case {
        double counter, alex, naki, ugo;
    };
    for (const Case k : {Case{1, 720, 730, 740}, Case{10, 729, 739, 749}, Case{11, 0, 0, 0}, Case{0, 0, 0, 0}}) {
        s.LM_PSK = s.LM_SOS = s.LM_MED = k.counter;
        EXPECT_EQ(g.w().create<ob_cntr_Alex>(0, 0).win_dialogue(), k.alex) << k.counter;
        EXPECT_EQ(g.w().create<ob_cntr_Naki>(0, 0).win_dialogue(), k.naki) << k.counter;
        EXPECT_EQ(g.w().create<ob_cntr_Ygo>(0, 0).win_dialogue(), k.ugo) << k.counter;
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(QuestScenes, EveryOfferLeadsToADrawnSceneHeldByItsLinesController) {
    // Indexed by the numeric value of QuestLine, so the names must stay in the order of that
    // enumeration.
    const char* controller[] = {"ob_cntr_Alex", "ob_cntr_Naki", "ob_cntr_Ygo"};
    for (const QuestLineInfo& l : quest_lines()) {
        for (int k = 1; k <= quests_per_line; ++k) {
            const std::string name = quest_scene(l, k);
            const engine::SceneDef* scene = testing::baked_data().scenes.find(name);
            ASSERT_NE(scene, nullptr) << name;
            // Counts the controllers of this line placed in the scene. Exactly one is required, so
            // both a missing and a doubled controller fail.
            int held = 0;
            for (const engine::Placement& p : scene->placements)
                if (p.type == controller[static_cast<int>(l.line)]) ++held;
            EXPECT_EQ(held, 1) << name;
        }
    }
}

}  // namespace
}  // namespace holdout
