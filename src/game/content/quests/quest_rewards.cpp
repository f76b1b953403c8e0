/*
 * Turns a quest line and quest number into additions to the shelter stocks. Each line has two
 * tables: a list of stocks, holding pointers to fields of the global state, and ten rows of
 * amounts. Only the column position joins them, so moving a stock means moving its column in all
 * ten rows too. Payment looks up both tables for the same line and walks them together. No record
 * of a payment is kept here, so paying the same quest twice adds its amounts twice.
 */
#include "game/content/quests/quest_rewards.h"

#include "game/core/sistem.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

// Alex brings back what the storehouses and bunkers held.
constexpr std::array<RewardStock, 8> alex_stocks{{
    {&ob_sistem::rs_mt0, catalogue_text("scrap metal")},
    {&ob_sistem::rs_mt1, catalogue_text("details")},
    {&ob_sistem::rs_mt2, catalogue_text("intricate details")},
    {&ob_sistem::rs_xl0, catalogue_text("rubbish")},
    {&ob_sistem::rs_xl1, catalogue_text("materials")},
    {&ob_sistem::rs_xl2, catalogue_text("machinery")},
    {&ob_sistem::rs_tp0, catalogue_text("fuel")},
    {&ob_sistem::rs_vd0, catalogue_text("dirty water")},
}};

// The people Naki's calls bring in come with their supplies.
constexpr std::array<RewardStock, 8> naki_stocks{{
    {&ob_sistem::rs_sm0, catalogue_text("seeds")},
    {&ob_sistem::rs_ed0, catalogue_text("products")},
    {&ob_sistem::rz_pak, catalogue_text("combat rations")},
    {&ob_sistem::rs_vd0, catalogue_text("dirty water")},
    {&ob_sistem::rs_vd1, catalogue_text("clean water")},
    {&ob_sistem::rz_pat, catalogue_text("explosive ammunition")},
    {&ob_sistem::grn_A1, catalogue_text("hand grenades")},
    {&ob_sistem::rs_tp0, catalogue_text("fuel")},
}};

// Ugo's escorts turn up medical supplies and battle droids.
constexpr std::array<RewardStock, 9> ugo_stocks{{
    {&ob_sistem::rs_mk0, catalogue_text("medications"), 0},
    {&ob_sistem::rz_map, catalogue_text("small first aid kits"), 0},
    {&ob_sistem::rz_sap, catalogue_text("medium first aid kits"), 0},
    {&ob_sistem::rz_bap, catalogue_text("large first aid kits"), 0},
    {&ob_sistem::rz_bin, catalogue_text("bandages"), 1},
    {&ob_sistem::rz_tab, catalogue_text("analgesic tablets"), 1},
    {&ob_sistem::rz_rad, catalogue_text("anti-radiation drug"), 1},
    {&ob_sistem::drd_A1, catalogue_text("battle droids"), 2},
    {&ob_sistem::rz_vtm, catalogue_text("vitamin stimulant"), 2},
}};

//                 scrap  details intricate rubbish materials machinery fuel  dirty water
constexpr std::array<RewardRow, quests_per_line> alex_rewards{{
    {200, 20, 2, 100, 10, 1, 25, 20},
    {400, 40, 4, 200, 20, 2, 40, 40},
    {600, 60, 6, 300, 30, 3, 50, 60},
    {800, 80, 8, 400, 40, 4, 50, 80},
    {1000, 100, 10, 500, 50, 5, 60, 100},
    {1100, 110, 11, 750, 10, 10, 50, 50},
    {1200, 120, 12, 700, 70, 7, 50, 50},
    {1400, 140, 14, 100, 50, 10, 100, 20},
    {1750, 175, 17, 1000, 10, 10, 20, 20},
    {2000, 200, 20, 500, 100, 20, 100, 100},
}};

//                 seeds products rations dirty clean explosive grenades fuel
constexpr std::array<RewardRow, quests_per_line> naki_rewards{{
    {10, 10, 1, 5, 5, 2, 2, 10},
    {20, 20, 2, 10, 5, 4, 2, 15},
    {30, 30, 3, 15, 10, 6, 3, 20},
    {40, 40, 4, 20, 10, 8, 4, 25},
    {50, 50, 5, 25, 10, 10, 3, 30},
    {50, 50, 5, 30, 5, 10, 3, 25},
    {70, 70, 7, 35, 15, 5, 1, 40},
    {10, 10, 8, 10, 10, 10, 5, 10},
    {90, 90, 2, 45, 20, 18, 2, 50},
    {100, 100, 5, 50, 25, 20, 5, 50},
}};

//                 meds small medium large bandages tablets anti-rad droids vitamins
constexpr std::array<RewardRow, quests_per_line> ugo_rewards{{
    {30, 1, 0, 0, 2, 2, 0, 4, 0},
    {40, 2, 0, 0, 2, 2, 0, 5, 0},
    {50, 2, 0, 0, 2, 2, 0, 5, 0},
    {50, 0, 2, 0, 2, 2, 2, 10, 0},
    {50, 0, 2, 0, 2, 2, 2, 15, 0},
    {50, 0, 2, 0, 2, 2, 2, 15, 0},
    {60, 0, 2, 0, 2, 2, 2, 20, 0},
    {70, 0, 0, 2, 2, 2, 2, 25, 2},
    {80, 0, 0, 2, 2, 2, 2, 40, 2},
    {100, 0, 0, 2, 2, 2, 2, 50, 2},
}};

// Picks the amounts table by reference, which stays valid because the tables are constants with
// static storage. A value that matches no named line ends at Ugo's table, and reward_stocks ends
// the same way, so rows and stocks still belong together.
const std::array<RewardRow, quests_per_line>& rows_of(QuestLine line) {
    switch (line) {
        case QuestLine::alex:
            return alex_rewards;
        case QuestLine::naki:
            return naki_rewards;
        case QuestLine::ugo:
            break;
    }
    return ugo_rewards;
}

}  // namespace

// The span views the constant table without copying it and carries its real length: 8 for Alex and
// Naki, 9 for Ugo.
std::span<const RewardStock> reward_stocks(QuestLine line) {
    switch (line) {
        case QuestLine::alex:
            return alex_stocks;
        case QuestLine::naki:
            return naki_stocks;
        case QuestLine::ugo:
            break;
    }
    return ugo_stocks;
}

const RewardRow& reward_row(QuestLine line, int k) {
    // Quests count from 1 and rows from 0, so Alex's quest 3 reads index 2, the row that starts
    // with 600. The index is not checked, so k must be 1 to 10.
    return rows_of(line)[static_cast<std::size_t>(k - 1)];
}

void pay_reward(ob_sistem& s, QuestLine line, int k) {
    const RewardRow& row = reward_row(line, k);
    const std::span<const RewardStock> stocks = reward_stocks(line);
    // The stock count bounds the loop, not the row, which has nine places for every line; for Alex
    // and Naki the ninth is a filler zero with no stock. Ugo's quest 4 adds 50 to rs_mk0, 0 to
    // rz_map and 2 to rz_sap.
    for (std::size_t i = 0; i < stocks.size(); ++i) s.*stocks[i].field += row[i];
}

}  // namespace holdout
