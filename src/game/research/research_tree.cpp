/*
 * Holds the fixed table of research items and works out from it which can be researched, what the
 * next level costs, how long it takes and which lines join the cards. Levels and stocks live in
 * ob_sistem and are reached through member pointers; the table itself never changes. A purchase
 * runs from node_available through research_cost and cost_covered to pay_cost, which makes no
 * check of its own. Only pay_cost changes the game state.
 */
#include "game/research/research_tree.h"

#include <cmath>

#include "game/core/sistem.h"

namespace holdout {

namespace {

using B = ResearchBranch;

// Amounts by kind: details, intricate details, microprocessors, materials, machinery.
// clang-format off
constexpr std::array<ResearchNode, 55> nodes{{
    {B::shelter, 1, {0, 0, 0}, {0, 0, 0, 5, 5}, 950, 150},
    {B::shelter, 2, {6, 7, 0}, {0, 0, 0, 7, 7}, 700, 680},
    {B::shelter, 3, {1, 0, 0}, {0, 0, 0, 8, 8}, 700, 200},
    {B::shelter, 4, {3, 0, 0}, {0, 0, 0, 10, 10}, 600, 360},
    {B::shelter, 5, {3, 0, 0}, {0, 0, 0, 10, 10}, 800, 360},
    {B::shelter, 6, {4, 0, 0}, {0, 0, 0, 12, 12}, 600, 520},
    {B::shelter, 7, {5, 0, 0}, {0, 0, 0, 12, 12}, 800, 520},
    {B::shelter, 8, {1, 0, 0}, {0, 0, 0, 8, 8}, 1200, 200},
    {B::shelter, 9, {8, 0, 0}, {0, 0, 0, 10, 10}, 1300, 360},
    {B::shelter, 10, {8, 0, 0}, {0, 0, 0, 14, 14}, 1100, 360},
    {B::shelter, 11, {10, 0, 0}, {0, 0, 0, 14, 14}, 1100, 520},
    {B::shelter, 12, {9, 0, 0}, {0, 0, 0, 10, 10}, 1300, 520},
    {B::shelter, 14, {12, 11, 0}, {0, 0, 0, 15, 15}, 1200, 680},
    {B::medicine, 1, {0, 0, 0}, {5, 1, 0, 0, 0}, 750, 150},
    {B::medicine, 2, {0, 0, 0}, {5, 1, 0, 0, 0}, 1150, 150},
    {B::medicine, 3, {1, 2, 0}, {5, 5, 0, 0, 0}, 950, 200},
    {B::medicine, 4, {3, 0, 0}, {5, 2, 0, 0, 0}, 750, 360},
    {B::medicine, 5, {3, 0, 0}, {5, 2, 0, 0, 0}, 950, 360},
    {B::medicine, 6, {3, 0, 0}, {5, 2, 1, 0, 0}, 1150, 360},
    {B::medicine, 7, {4, 5, 6}, {10, 5, 1, 0, 0}, 950, 520},
    {B::medicine, 8, {7, 0, 0}, {5, 5, 1, 0, 0}, 725, 650},
    {B::medicine, 9, {7, 0, 0}, {5, 5, 1, 0, 0}, 1175, 650},
    {B::medicine, 10, {8, 9, 0}, {10, 5, 1, 0, 0}, 950, 700},
    {B::survival, 1, {0, 0, 0}, {15, 0, 0, 0, 0}, 950, 150},
    {B::survival, 2, {1, 0, 0}, {10, 5, 0, 0, 0}, 950, 360},
    {B::survival, 3, {2, 0, 0}, {15, 10, 0, 0, 0}, 950, 520},
    {B::survival, 4, {3, 0, 0}, {20, 15, 0, 0, 0}, 950, 680},
    {B::survival, 5, {1, 0, 0}, {10, 5, 0, 0, 0}, 1150, 200},
    {B::survival, 6, {5, 0, 0}, {15, 10, 0, 0, 0}, 1150, 360},
    {B::survival, 7, {6, 0, 0}, {20, 15, 0, 0, 0}, 1150, 520},
    {B::survival, 8, {6, 0, 0}, {20, 15, 0, 0, 0}, 1350, 520},
    {B::survival, 9, {1, 0, 0}, {10, 5, 0, 0, 0}, 750, 200},
    {B::survival, 10, {9, 0, 0}, {10, 5, 1, 0, 0}, 550, 360},
    {B::survival, 11, {9, 0, 0}, {15, 10, 2, 0, 0}, 750, 360},
    {B::survival, 12, {10, 0, 0}, {20, 10, 3, 0, 0}, 550, 520},
    {B::survival, 14, {11, 0, 0}, {20, 10, 3, 0, 0}, 750, 520},
    {B::survival, 15, {14, 12, 0}, {25, 15, 5, 0, 0}, 650, 680},
    {B::defence, 1, {0, 0, 0}, {10, 0, 0, 0, 0}, 550, 150},
    {B::defence, 2, {1, 0, 0}, {10, 0, 0, 10, 0}, 750, 200},
    {B::defence, 3, {2, 0, 0}, {10, 2, 0, 10, 0}, 950, 320},
    {B::defence, 4, {2, 0, 0}, {20, 5, 0, 10, 0}, 1150, 320},
    {B::defence, 5, {3, 4, 9}, {10, 10, 0, 0, 10}, 750, 440},
    {B::defence, 6, {5, 0, 0}, {20, 10, 0, 0, 10}, 950, 560},
    {B::defence, 7, {5, 0, 0}, {25, 15, 0, 0, 15}, 1150, 560},
    {B::defence, 8, {6, 7, 0}, {25, 15, 3, 0, 0}, 750, 680},
    {B::defence, 9, {2, 0, 0}, {10, 0, 0, 10, 0}, 550, 320},
    {B::traps, 1, {0, 0, 0}, {5, 0, 0, 2, 0}, 550, 150},
    {B::traps, 2, {1, 0, 0}, {5, 1, 0, 10, 0}, 750, 200},
    {B::traps, 3, {2, 0, 0}, {10, 5, 0, 0, 0}, 950, 320},
    {B::traps, 4, {2, 0, 0}, {5, 0, 0, 15, 0}, 1150, 320},
    {B::traps, 5, {2, 0, 0}, {10, 5, 0, 10, 0}, 1350, 320},
    {B::traps, 6, {5, 3, 4}, {5, 10, 0, 0, 10}, 750, 440},
    {B::traps, 7, {6, 0, 0}, {5, 5, 3, 0, 10}, 950, 560},
    {B::traps, 8, {6, 0, 0}, {5, 5, 3, 0, 10}, 1150, 560},
    {B::traps, 9, {6, 0, 0}, {10, 0, 4, 0, 0}, 1350, 560},
}};
// clang-format on

/// Each amount through one surcharge or discount: the factor first, then the product's ceiling.
void scale(ResearchCost& cost, double factor) {
    // Rounding up at every call makes the order and number of calls matter. Zero stays zero, so a
    // kind that is not charged never appears through rounding.
    for (double& a : cost) a = std::ceil(a * factor);
}

}  // namespace

std::span<const ResearchNode> research_nodes() {
    return nodes;
}

// Relies on the rows of a branch standing together in the table: traps start at index 46 and run
// for 9. A row placed among another branch's rows would make the span cover the wrong items.
std::span<const ResearchNode> branch_nodes(ResearchBranch branch) {
    std::size_t first = nodes.size(), count = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].branch != branch) continue;
        if (count == 0) first = i;
        ++count;
    }
    if (count == 0) return {};
    return std::span<const ResearchNode>(nodes).subspan(first, count);
}

