#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t v, int k) {
    return (v << k) | (v >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_) word = splitmix64(x);
}

std::uint64_t Random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::random(double n) {
    if (!(n > 0)) return 0;
    // 53 random bits make a double in [0, 1) exactly; the product can round up to n for
    // the largest draws, which would break the half-open range.
    const double unit = static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
    const double v = unit * n;
    return v < n ? v : std::nextafter(n, 0.0);
}

long long Random::irandom(long long n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely, so no value is favoured by the modulo.
    const std::uint64_t span = static_cast<std::uint64_t>(n) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v = next_u64();
    while (v >= limit) v = next_u64();
    return static_cast<long long>(v % span);
}

long long Random::irandom_range(long long a, long long b) {
    const long long lo = std::min(a, b), hi = std::max(a, b);
    return lo + irandom(hi - lo);
}

std::uint64_t Random::state_hash() const {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::uint64_t word : s_) {
        std::uint64_t x = h ^ word;
        h = splitmix64(x);
    }
    return h;
}

}  // namespace engine
