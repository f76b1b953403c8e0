#pragma once
// The reward offer left pending by a departure from a location: the world map's reward button
// opens its panel, and a tap on the panel grants the kind's bundle once.

#include <array>
#include <string_view>

#include "engine/input.h"
#include "engine/instance.h"

namespace holdout {

class ob_sistem;

/// One line of a bundle: the stock's icon (stock index) and the amount added.
struct RewardLine {
    double icon;
    double amount;
};
using RewardBundle = std::array<RewardLine, 5>;

/// The bundle of a reward kind 1-5 (all zero for another kind).
RewardBundle reward_bundle(double kind);
/// The stock field of a stock index a bundle fills, or null.
double ob_sistem::*reward_stock(double icon);
/// Adds a kind's bundle to the stocks.
void grant_bundle(ob_sistem& s, double kind);

/// The reward panel: reads the end of every touch itself.
class obj_reklama : public engine::Object<obj_reklama, engine::Instance> {
public:
    static constexpr std::string_view type_name = "obj_reklama";
    static constexpr double reach = 150;  ///< a touch ending nearer the anchor grants

    double n_pokypk = 0;  ///< reward kind
    RewardBundle lines{};
    double start_mn = 1;   ///< 1 just made, 2 sliding in, 3 shown
    double x_gran = 10;    ///< slide offset
    double grant_in = -1;  ///< frames until the grant; -1 none

    void create() override;
    void on_input(const engine::InputEvent& e) override;
    void step() override;
    void draw(engine::Draw& d) override;
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;

private:
    void follow_view();
    void grant();
};

/// Whether a tap ending at this room point is the open reward panel's own: it grants there, and
/// nothing beneath it takes the same tap.
bool reward_offer_takes(const engine::World& world, double x, double y);

/// Opens the panel of the pending offer, if there is one and no panel is open.
void open_reward_offer(engine::World& world);

}  // namespace holdout
