// Debris piles over a campaign: the roll by location type, the pile file, the keeper that
// makes the first roll the one that counts, and the piles that a night location deals, that
// soldiers clear and that pay into the stock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/exploration/debris.h"
#include "game/exploration/debris_roll.h"
#include "game/exploration/debris_table.h"
#include "game/exploration/pile_keeper.h"
#include "game/machines/robot.h"
#include "game/real_game.h"
#include "game/save/memory_folder.h"
#include "game/soldiers/soldier.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {
namespace {

// One generator with a fixed seed serves all ten types in turn, so a run is repeatable, but
// adding, removing or moving a case changes the draws of the cases after it. Each type rolls 3000
// times seven slots, which makes 21000 piles to take shares of.
TEST(DebrisRoll, EachLocationTypeGivesItsKindsInTheirShares) {
    struct Case {
        int type;
        std::set<int> kinds;
        int main_kind;
        double main_share;  ///< percent of slots
    };
    // Kind 1 has 10 percent in every type, so it has no column here. What the main kind leaves
    // falls to the others: type 1 leaves 100 - 10 - 81 = 9 percent for kind 3, while in type 9
    // kind 3 gets 45, as much as the main kind.
    const Case cases[] = {
        {1, {1, 2, 3}, 2, 81},           {2, {1, 2, 3}, 2, 67.5},          {3, {1, 2, 3, 4}, 3, 64.125},
        {4, {1, 2, 3, 4, 5}, 3, 69.255}, {5, {1, 2, 3, 4, 5}, 3, 65.4075}, {6, {1, 2, 3, 4}, 2, 50.625},
        {7, {1, 4, 5, 6}, 4, 72.675},    {8, {1, 4, 5, 6}, 4, 40.5},       {9, {1, 2, 3}, 2, 45},
        {10, {1, 4, 5, 6}, 6, 45},
    };
    engine::Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::map<int, int> kinds;
        std::set<int> variants_of_1, variants_of_main;
        constexpr int rolls = 3000;
        for (int i = 0; i < rolls; ++i) {
            DebrisSlots slots;
            skr_tip_shkaf(random, c.type, slots);
            for (double code : slots) {
                ASSERT_NE(code, 0) << "every slot holds a pile after a roll";
                // The hundreds are the kind and the rest is the variant: 205 is kind 2 variant 5,
                // and 610 is kind 6 variant 10. The code is a double, so it is cast before the
                // remainder is taken.
                const int kind = static_cast<int>(code) / 100, variant = static_cast<int>(code) % 100;
                // A kind that is neither 1 nor the main one goes into the second set as 0, so only
                // the main kind's own variants can raise the maximum checked below.
                ++kinds[kind];
                (kind == 1 ? variants_of_1 : variants_of_main).insert(kind == c.main_kind || kind == 1 ? variant : 0);
            }
        }
        // The set of kinds is taken before the share checks because operator[] on the map inserts
        // a missing kind with a count of 0.
        std::set<int> seen;
        for (const auto& [kind, n] : kinds) seen.insert(kind);
        EXPECT_EQ(seen, c.kinds);
        // One point of 21000 piles is 210, so kind 1 passes with 1890 to 2310 of them.
        EXPECT_NEAR(100.0 * kinds[1] / (rolls * 7), 10, 1.0);
        EXPECT_NEAR(100.0 * kinds[c.main_kind] / (rolls * 7), c.main_share, 1.5);
        EXPECT_EQ(*variants_of_1.rbegin(), 7) << "kind 1 has variants 0-7";
        EXPECT_EQ(*variants_of_main.rbegin(), 10) << "the other kinds reach variant 10";
        EXPECT_EQ(*variants_of_main.begin(), 0);
    }
}

TEST(DebrisTable, CodesOneToSixAreTheirKindsFirstPileAndStrayCodesAreNone) {
    EXPECT_EQ(debris_code(3), 300);
    EXPECT_EQ(debris_code(610), 610);
    // Each stray fails on its own ground: 108 is past kind 1's last variant 7, 211 past variant
    // 10, 700 past kind 6, and 205.5 is not whole. 7 is one past the short codes 1 to 6.
    for (double stray : {0.0, 7.0, 108.0, 211.0, 700.0, -100.0, 205.5}) EXPECT_FALSE(debris_code(stray)) << stray;
    const DebrisRow* row = debris_row(205);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->work, 4800);
    EXPECT_EQ(row->tool, DebrisTool::crowbar);
    EXPECT_EQ(row->yields[2].low, 1);  // one intricate detail
    EXPECT_EQ(row->yields[4].high, 0);
}

