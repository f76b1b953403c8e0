#include "game/weapons/bullet_kinds.h"

namespace holdout {
namespace {

// clang-format off
constexpr std::array<BulletKind, 8> kKinds{{
    //  speed range straight floor  blasts pierce decays  shares           kb   fly crit lift fades rage  on kill cue  chance
    {55, 1.5, true,  true,  false, false, false, {0, 0, 0},       1,   20, 20,  0, true,  2,  true,  151, 25},  // 1 ordinary
    {70, 1.5, true,  true,  false, true,  false, {0, 0, 0},       1,   25, 20,  0, true,  2,  false, 151, 25},  // 2 piercing
    {70, 1.5, true,  true,  false, true,  true,  {0.8, 0.2, 0.1}, 0.7, 50, 20,  0, true,  2,  false, 152, 25},  // 3 heavy
    {60, 1.5, true,  true,  false, true,  true,  {0.8, 0.2, 0.1}, 0.7, 50, 20, 20, true,  5,  false, 152, 100}, // 4 bolt
    {10, 1.5, false, false, true,  false, false, {0, 0, 0},       1,    0, 10,  0, false, 0,  false,   0, 0},   // 5 grenade
    {10, 1.5, false, false, true,  false, false, {0, 0, 0},       1,    0, 10,  0, false, 0,  false,   0, 0},   // 6 rocket
    { 5, 1.2, false, true,  false, false, false, {0, 0, 0},       1,    0, 20,  0, false, -1, true,    0, 0},   // 7 flame
    {50, 1.5, true,  true,  false, true,  true,  {0.5, 0.3, 0.2}, 1,    0, 20,  0, true,  1,  false, 155, 100}, // 8 electric
}};
// clang-format on

}  // namespace

const BulletKind* bullet_kind(int type) {
    if (type == static_cast<int>(BulletType::mini_rocket)) type = static_cast<int>(BulletType::rocket);
    if (type < 1 || type > 8) return nullptr;
    return &kKinds[static_cast<std::size_t>(type - 1)];
}

}  // namespace holdout
