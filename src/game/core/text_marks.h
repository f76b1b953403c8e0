#pragma once
// Marks an English text in a constant table for the translators' catalogue. It returns the
// text unchanged; the screen that shows it translates it with `tr` as it draws.

#include <string_view>

namespace holdout {

constexpr std::string_view catalogue_text(std::string_view english) {
    return english;
}

/// The same for a text whose English word has more than one meaning: the screen translates it
/// with `trc` and the same context.
constexpr std::string_view catalogue_text(std::string_view /*context*/, std::string_view english) {
    return english;
}

}  // namespace holdout