// The file is one flat run of numbers: the flag, then seven slots for each of 108 points, 1 + 108
// * 7 = 757. Nothing in it names a point, so the order of the points is part of the format, and
// changing it would hand saved piles to other points.
TEST(PileFile, HoldsTheFlagAndSevenSlotsPerPointInItsOwnOrder) {
    testing::MemoryFolder disk;
    engine::Storage st("save", disk);
    PileFile f;
    f.kntr_save_shkf = 1;
    const auto& order = pile_point_order();
    // Slot k of the point at index i lands at v[7 * i + k]. Index 57 slot 7 is v[406], index 58
    // slot 1 is v[407], and index 107 fills v[750] to v[756].
    for (std::size_t i = 0; i < pile_points; ++i)
        for (int k = 1; k <= 7; ++k) f.piles[i][k] = order[i] + k;  // point id + slot, to find it again
    s_save_shkaf(st, f);
    const std::string text = *st.read("ldshkf.vrk");
    engine::RecordReader in(text);
    EXPECT_EQ(in.size(), 757u);
    std::vector<double> v;
    v.reserve(757);
    for (int i = 0; i < 757; ++i) v.push_back(in.next());
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[406], 604 + 7) << "point 604 ends at position 407";
    EXPECT_EQ(v[407], 501 + 1) << "and 501 follows it";
    EXPECT_EQ(v[750], 177 + 1) << "the start point is last";
    EXPECT_EQ(v[756], 177 + 7);

    PileFile back;
    s_load_shkaf(st, back);
    EXPECT_EQ(back.kntr_save_shkf, 1);
    EXPECT_EQ(back.piles[58][1], 502);  // 501, slot 1

    // The load goes into the same object, still full from the one before, so a flag of 0 has to
    // empty the slots as well as be read.
    st.write("ldshkf.vrk", "0\n");  // what the restart leaves
    s_load_shkaf(st, back);
    EXPECT_EQ(back.kntr_save_shkf, 0);
    EXPECT_EQ(back.piles[107][7], 0);
}

/// The piles of every map point of the world map scene, by id.
std::map<int, DebrisSlots> map_piles(engine::World& w) {
    std::map<int, DebrisSlots> piles;
    for (const ob_osnmap_a& p : w.each<ob_osnmap_a>()) piles[static_cast<int>(p.n_toh)] = p.intr_m101_a;
    return piles;
}

// Equal sizes and every id of one map found in the other mean that both hold the same points.
// Slots are counted from 1 to 7.
bool same(const std::map<int, DebrisSlots>& a, const std::map<int, DebrisSlots>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [id, slots] : a) {
        auto it = b.find(id);
        if (it == b.end()) return false;
        for (int k = 1; k <= 7; ++k)
            if (slots[k] != it->second[k]) return false;
    }
    return true;
}

TEST(PileKeeper, TheFirstVisitsRollIsSavedAndEveryLaterVisitGetsItBack) {
    testing::RealGame game("pile-keeper");
    game.enter("rm_map_Osn", 100);
    game.run("wait 5");
    engine::World& w = game.w();
    ASSERT_EQ(w.count<ob_osnmap_a>(), 108);
    ASSERT_TRUE(w.storage().exists("ldshkf.vrk")) << "the first visit saves its roll";
    const std::string saved = *w.storage().read("ldshkf.vrk");
    engine::RecordReader in(saved);
    EXPECT_EQ(in.size(), 757u);
    EXPECT_EQ(in.next(), 1);
    const auto first = map_piles(w);
    EXPECT_NE(first.at(102)[1], 0);

    // Clear pile 3 of point 502 in the file, as a squad would have brought it back.
    ob_BShkaf& keeper = *w.first<ob_BShkaf>();
    // Index 59 is the place of point 502 in the file's order, right after 501 at 58. Changing the
    // keeper's copy alone does not reach the disk, hence the save after it.
    keeper.file.piles[59][3] = 0;
    s_save_shkaf(w.storage(), keeper.file);

    game.run("scene rm_Sheld_Osn");
    game.run("wait 5");
    game.run("scene rm_map_Osn");
    game.run("wait 5");
    auto again = map_piles(w);
    EXPECT_EQ(again.at(502)[3], 0) << "a cleared pile stays gone";
    // Putting the cleared slot back lets one comparison cover the other 755 slots.
    again[502][3] = first.at(502)[3];
    EXPECT_TRUE(same(first, again)) << "every other point shows the first roll again";
}

