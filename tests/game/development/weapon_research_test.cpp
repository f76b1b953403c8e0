// The catalogue buttons: what a class's row shows and publishes, research and equip, the
// equipped marks, the magazines, and the row an UPGRADE tab keeps.

#include <gtest/gtest.h>

#include "game/development/development_room.h"
#include "game/development/modification_cards.h"
#include "game/development/weapon_research.h"

namespace holdout {
namespace {

using testing::DevelopmentRoom;

struct Catalogue : DevelopmentRoom {
    explicit Catalogue(double class_code) : DevelopmentRoom(class_code) {}
    void open_row() {
        skr_sozd_oryg(w(), *unit);
        settle();
    }
    ob_osnor_upg* button(double code) {
        for (ob_osnor_upg& b : w().each<ob_osnor_upg>())
            if (b.knop_kntr == code && b.Aktiv_D == 0) return &b;
        return nullptr;
    }
    void unresearched() {
        for (double& flag : record().NO_OR) flag = 0;
    }
};

TEST(WeaponResearch, TheLightInfantrysRowPricesAndPublishesItsFiveWeapons) {
    Catalogue room(1);
    room.unresearched();
    room.open_row();
    const std::pair<int, double> columns[] = {{1, 5}, {2, 8}, {3, 12}, {4, 13}, {5, 24}};
    for (const auto& [column, details] : columns) {
        const ob_osnor_upg* b = room.button(column);
        ASSERT_NE(b, nullptr) << column;
        EXPECT_EQ(b->ress_1, details) << column;
        EXPECT_EQ(published_price(*room.battle, column, 1), details) << column;
    }
    // column 6 is empty for him: no button, nothing published, counted researched
    EXPECT_EQ(room.button(6), nullptr);
    EXPECT_EQ(published_price(*room.battle, 6, 1), 0);
    EXPECT_EQ(room.record().NO_OR[6], 1);
    // the carried weapons stand marked
    for (double code : {11.0, 12.0, 13.0}) {
        ASSERT_NE(room.button(code), nullptr) << code;
        EXPECT_EQ(room.button(code)->Aktiv, 1) << code;
        EXPECT_EQ(room.button(code)->Seria, room.record().ser[code - 10]) << code;
    }
    clear_published_prices(room.w());
    EXPECT_EQ(published_price(*room.battle, 5, 1), 0);
}

TEST(WeaponResearch, ResearchPaysThenASecondTapEquipsAndMovesOnlyThatSlotsMark) {
    Catalogue room(1);
    room.unresearched();
    room.sistem().rs_mt1 = 12;  // exactly the price of column 3
    room.unit->S3_RR = 7;
    room.unit->tm_ra3 = 40;
    room.open_row();
    ob_osnor_upg& smg = *room.button(3);
    room.tap(smg);
    EXPECT_EQ(room.sistem().rs_mt1, 0);
    EXPECT_EQ(room.record().NO_OR[3], 1);
    EXPECT_EQ(smg.Nauka, 1);
    EXPECT_EQ(published_price(*room.battle, 3, 1), 0);
    EXPECT_EQ(room.sistem().Klass_4, 5128);
    EXPECT_EQ(room.record().ser[3], 5011);  // researching does not equip

    room.tap(smg);
    EXPECT_EQ(room.record().ser[3], 3011);
    EXPECT_EQ(room.sistem().Klass_4, 5140);
    EXPECT_EQ(room.unit->S3_RR, 0);  // a catalogue weapon starts empty and is reloaded
    EXPECT_EQ(room.unit->tm_ra3, 0);
    room.frames(1);  // the other buttons follow the mark on their next step
    EXPECT_EQ(smg.Aktiv, 1);
    EXPECT_EQ(room.button(13)->Aktiv, 0);
    EXPECT_EQ(room.button(11)->Aktiv, 1);  // the other slots keep their marks
    EXPECT_EQ(room.button(12)->Aktiv, 1);

    // the carried weapon back: the rounds it held when the row opened
    room.tap(*room.button(13));
    room.frames(1);
    EXPECT_EQ(room.record().ser[3], 5011);
    EXPECT_EQ(room.unit->S3_RR, 7);
    EXPECT_EQ(smg.Aktiv, 0);
    // a tap on the marked button does nothing at all
    room.sistem().Klass_4 = 0;
    room.tap(*room.button(13));
    EXPECT_EQ(room.sistem().Klass_4, 0);
}

TEST(WeaponResearch, ShortStockRefusesTheResearch) {
    Catalogue room(1);
    room.unresearched();
    room.sistem().rs_mt1 = 11;
    room.open_row();
    room.tap(*room.button(3));
    EXPECT_EQ(room.sistem().rs_mt1, 11);
    EXPECT_EQ(room.record().NO_OR[3], 0);
    EXPECT_EQ(room.sistem().Klass_4, num(InterfaceCue::refused));
    EXPECT_EQ(published_price(*room.battle, 3, 1), 12);
}

TEST(WeaponResearch, ANewMainWeaponTurnsExtraMagazinesIntoRapidReloadCharge) {
    Catalogue room(1);
    room.record().ser[3] = 3011;  // he carries a submachine gun
    room.unit->rasch_or = 1;
    room.unit->recompute_stats();
    room.unit->dop_bkrr = 3;
    room.unit->S3_RR = 5;  // an empty magazine would take an extra one at once
    room.unit->gotov_rr = 0;
    room.unit->Cik_Ak = 61;  // firing his main weapon
    room.open_row();
    room.tap(*room.button(4));
    EXPECT_EQ(room.unit->gotov_rr, 60);
    EXPECT_EQ(room.unit->dop_bkrr, 0);
    EXPECT_EQ(room.unit->Cik_Ak, num(SoldierAction::idle));
    EXPECT_EQ(room.record().ser[3], 3012);
}

TEST(WeaponResearch, ARecruitsRowHoldsOnlyHisCarriedWeapons) {
    Catalogue room(0);
    room.unresearched();
    room.open_row();
    for (double code = 1; code <= 6; ++code) EXPECT_EQ(room.button(code), nullptr) << code;
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(room.record().NO_OR[k], 1) << k;
    EXPECT_NE(room.button(13), nullptr);

    Catalogue nobody(1);
    nobody.battle->aktiv_id.reset();
    nobody.open_row();
    EXPECT_FALSE(nobody.w().exists<ob_osnor_upg>());

    // a soldier who is gone by the tap is charged nothing, and the catalogue goes
    Catalogue gone(1);
    gone.unresearched();
    gone.sistem().rs_mt1 = 100;
    gone.open_row();
    ob_osnor_upg& b = *gone.button(3);
    gone.unit->destroy();
    gone.tap(b);
    EXPECT_EQ(gone.sistem().rs_mt1, 100);
    for (ob_osnor_upg& other : gone.w().each<ob_osnor_upg>()) EXPECT_EQ(other.Aktiv_D, 2);
}

TEST(WeaponResearch, AnUpgradeTabKeepsARowItJustClosedButNotAGrid) {
    Catalogue room(1);
    room.open_row();
    skr_del_mnor(room.w());
    skr_dop_modpnl(room.w(), 3, 570, 425, *room.unit);
    room.frames(1);
    int row = 0;
    for (ob_osnor_upg& b : room.w().each<ob_osnor_upg>()) {
        EXPECT_EQ(b.Aktiv_D, 0);
        row += b.apgreitL == 1;
    }
    EXPECT_EQ(row, 8);
    const testing::FakePanel* panel = room.w().first<testing::FakePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get("knop_kntr"), 3);

