#pragma once
// The supply search: the squad's quick forage around its point. Each search is one panel that
// rolls three finds from the loot table of the location type, pays them into the stock at
// once, shows them for a while at the left edge and goes.

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/instance.h"
#include "game/core/code.h"
#include "game/core/fields.h"

namespace holdout {

/// One entry of a find slot: taken when a roll in [0, 1000) lies above `threshold` (the last
/// entry of a slot has threshold -1: always).
struct LootEntry {
    double threshold;
    int stock;  ///< stock index (frame of the stock icon)
    int low, high;
};

/// The loot group of a location type: 1 for 1, 2, 6; 2 for 3, 4, 7; 3 for 5, 8, 9, 10; 0 none.
int loot_group(double location_type);

/// The entries of find slot `slot` (1-3) of loot group `group` (1-3), in the order tested.
std::span<const LootEntry> loot_entries(int group, int slot);

/// One find: a stock index and its amount.
struct Find {
    int stock = 1;
    double amount = 0;
};

/// Rolls one find slot. `roll(n)` gives a uniform real in [0, n).
template <class Roll>
Find roll_find(int group, int slot, Roll&& roll) {
    const auto entries = loot_entries(group, slot);
    for (const LootEntry& e : entries) {
        if (e.threshold >= 0 && !(roll(1000.0) > e.threshold)) continue;
        const double span = e.high - e.low + 1;
        double n = std::ceil(roll(span));
        if (n < 1) n = 1;
        return {e.stock, e.low - 1 + n};
    }
    return {};
}

/// A supply search panel (`ob_poisk_map`); takes no taps.
class ob_poisk_map : public WithFields<ob_poisk_map, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_poisk_map";

    double dptpsk = 0;               ///< slot 0, 1 or 2 down the screen
    double xto = 0, yto = 0;         ///< place from the view's top-left: y 0, 300 or 600
    double start_mn = 1;             ///< 1 made, 2 sliding in, 3 showing, 5 closing
    double x_gran = 10;              ///< slide offset, 10 out .. 0 in
    double Aktiv_D = 0;              ///< 2 sliding out
    double tm_zakr = 0;              ///< frames shown
    Numbered<double, 1, 3> n_res;    ///< `n_res_<k>`: stock index of find k
    Numbered<double, 1, 3> kres;     ///< `kres_<k>`: its amount
    Numbered<double, 1, 3> stopres;  ///< `stopres<k>`: 1 once find k is decided

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

private:
    void roll_and_pay();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_poisk_map>>({{"dptpsk", &ob_poisk_map::dptpsk},
                                                      {"xto", &ob_poisk_map::xto},
                                                      {"yto", &ob_poisk_map::yto},
                                                      {"start_mn", &ob_poisk_map::start_mn},
                                                      {"x_gran", &ob_poisk_map::x_gran},
                                                      {"Aktiv_D", &ob_poisk_map::Aktiv_D},
                                                      {"tm_zakr", &ob_poisk_map::tm_zakr}});
    }
};

}  // namespace holdout
