#pragma once
// The shelter's stocks in their fixed order. A stock's index is the frame of the shared stock
// icon that every screen draws beside its count.

#include <array>
#include <string_view>

#include "game/core/sistem.h"

namespace holdout {

struct StockEntry {
    std::string_view name;     ///< field name
    int icon;                  ///< frame of the stock icon sheet
    double ob_sistem::*field;  ///< the count on the global state
};

inline constexpr std::array<StockEntry, 25> stock_table{{
    {"rs_mt0", 0, &ob_sistem::rs_mt0},  {"rs_mt1", 1, &ob_sistem::rs_mt1},  {"rs_mt2", 2, &ob_sistem::rs_mt2},
    {"rs_mt3", 3, &ob_sistem::rs_mt3},  {"rs_xl0", 4, &ob_sistem::rs_xl0},  {"rs_xl1", 5, &ob_sistem::rs_xl1},
    {"rs_xl2", 6, &ob_sistem::rs_xl2},  {"rs_mk0", 7, &ob_sistem::rs_mk0},  {"rs_tp0", 8, &ob_sistem::rs_tp0},
    {"rs_sm0", 9, &ob_sistem::rs_sm0},  {"rs_ed0", 10, &ob_sistem::rs_ed0}, {"rs_ed1", 11, &ob_sistem::rs_ed1},
    {"rs_vd0", 12, &ob_sistem::rs_vd0}, {"rs_vd1", 13, &ob_sistem::rs_vd1}, {"rz_pak", 15, &ob_sistem::rz_pak},
    {"rz_bin", 16, &ob_sistem::rz_bin}, {"rz_tab", 17, &ob_sistem::rz_tab}, {"rz_map", 18, &ob_sistem::rz_map},
    {"rz_rad", 19, &ob_sistem::rz_rad}, {"rz_sap", 20, &ob_sistem::rz_sap}, {"rz_vtm", 21, &ob_sistem::rz_vtm},
    {"rz_bap", 22, &ob_sistem::rz_bap}, {"rz_pat", 34, &ob_sistem::rz_pat}, {"grn_A1", 35, &ob_sistem::grn_A1},
    {"drd_A1", 36, &ob_sistem::drd_A1},
}};

/// The stock shown with an icon frame, or null for a frame that is no stock.
inline const StockEntry* stock_by_icon(int icon) {
    for (const StockEntry& e : stock_table)
        if (e.icon == icon) return &e;
    return nullptr;
}

/// Frames of the stock icon sheet that stand for other things than a stock.
enum class StockIcon : int {
    electricity = 24,  // the generator's output; alone on a card, the shelter has none
    energy_cost = 25,
    experience = 33,
    day = 37,
    bullet_attack = 38,
    arrow_attack = 39,
    fire_attack = 40,
    explosion_attack = 41,
    research_speed = 42,
};

}  // namespace holdout