// Codes repeat from branch to branch, so both values must match. The result points into the table
// and stays valid; a code that is not there, such as shelter 13, gives null.
const ResearchNode* research_node(double branch, double code) {
    for (const ResearchNode& n : nodes)
        if (num(n.branch) == branch && n.code == code) return &n;
    return nullptr;
}

// The item carries a pointer to its level field in ob_sistem. A node without an item counts as
// level 0.
double node_level(const ob_sistem& s, const ResearchNode& node) {
    const ResearchItem* item = research_item(num(node.branch), node.code);
    return item ? s.*item->level : 0;
}

// Each prerequisite must be strictly above the node's own level, so they climb in turn: shelter 2
// at level 1 needs items 6 and 7 at level 2. A 0 is an empty slot. The maximum level is not tested
// here.
bool node_available(const ob_sistem& s, const ResearchNode& node) {
    const double level = node_level(s, node);
    for (int need : node.needs) {
        if (need == 0) continue;
        const ResearchNode* other = research_node(num(node.branch), need);
        if (other && !(node_level(s, *other) > level)) return false;
    }
    return true;
}

// Defence 2 at level 4 with warehouse 2: 10 x 5 = 50, then x 1.2 = 60, x 1.2 = 72, and x 0.88 =
// 63.36, so 64 details and as many materials. At the maximum level the price is all zeros, which
// means nothing is left to buy.
ResearchCost research_cost(const std::array<double, research_cost_kinds>& base, double level, double warehouse) {
    ResearchCost a{};
    if (level >= research_max_level) return a;
    const double next = level + 1;
    a[0] = base[0] * next;
    a[3] = base[3] * next;
    // The present level decides, so intricate details and machinery are first charged for level 4,
    // and microprocessors for level 6.
    if (level >= 3) {
        a[1] = base[1] * next;
        a[4] = base[4] * next;
    }
    if (level >= 5) a[2] = base[2] * next;
    // Keep the three steps apart: 4 units at level 3 with warehouse 2 go 5, 6, 6, while one merged
    // factor would give 5.
    if (level > 2) scale(a, 1 + level / 20);
    if (level > warehouse && level > 0) scale(a, 1 + (level - warehouse) / 10);
    if (warehouse > 0) scale(a, (100 - 6 * warehouse) / 100);
    return a;
}

