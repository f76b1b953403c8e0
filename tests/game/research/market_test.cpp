// The market's fixed rates and the reward bundles.

#include <gtest/gtest.h>

#include "game/core/sistem.h"
#include "game/research/market.h"
#include "game/research/reward_offer.h"

namespace holdout {
namespace {

// One ob_sistem carries both trades, so the numbers chain. Code 1 takes 100 rs_mt1 and gives 100
// rs_mt0; at 99 it returns false and leaves the stock alone. The purchase empties rs_mt1, so the
// 100 found there after code 103 is exactly what two rs_mt3 brought.
TEST(Market, TradesPayExactlyAndNeverOverdraw) {
    ob_sistem s;
    MarketTrade buy{};
    ASSERT_TRUE(market_trade(1, buy));
    s.rs_mt1 = 99;
    EXPECT_FALSE(make_trade(s, buy));
    EXPECT_EQ(s.rs_mt1, 99);
    s.rs_mt1 = 100;
    EXPECT_TRUE(make_trade(s, buy));
    EXPECT_EQ(s.rs_mt1, 0);
    EXPECT_EQ(s.rs_mt0, 100);

    MarketTrade sell{};
    ASSERT_TRUE(market_trade(103, sell));
    s.rs_mt3 = 1;
    EXPECT_FALSE(make_trade(s, sell));
    s.rs_mt3 = 2;
    EXPECT_TRUE(make_trade(s, sell));
    EXPECT_EQ(s.rs_mt3, 0);
    EXPECT_EQ(s.rs_mt1, 100);

    // Codes 101 to 112 all pay out in icon 1, 100 a trade except for 110 and 112, which pay 50.
    for (double code = 101; code <= 112; ++code) {
        ASSERT_TRUE(market_trade(code, sell));
        EXPECT_EQ(sell.received_icon, 1);
        EXPECT_EQ(sell.received, code == 110 || code == 112 ? 50 : 100) << code;
    }
    ASSERT_TRUE(market_trade(7, buy));
    EXPECT_EQ(buy.received_icon, 8);
    EXPECT_EQ(buy.received, 10);
    // Codes that name no trade, the close code among them, must return false.
    EXPECT_FALSE(market_trade(13, buy));
    EXPECT_FALSE(market_trade(market_close_code, buy));
}

// The stock of 4 grenades beforehand tells adding from overwriting: bundle 3 brings 5, so 9.
TEST(RewardOffer, BundlesAddToTheirStocks) {
    ob_sistem s;
    s.drd_A1 = 4;
    grant_bundle(s, 3);
    EXPECT_EQ(s.drd_A1, 9);
    EXPECT_EQ(s.rs_tp0, 20);
    EXPECT_EQ(s.rs_vd1, 5);
    EXPECT_EQ(s.rz_pak, 1);
    EXPECT_EQ(s.rs_mk0, 10);
    grant_bundle(s, 5);
    EXPECT_EQ(s.grn_A1, 1);
    EXPECT_EQ(s.rz_pat, 5);
    EXPECT_EQ(s.rs_xl1, 25);
    // A line whose icon maps to no stock would have nowhere to go.
    for (double kind = 1; kind <= 5; ++kind)
        for (const RewardLine& l : reward_bundle(kind)) EXPECT_NE(reward_stock(l.icon), nullptr) << kind;
}

}  // namespace
}  // namespace holdout
