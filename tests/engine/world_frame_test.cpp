// The frame's phases, in order, and what each one reaches.

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

/// Makes a probe tagged "late" during its first step; its own step must come in the same phase.
class Spawner : public Object<Spawner, Probe> {
public:
    static constexpr std::string_view type_name = "Spawner";
    std::string child_tag_at_create;  ///< what the child's tag was while its create() ran
    void step() override {
        Probe::step();
        if (made) return;
        made = true;
        auto& child = world().create<Watcher>(x, y);
        child_tag_at_create = child.tag_seen_in_create;
        child.tag = "late";
    }
    bool made = false;

    class Watcher : public Object<Watcher, Probe> {
    public:
        static constexpr std::string_view type_name = "Watcher";
        std::string tag_seen_in_create;
        void create() override {
            Probe::create();
            tag_seen_in_create = tag;
        }
    };
};

/// Makes a probe tagged "newcomer" when its alarm runs out.
class Maker : public Object<Maker, Probe> {
public:
    static constexpr std::string_view type_name = "Maker";
    void on_alarm(int) override { world().create<Probe>(0, 0).tag = "newcomer"; }
};

TEST_F(WorldTest, PhasesRunInOrderAndTheSceneChangesLast) {
    SceneDef next;
    next.name = "next";
    scenes.add(next);
    World w(setup());
    auto& a = probe(w, "a");
    auto& b = probe(w, "b", 5, 0);
    a.alarm[3] = 1;
    a.collide_with<Probe>();
    a.speed = 2;
    a.direction = 0;
    b.persistent = true;
    log.clear();
    w.goto_scene("next");
    w.frame({RawInput{RawInput::Kind::down, 0, 100, 100}});
    // A press is also held in the frame it arrives: two input events.
    EXPECT_EQ(of("a"),
              (std::vector<std::string>{"alarm3", "input", "input", "step", "hit b", "end_step", "draw", "cleanup"}));
    EXPECT_EQ(of("b"), (std::vector<std::string>{"input", "input", "step", "end_step", "draw", "scene_start"}));
    EXPECT_EQ(w.scene().name, "next");
    EXPECT_EQ(w.frame_number(), 1u);
}

TEST_F(WorldTest, AlarmsCountDownAndMayBeSetAgain) {
    World w(setup());
    auto& a = probe(w, "a");
    a.alarm[0] = 3;
    for (int i = 0; i < 5; ++i) w.frame({});
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:alarm0"), 1);
    EXPECT_EQ(a.alarm[0], -1);
    a.alarm[0] = 0;  // zero is already run out: it never fires
    w.frame({});
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:alarm0"), 1);
}

TEST_F(WorldTest, MotionFollowsHeadingAndKeepsThePreviousPlace) {
    World w(setup());
    auto& a = probe(w, "a", 100, 100);
    a.speed = 5;
    a.direction = 90;  // up the screen
    w.frame({});
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 95);
    EXPECT_EQ(a.yprevious, 100);
}

TEST_F(WorldTest, InstancesMadeDuringStepsStepInTheSamePhaseAfterTheirCreate) {
    types.add<Spawner>();
    World w(setup());
    auto& s = w.create<Spawner>(0, 0);
    s.tag = "s";
    auto& after = probe(w, "after");
    (void)after;
    log.clear();
    w.frame({});
    // The child was made inside the spawner's step, before "after" stepped, and steps after it.
    std::vector<std::string> steps;
    for (const auto& l : log)
        if (l.ends_with(":step") || l.ends_with(":create")) steps.push_back(l);
    EXPECT_EQ(steps, (std::vector<std::string>{"s:step", "?:create", "after:step", "late:step"}));
    EXPECT_EQ(s.child_tag_at_create, "?");  // create() ran before the caller set the tag
}