// Kinds count from 1, so kind k belongs to cost[k - 1].
double ob_sistem::*cost_stock(int kind) {
    switch (kind) {
        case 1:
            return &ob_sistem::rs_mt1;
        case 2:
            return &ob_sistem::rs_mt2;
        case 3:
            return &ob_sistem::rs_mt3;
        case 4:
            return &ob_sistem::rs_xl1;
        default:
            return &ob_sistem::rs_xl2;
    }
}

double cost_icon(int kind) {
    constexpr double icons[] = {1, 2, 3, 5, 6};
    return icons[std::clamp(kind, 1, research_cost_kinds) - 1];
}

bool cost_covered(const ob_sistem& s, const ResearchCost& cost) {
    for (int k = 1; k <= research_cost_kinds; ++k)
        if (!(s.*cost_stock(k) >= cost[k - 1])) return false;
    return true;
}

// Call cost_covered with the same cost first, or a stock can drop below zero.
void pay_cost(ob_sistem& s, const ResearchCost& cost) {
    for (int k = 1; k <= research_cost_kinds; ++k) s.*cost_stock(k) -= cost[k - 1];
}

// Closes the gaps between charged kinds: {60, 0, 0, 60, 0} fills the first two slots with icons 1
// and 5. Costs beyond the last slot are dropped, so charge the ResearchCost and not the slots.
CostSlots pack_cost(const ResearchCost& cost) {
    CostSlots slots{};
    std::size_t next = 0;
    for (int k = 1; k <= research_cost_kinds && next < slots.size(); ++k)
        if (cost[k - 1] > 0) slots[next++] = {cost_icon(k), cost[k - 1]};
    return slots;
}

// Level 0 counts as half a level, or the first research would take no time: 900 frames. Level 2
// with new_technologies 2 gives 3600 / 1.3, rounded up to 2770.
double research_frames(double level, double new_technologies) {
    const double l = level < 1 ? 0.5 : level;
    return std::ceil(l * 1800 / ((100 + 15 * new_technologies) / 100));
}

// Rounded up a second time, so those 2770 frames show as 93 seconds.
double research_seconds(double level, double new_technologies) {
    return std::ceil(research_frames(level, new_technologies) / 30);
}

// Only the first count entries are filled, each running from the prerequisite to the item that
// needs it. The fullest branches use 14 of the 16 places; lines past the sixteenth would be left
// out.
std::array<ResearchLine, 16> branch_lines(ResearchBranch branch, int& count) {
    std::array<ResearchLine, 16> lines{};
    count = 0;
    for (const ResearchNode& n : branch_nodes(branch))
        for (int need : n.needs) {
            if (need == 0) continue;
            const ResearchNode* from = research_node(num(branch), need);
            if (from && count < static_cast<int>(lines.size())) lines[count++] = {from->x, from->y, n.x, n.y};
        }
    return lines;
}

}  // namespace holdout
