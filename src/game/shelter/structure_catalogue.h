#pragma once
// The construction economy: what each construction card of a building, a wall upgrade, a
// trap or a trap upgrade is called and what it costs, in materials, machinery, details and
// intricate details.

#include <array>
#include <string_view>

#include "game/core/text_marks.h"

namespace holdout {

/// A building's row of the catalogue. The price is whole counts of four stocks.
struct CatalogueRow {
    double code;            ///< construction card code, equal to the building's type code
    std::string_view name;  ///< English, "#" a line break
    double res_1;           ///< materials `rs_xl1`
    double res_2;           ///< machinery `rs_xl2`
    double res_3;           ///< details `rs_mt1`
    double res_4;           ///< intricate details `rs_mt2`
};

// clang-format off
inline constexpr std::array<CatalogueRow, 11> building_catalogue{{
    {1,  catalogue_text("building", "WAREHOUSE"),      0,  0, 0, 0},
    {2,  catalogue_text("building", "GENERATOR"),      0,  0, 0, 0},
    {3,  catalogue_text("building", "COMMAND#CENTER"), 0,  0, 0, 0},
    {11, catalogue_text("building", "HEATING"),        1,  3, 0, 0},
    {12, catalogue_text("building", "KITCHEN"),        5,  0, 0, 0},
    {14, catalogue_text("building", "BED"),            5,  0, 0, 0},
    {15, catalogue_text("building", "FILTERS"),        4,  2, 0, 0},
    {21, catalogue_text("building", "WORKBENCH"),      0,  0, 0, 0},
    {22, catalogue_text("building", "MEDICAL#CENTER"), 10, 5, 0, 0},
    {23, catalogue_text("building", "ARMORY"),         10, 5, 0, 0},
    {24, catalogue_text("building", "GREENHOUSE"),     10, 0, 0, 0},
}};
// clang-format on

// Defences: wall upgrades and the wall's machine gun and kits, traps and their two upgrades.
// Rows 41 to 44 are priced from the research level of their item (`defence_price`); the
// figures here are their price at level 0.
// clang-format off
inline constexpr std::array<CatalogueRow, 27> defence_catalogue{{
    {41,  catalogue_text("building", "STRENGTHENING#WALLS"),          0,  0,  0,  0},
    {42,  catalogue_text("building", "METAL#WALL"),                   0,  0,  0,  0},
    {43,  catalogue_text("building", "ARMORED#WALL"),                 0,  0,  0,  0},
    {44,  catalogue_text("building", "MACHINE GUN"),                  0,  0,  0,  0},
    {45,  catalogue_text("building", "+SHOTGUN"),                     0,  2,  5,  0},
    {46,  catalogue_text("building", "+CROSSBOW"),                    0,  0,  5,  1},
    {47,  catalogue_text("building", "+FLAMETHROWER"),                0,  0,  7,  1},
    {48,  catalogue_text("building", "+ROCKET#LAUNCHER"),             0,  0,  5,  2},
    {50,  catalogue_text("building", "HEADS#ON SPADES"),              0,  1,  5,  0},
    {91,  catalogue_text("building", "BARRICADE"),                    5,  0,  0,  0},
    {92,  catalogue_text("building", "BARBED WIRE"),                  0,  0,  5,  0},
    {93,  catalogue_text("building", "TRAPS"),                        0,  1,  3,  0},
    {94,  catalogue_text("building", "MINE"),                         0,  0,  5,  1},
    {95,  catalogue_text("building", "ACID"),                         0,  2,  5,  0},
    {96,  catalogue_text("building", "ELECTRICITY"),                  0,  0,  5,  1},
    {111, catalogue_text("building", "BARRICADE#+100% efficiency"),   15, 0,  0,  0},
    {112, catalogue_text("building", "BARBED WIRE#+100% efficiency"), 0,  0,  8,  0},
    {113, catalogue_text("building", "TRAPS#+100% efficiency"),       0,  2,  5,  0},
    {114, catalogue_text("building", "MINE#+100% efficiency"),        0,  0,  15, 2},
    {115, catalogue_text("building", "ACID#+100% efficiency"),        0,  8,  15, 0},
    {116, catalogue_text("building", "ELECTRICITY#+100% efficiency"), 0,  0,  5,  1},
    {121, catalogue_text("building", "BARRICADE#+100% efficiency"),   25, 0,  0,  0},
    {122, catalogue_text("building", "BARBED WIRE#+100% efficiency"), 0,  0,  12, 0},
    {123, catalogue_text("building", "TRAPS#+100% efficiency"),       0,  3,  7,  0},
    {124, catalogue_text("building", "MINE#+100% efficiency"),        0,  0,  25, 3},
    {125, catalogue_text("building", "ACID#+100% efficiency"),        0,  12, 25, 0},
    {126, catalogue_text("building", "ELECTRICITY#+100% efficiency"), 0,  0,  5,  1},
}};
// clang-format on

/// Hint cards: they have no row and show one of three research hints.
enum class HintCard : int { traps = 531, defence = 532, machine_gun = 533 };

/// The row of a card code, or null.
constexpr const CatalogueRow* catalogue_row(double code) {
    for (const CatalogueRow& row : building_catalogue)
        if (row.code == code) return &row;
    for (const CatalogueRow& row : defence_catalogue)
        if (row.code == code) return &row;
    return nullptr;
}

/// A row's price at research level `level` of its item: rows 41 to 44 grow with it, rounded
/// up; every other row keeps its figures.
constexpr CatalogueRow defence_price(const CatalogueRow& row, double level) {
    CatalogueRow out = row;
    const auto up = [](double v) {
        const auto whole = static_cast<double>(static_cast<long long>(v));
        return whole < v ? whole + 1 : whole;
    };
    switch (static_cast<int>(row.code)) {
        case 41:
            out.res_1 = up(0.25 * level);
            out.res_2 = up(0.25 * level);
            break;
        case 42:
            out.res_2 = up(0.5 * level);
            out.res_3 = up(0.5 * level);
            break;
        case 43:
            out.res_3 = level;
            out.res_4 = up(0.25 * level);
            break;
        case 44:
            out.res_2 = up(0.5 * level);
            out.res_3 = level;
            break;
        default:
            break;
    }
    return out;
}

}  // namespace holdout
