#pragma once
// The command centre's research tree: 55 items in five branches, what each needs before it
// can rise, what its next level costs and how long it takes. Pure rules over constant data;
// the cards of the research screen and the knowledge base call them.

#include <array>
#include <span>

#include "game/core/codes.h"
#include "game/core/research_levels.h"

namespace holdout {

class ob_sistem;

/// The stocks a research is paid in, in the order they are priced and shown: details,
/// intricate parts, microprocessors, materials and machinery.
inline constexpr int research_cost_kinds = 5;
inline constexpr double research_max_level = 10;

/// One item of the tree.
struct ResearchNode {
    ResearchBranch branch;
    int code;                                      ///< number within the branch (no 13)
    std::array<int, 3> needs;                      ///< codes of the same branch that must be ahead; 0 none
    std::array<double, research_cost_kinds> base;  ///< base amounts by cost kind
    double x, y;                                   ///< card centre on the 1600 x 900 layout, from the view's corner
};

/// Every node of the tree, branch by branch in ascending code order.
std::span<const ResearchNode> research_nodes();
/// The nodes of one branch, in ascending code order (empty for a branch without nodes).
std::span<const ResearchNode> branch_nodes(ResearchBranch branch);
/// The node of a branch and code, or null.
const ResearchNode* research_node(double branch, double code);
/// The level of a node on the global state.
double node_level(const ob_sistem& s, const ResearchNode& node);
/// Whether the node may be researched: every item it needs is strictly ahead of it.
bool node_available(const ob_sistem& s, const ResearchNode& node);

/// What the next level costs, by cost kind (index 0 is kind 1).
using ResearchCost = std::array<double, research_cost_kinds>;
/// `skr_cena_nk`: the price of level `level` + 1 with the warehouse at `warehouse`.
ResearchCost research_cost(const std::array<double, research_cost_kinds>& base, double level, double warehouse);

/// The stock each cost kind is paid from, and its icon (stock index).
double ob_sistem::*cost_stock(int kind);
double cost_icon(int kind);
/// Whether the stocks cover a cost.
bool cost_covered(const ob_sistem& s, const ResearchCost& cost);
/// Takes a cost from the stocks.
void pay_cost(ob_sistem& s, const ResearchCost& cost);

/// One shown cost: the stock's icon and the amount; an amount of 0 is an empty slot.
struct CostSlot {
    double icon = 0;
    double amount = 0;
};
/// Every non-zero amount in cost-kind order. Four slots, so the machinery that two trap items
/// ask on top of three other stocks is shown as well as charged.
using CostSlots = std::array<CostSlot, 4>;
CostSlots pack_cost(const ResearchCost& cost);

/// Frames of research progress for a node at a level, with the command centre's own item at
/// `new_technologies`.
double research_frames(double level, double new_technologies);
/// The time the confirm dialog shows, seconds.
double research_seconds(double level, double new_technologies);

/// A connector line between two card centres.
struct ResearchLine {
    double x0, y0, x1, y1;
};
/// Every line of a branch's page: one per item and each item it needs.
std::array<ResearchLine, 16> branch_lines(ResearchBranch branch, int& count);

}  // namespace holdout
