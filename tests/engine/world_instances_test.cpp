// Families, handles, destruction and pause.

#include <algorithm>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

// T has to be Probe or a descendant, since the tag is read from each instance found. The order of
// the result is the order in which each<T>() visits, so callers can compare it with a plain list.
template <class T>
std::vector<std::string> tags(World& w) {
    std::vector<std::string> out;
    for (auto& p : w.each<T>()) out.push_back(p.tag);
    return out;
}

// The types are made out of family order on purpose: a child, then a base, then a grandchild. A
// query that listed one type after another would give "base" first and fail.
TEST_F(WorldTest, QueriesByTypeIncludeDescendantsOldestFirst) {
    World w(setup());
    w.create<ProbeChild>(0, 0).tag = "child";
    probe(w, "base", 100, 0);
    w.create<ProbeGrandchild>(200, 0).tag = "grand";
    w.create<Other>(0, 0);
    EXPECT_EQ(tags<Probe>(w), (std::vector<std::string>{"child", "base", "grand"}));
    EXPECT_EQ(tags<ProbeChild>(w), (std::vector<std::string>{"child", "grand"}));
    EXPECT_EQ(w.count<Probe>(), 3);
    EXPECT_EQ(w.count<ProbeGrandchild>(), 1);
    // Four, because Other is an Instance too, though no Probe query sees it.
    EXPECT_EQ(w.count<Instance>(), 4);
    EXPECT_EQ(w.first<Probe>()->tag, "child");
    // From x = 180 the distances are 180 to "child", 80 to "base" and 20 to "grand".
    EXPECT_EQ(w.nearest<Probe>(180, 0)->tag, "grand");
    EXPECT_EQ(w.nearest<Probe>(50, 0)->tag, "child");  // a tie goes to the oldest
    EXPECT_FALSE(w.exists<ProbeGrandchild>() && !w.exists<ProbeChild>());
}

// Probe boxes are 10 x 10 from (x, y), so a covers 100..110 both ways and b covers 200..210 by
// 100..110.
TEST_F(WorldTest, ShapeQueriesTouchBoxesEdgesIncluded) {
    World w(setup());
    auto& a = probe(w, "a", 100, 100);  // box 100..110
    auto& b = probe(w, "b", 200, 100);
    struct Case {
        const char* what;
        Probe* found;
        Probe* want;
    };
    // The queries run while the list is built, before the loop starts. The diagonal case has a
    // bounding box that meets a's corner at (100, 100), but at x = 100 the segment is at y = 94,
    // so a test of bounding boxes alone would wrongly hit. The circle cases measure from (113,
    // 114) to the corner (110, 110): 3 and 4 across give exactly 5, so radius 5 touches and 4.9
    // does not.
    for (const Case& c : {
             Case{"point on the edge", w.at_point<Probe>(110, 110), &a},
             Case{"point outside", w.at_point<Probe>(111, 105), nullptr},
             Case{"segment across", w.on_segment<Probe>(50, 105, 150, 105), &a},
             Case{"segment short of it", w.on_segment<Probe>(50, 105, 99, 105), nullptr},
             Case{"segment reversed onto the edge", w.on_segment<Probe>(250, 95, 210, 105), &b},
             Case{"diagonal past the corner", w.on_segment<Probe>(95, 100, 100, 94), nullptr},
             Case{"rect given backwards", w.in_rect<Probe>({215, 120, 205, 105}), &b},
             Case{"circle reaching the corner", w.in_circle<Probe>(113, 114, 5), &a},
             Case{"circle just short", w.in_circle<Probe>(113, 114, 4.9), nullptr},
         })
        EXPECT_EQ(c.found, c.want) << c.what;
    // An instance does not touch itself, and b is 90 away.
    EXPECT_EQ(w.touching<Probe>(a), nullptr);
    // The two numbers are an offset from where a stands: its right edge goes from 110 to 200.
    EXPECT_EQ(w.touching<Probe>(a, 90, 0), &b);  // moved onto b's left edge
    EXPECT_EQ(w.all_in_rect<Probe>({0, 0, 1000, 1000}).size(), 2u);
    // It stands inside a's box, so position alone must not count as touching.
    auto& boxless = w.create<Other>(105, 105);  // no sheet and no box touches nothing
    EXPECT_EQ(w.touching<Probe>(boxless), nullptr);
}

/// Destroys itself in its step and goes on to write to the log.
class SelfDestroyer : public Object<SelfDestroyer, Probe> {
public:
    static constexpr std::string_view type_name = "SelfDestroyer";
    void step() override {
        // This runs cleanup at once and takes the instance out of the counts, but the object must
        // stay valid until its handler returns, because the next line still uses tag and world().
        destroy();
        note("counted " + std::to_string(world().count<Probe>()));
    }
};

