// The skill screen's texts and its cards: raising and lowering for skill points, the caps,
// the refusals, and a card whose soldier is no longer selected.

#include <gtest/gtest.h>

#include "game/development/development_room.h"
#include "game/development/skill_cards.h"

namespace holdout {
namespace {

using testing::DevelopmentRoom;

// Each test writes the soldier's record, points or mode first and calls open() afterwards, because
// open() fills the texts from the soldier's state at that moment and hands them to the cards. Slot
// 1 already holds skill 100, so a test has one usable card without further setup.
struct SkillScreen : DevelopmentRoom {
    explicit SkillScreen(double class_code = 0) : DevelopmentRoom(class_code) {
        record().tip_nv[1] = 100;
        // The skill type was written straight into the record, so the stat pass has to run again.
        // A test that changes tip_nv later repeats this pair before it fills or opens the screen.
        unit->rasch_or = 1;
        unit->recompute_stats();
    }
    /// Fills the screen's texts for the selected soldier and opens its cards.
    void open(bool settled = true) {
        SkillScreenTexts texts;
        fill_skill_screen(texts, unit, *battle);
        open_skill_cards(w(), texts);
        // Twelve frames bring the cards to rest. Three leave them still sliding, the state in
        // which a tap must be refused.
        frames(settled ? 12 : 3);
    }
    ob_apg_nav& card(int slot) {
        for (ob_apg_nav& c : w().each<ob_apg_nav>())
            if (c.knop_kntr == slot) return c;
        // Throwing ends the test with a message, where a reference to a card that does not exist
        // could not be returned.
        throw std::runtime_error("no card");
    }
    double rating() { return sistem().otr[sistem().N_otr].sil_otr; }
};

TEST(SkillCards, ANewSoldierShowsHisBasicSkillAndSevenEmptySlots) {
    SkillScreen room;
    room.record().tip_nv[2] = 122;  // a slot-3 skill stored in slot 2 is no skill there
    room.record().tip_nv[3] = 121;
    room.unit->rasch_or = 1;
    room.unit->recompute_stats();
    SkillScreenTexts texts;
    fill_skill_screen(texts, room.unit, *room.battle);
    EXPECT_EQ(texts.slot[1].tx_apg_a, "basic skills");
    EXPECT_EQ(texts.slot[1].tx_apg_b, "stamina +2%");
    EXPECT_EQ(texts.slot[1].kl_ap, 1);
    EXPECT_EQ(texts.slot[2].tx_apg_a, "");
    EXPECT_EQ(texts.slot[2].tx_apg_b, "improvement not available");
    EXPECT_EQ(texts.slot[2].rs_rang, RankStrip::empty);
    EXPECT_EQ(texts.slot[2].kl_ap, 0);
    EXPECT_EQ(texts.slot[3].tx_apg_a, "recon by fire");
    EXPECT_EQ(texts.slot[3].n_rang, 1);
    EXPECT_EQ(texts.slot[3].rs_rang, RankStrip::line_a);

    // The fill must cope with a null soldier: slot 1 then takes no taps, yet its strip still reads
    // line_a, not empty.
    SkillScreenTexts nobody;
    fill_skill_screen(nobody, nullptr, *room.battle);
    EXPECT_EQ(nobody.slot[1].kl_ap, 0);
    EXPECT_EQ(nobody.slot[1].rs_rang, RankStrip::line_a);
}

// One full cycle with 5 points: raising costs 1 and leaves 4 at level 1, lowering gives 1 back for
// 5 at level 0. The rating goes up by 1 and returns to its old value, so repeating the cycle gains
// nothing.
TEST(SkillCards, RaisingAndLoweringTradeSkillPointsForLevelsAndBackExactly) {
    SkillScreen room;
    room.unit->NV_bons = 5;
    room.open();
    ob_apg_nav& basic = room.card(1);
    EXPECT_EQ(basic.max_lvl, 3);  // a recruit's cap
    EXPECT_EQ(basic.res_1, 1);
    const double rating = room.rating();

    room.tap(basic);
    EXPECT_EQ(room.record().lvl_nv[1], 1);
    EXPECT_EQ(room.unit->NV_bons, 4);
    // the points are stored with the level, so a save now holds both
    EXPECT_EQ(room.record().NV_bons, 4);
    EXPECT_EQ(room.rating(), rating + 1);
    EXPECT_EQ(room.sistem().Klass_4, num(InterfaceCue::tap));
    EXPECT_EQ(basic.eff_k, 120);
    EXPECT_EQ(room.unit->rasch_or, 2);

    // The mode changes while the card is open. It picks this up within its own frames and works
    // out the refund without being reopened.
    room.battle->navik_ap_dw = num(SkillMode::lower);
    room.frames(2);
    EXPECT_EQ(basic.res_1_wzv, 1);
    room.tap(basic);
    EXPECT_EQ(room.record().lvl_nv[1], 0);
    EXPECT_EQ(room.unit->NV_bons, 5);
    EXPECT_EQ(room.record().NV_bons, 5);
    EXPECT_EQ(room.rating(), rating);
}

TEST(SkillCards, RefusedTapsChangeNothing) {
    struct Case {
        const char* what;
        int slot;
        double level, points;
        SkillMode mode;
        bool settled = true;
    };
    // Apart from the case without points, each holds 9 points, so only the named reason can refuse
    // the tap. The sliding cases use level 1, between 0 and the cap of 3, where a settled card
    // could go either way.
    const Case cases[] = {
        {"at the cap", 1, 3, 9, SkillMode::raise},
        {"without points", 1, 0, 0, SkillMode::raise},
        {"an empty slot", 2, 0, 9, SkillMode::raise},
        {"an empty slot, lowering", 2, 0, 9, SkillMode::lower},
        {"level 0, lowering", 1, 0, 9, SkillMode::lower},
        {"still sliding in", 1, 1, 9, SkillMode::raise, false},
        {"still sliding in, lowering", 1, 1, 9, SkillMode::lower, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkillScreen room;
        room.record().lvl_nv[c.slot] = c.level;
        room.unit->NV_bons = c.points;
        room.battle->navik_ap_dw = num(c.mode);
        room.open(c.settled);
        const double rating = room.rating();
        // Cleared after opening, so the refusal cue checked below can only come from the tap.
        room.sistem().Klass_4 = 0;
        room.tap(room.card(c.slot));
        EXPECT_EQ(room.record().lvl_nv[c.slot], c.level);
        EXPECT_EQ(room.unit->NV_bons, c.points);
        EXPECT_EQ(room.rating(), rating);
        EXPECT_EQ(room.sistem().Klass_4, num(InterfaceCue::refused));
    }
}

TEST(SkillCards, ALevelAboveTheCapCanOnlyBeLowered) {
    SkillScreen room;
    room.record().lvl_nv[1] = 6;  // above a recruit's cap of 3
    room.unit->NV_bons = 9;
    room.open();
    room.tap(room.card(1));
    EXPECT_EQ(room.record().lvl_nv[1], 6);
    room.battle->navik_ap_dw = num(SkillMode::lower);
    room.tap(room.card(1));
    // The frame lets the card take in its new level before the next tap. The two lowerings go 6 to
    // 5 to 4 and return 2 points in all, 9 to 11.
    room.frames(1);
    room.tap(room.card(1));
    EXPECT_EQ(room.record().lvl_nv[1], 4);
    EXPECT_EQ(room.unit->NV_bons, 11);
}

TEST(SkillCards, AChangeRecomputesEveryCardAndOnlyTheTappedOnePulses) {
    SkillScreen room(8);  // a sniper, tier 2: cap 4
    room.record().tip_nv[2] = 111;
    room.unit->NV_bons = 9;
    room.unit->rasch_or = 1;
    room.unit->recompute_stats();
    room.open();
    EXPECT_EQ(room.card(2).max_lvl, 4);
    room.tap(room.card(2));
    room.frames(1);
    EXPECT_EQ(room.card(2).lvl_ap, 1);
    EXPECT_EQ(room.card(2).res_1, 1);  // ceil(2 x 0.25)
    EXPECT_GT(room.card(2).eff_k, 100);
    // Card 1 stays at the resting size of 100, while the tapped card is still shrinking back from
    // its pulse.
    EXPECT_EQ(room.card(1).eff_k, 100);
}

TEST(SkillCards, ACardWithoutASelectedSoldierChargesNothingAndCloses) {
    SkillScreen room;
    room.unit->NV_bons = 5;
    room.open();
    // he lies down to sleep: the selection ends, the cards are still open
    room.battle->aktiv_id.reset();
    ob_apg_nav& basic = room.card(1);
    // Nothing was bought, so the test itself asks for the price to be worked out again. In that
    // step the card finds no selected soldier and starts to close.
    basic.aktiv_cena = 1;
    room.frames(1);
    EXPECT_EQ(basic.Aktiv_D, 2);
    room.tap(basic);
    EXPECT_EQ(room.record().lvl_nv[1], 0);
    EXPECT_EQ(room.unit->NV_bons, 5);

    // a soldier who is gone at the tap: nothing is charged either
    SkillScreen gone;
    gone.unit->NV_bons = 5;
    gone.open();
    ob_apg_nav& card = gone.card(1);
    const double level = gone.record().lvl_nv[1];
    // No new price is requested this time, so the missing soldier has to be noticed through the
    // tap.
    gone.unit->destroy();
    gone.tap(card);
    EXPECT_EQ(gone.sistem().S[2].lvl_nv[1], level);  // his record outlives him
    EXPECT_EQ(card.Aktiv_D, 2);
}

TEST(SkillCards, ACardOpenedByNameReadsItsOwnSlot) {
    SkillScreen room;
    room.record().tip_nv[3] = 121;
    room.unit->rasch_or = 1;
    room.unit->recompute_stats();
    // No prepared texts are passed in: the card has to look up the skill and price of slot 3 by
    // itself.
    ob_apg_nav& card = open_card<ob_apg_nav>(room.w(), 300, 485, 3);
    room.settle();
    EXPECT_EQ(card.text.tx_apg_a, "recon by fire");
    EXPECT_EQ(card.text.kl_ap, 1);
    EXPECT_EQ(card.res_1, 1);
}

TEST(SkillCards, TheToggleSwitchesTheScreensModeSilently) {
    SkillScreen room;
    room.open();
    ob_apgr_apdw* toggle = room.w().first<ob_apgr_apdw>();
    ASSERT_NE(toggle, nullptr);
    // A zero that survives the tap shows that the toggle played no cue.
    room.sistem().Klass_4 = 0;
    room.tap(*toggle);
    EXPECT_EQ(room.battle->navik_ap_dw, num(SkillMode::lower));
    EXPECT_EQ(room.sistem().Klass_4, 0);
    room.tap(*toggle);
    EXPECT_EQ(room.battle->navik_ap_dw, num(SkillMode::raise));
    // Closing takes the toggle away along with the cards, but they need frames to leave before
    // they stop existing.
    close_skill_cards(room.w());
    room.frames(12);
    EXPECT_FALSE(room.w().exists<ob_apg_nav>());
    EXPECT_FALSE(room.w().exists<ob_apgr_apdw>());
}

}  // namespace
}  // namespace holdout
