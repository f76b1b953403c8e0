/*
 * Checks that random numbers keep to their bounds and that a seed alone decides a whole run. The
 * generators are compared directly first, then through worlds whose wandering objects draw from
 * the rules' generator each step. State hashes stand in for comparing worlds field by field, so
 * the tests also check what goes into a hash.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

TEST(Random, StaysInRangeAndReachesBothEnds) {
    Random r(42);
    std::set<long long> seen;
    for (int i = 0; i < 2000; ++i) {
        const double v = r.random(3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // The integer draws include their upper bound, so this one yields five values, 0 to 4,
        // while the real draw above stays below its bound.
        seen.insert(r.irandom(4));
        const long long k = r.irandom_range(-2, 2);
        ASSERT_GE(k, -2);
        ASSERT_LE(k, 2);
    }
    EXPECT_EQ(seen, (std::set<long long>{0, 1, 2, 3, 4}));
    // A bound of zero or less gives 0.
    for (double n : {0.0, -5.0}) EXPECT_EQ(r.random(n), 0);
    EXPECT_EQ(r.irandom(0), 0);
    EXPECT_EQ(r.irandom(-3), 0);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random a(7), b(7), c(8);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.next_u64(), b.next_u64());
    }
    EXPECT_EQ(a.state_hash(), b.state_hash());
    EXPECT_NE(a.state_hash(), c.state_hash());
    b.next_u64();
    EXPECT_NE(a.state_hash(), b.state_hash());
}

/// Wanders by the rules' generator, so the hash depends on the seed.
class Wanderer : public Object<Wanderer, Probe> {
public:
    static constexpr std::string_view type_name = "Wanderer";
    double heat = 0;
    void step() override {
        direction = world().random().random(360);
        speed = static_cast<double>(world().random().irandom(3));
        heat += 0.1;
        // One chance in 31 per step, as the bound is included. The number of objects thus depends
        // on the draws too.
        if (world().random().irandom(30) == 0) world().create<Wanderer>(x, y);
    }
    void hash_state(std::uint64_t& h) const override { hash_mix(h, heat); }
};

TEST_F(WorldTest, TheSameSeedGivesTheSameStateHash) {
    auto run = [&](std::uint64_t seed, int frames) {
        World w(setup({}, seed));
        w.create<Wanderer>(800, 450);
        w.create<Wanderer>(100, 100);
        for (int i = 0; i < frames; ++i) w.frame({});
        return w.state_hash();
    };
    const std::uint64_t first = run(5, 60);
    EXPECT_EQ(first, run(5, 60));
    EXPECT_NE(first, run(6, 60));
    EXPECT_NE(first, run(5, 59));
}

TEST_F(WorldTest, TheHashSeesOwnFieldsAndTheParticleGeneratorIsSeparate) {
    World a(setup({}, 3)), b(setup({}, 3));
    auto& wa = a.create<Wanderer>(0, 0);
    b.create<Wanderer>(0, 0);
    EXPECT_EQ(a.state_hash(), b.state_hash());
    // The hash is worked out from present values, so putting the old heat back below restores the
    // match.
    wa.heat = 1;
    EXPECT_NE(a.state_hash(), b.state_hash());
    wa.heat = 0;
    a.particle_random().next_u64();  // effects never move the rules' state
    EXPECT_EQ(a.state_hash(), b.state_hash());
    EXPECT_NE(a.random().state_hash(), a.particle_random().state_hash());
    // Equal numbers must hash alike whatever their form: the integer 3 matches 3.0, and -0.0
    // matches 0.0 although their bits differ.
    std::uint64_t whole = 0, real = 0, zero = 0, negative_zero = 0;
    hash_mix(whole, 3);
    hash_mix(real, 3.0);
    hash_mix(zero, 0.0);
    hash_mix(negative_zero, -0.0);
    EXPECT_EQ(whole, real);
    EXPECT_EQ(zero, negative_zero);
    EXPECT_NE(whole, zero);
}

}  // namespace
}  // namespace engine::test