    // a grid closing while the row comes back goes on closing
    Catalogue grid(1);
    open_weapon_grid(grid.w(), *grid.unit);
    grid.settle();
    skr_del_mnor(grid.w());
    skr_dop_modpnl(grid.w(), 2, 570, 425, *grid.unit);
    for (ob_osnor_upg& b : grid.w().each<ob_osnor_upg>()) EXPECT_EQ(b.Aktiv_D, b.apgreitL == 0 ? 2 : 0) << b.knop_kntr;
    grid.frames(12);
    for (ob_osnor_upg& b : grid.w().each<ob_osnor_upg>()) EXPECT_EQ(b.apgreitL, 1);
}

TEST(WeaponResearch, AnEquipFromTheRowClosesModificationCardsAndShowsTheSlotsPanel) {
    Catalogue room(2);  // a scout: tier 2, cards allowed
    room.open_row();
    open_modification_cards(room.w(), 3);
    room.settle();
    room.tap(*room.button(3));
    for (ob_osapg_or& c : room.w().each<ob_osapg_or>()) EXPECT_EQ(c.Aktiv_D, 2);
    const testing::FakePanel* panel = room.w().first<testing::FakePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get("knop_kntr"), 3);
    EXPECT_EQ(panel->get("mgnov"), 0);  // after the cards a panel slides in
    // the carried main weapon back: the slot's panel stays and takes the new figures
    room.tap(*room.button(13));
    EXPECT_EQ(room.w().count<testing::FakePanel>(), 1);
    EXPECT_EQ(room.w().first<testing::FakePanel>(), panel);
    EXPECT_EQ(panel->Aktiv_D, 0);
    EXPECT_EQ(panel->get("ras_spat"), 1);
    room.tap(*room.button(1));
    int open_panels = 0;
    for (testing::FakePanel& p : room.w().each<testing::FakePanel>())
        if (p.Aktiv_D == 0) {
            ++open_panels;
            EXPECT_EQ(p.get("knop_kntr"), 4);
            EXPECT_EQ(p.get("mgnov"), 1);  // one panel replaces another at once
        }
    EXPECT_EQ(open_panels, 1);
}

}  // namespace
}  // namespace holdout
