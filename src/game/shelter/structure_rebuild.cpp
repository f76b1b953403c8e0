// Rebuilding a recorded structure from its registry code: a building by its type, a trap site
// with its facing and level, a wall site with its upgrades, heads on spades and turret kit.
// Each comes back with a build progress above every build time, so it completes on its first
// step and adds its code parts to a fresh slot again.

#include <array>
#include <cmath>
#include <string_view>

#include "engine/instance.h"
#include "game/core/named_types.h"
#include "game/shelter/structure_registry.h"

namespace holdout {

namespace {

constexpr double finished_progress = 1000;

struct Rebuilt {
    double code;
    std::string_view type;
};
// clang-format off
constexpr std::array<Rebuilt, 13> buildings{{
    {1, "str_sklad"},    {2, "str_energ"},   {3, "str_komand"},  {11, "str_pechk"},  {12, "str_kyhnia"},
    {14, "str_krovat"},  {15, "str_filtri"}, {17, "str_Avto_L"}, {18, "str_Avto_R"}, {21, "str_verstak"},
    {22, "str_medic"},   {23, "str_orugen"}, {24, "str_teplic"},
}};
constexpr std::array<std::string_view, 6> trap_sites{
    "ob_str_Kolia", "ob_str_provol", "ob_str_kapkan", "ob_str_mina", "ob_str_kislot", "ob_str_elektr"};
// clang-format on

void rebuild_building(engine::World& w, double code, double x, double y) {
    for (const Rebuilt& b : buildings)
        if (b.code == code)
            if (engine::Instance* made = create_named_type(w, b.type, x, y))
                made->set_field("prc_str", finished_progress);
}

void rebuild_trap(engine::World& w, double code, double x, double y) {
    double t = code, facing = 1;
    if (t > 200000) {
        t -= 200000;
    } else if (t > 100000 && t < 200000) {
        t -= 100000;
        facing = -1;
    }
    const double kind = std::fmod(t, 100), stage = std::floor(t / 100);
    if (kind < 91 || kind > 96 || (stage != 0 && stage != 2 && stage != 3)) return;
    engine::Instance* site = create_named_type(w, trap_sites[static_cast<std::size_t>(kind - 91)], x, y);
    if (!site) return;
    site->set_field("lvl_lov", 1);
    site->set_field("prc_str", finished_progress);
    site->set_field("razv", facing);
    if (stage >= 2) site->set_field("Dop_apgreid", stage);
}

void rebuild_wall(engine::World& w, double code, double x, double y) {
    double rest = code, kit = 0, heads = 0;
    if (rest > 10000 && rest < 100000) {
        kit = std::floor(rest / 10000);
        rest = std::fmod(rest, 10000);
    }
    const double side = rest >= 1000 ? 1000 : 0;
    const double part = rest - side;  // 31, 231, 331, 431, one more with heads on spades
    if (part == 32 || part == 232 || part == 332 || part == 432) {
        rest -= 1;
        heads = 1;
    }
    const double grade = rest - side;
    if (grade != 31 && grade != 231 && grade != 331 && grade != 431) return;
    engine::Instance* site = create_named_type(w, side > 0 ? "str_stena_R" : "str_stena_L", x, y);
    if (!site) return;
    site->set_field("prc_str", finished_progress);
    const double hundreds = std::floor(grade / 100);
    if (hundreds >= 2) site->set_field("Dop_apgreid", hundreds);
    site->set_field("Ultr_apgreid", kit);
    site->set_field("apg_tip3", heads);
}

}  // namespace

void skr_sozd_sttrr(engine::World& world, double code, double x, double y) {
    if (!(code > 0)) return;
    rebuild_building(world, code, x, y);
    rebuild_trap(world, code, x, y);
    rebuild_wall(world, code, x, y);
}

}  // namespace holdout
