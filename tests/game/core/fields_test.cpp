#include "game/core/fields.h"

#include <gtest/gtest.h>

#include "game/test_room.h"

namespace holdout {
namespace {

struct Crate : WithFields<Crate, engine::Instance> {
    static constexpr std::string_view type_name = "test_crate";
    double load = 0, worth = 0;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<Crate>>({{"load", &Crate::load}, {"worth", &Crate::worth}});
    }
};

// A child with a field of its own and one more piece of state that it hashes by hand.
struct LockedCrate : WithFields<LockedCrate, Crate> {
    static constexpr std::string_view type_name = "test_locked_crate";
    double code = 0;
    double tries = 0;  ///< not a scene field, but part of the state

    void hash_state(std::uint64_t& hash) const override {
        WithFields::hash_state(hash);
        engine::hash_mix(hash, tries);
    }

private:
    friend WithFields;
    static constexpr auto own_fields() { return std::to_array<FieldRef<LockedCrate>>({{"code", &LockedCrate::code}}); }
};

TEST(ListedFields, NamesGoToTheTypeThenItsParents) {
    testing::TestRoom room;
    auto& c = room.w().create<LockedCrate>(0, 0);
    EXPECT_TRUE(c.set_field("code", 4));
    EXPECT_TRUE(c.set_field("worth", 9));
    EXPECT_FALSE(c.set_field("nothing", 1));
    EXPECT_EQ(c.code, 4);
    EXPECT_EQ(c.worth, 9);
    EXPECT_EQ(c.load, 0);
    EXPECT_FALSE(room.w().create<Crate>(0, 0).set_field("code", 1));  // a parent knows no child's field
}

TEST(ListedFields, TheHashTakesParentFieldsFirstThenOwnThenExtras) {
    testing::TestRoom room;
    auto& c = room.w().create<LockedCrate>(0, 0);
    c.load = 1.5;
    c.worth = -2;
    c.code = 7;
    c.tries = 3;
    std::uint64_t expected = 0;
    for (double v : {1.5, -2.0, 7.0, 3.0}) engine::hash_mix(expected, v);
    std::uint64_t got = 0;
    c.hash_state(got);
    EXPECT_EQ(got, expected);

    // Swapped values must not give the same hash.
    c.load = -2;
    c.worth = 1.5;
    std::uint64_t swapped = 0;
    c.hash_state(swapped);
    EXPECT_NE(swapped, expected);
}

}  // namespace
}  // namespace holdout
