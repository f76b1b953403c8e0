#include "game/soldiers/call_signs.h"

#include <cmath>

#include "game/core/codes.h"

namespace holdout {

namespace {

using Names = std::array<std::string_view, 8>;

// The leaders carry the names the story gives them; the other call-signs are nicknames, written
// the same way in every language.
constexpr std::array<Names, 5> squads{{
    {"Toni", "Crusher", "Lucky", "BioWarrior", "Digger", "Phoenix", "HeadShot", "Immortal"},
    {"Sonia", "NightWolf", "Shooter", "Smoke", "Invisible", "Toxic", "Rebel", "SteelBlade"},
    {"Jess", "Romeo", "Predator", "CrazyCat", "Killer", "Tramp", "Hawk", "Zero"},
    {"Sid", "Shockproof", "IceStorm", "Pepper", "Mentor", "Snowman", "Consultant", "AngryFarmer"},
    {"Leon", "CrissCross", "Bear", "Rockstar", "SlyFox", "BloodHammer", "Breadmaker", "Spider"},
}};

/// The leaders' names as the Russian texts write them, squad 1 first.
constexpr std::array<std::string_view, 5> russian_leaders{"Тони", "Соня", "Джес", "Сид", "Леон"};

bool whole_in(double v, double first, double last) {
    return v >= first && v <= last && v == std::floor(v);
}

}  // namespace

std::array<std::string_view, 8> skr_name_unit(double squad) {
    return squads[whole_in(squad, 2, 5) ? static_cast<std::size_t>(squad - 1) : 0];
}

std::string_view call_sign(double squad, double n, double language) {
    if (!whole_in(n, 1, 8)) return {};
    if (n == 1 && language == static_cast<double>(static_cast<int>(Language::russian)))
        return russian_leaders[whole_in(squad, 2, 5) ? static_cast<std::size_t>(squad - 1) : 0];
    return skr_name_unit(squad)[static_cast<std::size_t>(n - 1)];
}

}  // namespace holdout