/// A night location whose seven slots are set before its dealers step.
struct NightWithPiles : testing::RealGame {
    // The slots, the cursor and the resume state must be set before the scene is entered, since
    // the dealers use them in its first frames. The array counts from 0 and the game's slots from
    // 1, so slots[0] goes to intr[1].
    explicit NightWithPiles(std::array<double, 7> slots, BattleResume resume = BattleResume::none) : RealGame("piles") {
        run("wait 300");
        ob_sistem& s = sistem(w());
        for (int k = 1; k <= 7; ++k) s.intr[k] = slots[static_cast<std::size_t>(k - 1)];
        s.n_intrf = 1;
        s.akt_battle = resume;
        run("scene rm_maps_102");
        run("wait 2");
    }
};

TEST(DebrisPiles, SevenDealersTakeTheSevenSlotsAndStrayCodesDealNothing) {
    NightWithPiles night({100, 0, 3, 999, 610, 207, 1});
    engine::World& w = night.w();
    // The map holds pointers to live piles, so no frame may run while it is in use.
    std::map<double, const ob_osn_intr*> by_slot;
    for (const ob_osn_intr& p : w.each<ob_osn_intr>()) by_slot[p.n_intrf] = &p;
    EXPECT_EQ(w.count<ob_inter_osn>(), 0) << "dealers live one frame";
    // The cursor starts at 1 and moves on for empty and stray slots too. Otherwise the two that
    // deal nothing would leave it short of a full round.
    EXPECT_EQ(sistem(w).n_intrf, 1) << "seven dealers bring the cursor round";
    ASSERT_EQ(by_slot.size(), 5u) << "slots 2 (cleared) and 4 (no pile) deal nothing";
    EXPECT_EQ(by_slot[1]->kind, 1);
    EXPECT_EQ(by_slot[1]->zav, 1);
    EXPECT_EQ(by_slot[3]->kind, 3);
    EXPECT_EQ(by_slot[3]->nom_str, 0) << "a start value is its kind's first pile";
    EXPECT_EQ(by_slot[5]->tm_str, 14100);
    EXPECT_EQ(by_slot[6]->tip_in, num(DebrisTool::crowbar));
    EXPECT_EQ(by_slot[7]->tip_in, num(DebrisTool::shovel));
    // The amount is drawn when the pile is dealt, so only its range can be checked.
    const double scrap = by_slot[5]->rz_rs[0];
    EXPECT_TRUE(scrap >= 51 && scrap <= 100) << scrap;
}

// All seven codes are valid piles, so a count of 0 can come only from the resume state.
TEST(DebrisPiles, AResumedBattleDealsNoPileAndKeepsItsSlots) {
    NightWithPiles night({100, 200, 300, 400, 500, 600, 101}, BattleResume::restored);
    EXPECT_EQ(night.w().count<ob_osn_intr>(), 0);
    EXPECT_EQ(sistem(night.w()).intr[4], 400);
}

TEST(DebrisPiles, AClearedPilePaysInStagesThenFreesItsSlot) {
    NightWithPiles night({205, 0, 0, 0, 0, 0, 0});
    engine::World& w = night.w();
    ob_sistem& s = sistem(w);
    ob_osn_intr* pile = w.first<ob_osn_intr>();
    ASSERT_NE(pile, nullptr);
    // The amounts are copied now because the pile is gone by the end of the test, and they are
    // compared with the stock's growth, not its total.
    const std::array<double, 7> due = pile->rz_rs;
    EXPECT_TRUE(due[2] == 1) << "one intricate detail: half of 1 rounds up";
    const double scrap = s.rs_mt0, details = s.rs_mt1, intricate = s.rs_mt2;
    // A pile counts as cleared once the work done reaches the work it needs, so setting the two
    // equal stands in for the soldiers' digging.
    pile->prc_str = pile->tm_str;  // the last swing
    night.frames(3);
    EXPECT_EQ(pile->Aktiv_A, 1);
    EXPECT_EQ(s.rs_mt0, scrap + due[0]) << "scrap is paid in the second frame after clearing";
    EXPECT_EQ(s.rs_mt1, details);
    // One pop-up goes with each resource paid, and so far only scrap has been. A smaller depth is
    // drawn nearer the player.
    ASSERT_EQ(w.count<ob_bonys_res>(), 1);
    // The amounts read over a soldier clearing the pile, the pile itself and a robot beside it.
    const double popup_depth = w.first<ob_bonys_res>()->depth;
    for (double figure : {ob_osn_Un_pex::depth_normal, ob_osn_Un_pex::depth_marks, pile->depth, Ob_OsnRobt::depth_left})
        EXPECT_LT(popup_depth, figure);
    night.frames(60);
    EXPECT_EQ(s.rs_mt1, details + due[1]);
    EXPECT_EQ(s.rs_mt2, intricate + due[2]);
    EXPECT_EQ(s.intr[1], 205) << "the slot stays until the pile is gone";
    // The pile is destroyed during these frames, so its pointer must not be used after them.
    night.frames(140);
    EXPECT_EQ(w.count<ob_osn_intr>(), 0);
    EXPECT_EQ(s.intr[1], 0);
    EXPECT_EQ(s.izm_skf, 1);
}