TEST_F(WorldTest, InputReachesOnlyActiveInstancesThatExistedAtTheStartWithTheirOwnOver) {
    World w(setup());
    auto& under = probe(w, "under", 90, 90);  // box 90..100 covers the pressed point
    auto& away = probe(w, "away", 500, 500);
    auto& paused = probe(w, "paused", 90, 90);
    w.set_active(paused, false);
    // Made during the alarm phase of the same frame: too late for this frame's input.
    auto& maker = w.create<Maker>(2000, 2000);
    maker.tag = "maker";
    maker.alarm[0] = 1;
    log.clear();
    // 1600x900 window at rest: window pixels are room pixels.
    w.frame({RawInput{RawInput::Kind::down, 0, 95, 95}});
    EXPECT_EQ(of("under")[0], "input_over");
    EXPECT_EQ(of("away")[0], "input");
    EXPECT_TRUE(of("paused").empty());
    auto newcomer = of("newcomer");
    EXPECT_EQ(std::count(newcomer.begin(), newcomer.end(), "input"), 0);
    EXPECT_EQ(std::count(newcomer.begin(), newcomer.end(), "step"), 1);
    (void)under;
    (void)away;
}

TEST_F(WorldTest, CollisionsFireOncePerOverlappingPair) {
    World w(setup());
    auto& a = probe(w, "a", 0, 0);
    auto& child = w.create<ProbeChild>(5, 5);  // in both families a names
    child.tag = "child";
    auto& edge = probe(w, "edge", 10, 0);  // shares a's right edge: touching counts
    auto& far = probe(w, "far", 300, 0);
    auto& paused = probe(w, "paused", 0, 0);
    w.set_active(paused, false);
    a.collide_with<Probe>();
    a.collide_with<ProbeChild>();
    edge.collide_with<Probe>();
    (void)far;
    log.clear();
    w.frame({});
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:hit child"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:hit edge"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:hit far"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:hit paused"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "edge:hit a"), 1);
    EXPECT_TRUE(of("child").size() > 0 && std::count(log.begin(), log.end(), "child:hit a") == 0);
}

TEST_F(WorldTest, ANewcomerFromTheStepPhaseTakesPartInCollisions) {
    types.add<Spawner>();
    World w(setup());
    auto& s = w.create<Spawner>(0, 0);
    s.tag = "s";
    s.collide_with<Spawner::Watcher>();
    w.frame({});
    EXPECT_EQ(std::count(log.begin(), log.end(), "s:hit late"), 1);
}

TEST_F(WorldTest, DrawGoesDeepestFirstWithTiesInCreationOrder) {
    World w(setup());
    struct Want {
        const char* tag;
        double depth;
    };
    for (Want d :
         {Want{"mid1", 0}, Want{"front", -10}, Want{"back", 10}, Want{"mid2", 0}, Want{"hidden", 5}, Want{"paused", 5}})
        probe(w, d.tag).depth = d.depth;
    static_cast<Probe*>(w.all()[4])->visible = false;
    w.set_active(*w.all()[5], false);
    log.clear();
    w.frame({});
    std::vector<std::string> drawn;
    for (const auto& l : log)
        if (l.ends_with(":draw")) drawn.push_back(l.substr(0, l.size() - 5));
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "mid1", "mid2", "front"}));
    EXPECT_EQ(w.draw_list().requests().size(), 4u);
}

/// Draws its body, then a label lifted to a depth in front of it (rects at x + 1 and x + 2).
class Labelled : public Object<Labelled, Probe> {
public:
    static constexpr std::string_view type_name = "Labelled";
    double label_depth = 0;
    void draw(Draw& d) override {
        d.rect({x + 1, 0, x + 2, 1}, Color::black());
        const std::size_t mark = d.recorded();
        d.rect({x + 2, 0, x + 3, 1}, Color::white());
        d.lift_since(mark, label_depth);
    }
};

TEST_F(WorldTest, ALiftedLabelDrawsWhereItsDepthFallsAmongTheOthers) {
    World w(setup());
    // Bodies at 10 and 8 (x 10 and 20) lift labels to -5 and -1; plain probes at 0 and -5
    // (x 0 and 5).
    auto& far = w.create<Labelled>(10, 0);
    far.depth = 10;
    far.label_depth = -5;
    auto& near = w.create<Labelled>(20, 0);
    near.depth = 8;
    near.label_depth = -1;
    probe(w, "mid").depth = 0;
    auto& front = probe(w, "front");
    front.depth = -5;
    front.x = 5;
    w.frame({});
    std::vector<std::string> drawn;
    for (const DrawRequest& r : w.draw_list().requests())
        drawn.push_back(std::to_string(static_cast<int>(r.rect.rect.left)) +
                        (r.rect.color == Color::white() ? "w" : "b"));
    // Both bodies in depth order, the plain probe at 0 (x 0), the label at -1, then the label
    // at -5 before the probe of the same depth (x 5), so a label is never lost behind its peer.
    EXPECT_EQ(drawn, (std::vector<std::string>{"11b", "21b", "0b", "22w", "12w", "5b"}));
}

