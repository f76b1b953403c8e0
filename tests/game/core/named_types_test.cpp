
/*
 * Checks the functions that create, find and write objects by the name of their type, in a world
 * whose registry holds just a parent type and its child. Names that are not registered must do
 * nothing, and a paused object must be passed over unless it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/core/fields.h"
#include "game/core/named_types.h"
#include "game/test_room.h"

namespace holdout {
namespace {

struct Card : WithFields<Card, engine::Instance> {
    static constexpr std::string_view type_name = "test_card";
    double shown = 0;

private:
    // Lets the base read the private own_fields(), the table through which "shown" is found by
    // name.
    friend WithFields;
    static constexpr auto own_fields() { return std::to_array<FieldRef<Card>>({{"shown", &Card::shown}}); }
};

struct SmallCard : engine::Object<SmallCard, Card> {
    static constexpr std::string_view type_name = "test_small_card";
};

// A room whose registry knows the two card types and nothing else.
struct NamedRoom {
    engine::SceneTable scenes;
    engine::TypeRegistry types;
    // Declared last and so destroyed first, because the world is given a pointer to types. It is
    // built in the constructor body, once both types are registered.
    std::unique_ptr<engine::World> world;

    NamedRoom() {
        types.add<Card>();
        types.add<SmallCard>();
        engine::WorldSetup setup;
        setup.types = &types;
        world = testing::world_in_empty_room(scenes, std::move(setup), 2000, 1000);
    }
};

TEST(NamedTypes, ReachActiveMembersOfARegisteredFamilyAndNothingElse) {
    NamedRoom room;
    engine::World& w = *room.world;
    EXPECT_FALSE(any_named(w, "test_card"));
    EXPECT_EQ(create_named_type(w, "test_unwritten", 0, 0), nullptr);
    EXPECT_FALSE(any_named(w, "test_unwritten"));
    set_on_named_type(w, "test_unwritten", "shown", 1);  // quietly nothing

    auto* small = create_named_type(w, "test_small_card", 0, 0);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->is<SmallCard>());
    auto& paused = w.create<Card>(0, 0);
    w.set_active(paused, false);
    EXPECT_TRUE(any_named(w, "test_card"));  // a child counts for its family
    set_on_named_type(w, "test_card", "shown", 2);
    EXPECT_EQ(static_cast<Card*>(small)->shown, 2);
    EXPECT_EQ(paused.shown, 0);  // family writes skip the paused

    small->destroy();
    // No frame has run since destroy(): a destroyed object stops counting at once, and the paused
    // card does not count by default.
    EXPECT_FALSE(any_named(w, "test_card"));
    EXPECT_FALSE(any_named(w, "test_card"));
    // Passing false drops the condition that the object is active.
    EXPECT_TRUE(any_named(w, "test_card", false));  // but the paused one is still there
    EXPECT_FALSE(any_named(w, "test_unwritten", false));
}

}  // namespace
}  // namespace holdout
