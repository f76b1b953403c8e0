/*
 * Tests the prize cards at three depths: the option rows alone, four cards in a paused world, and
 * a whole night in which the end of a wave group brings them up. PrizeRoom builds its world by
 * hand and asks for the cards itself, while PrizeNight leaves that to the wave generator. In both,
 * a card has to be shown and open before a tap counts, and the frame after the tap finds the
 * option granted, every card closing and the battle running again. The option tests need no world:
 * they call the lookup, offer and grant functions on a bare ob_sistem.
 */
#include "game/battle/prize_card.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "baked_atlas.h"
#include "engine/draw_list.h"
#include "engine/sheet_info.h"
#include "engine/texts.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/battle/prize_options.h"
#include "game/battle/wave_generator.h"
#include "game/core/service_loop.h"
#include "game/core/sistem.h"
#include "game/save/memory_folder.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

/// A paused battle with the global state, one soldier and the four prize cards asked for.
struct PrizeRoom {
    // The world is given a pointer to this registry, so it is declared first: members are
    // destroyed in reverse order, and the world goes before the types it uses.
    engine::TypeRegistry types;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;
    ob_osn_Un_pex* soldier = nullptr;

    // The order matters: the seed is set before the cards exist so that their draws follow it, the
    // soldier is there before the pause so that it stops him too, and the prize level and the
    // request in load_priz_ak are in place before serve_prize_pause reads them.
    explicit PrizeRoom(double pg, std::uint64_t seed = 1) {
        types.add<ob_kontr_priz>();
        engine::WorldSetup setup;
        setup.types = &types;
        world = std::make_unique<engine::World>(std::move(setup));
        world->random().reseed(seed);
        s = &world->create<ob_sistem>(0, 0);
        soldier = &world->create<ob_osn_Un_pex>(500, 955);
        s->priz_gener = pg;
        s->load_priz_ak = 1;
        serve_prize_pause(*s);
    }
    engine::World& w() { return *world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
    // Null when no card has this number, so callers make sure that the cards exist before they
    // dereference the result.
    ob_kontr_priz* card(int n) {
        for (ob_kontr_priz& c : world->each<ob_kontr_priz>())
            if (c.n_priz == n) return &c;
        return nullptr;
    }
    /// Runs until every card is shown (or gives up).
    bool all_shown() {
        // Looks before it steps, so cards that are already open cost no frame. The card(n) test
        // comes first in the chain and guards the call after it.
        for (int i = 0; i < 2000; ++i) {
            bool all = true;
            for (int n = 1; n <= 4; ++n) all = all && card(n) && card(n)->shown_and_open();
            if (all) return true;
            frames(1);
        }
        return false;
    }
    // Hands the event straight to the card, so no screen position is needed; whether the tap
    // counts is left to the card's own state.
    void tap(ob_kontr_priz& c) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::tap;
        e.over = true;
        c.on_input(e);
    }
};

TEST(PrizeCards, FourCardsAlwaysHoldFourDifferentOptionsFromTheirLists) {
    // Three levels with 15 seeds each make 45 rooms, enough for a draw that sometimes repeats an
    // option to show up.
    for (double pg : {3.0, 5.0, 10.0}) {
        for (std::uint64_t seed = 1; seed <= 15; ++seed) {
            PrizeRoom r(pg, seed);
            ASSERT_EQ(r.w().count<ob_kontr_priz>(), 4);
            EXPECT_FALSE(r.soldier->active()) << "the battle is paused";
            ASSERT_TRUE(r.all_shown()) << "pg " << pg << " seed " << seed;
            // A set drops repeats, so four entries at the end prove four different options.
            std::set<int> codes;
            for (int n = 1; n <= 4; ++n) {
                const ob_kontr_priz& c = *r.card(n);
                ASSERT_NE(find_prize(static_cast<int>(c.navkir)), nullptr) << c.navkir;
                codes.insert(static_cast<int>(c.navkir));
                if (n >= 3) {
                    EXPECT_GE(c.navkir, 100) << "the lower cards draw bonuses";
                }
                EXPECT_EQ(c.str_aktv, 5);
            }
            EXPECT_EQ(codes.size(), 4u) << "pg " << pg << " seed " << seed;
        }
    }
}

