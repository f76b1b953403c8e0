// The research tree's rules: who may rise, what the next level costs and how long it takes.

#include <gtest/gtest.h>

#include "game/core/research_levels.h"
#include "game/core/sistem.h"
#include "game/research/research_tree.h"

namespace holdout {
namespace {

struct CostCase {
    int branch, code;
    double level, warehouse;
    ResearchCost expected;
};

TEST(ResearchTree, PricesFollowLevelAndWarehouseWithPlainCeilings) {
    // clang-format off
    const CostCase cases[] = {
        {1, 1, 0, 0, {0, 0, 0, 5, 0}},         // the tutorial's first research: 5 materials only
        {1, 1, 3, 0, {0, 0, 0, 30, 30}},
        {1, 1, 3, 3, {0, 0, 0, 19, 19}},
        {1, 1, 1, 0, {0, 0, 0, 11, 0}},
        {2, 1, 2, 0, {18, 0, 0, 0, 0}},        // intricate details first asked at level 3
        {3, 1, 0, 2, {14, 0, 0, 0, 0}},        // discount only
        {3, 15, 1, 0, {56, 0, 0, 0, 0}},       // 50 x 1.1 lands just above 55
        {3, 15, 9, 0, {690, 415, 139, 0, 0}},
        {3, 15, 9, 10, {146, 88, 30, 0, 0}},
        {1, 6, 6, 5, {0, 0, 0, 86, 86}},
        {1, 7, 6, 5, {0, 0, 0, 86, 86}},
        {5, 7, 5, 0, {57, 57, 35, 0, 113}},
        {5, 7, 10, 0, {0, 0, 0, 0, 0}},        // finished: free
    };
    // clang-format on
    for (const CostCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branch << "." << c.code << " level " << c.level << " warehouse "
                                        << c.warehouse);
        const ResearchNode* n = research_node(c.branch, c.code);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(research_cost(n->base, c.level, c.warehouse), c.expected);
    }
}

TEST(ResearchTree, AnItemRisesOnlyBehindEveryItemItNeeds) {
    ob_sistem s;
    const ResearchNode& warehouse = *research_node(1, 2);
    EXPECT_FALSE(node_available(s, warehouse));  // both needs at its own level
    s.str_akva = 1;
    EXPECT_FALSE(node_available(s, warehouse));
    s.str_garg = 1;
    EXPECT_TRUE(node_available(s, warehouse));
    s.str_skld = 1;
    EXPECT_FALSE(node_available(s, warehouse));  // level with them again

    const ResearchNode& metal = *research_node(4, 5);
    s.zsr_drdv = s.zsr_dryk = 1;
    EXPECT_FALSE(node_available(s, metal)) << "heads on lances still level";
    s.zsr_glnp = 1;
    EXPECT_TRUE(node_available(s, metal));

    // At 10 a root stays available and any other item is locked: nothing can be ahead of it.
    s.kons_str = 10;
    EXPECT_TRUE(node_available(s, *research_node(1, 1)));
    s.str_otop = 10;
    EXPECT_FALSE(node_available(s, *research_node(1, 3)));
}

TEST(ResearchTree, EveryItemIsBoundToItsLevelAndBranchesHaveTheirShape) {
    EXPECT_EQ(research_nodes().size(), 55u);
    const std::size_t sizes[] = {0, 13, 10, 14, 9, 9};
    const int line_counts[] = {0, 14, 12, 14, 11, 10};
    for (int b = 1; b <= 5; ++b) {
        SCOPED_TRACE(b);
        const auto nodes = branch_nodes(static_cast<ResearchBranch>(b));
        EXPECT_EQ(nodes.size(), sizes[b]);
        for (const ResearchNode& n : nodes) {
            EXPECT_NE(n.code, 13);
            EXPECT_NE(research_item(b, n.code), nullptr) << n.code;
        }
        int count = 0;
        branch_lines(static_cast<ResearchBranch>(b), count);
        EXPECT_EQ(count, line_counts[b]);
    }
    // The trap group's turret level belongs to no item.
    EXPECT_EQ(research_node(5, 10), nullptr);
}

TEST(ResearchTree, AFourthCostIsShownAsWellAsCharged) {
    const ResearchCost acid = research_cost(research_node(5, 7)->base, 5, 0);
    const CostSlots slots = pack_cost(acid);
    EXPECT_EQ(slots[0].icon, 1);
    EXPECT_EQ(slots[1].icon, 2);
    EXPECT_EQ(slots[2].icon, 3);
    EXPECT_EQ(slots[3].icon, 6);
    EXPECT_EQ(slots[3].amount, 113);

    ob_sistem s;
    s.rs_mt1 = s.rs_mt2 = 57;
    s.rs_mt3 = 35;
    s.rs_xl2 = 112;
    EXPECT_FALSE(cost_covered(s, acid)) << "short of machinery alone";
    s.rs_xl2 = 113;
    ASSERT_TRUE(cost_covered(s, acid));
    pay_cost(s, acid);
    EXPECT_EQ(s.rs_mt1 + s.rs_mt2 + s.rs_mt3 + s.rs_xl2, 0);
}

TEST(ResearchTree, ResearchTimeAndTheDialogsClock) {
    EXPECT_EQ(research_frames(0, 0), 900);
    EXPECT_EQ(research_seconds(0, 0), 30);
    EXPECT_EQ(research_seconds(1, 0), 60);
    EXPECT_EQ(research_frames(1, 1), 1566);
    EXPECT_EQ(research_seconds(1, 1), 53);
    EXPECT_EQ(research_seconds(9, 10), 3 * 60 + 36);
}

}  // namespace
}  // namespace holdout