TEST_F(WorldTest, ALabelLiftedInFrontOfEverythingStillDraws) {
    World w(setup());
    auto& only = w.create<Labelled>(0, 0);
    only.label_depth = -1e9;
    w.frame({});
    ASSERT_EQ(w.draw_list().requests().size(), 2u);
    EXPECT_EQ(w.draw_list().requests()[1].rect.color, Color::white());
}

TEST_F(WorldTest, BackdropIsDrawnBehindInstancesEvenWhenAllArePaused) {
    SheetInfo sky;
    sky.name = "sky";
    sheets.add(sky);
    SceneDef s;
    s.name = "yard";
    s.backdrop.push_back(BackdropLayer{.sheet = SheetId{0}, .depth = 100});
    scenes.add(s);
    World w(setup("yard"));
    auto& a = probe(w, "a");
    a.depth = 1e9;  // deeper than the backdrop, still in front of it
    w.frame({});
    ASSERT_EQ(w.draw_list().requests().size(), 2u);
    EXPECT_EQ(w.draw_list().requests()[0].kind, DrawRequest::Kind::sprite);
    EXPECT_EQ(w.draw_list().requests()[1].kind, DrawRequest::Kind::rect);
    w.deactivate_all_except({});
    w.frame({});
    ASSERT_EQ(w.draw_list().requests().size(), 1u);
    EXPECT_EQ(w.draw_list().requests()[0].kind, DrawRequest::Kind::sprite);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

/// A save folder in memory that notes each rename, the last step of a commit.
class NotingFiles : public FileSystem {
public:
    std::map<std::string, std::string> files;
    int renames = 0;
    bool read(const std::string& p, std::string& out) override {
        auto it = files.find(p);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    bool write_and_sync(const std::string& p, const std::string& d) override { return files[p] = d, true; }
    bool rename(const std::string& from, const std::string& to) override {
        if (!files.count(from)) return false;
        files[to] = files[from];
        files.erase(from);
        return ++renames, true;
    }
    bool remove(const std::string& p) override { return files.erase(p), true; }
    bool exists(const std::string& p) override { return files.count(p) != 0; }
    bool make_dirs(const std::string&) override { return true; }
    bool sync_dir(const std::string&) override { return true; }
};

/// Writes a save in its draw event, the last phase before the commit.
class Saver : public Object<Saver, Probe> {
public:
    static constexpr std::string_view type_name = "Saver";
    void draw(Draw&) override { world().storage().write("slot", "1\n"); }
};

TEST_F(WorldTest, WritesOfAFrameAreCommittedAtItsEnd) {
    NotingFiles disk;
    WorldSetup s = setup();
    s.files = &disk;
    s.save_folder = "save";
    World w(std::move(s));
    w.create<Saver>(0, 0);
    w.frame({});
    EXPECT_GT(disk.renames, 0);
    EXPECT_EQ(w.storage().read("slot").value_or(""), "1\n");
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(WorldTest, ADepthThatIsNoNumberDrawsAsZero) {
    World w(setup());
    for (int i = 0; i < 40; ++i) probe(w, "p" + std::to_string(i)).depth = (i % 3 == 0) ? std::nan("") : i % 5 - 2;
    probe(w, "back").depth = 1;
    log.clear();
    w.frame({});
    std::vector<std::string> drawn;
    for (const auto& l : log)
        if (l.ends_with(":draw")) drawn.push_back(l.substr(0, l.size() - 5));
    ASSERT_EQ(drawn.size(), 41u);
    auto at = [&](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) - drawn.begin(); };
    EXPECT_LT(at("p4"), at("p0"));  // depth 2 before the NaN taken as 0
    EXPECT_LT(at("p0"), at("p2"));  // that NaN before a 0 made later
    EXPECT_LT(at("p2"), at("p3"));  // among zeros, creation order
    EXPECT_LT(at("p2"), at("p1"));  // and 0 before -1
    EXPECT_LT(at("back"), at("p0"));
}

}  // namespace
}  // namespace engine::test