TEST(PrizeCards, CardsAppearOneAfterAnotherAndIgnoreTapsUntilShown) {
    PrizeRoom r(3);
    r.frames(1);
    ob_kontr_priz& first = *r.card(1);
    ob_kontr_priz& last = *r.card(4);
    ASSERT_EQ(last.start_mn, 0) << "card 4 waits for its turn";
    // Waits only until the first card leaves state 0, so that the tap lands while it is still
    // moving.
    for (int i = 0; i < 100 && first.start_mn == 0; ++i) r.frames(1);
    ASSERT_EQ(first.start_mn, static_cast<double>(PrizeCardState::sliding_in));
    r.tap(first);
    EXPECT_EQ(first.Aktiv_Klik, 0) << "a card sliding in takes no tap";
    r.tap(last);
    EXPECT_EQ(last.Aktiv_Klik, 0) << "a hidden card takes no tap";
}

TEST(PrizeCards, ATapGrantsOnlyThatCardClosesAllResumesAndAsksForASnapshot) {
    PrizeRoom r(5);
    ASSERT_TRUE(r.all_shown());
    double before[5] = {};
    // An option's field is a pointer to a member of ob_sistem, so ->* reads the value that this
    // option would change. The index is the card number, and slot 0 stays unused.
    for (int n = 1; n <= 4; ++n) before[n] = r.s->*find_prize(static_cast<int>(r.card(n)->navkir))->field;
    ob_kontr_priz& chosen = *r.card(3);
    const PrizeOption& o = *find_prize(static_cast<int>(chosen.navkir));
    const double shown = chosen.tek_bonys;
    r.tap(chosen);
    r.tap(*r.card(4));  // the same frame's second tap must not grant a second option
    r.frames(1);

    const double now = r.s->*o.field;
    // Three ways to grant: an option that shows a total ends at the number shown, a set option
    // ends at 1, and the rest add the number shown to the old value. For example, 101 goes from 20
    // to a shown 30 and ends at 30, while 125 shows 70 and takes 100 to 170.
    const double expected = o.shown == PrizeShown::total ? shown : o.grant == PrizeGrant::set ? 1 : before[3] + shown;
    EXPECT_EQ(now, expected);
    for (int n : {1, 2, 4}) {
        const PrizeOption& other = *find_prize(static_cast<int>(r.card(n)->navkir));
        // Two different options may change the same field, and then the chosen one has rightly
        // moved it, so that card is left out.
        if (other.field != o.field) {
            EXPECT_EQ(r.s->*other.field, before[n]) << "card " << n;
        }
    }
    EXPECT_EQ(r.s->save_boi, SnapshotRequest::asked);
    EXPECT_EQ(r.s->Klass_4, InterfaceCue::tap);
    EXPECT_TRUE(r.soldier->active()) << "the battle resumes";
    // The untapped cards close as well, and they are still in the world at this point; eleven more
    // frames take them out.
    for (ob_kontr_priz& c : r.w().each<ob_kontr_priz>()) EXPECT_EQ(c.Aktiv_D, 2);
    r.frames(11);
    EXPECT_EQ(r.w().count<ob_kontr_priz>(), 0) << "the cards slide out and go";
}

// The whole text has to match, not a part of it, and only the requests of the latest draw list are
// searched.
bool shows(const engine::World& w, const std::string& text) {
    for (const auto& q : w.draw_list().requests())
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text == text) return true;
    return false;
}

/// A night of prize level 3 with one soldier at its post: the controller, a generator and him.
struct PrizeNight {
    // The card type is added before anything can ask for a card. The level of 3 becomes the
    // night's prize level, and agres is given a known start of 150 so that its rise can be checked
    // at the group's end.
    testing::BattleRoom room;
    PrizeNight() {
        room.types.add<ob_kontr_priz>();
        room.sistem().yrovg = 3;
        room.sistem().agres = 150;
        room.w().create<ob_sis_boi>(1200, 500);
        room.w().create<ob_Genr_S1>(1000, 855);
        room.w().create<ob_osn_Un_pex>(4300, 955);
        room.frames(2);
        gen = room.w().first<ob_osn_Gener>();
    }
    /// Kept from the start: an idle generator, waiting on the cards, is not listed as active.
    ob_osn_Gener* gen = nullptr;
    ob_osn_Gener& generator() { return *gen; }
    /// Calls the first wave and kills every monster as it comes until the group's cards show.
    void fight_to_the_cards() {
        // Cuts the wait for the first wave short.
        generator().tm_vn = 1;
        for (int i = 0; i < 40000 && room.w().count<ob_kontr_priz>() == 0; ++i) {
            // Health goes to -1 because a monster at exactly 0 still lives. It is repeated every
            // frame since new monsters keep coming, and the frame limit ends a night that never
            // reaches its cards.
            for (auto& m : room.w().each<ob_Vrag_A>()) m.HP_V = -1;
            room.frames(1);
        }
    }
    /// Waits for the first card to be shown and taps it; false when it never shows.
    bool choose_the_first_card() {
        ob_kontr_priz* first = nullptr;
        for (int i = 0; i < 200 && !first; ++i) {
            room.frames(1);
            // Only an open card will do: a tap on one that is hidden or sliding in is ignored, and
            // the battle would stay paused.
            for (ob_kontr_priz& c : room.w().each<ob_kontr_priz>())
                if (c.n_priz == 1 && c.shown_and_open()) first = &c;
        }
        if (!first) return false;
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::tap;
        e.over = true;
        first->on_input(e);
        return true;
    }
};

