#pragma once
// How far apart two colours stand in lightness, for tests that judge whether a picture reads
// on what it stands on.

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace holdout::testing {

/// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21.
inline double contrast(engine::Color a, engine::Color b) {
    const auto lum = [](engine::Color c) {
        const auto lin = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace holdout::testing
