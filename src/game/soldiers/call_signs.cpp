#include "game/soldiers/call_signs.h"

#include <cmath>

namespace holdout {

namespace {

using Names = std::array<std::string_view, 8>;

// A call-sign is written the same way in every language; the story's dialogues name the
// leaders in their own spelling.
constexpr std::array<Names, 5> squads{{
    {"Toni", "Crusher", "Lucky", "BioWarrior", "Digger", "Phoenix", "HeadShot", "Immortal"},
    {"Sonya", "NightWolf", "Shooter", "Smoke", "Invisible", "Toxic", "Rebel", "SteelBlade"},
    {"Jess", "Romeo", "Predator", "CrazyCat", "Killer", "Tramp", "Hawk", "Zero"},
    {"Sid", "Shockproof", "IceStorm", "Pepper", "Mentor", "Snowman", "Consultant", "AngryFarmer"},
    {"Leon", "CrissCross", "Bear", "Rockstar", "SlyFox", "BloodHammer", "Breadmaker", "Spider"},
}};

bool whole_in(double v, double first, double last) {
    return v >= first && v <= last && v == std::floor(v);
}

}  // namespace

std::array<std::string_view, 8> skr_name_unit(double squad) {
    return squads[whole_in(squad, 2, 5) ? static_cast<std::size_t>(squad - 1) : 0];
}

std::string_view call_sign(double squad, double n) {
    if (!whole_in(n, 1, 8)) return {};
    return skr_name_unit(squad)[static_cast<std::size_t>(n - 1)];
}

}  // namespace holdout