TEST(PrizeCards, AGroupEndOffersTheCardsAndAChoiceResumesAtTheNextGroup) {
    PrizeNight night;
    testing::BattleRoom& room = night.room;
    night.fight_to_the_cards();
    ASSERT_EQ(room.w().count<ob_kontr_priz>(), 4) << "after wave " << night.generator().N_volna;
    // The group's end raised it by 70 from the 150 set at the start.
    EXPECT_EQ(room.sistem().agres, 220);
    EXPECT_FALSE(night.generator().active());
    ASSERT_TRUE(night.choose_the_first_card());
    room.frames(2);
    EXPECT_TRUE(night.generator().active());
    EXPECT_TRUE(shows(room.w(), "120 (5/10)"));
}

/// The last value of the location extras the snapshot staged.
std::string extras_last(engine::World& w) {
    const auto lines = testing::lines_of(w.storage().read(std::string(snapshot_extras_file)).value_or(""));
    return lines.empty() ? "none" : lines.back();
}

TEST(PrizeCards, CardsStillOnOfferWhenTheGameStoppedAreOfferedAgainOnResume) {
    {
        // The group end's snapshot is taken with the cards to come; the choice's finds none.
        PrizeNight night;
        testing::BattleRoom& room = night.room;
        night.fight_to_the_cards();
        ASSERT_EQ(room.w().count<ob_kontr_priz>(), 4);
        EXPECT_EQ(extras_last(room.w()), "1");
        ASSERT_TRUE(night.choose_the_first_card());
        room.frames(3);
        EXPECT_EQ(extras_last(room.w()), "0");
    }
    // The resumed battle: the generator reads its file and, with cards waiting, asks for them.
    for (double waiting : {0.0, 1.0}) {
        SCOPED_TRACE(waiting);
        testing::BattleRoom room;
        room.types.add<ob_kontr_priz>();
        ob_sistem& s = room.sistem();
        // Differs from the saved 3 on purpose: finding 3 in priz_gener below shows that it came
        // from the generator's file.
        s.yrovg = 1;  // the location's level now; the cards keep the battle's own
        s.akt_battle = BattleResume::restored;
        s.ojid_priz = waiting;
        GeneratorFields saved;
        saved.priz_gener = 3;
        saved.N_volna = 6;
        // The record has to be in storage before the first frames run, as the resumed generator
        // reads it there.
        save_record<GeneratorRecord>(room.w().storage(), generator_file, saved);
        room.w().create<ob_sis_boi>(1200, 500);
        room.w().create<ob_Genr_S1>(1000, 855);
        room.w().create<ob_osn_Un_pex>(4300, 955);
        room.frames(3);
        EXPECT_EQ(room.w().count<ob_kontr_priz>(), waiting == 1 ? 4 : 0);
        EXPECT_EQ(s.priz_gener, 3);
        // Both marks are used up whether or not cards were waiting, so one request isn't served
        // twice.
        EXPECT_EQ(s.ojid_priz, 0);
        EXPECT_EQ(s.load_priz_ak, 0);
    }
}

TEST(PrizeOptions, LabelsFollowTheLanguageAtTheMomentOfTheCall) {
    engine::Texts t;
    std::string error;
    ASSERT_TRUE(t.load_folder(std::string(HOLDOUT_TEST_DATA_DIR) + "/locale", error)) << error;
    // The label is a number and not a text, so one value can be looked up again after each change
    // of language.
    const int bullets = find_prize(101)->label;
    t.set_language(static_cast<int>(Language::german));
    EXPECT_EQ(s_opis_priz(t, bullets), "Angriffsstärke (Kugeln)");
    for (int other : {6, 7}) {
        t.set_language(other);
        EXPECT_EQ(s_opis_priz(t, bullets), "attack strength (bullets)") << "language " << other;
    }
}

/// Codes of the base list that may come up with this state.
std::set<int> base_offered(const ob_sistem& s, double pg) {
    std::set<int> out;
    for (const PrizeOption& o : base_prizes())
        if (prize_offered(o, s, pg)) out.insert(o.code);
    return out;
}

