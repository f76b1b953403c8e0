#pragma once
// Small object types and a world to try them in. Each probe writes what happens to it
// into the fixture's log as "<tag>:<event>".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"

namespace engine::test {

using Log = std::vector<std::string>;

/// Records every event; `tag` names it in the log.
class Probe : public Object<Probe, Instance> {
public:
    static constexpr std::string_view type_name = "Probe";
    static inline Log* log = nullptr;  // set by the fixture for the length of one test

    std::string tag = "?";
    double size = 10;  ///< the box is size x size, from (x, y)

    void note(const std::string& what) const {
        if (log) log->push_back(tag + ":" + what);
    }
    void create() override {
        box = Rect{0, 0, size, size};
        note("create");
    }
    void scene_start() override { note("scene_start"); }
    void on_alarm(int n) override { note("alarm" + std::to_string(n)); }
    void on_input(const InputEvent& e) override { note(e.over ? "input_over" : "input"); }
    void step() override { note("step"); }
    void on_collision(Instance& other) override { note("hit " + static_cast<Probe&>(other).tag); }
    void end_step() override { note("end_step"); }
    void draw(Draw& d) override {
        note("draw");
        d.rect({x, y, x + 1, y + 1}, Color::black());
    }
    void cleanup() override { note("cleanup"); }
    bool set_field(std::string_view name, double value) override {
        if (name == "id") {
            tag = "p" + std::to_string(static_cast<int>(value));
            return true;
        }
        if (name != "size") return false;
        size = value;
        box = Rect{0, 0, size, size};
        return true;
    }
};

/// Probe's descendants, to test family queries.
class ProbeChild : public Object<ProbeChild, Probe> {
public:
    static constexpr std::string_view type_name = "ProbeChild";
};
class ProbeGrandchild : public Object<ProbeGrandchild, ProbeChild> {
public:
    static constexpr std::string_view type_name = "ProbeGrandchild";
};
/// Unrelated to Probe.
class Other : public Object<Other, Instance> {
public:
    static constexpr std::string_view type_name = "Other";
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        Probe::log = &log;
        types.add<Probe>();
        types.add<ProbeChild>();
        types.add<Other>();
    }
    ~WorldTest() override { Probe::log = nullptr; }

    WorldSetup setup(std::string first_scene = {}, std::uint64_t seed = 1) {
        WorldSetup s;
        s.types = &types;
        s.scenes = &scenes;
        s.sheets = &sheets;
        s.seed = seed;
        s.first_scene = std::move(first_scene);
        return s;
    }
    Probe& probe(World& w, const std::string& tag, double x = 0, double y = 0) {
        auto& p = w.create<Probe>(x, y);
        p.tag = tag;
        return p;
    }
    /// The log lines that begin with one tag, without it.
    std::vector<std::string> of(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(tag + ":", 0) == 0) out.push_back(l.substr(tag.size() + 1));
        return out;
    }

    Log log;
    TypeRegistry types;
    SceneTable scenes;
    SheetTable sheets;
};

}  // namespace engine::test