TEST_F(WorldTest, ADestroyedInstanceLeavesAtOnceAndItsHandlerFinishes) {
    World w(setup());
    probe(w, "keep");
    auto& d = w.create<SelfDestroyer>(0, 0);
    d.tag = "gone";
    EXPECT_EQ(w.count<Probe>(), 2);
    w.frame({});
    EXPECT_EQ(w.count<Probe>(), 1);
    // There is no "end_step" or "draw" here: later phases of the same frame skip an instance that
    // died in its step.
    EXPECT_EQ(of("gone"), (std::vector<std::string>{"cleanup", "counted 1"}));
    EXPECT_EQ(w.all().size(), 1u);
}

TEST_F(WorldTest, AStaleHandleStaysEmptyAfterANewcomerIsMade) {
    World w(setup());
    Handle<Probe> h = probe(w, "old");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->tag, "old");
    // Kept apart from the handle, so that the old identity can still be looked up after the
    // destruction.
    const Serial was = h.serial();
    h->destroy();
    EXPECT_FALSE(h);  // empty at once, not only after the sweep
    w.frame({});
    Handle<Probe> fresh = probe(w, "new");
    EXPECT_FALSE(h);
    EXPECT_EQ(h.get(), nullptr);
    // Serials are not used twice. This is what keeps an old handle from pointing at a newcomer,
    // wherever the newcomer lies in memory.
    EXPECT_NE(fresh.serial(), was);
    EXPECT_EQ(w.find_serial(was), nullptr);
    Handle<Probe> none;
    EXPECT_FALSE(none);
}

TEST_F(WorldTest, APausedInstanceIsInvisibleToQueriesAndFamilyWrites) {
    World w(setup());
    auto& paused = probe(w, "paused", 0, 0);
    auto& child = w.create<ProbeChild>(50, 0);
    child.tag = "child";
    w.deactivate_all_except({&child});
    EXPECT_FALSE(paused.active());
    EXPECT_EQ(w.count<Probe>(), 1);
    EXPECT_EQ(w.first<Probe>(), &child);
    // The paused probe stands exactly on the point asked for, yet the child 50 away is found.
    EXPECT_EQ(w.nearest<Probe>(0, 0), &child);
    EXPECT_EQ(w.at_point<Probe>(5, 5), nullptr);
    for (auto& p : w.each<Probe>()) p.depth = 7;  // a family-wide write
    EXPECT_EQ(paused.depth, 0);

    auto& during = probe(w, "during");  // made during the pause: active
    EXPECT_TRUE(during.active());
    // Takes child and during. The paused probe is spared, just as it was by the write above.
    w.destroy_all<Probe>();
    EXPECT_TRUE(paused.alive());
    EXPECT_FALSE(child.alive());
    EXPECT_EQ(w.count<Probe>(), 0);

    w.frame({});
    EXPECT_TRUE(of("paused").empty());  // no step, draw or input

    w.activate_all();
    EXPECT_EQ(w.count<Probe>(), 1);
    EXPECT_EQ(w.first<Probe>(), &paused);
}

TEST_F(WorldTest, CountsStayExactThroughPauseAndDestroy) {
    World w(setup());
    auto& a = probe(w, "a");
    auto& c = w.create<ProbeChild>(0, 0);
    w.set_active(a, false);
    w.set_active(a, false);  // no nesting: twice is once
    // Pausing has already taken a out of the counts, so destroying it must not take it out a
    // second time.
    w.destroy(a);            // a paused instance may still be destroyed by name
    w.destroy(a);
    w.set_active(a, true);  // a dead one cannot come back
    EXPECT_EQ(w.count<Probe>(), 1);
    EXPECT_EQ(w.count<ProbeChild>(), 1);
    w.set_active(c, false);
    EXPECT_EQ(w.count<Instance>(), 0);
    w.frame({});
    w.set_active(c, true);
    EXPECT_EQ(w.count<Probe>(), 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The family's extent is fixed when the loop begins. Both passes add a newcomer that is dead at
// once, and the pass for "a" adds a live one as well; none of them is visited.
TEST_F(WorldTest, ALoopOverAFamilyEndsWhereItBeganWhateverItsBodyMakes) {
    World w(setup());
    probe(w, "a");
    probe(w, "b");
    int visited = 0;
    for (auto& p : w.each<Probe>()) {
        ++visited;
        w.create<Probe>(0, 0).destroy();  // a newcomer that is already dead
        if (p.tag == "a") w.create<Probe>(0, 0);
        // Stops the test if newcomers are visited, as the loop could otherwise feed itself without
        // end.
        ASSERT_LE(visited, 2);
    }
    EXPECT_EQ(visited, 2);
    // The probes a and b, and the one live newcomer.
    EXPECT_EQ(w.count<Probe>(), 3);
}

}  // namespace
}  // namespace engine::test
