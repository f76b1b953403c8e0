#pragma once
// Seeded random numbers that are the same on every machine: no std distributions.

#include <cstdint>
#include <initializer_list>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next_u64();
    /// A real in [0, n); 0 when n <= 0.
    double random(double n);
    /// A whole number in 0..n inclusive; 0 when n <= 0.
    long long irandom(long long n);
    long long irandom_range(long long a, long long b);
    template <class T>
    T choose(std::initializer_list<T> items) {
        return items.begin()[irandom(static_cast<long long>(items.size()) - 1)];
    }

    std::uint64_t state_hash() const;

private:
    std::uint64_t s_[4]{};
};

}  // namespace engine