TEST(PrizeOptions, TheBaseListOpensStepByStepWithThePrizeLevel) {
    struct Case {
        double pg, proiz_mt, proiz_lD;
        std::set<int> codes;
    };
    // Options 1, 2 and 3 follow proiz_mt at 0, 100 and 200 and open at levels 4, 6 and 8. Options
    // 4, 5 and 6 follow proiz_lD in the same steps. With both at 300 neither chain has a step
    // left, and only 7, 8 and 9 remain.
    const Case cases[] = {
        {3, 0, 0, {7, 8, 9}},           {4, 0, 0, {1, 4, 7, 8, 9}},
        {5, 100, 0, {4, 7, 8, 9}},  // the second scrap step needs level 6
        {6, 100, 0, {2, 4, 7, 8, 9}},   {7, 200, 100, {5, 7, 8, 9}},
        {8, 200, 200, {3, 6, 7, 8, 9}}, {10, 300, 300, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        ob_sistem s;
        s.proiz_mt = c.proiz_mt;
        s.proiz_lD = c.proiz_lD;
        EXPECT_EQ(base_offered(s, c.pg), c.codes) << "pg " << c.pg;
    }
    ob_sistem capped;
    // At level 3 the limit is 50 x 3 = 150, and a value that has reached it is no longer offered.
    // Options 1 to 6 need a higher level, so the list is empty.
    capped.proiz_sD = capped.proiz_tD = capped.skor_isd = 150;
    EXPECT_TRUE(base_offered(capped, 3).empty()) << "speeds stop at 50 x the prize level";
}

TEST(PrizeOptions, ShownNumbersAndGrantsFollowTheirRows) {
    ob_sistem s;
    s.atk_pyli = 20;
    const PrizeOption& bullets = *find_prize(101);
    // This option shows the new total: from 20 it offers 30, and the grant writes that same 30.
    EXPECT_EQ(prize_shown(bullets, s, 5), 30);
    grant_prize(bullets, s, 5);
    EXPECT_EQ(s.atk_pyli, 30);
    s.atk_pyli = 40;
    EXPECT_FALSE(prize_offered(bullets, s, 5)) << "bullets stop at 40";

    EXPECT_EQ(prize_shown(*find_prize(125), s, 7), 70);
    grant_prize(*find_prize(125), s, 7);
    EXPECT_EQ(s.res_gor, 170) << "richness has no cap";
    EXPECT_EQ(prize_amount(*find_prize(203), 5), 3) << "half the level, rounded up";
    EXPECT_EQ(prize_amount(*find_prize(204), 10), 3);
    EXPECT_EQ(prize_amount(*find_prize(207), 3), 1);
    s.przs_supA = 0;
    // Granted twice, because a single grant couldn't tell setting from adding.
    grant_prize(*find_prize(222), s, 9);
    grant_prize(*find_prize(222), s, 9);
    EXPECT_EQ(s.przs_supA, 1) << "the special attack boost is set, not added";
    // An unused code gives null, so a code that may be unknown is checked before use.
    EXPECT_EQ(find_prize(213), nullptr);
    EXPECT_EQ(s_opis_priz(engine::Texts{}, find_prize(215)->label), "item found");
    EXPECT_EQ(s_opis_priz(engine::Texts{}, 13), "");
}

TEST(PrizeOptions, EveryOptionShowsAPicture) {
    // Read from this build's atlas: a prize whose stock icon frame is empty shows a bare card.
    testing::BakedAtlas& atlas = testing::baked_atlas();
    ASSERT_TRUE(atlas.error.empty()) << atlas.error;
    const engine::SheetInfo* icons = atlas.table.find("r_zn_res");
    ASSERT_NE(icons, nullptr);
    // Without baked pixels there is nothing to look at, so the test is skipped instead of failing.
    if (icons->atlas.empty()) GTEST_SKIP() << "pixels not baked";
    std::vector<bake::Image>& pages = atlas.pages;
    // True at the first pixel whose top byte, the alpha, is over 128. A frame without width or
    // height never enters the loops and counts as empty, and a frame number past the end of the
    // sheet makes at() throw.
    auto drawn = [&](int frame) {
        const engine::AtlasFrame& a = icons->atlas.at(static_cast<std::size_t>(frame));
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if ((pages.at(a.page).row(a.y + y)[a.x + x] >> 24) > 128) return true;
        return false;
    };
    for (auto list : {base_prizes(), bonus_prizes()})
        for (const PrizeOption& o : list) EXPECT_TRUE(drawn(o.frame)) << "option " << o.code << " frame " << o.frame;
}

}  // namespace
}  // namespace holdout
