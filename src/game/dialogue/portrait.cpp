#include "game/dialogue/portrait.h"

#include <array>
#include <cstdint>

#include "engine/draw_list.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

/// A bust's colours: outfit, skin, hair (or helmet), and how tall the hair sits.
struct BustLook {
    std::uint32_t outfit, skin, hair;
    double hair_height;
};

// Indexed by speaker code; soldiers in olive and steel, the shelter's people in their trades.
constexpr std::array<BustLook, last_speaker + 1> looks{{
    {0x000000, 0x000000, 0x000000, 0},  {0x66753f, 0xc9a585, 0x3a2c22, 18},  // TONI
    {0x4b5660, 0xd8b59a, 0x7a3b1f, 34},                                      // SONIA
    {0x66753f, 0xb68a6a, 0x1c1a18, 26},                                      // JESS
    {0x5a4a3a, 0x9a735a, 0x2b2b2b, 12},                                      // SID
    {0x4b5660, 0xe0c0a4, 0xbfa070, 20},                                      // LEON
    {0x7f95a8, 0xd2b08f, 0x101010, 30},                                      // NAKI
    {0x1c232b, 0xe2c3a8, 0xa4552f, 36},                                      // ALICE
    {0x6d3b52, 0xd9b99c, 0xe0d2a0, 32},                                      // CLAIR
    {0xa4552f, 0xc69c7c, 0x4a3526, 16},                                      // ALEX
    {0x3c4a3a, 0xb98f70, 0x8a8a8a, 10},                                      // HANK
    {0x5b6b7a, 0xa8805f, 0x222222, 14},                                      // UGO
    {0x2c333b, 0xbf9a7c, 0x4b5660, 22},                                      // GUARD
    {0x9bd14a, 0xe6c8ae, 0x6a4a2a, 30},                                      // GIRL
    {0xdfe8ee, 0xdfe8ee, 0x9bd14a, 40},                                      // the suited stranger: mask and hood
    {0x4b5660, 0x7f95a8, 0xd8433a, 40},                                      // ModS-1452
    {0x9bd14a, 0x8fa37a, 0x3d2b1f, 30},                                      // MONSTER GIRL
    {0x2e3a2e, 0xb08868, 0x9a9a9a, 10},                                      // HANK again
    {0x3b4a2c, 0xc09c80, 0x7a7a7a, 12},                                      // GENERAL
}};

engine::Color shaded(std::uint32_t rgb, double shade) {
    const engine::Color c = engine::Color::hex(rgb);
    const double k = 1 - shade;
    return {static_cast<std::uint8_t>(c.r * k), static_cast<std::uint8_t>(c.g * k), static_cast<std::uint8_t>(c.b * k)};
}

}  // namespace

void draw_bust(engine::Draw& d, double code, double cx, double bottom, double shade, double alpha) {
    if (!(code >= 1 && code <= last_speaker)) return;
    const BustLook& look = looks[static_cast<std::size_t>(code)];
    const double s = shade < 0 ? 0 : (shade > 1 ? 1 : shade);
    const engine::Color rim = engine::Color::hex(0xe2e2e2);
    const engine::Color outfit = shaded(look.outfit, s), skin = shaded(look.skin, s), hair = shaded(look.hair, s);
    // Shoulders, neck, head, hair; the rim shows only as the bust darkens.
    const engine::Rect shoulders{cx - 90, bottom - 80, cx + 90, bottom};
    const engine::Rect neck{cx - 16, bottom - 100, cx + 16, bottom - 78};
    const engine::Rect head{cx - 40, bottom - 190, cx + 40, bottom - 96};
    if (s > 0.1) {
        const double ra = alpha * s;
        d.rect({shoulders.left - 2, shoulders.top - 2, shoulders.right + 2, shoulders.bottom}, rim, ra);
        d.rect({head.left - 2, head.top - 2 - look.hair_height / 2, head.right + 2, head.bottom + 2}, rim, ra);
    }
    d.rect(shoulders, outfit, alpha);
    d.rect({shoulders.left + 10, shoulders.top, shoulders.right - 10, shoulders.top + 6}, shaded(0xdfe8ee, 0.5 + s / 2),
           alpha * 0.5);
    d.rect(neck, skin, alpha);
    d.rect(head, skin, alpha);
    d.rect({head.left - 4, head.top - look.hair_height / 2, head.right + 4, head.top + look.hair_height / 2}, hair,
           alpha);
    // Eyes and mouth, so the face reads as a face.
    const engine::Color dark = shaded(0x0e141b, 0);
    d.rect({cx - 24, head.top + 44, cx - 10, head.top + 50}, dark, alpha * (1 - s));
    d.rect({cx + 10, head.top + 44, cx + 24, head.top + 50}, dark, alpha * (1 - s));
    d.rect({cx - 14, head.top + 72, cx + 14, head.top + 76}, dark, alpha * (1 - s) * 0.7);
}

}  // namespace holdout
