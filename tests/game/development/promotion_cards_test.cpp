// The promotion cards: which cards a class shows, their prices with the skipped research,
// what a promotion pays and writes, and the soldier menu built again on the new class.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "game/development/development_room.h"
#include "game/development/promotion_cards.h"
#include "game/development/weapon_research.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/tutorial/tutorial.h"

namespace holdout {
namespace {

using testing::DevelopmentRoom;

struct PromotionScreen : DevelopmentRoom {
    explicit PromotionScreen(double class_code = 0) : DevelopmentRoom(class_code) {}
    void open() {
        open_promotion_cards(w(), record().Bron);
        settle();
    }
    ob_osapg_un* card(int n) {
        for (ob_osapg_un& c : w().each<ob_osapg_un>())
            if (c.knop_kntr == n) return &c;
        return nullptr;
    }
    /// Whether a cancel button of that type stands open (the real one slides out once closed).
    template <class Cancel>
    bool open_cancel() {
        const Cancel* c = w().first<Cancel>();
        return c && c->Aktiv_D == 0;
    }
    void stock(double details, double intricate, double microprocessors) {
        sistem().rs_mt1 = details;
        sistem().rs_mt2 = intricate;
        sistem().rs_mt3 = microprocessors;
    }
};

TEST(PromotionCards, EachClassShowsTheCardsOfItsOptionsWithTheirCancelButtons) {
    struct Case {
        double class_code;
        std::array<double, 3> details;  ///< price on cards 1-3, -1 for no card
    };
    const Case cases[] = {
        {0, {10, 15, 20}},  // a recruit: no catalogue, nothing added
        {1, {40, 55, -1}}, {17, {200, 50, -1}}, {5, {250, -1, -1}}, {52, {-1, -1, -1}},  // a final class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_code);
        PromotionScreen room(c.class_code);
        room.open();
        for (int n = 1; n <= 3; ++n) {
            const ob_osapg_un* card = room.card(n);
            const bool offered = c.details[static_cast<std::size_t>(n - 1)] >= 0;
            ASSERT_EQ(card != nullptr, offered) << n;
            if (card) {
                EXPECT_EQ(card->res_1, c.details[static_cast<std::size_t>(n - 1)]);
            }
        }
        EXPECT_EQ(room.open_cancel<testing::FakeCancel>(), c.details[0] >= 0);
        EXPECT_EQ(room.open_cancel<testing::FakeCancelA>(), c.details[1] >= 0);
        EXPECT_EQ(room.open_cancel<testing::FakeCancelB>(), c.details[2] >= 0);
    }
}

TEST(PromotionCards, EachCancelButtonStandsInsideTheRimOfItsCard) {
    PromotionScreen room;
    room.open();
    const std::array<double, 3> cancel_x{room.w().first<testing::FakeCancel>()->get("xto"),
                                         room.w().first<testing::FakeCancelA>()->get("xto"),
                                         room.w().first<testing::FakeCancelB>()->get("xto")};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const ob_osapg_un* card = room.card(n);
        ASSERT_NE(card, nullptr);
        const double x = cancel_x[static_cast<std::size_t>(n - 1)];
        EXPECT_LE(x + ob_otmen_k1::radius, card->xto + ob_osapg_un::half_w - card_plate_inset);
        EXPECT_GE(x - ob_otmen_k1::radius, card->xto - ob_osapg_un::half_w + card_plate_inset);
    }
}

TEST(PromotionCards, APromotionPaysWritesTheNewClassAndReopensTheSoldierMenu) {
    PromotionScreen room(1);  // light infantry
    room.record().NO_OR[1] = 1;
    room.record().tip_nv[3] = 0;
    room.record().lvl_nv[3] = 2;  // the slot's level stays
    // two columns still to research are published and added to every card's price
    published_price(*room.battle, 2, 1) = 8;
    published_price(*room.battle, 5, 1) = 24;
    published_price(*room.battle, 5, 2) = 1;
    room.stock(40 + 32, 1 + 1, 0);  // exactly the price of card 1
    auto& tab = room.w().create<testing::FakeTab>(0, 0);
    auto& unit_menu = room.w().create<testing::FakeUnitMenu>(0, 0);
    auto& tutorial = room.w().create<ob_trng>(0, 0);
    room.open();
    ob_osapg_un* scout = room.card(1);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->res_1, 72);
    EXPECT_EQ(scout->res_2, 2);
    const double rating = room.sistem().otr[room.sistem().N_otr].sil_otr;

    room.tap(*scout);
    EXPECT_EQ(room.sistem().rs_mt1, 0);
    EXPECT_EQ(room.sistem().rs_mt2, 0);
    EXPECT_EQ(room.record().Bron, 2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(room.record().NO_OR[k], 0) << k;
    EXPECT_EQ(room.record().tip_nv[3], 121);
    EXPECT_EQ(room.record().lvl_nv[3], 2);
    EXPECT_EQ(room.sistem().otr[room.sistem().N_otr].sil_otr, rating + 1 + 10);  // ceil(0.72 + 0.2) + 10
    EXPECT_EQ(room.sistem().Klass_4, 5127);
    // the stat pass ran before the menu is rebuilt: the unit already has the scout's tier
    EXPECT_EQ(room.unit->stats.lvl_bron, 2);
    EXPECT_EQ(tab.Aktiv_D, 2);
    EXPECT_EQ(unit_menu.get("klik_pslap"), 5);
    EXPECT_EQ(tutorial.apgr_kompl, 1);
    EXPECT_EQ(room.card(2)->Aktiv_D, 2);
    room.frames(12);
    EXPECT_FALSE(room.w().exists<ob_osapg_un>());
    EXPECT_FALSE(room.open_cancel<testing::FakeCancel>());
}

TEST(PromotionCards, ShortStockIsRefusedAndTheScreenStays) {
    PromotionScreen room(0);
    room.stock(14, 5, 5);
    room.open();
    // What the stock cannot pay reads so before the tap: card 2's 15 details in red, card 1's
    // 10 in the plates' light text.
    room.w().frame({});
    const auto amount_colour = [&](const std::string& amount) {
        std::optional<engine::Color> colour;
        for (const engine::DrawRequest& r : room.w().draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::text && r.text.text == amount) colour = r.text.color;
        return colour;
    };
    EXPECT_EQ(amount_colour("15"), engine::Color::hex(0xff8a7a));
    EXPECT_EQ(amount_colour("10"), engine::Color::hex(0xf2efe6));
    room.tap(*room.card(2));  // 15 details
    EXPECT_EQ(room.record().Bron, 0);
    EXPECT_EQ(room.sistem().rs_mt1, 14);
    EXPECT_EQ(room.sistem().Klass_4, num(InterfaceCue::refused));
    EXPECT_EQ(room.card(2)->Aktiv_D, 0);
}

TEST(PromotionCards, NoSoldierMeansNoCardsAndNoCharge) {
    PromotionScreen room(0);
    room.stock(100, 0, 0);
    room.battle->aktiv_id.reset();
    room.open();
    EXPECT_FALSE(room.w().exists<ob_osapg_un>());

    PromotionScreen gone(0);
    gone.stock(100, 0, 0);
    gone.open();
    ob_osapg_un* card = gone.card(1);
    gone.unit->destroy();
    gone.tap(*card);
    EXPECT_EQ(gone.sistem().rs_mt1, 100);
    EXPECT_EQ(card->Aktiv_D, 2);
}

}  // namespace
}  // namespace holdout
