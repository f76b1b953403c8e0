#include "game/core/market_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout {
namespace {

/// Stands in for a market card: keeps what its creator sets.
struct Card : engine::Object<Card, engine::Instance> {
    // Registered under this name, so the cards the button creates are of this type and
    // count<Card>() finds them.
    static constexpr std::string_view type_name = "ob_rinok";
    double xto = 0, yto = 0, osn_priz = 0;
    bool set_field(std::string_view name, double value) override {
        if (name == "xto")
            xto = value;
        else if (name == "yto")
            yto = value;
        else if (name == "osn_priz")
            osn_priz = value;
        else
            return false;
        return true;
    }
};

class MarketButton : public ::testing::Test {
protected:
    // The tables come before the world because its setup holds their addresses; members are
    // destroyed in reverse order, so the tables also outlive it.
    engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        t.add<Card>();
        return t;
    }();
    engine::SceneTable scenes = [] {
        engine::SceneTable t;
        engine::SceneDef def;
        def.name = "rm_Sheld_Osn";
        def.width = 4000;
        def.height = 1200;
        t.add(def);
        return t;
    }();
    std::unique_ptr<engine::World> world = [this] {
        engine::WorldSetup setup;
        setup.types = &types;
        setup.scenes = &scenes;
        setup.first_scene = "rm_Sheld_Osn";
        return std::make_unique<engine::World>(std::move(setup));
    }();
    ob_sistem& s = world->create<ob_sistem>(0, 0);

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame({});
    }
};

TEST_F(MarketButton, BeforeTheSecondChapterThereIsNoMarket) {
    s.Osn_Miss = 1;
    world->create<ob_menu_sheld>(0, 0);
    frames(1);
    EXPECT_EQ(world->count<ob_menu_sheld>(), 0);
}

TEST_F(MarketButton, OpensTheTwentyFiveCardsOnceAndHidesWhileTheyAreOut) {
    s.Osn_Miss = 2;
    auto& b = world->create<ob_menu_sheld>(0, 0);
    frames(3);  // two frames of slide-in
    ASSERT_TRUE(b.fully_in());
    // A click is simulated by setting the flag directly; the next frame acts on it.
    b.Aktiv_Klik = 1;
    frames(1);
    ASSERT_EQ(world->count<Card>(), 25);
    EXPECT_EQ(s.Klass_4, 5050);
    std::vector<double> first_row;
    for (const Card& c : world->each<Card>())
        if (c.yto == 225) first_row.push_back(c.osn_priz);
    EXPECT_EQ(first_row, (std::vector<double>{1, 2, 3, 101, 102, 103}));
    // The loop leaves the pointer on the last card visited, which has to be the closing one.
    const Card* closing = nullptr;
    for (const Card& c : world->each<Card>()) closing = &c;
    EXPECT_EQ(closing->osn_priz, 1000);
    EXPECT_EQ(closing->xto, 800);

    // The first request was still readable after the frame that made it. Once it has been cleared
    // here, a 0 after the second click shows that no new request was made.
    frames(1);  // the cue is served
    b.Aktiv_Klik = 1;
    frames(1);
    EXPECT_EQ(world->count<Card>(), 25) << "an open market opens no second set";
    EXPECT_EQ(s.Klass_4, 0) << "and plays no cue";
}

}  // namespace
}  // namespace holdout
