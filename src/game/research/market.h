#pragma once
// The shelter's market: 24 trade tiles that buy or sell one stock for details at a fixed
// rate, and the card that closes them. Every trade changes the stock at once.

#include <string_view>

#include "game/core/menu_card.h"
#include "game/core/tap_layers.h"

namespace holdout {

class ob_sistem;

/// One trade: what is paid for what.
struct MarketTrade {
    double paid_icon, paid;          ///< stock index and amount paid (`pred_left`, `cena_a`)
    double received_icon, received;  ///< stock index and amount received (`pred_rait`, `cena_b`)
};

/// `osn_priz` of the close card.
inline constexpr double market_close_code = 1000;

/// The trade of a code: 1-12 buy a stock for details, 101-112 sell it; false for another code.
bool market_trade(double code, MarketTrade& trade);
/// The stock field of a stock index the market deals in, or null.
double ob_sistem::*market_stock(double icon);
/// Makes one trade when the paid stock covers it; false (nothing changes) when it does not.
bool make_trade(ob_sistem& s, const MarketTrade& trade);

/// A market card (tap layer 2): a trade tile, or the close card under them.
class ob_rinok : public MenuCard<ob_rinok, ob_knop_2> {
public:
    static constexpr std::string_view type_name = "ob_rinok";
    static constexpr double half_w = 110, half_h = 65;

    double osn_priz = 0;                    ///< trade code, or 1000 for the close card
    MarketTrade trade{};                    ///< set in the first step
    double sklad_left = 0, sklad_rait = 0;  ///< current counts of the two stocks
    double str_aktv = 1;                    ///< 1 until the first step
    double tmklik = 0;                      ///< feedback frames left
    double refused_tint = 0;                ///< 1 red after a refusal (`cvet_razm`)
    double klik_razm = 1;                   ///< press scale: 0.8 after a trade

    void create() override;
    void step() override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

protected:
    CardStyle style() const override;
    void draw_card(engine::Draw& d, double x, double y, double alpha) override;

private:
    void set_up();
    void take_tap();
    bool is_close_card() const { return osn_priz == market_close_code; }
};

}  // namespace holdout
