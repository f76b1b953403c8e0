// Scene changes, restarts, persistence and what scene files place.

#include <algorithm>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

// Builds a scene with nothing but a name and placements. A placement is written as type name, x, y
// and a list of field names with their values.
SceneDef scene(std::string name, std::vector<Placement> placements = {}) {
    SceneDef s;
    s.name = std::move(name);
    s.placements = std::move(placements);
    return s;
}

// Reads all(), which also holds paused instances, so the result shows what exists and not just
// what is active. The cast is unchecked: a world given to it may hold Probes and their
// descendants, nothing else.
std::vector<std::string> all_tags(World& w) {
    std::vector<std::string> out;
    for (Instance* i : w.all()) out.push_back(static_cast<Probe*>(i)->tag);
    return out;
}

TEST_F(WorldTest, PlacedInstancesAllExistBeforeAnySceneStartAndGetTheirFields) {
    // The "id" field goes through Probe::set_field, which turns 1 into the tag "p1". That makes
    // placed probes recognisable in the log and in all_tags.
    scenes.add(scene("yard", {{"Probe", 10, 20, {{"id", 1}}}, {"ProbeChild", 30, 40, {{"id", 2}, {"size", 50}}}}));
    World w(setup("yard"));
    EXPECT_EQ(w.scene().name, "yard");
    EXPECT_EQ(w.scene_error(), "");
    // Both were created (under "?", before their fields) before either heard of the scene.
    EXPECT_EQ(log, (Log{"?:create", "?:create", "p1:scene_start", "p2:scene_start"}));
    auto* second = w.first<ProbeChild>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 30);
    // Without the field it would be the default of 10.
    EXPECT_EQ(second->size, 50);
}

TEST_F(WorldTest, SceneErrorsNameTheTypeOrFieldAndUnknownScenesChangeNothing) {
    // Two different faults: a type that is not registered, and a registered type whose set_field
    // turns the name down by returning false.
    scenes.add(scene("yard", {{"Nobody", 0, 0, {}}, {"Probe", 0, 0, {{"colour", 3}}}}));
    scenes.add(scene("home"));
    World w(setup("home"));
    w.goto_scene("nowhere");
    // The error is there as soon as the change is asked for, before a frame has run.
    EXPECT_NE(w.scene_error().find("nowhere"), std::string::npos);
    w.frame({});
    EXPECT_EQ(w.scene().name, "home");

    w.goto_scene("yard");
    w.frame({});
    EXPECT_EQ(w.scene().name, "yard");
    EXPECT_NE(w.scene_error().find("Nobody"), std::string::npos);
    EXPECT_NE(w.scene_error().find("colour"), std::string::npos);
    EXPECT_EQ(w.count<Probe>(), 1);  // the good placement still stands
    EXPECT_EQ(w.create_named("Nobody", 0, 0), nullptr);
    EXPECT_NE(w.create_named("Probe", 0, 0), nullptr);
}

TEST_F(WorldTest, PersistentInstancesSurviveSceneChangesInTheirPlaceUntilAGameRestart) {
    scenes.add(scene("one", {{"Probe", 0, 0, {{"id", 1}}}}));
    scenes.add(scene("two", {{"Probe", 0, 0, {{"id", 2}}}}));
    World w(setup("one"));
    auto& keeper = probe(w, "keeper");
    keeper.persistent = true;
    auto& sleeper = probe(w, "sleeper");
    sleeper.persistent = true;
    w.set_active(sleeper, false);  // persistence holds whether active or not
    auto& dozer = probe(w, "dozer");
    w.set_active(dozer, false);  // paused but not persistent: goes with the scene
    EXPECT_EQ(all_tags(w), (std::vector<std::string>{"p1", "keeper", "sleeper", "dozer"}));

    w.goto_scene("two");
    w.frame({});
    // Survivors keep their order and stand before what the new scene places. p1 and dozer went
    // with the old scene.
    EXPECT_EQ(all_tags(w), (std::vector<std::string>{"keeper", "sleeper", "p2"}));
    EXPECT_FALSE(sleeper.active());
    w.restart_scene();
    w.frame({});
    // The p2 seen here is a new one: the restart removed the first and placed it again.
    EXPECT_EQ(all_tags(w), (std::vector<std::string>{"keeper", "sleeper", "p2"}));
    EXPECT_EQ(w.scene().name, "two");

    // From here on the log holds just the game restart, so the cleanup counts below belong to it.
    log.clear();
    w.restart_game();
    w.goto_scene("two");  // a restart outranks a change asked for in the same frame
    w.frame({});
    EXPECT_EQ(w.scene().name, "one");
    // Persistence does not hold against a game restart, which begins again from the setup's first
    // scene.
    EXPECT_EQ(all_tags(w), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:cleanup"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sleeper:cleanup"), 1);
}

TEST_F(WorldTest, CleanupRunsOnEveryKindOfRemoval) {
    scenes.add(scene("one"));
    struct Case {
        const char* how;
        void (*remove)(World&, Probe&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. The
    // scene change goes to the scene the world is already in, and that still clears it.
    for (const Case& c : {
             Case{"destroy", [](World&w, Probe&p) { w.destroy(p); }},
             Case{"family destroy", [](World&w, Probe&) { w.destroy_all<Probe>(); }},
             Case{"scene change", [](World&w, Probe&) { w.goto_scene("one"), w.frame({}); }},
             Case{"scene restart", [](World&w, Probe&) { w.restart_scene(), w.frame({}); }},
             Case{"game restart",
                  [](World&w, Probe&p) {
                      // Makes this the harder case: the probe would survive a scene change, and
                      // must still be cleaned up here.
                      p.persistent = true;
                      w.restart_game(), w.frame({});
                  }},
         }) {
        log.clear();
        World w(setup("one"));
        Probe& p = probe(w, "p");
        c.remove(w, p);
        // Exactly one: a removal followed by the end-of-frame sweep must not run cleanup twice.
        EXPECT_EQ(std::count(log.begin(), log.end(), "p:cleanup"), 1) << c.how;
        EXPECT_EQ(w.count<Probe>(), 0) << c.how;
    }
    log.clear();
    {
        // The inner scope ends the world before the log is checked, while the fixture's log is
        // still alive to take the entry.
        World w(setup("one"));
        probe(w, "p");
        w.set_active(*w.all()[0], false);  // paused ones too
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:cleanup"), 1) << "world destruction";
}

// Both worlds use the fixture's registry, scene table and log, but their instances must stay their
// own.
TEST_F(WorldTest, TwoWorldsInOneProcessKeepApart) {
    scenes.add(scene("one", {{"Probe", 0, 0, {{"id", 1}}}}));
    World a(setup("one"));
    World b(setup("one"));
    a.destroy_all<Probe>();
    EXPECT_EQ(a.count<Probe>(), 0);
    EXPECT_EQ(b.count<Probe>(), 1);
    Handle<Probe> h = b.first<Probe>();
    // A serial means something only together with a world. World a has nothing alive, so the
    // lookup there gives null, while the handle still finds its probe in b.
    EXPECT_EQ(resolve_serial(&a, h.serial()), nullptr);
    EXPECT_TRUE(h);
}

}  // namespace
}  // namespace engine::test
