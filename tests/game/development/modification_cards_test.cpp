// The modification cards: cap, price by level, a purchase, refusals, a level above the cap,
// and a card whose soldier is no longer selected.

#include <gtest/gtest.h>

#include "game/development/development_room.h"
#include "game/development/modification_cards.h"

namespace holdout {
namespace {

using testing::DevelopmentRoom;

struct Modifications : DevelopmentRoom {
    /// A scout (tier 2) carrying his starting weapons: shiv(1), P-1 and SVR-1, all tier 1.
    Modifications() : DevelopmentRoom(2) {}
    void open(int slot) {
        open_modification_cards(w(), slot);
        settle();
    }
    ob_osapg_or& card(int k) {
        for (ob_osapg_or& c : w().each<ob_osapg_or>())
            if (c.knop_kntr == k) return c;
        throw std::runtime_error("no card");
    }
    double rating() { return sistem().otr[sistem().N_otr].sil_otr; }
};

TEST(ModificationCards, ACardNamesItsModificationAndCapsAtTheTierPlusGunsmith) {
    Modifications room;
    room.sistem().vig_orug = 1;
    room.open(1);
    ob_osapg_or& shiv = room.card(1);
    EXPECT_EQ(shiv.klass, 1);
    EXPECT_EQ(shiv.text_1, "shiv");
    EXPECT_EQ(shiv.text_2, "+3% damage");
    EXPECT_EQ(shiv.max_lvl, 3);  // tier 1 + 2 x 1
    EXPECT_EQ(room.card(3).text_1, "modified parts");
}

TEST(ModificationCards, APurchaseRaisesTheSlotsLevelAndPricesTheNextOne) {
    Modifications room;
    room.sistem().vig_orug = 10;  // cap 21
    room.record().md[2][3] = 10;
    room.sistem().rs_mt1 = 50;  // exactly level 10's price
    auto& panel = room.w().create<testing::FakePanel>(0, 0);
    room.open(3);
    ob_osapg_or& card = room.card(2);
    EXPECT_EQ(card.res_1, 50);
    const double rating = room.rating();
    room.tap(card);
    EXPECT_EQ(room.record().md[2][3], 11);
    EXPECT_EQ(room.sistem().rs_mt1, 0);
    EXPECT_EQ(room.rating(), rating + 1);
    EXPECT_EQ(room.sistem().Klass_4, 5129);
    EXPECT_EQ(room.unit->rasch_or, 2);
    EXPECT_EQ(panel.get("ras_spat"), 1);
    EXPECT_EQ(card.eff_k, 120);
    room.frames(1);
    EXPECT_EQ(card.lvl_ap, 11);
    EXPECT_EQ(card.res_1, 22);
    EXPECT_EQ(card.res_2, 1);
    // the stat pass reads the new level into the slot
    room.frames(2);
    EXPECT_EQ(room.unit->stats.S[3].mod[2], 11);
}

TEST(ModificationCards, RefusalsAndTheCap) {
    Modifications room;
    room.sistem().rs_mt1 = 4;
    room.record().md[1][2] = 5;  // above the cap of 1, after a lower-tier weapon came in
    room.open(2);
    room.tap(room.card(2));  // 5 details asked, 4 held
    EXPECT_EQ(room.record().md[2][2], 0);
    EXPECT_EQ(room.sistem().rs_mt1, 4);
    EXPECT_EQ(room.sistem().Klass_4, num(InterfaceCue::refused));
    room.sistem().rs_mt1 = 100;
    room.frames(1);
    room.sistem().Klass_4 = 0;
    room.tap(room.card(1));  // at or over the cap: nothing, not even a sound
    EXPECT_EQ(room.record().md[1][2], 5);
    EXPECT_EQ(room.sistem().rs_mt1, 100);
    EXPECT_EQ(room.sistem().Klass_4, 0);
}

TEST(ModificationCards, ACardWithoutASelectedSoldierChargesNothingAndCloses) {
    Modifications room;
    room.sistem().rs_mt1 = 100;
    room.open(3);
    room.battle->aktiv_id.reset();  // he lay down to sleep
    ob_osapg_or& card = room.card(1);
    card.aktiv_cena = 1;
    room.frames(1);
    EXPECT_EQ(card.Aktiv_D, 2);
    room.tap(card);
    EXPECT_EQ(room.sistem().rs_mt1, 100);
    EXPECT_EQ(room.record().md[1][3], 0);
}

}  // namespace
}  // namespace holdout
