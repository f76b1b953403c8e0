#pragma once
// The soldiers' call-signs: one list of eight per squad, written the same way in every
// language.

#include <array>
#include <string_view>

namespace holdout {

/// The call-sign of soldier n (1-8) of squad `N_otr`; squad 1's list for any squad but 2-5, and
/// an empty name for a soldier number outside 1-8.
std::string_view call_sign(double squad, double n);

/// `skr_name_unit`: the eight call-signs of a squad, soldier 1 first (`name_un1` .. `name_un8`).
std::array<std::string_view, 8> skr_name_unit(double squad);

}  // namespace holdout