TEST(DebrisPiles, APilesPopUpsRiseAsAColumnOfSolidPlatesThatDoNotOverlap) {
    // The second plate once laid its edge over the first one's icon, and the street showed
    // through both.
    NightWithPiles night({205, 0, 0, 0, 0, 0, 0});
    engine::World& w = night.w();
    ob_osn_intr* pile = w.first<ob_osn_intr>();
    ASSERT_NE(pile, nullptr);
    pile->prc_str = pile->tm_str;
    // By frame 40 the second payment has been made and the third has not, which gives exactly two
    // plates to compare.
    night.frames(40);
    ASSERT_EQ(w.count<ob_bonys_res>(), 2);
    std::vector<std::pair<engine::Rect, double>> plates;
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline && r.rect.rect.width() == 88)
            plates.emplace_back(r.rect.rect, r.rect.alpha);
    ASSERT_EQ(plates.size(), 2u);
    // Screen y grows downwards, so the first plate after sorting is the higher, older one.
    // Opacities are sorted faintest first below, so equal indexes belong together.
    std::sort(plates.begin(), plates.end(), [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
    EXPECT_LE(plates[0].first.bottom, plates[1].first.top) << "the newer plate covers the older one's foot";
    std::vector<double> opacity;
    for (const ob_bonys_res& p : w.each<ob_bonys_res>()) opacity.push_back(p.liv_al / 100);
    std::sort(opacity.begin(), opacity.end());
    // The plate fades with the pop-up and with nothing more: the older, higher one is fainter.
    EXPECT_DOUBLE_EQ(plates[0].second, opacity[0]);
    EXPECT_DOUBLE_EQ(plates[1].second, opacity[1]);
}

// A pile by the view's side edge pays out where the player can read it: the pop-up the edge
// would cut stands whole just inside it; one over a pile wholly out of sight stays out too.
TEST(DebrisPiles, AYieldPopUpTheSideEdgeWouldCutStandsWholeInsideIt) {
    // Empty slots deal no pile, so the only pop-ups are those the loop makes.
    NightWithPiles night({0, 0, 0, 0, 0, 0, 0});
    engine::World& w = night.w();
    const engine::Rect view = w.camera().view();
    const double y = (view.top + view.bottom) / 2;
    struct Case {
        double x;
        bool shown;
    };
    // Taking the 88 wide plate as centred on x, it reaches 44 to each side. At right - 10 it would
    // overhang by 34, at right + 30 a strip of 14 would still show, and at right + 200 it lies
    // wholly outside.
    for (const Case c : {Case{view.right - 10, true}, Case{view.left + 20, true}, Case{view.right + 30, true},
                         Case{(view.left + view.right) / 2, true}, Case{view.right + 200, false}}) {
        // The last case's pop-up stands at about the same height and would match the search too,
        // so it is removed and a frame is run first.
        for (ob_bonys_res& p : w.each<ob_bonys_res>()) p.destroy();
        night.frames(1);
        ob_bonys_res& popup = w.create<ob_bonys_res>(c.x, y);
        popup.kol_res = 12;
        night.frames(1);
        bool found = false;
        for (const engine::DrawRequest& r : w.draw_list().requests()) {
            if (r.kind != engine::DrawRequest::Kind::rect || r.rect.outline) continue;
            const engine::Rect& b = r.rect.rect;
            // The plate is known by its 88 by 28 size and by its middle lying within half a unit
            // of the pop-up's height, read after the frame.
            if (b.right - b.left != 88 || b.bottom - b.top != 28 || std::abs((b.top + b.bottom) / 2 - popup.y) > 0.5)
                continue;
            found = true;
            if (c.shown) {
                EXPECT_GE(b.left, view.left) << "pop-up at " << c.x;
                EXPECT_LE(b.right, view.right) << "pop-up at " << c.x;
            } else {
                EXPECT_GE(b.left, view.right) << "pop-up at " << c.x;
            }
        }
        // The edge checks run only for a plate that was found, so without this a pop-up that draws
        // nothing would pass.
        EXPECT_TRUE(found) << "no plate drawn for the pop-up at " << c.x;
    }
}

}  // namespace
}  // namespace holdout
