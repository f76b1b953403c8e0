#pragma once
// The construction economy for buildings: what each construction card of a building is
// called and what it costs, in materials, machinery, details and intricate details.

#include <array>
#include <string_view>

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
    {1,  "WAREHOUSE",       0,  0, 0, 0},
    {2,  "GENERATOR",       0,  0, 0, 0},
    {3,  "COMMAND#CENTER",  0,  0, 0, 0},
    {11, "HEATING",         1,  3, 0, 0},
    {12, "KITCHEN",         5,  0, 0, 0},
    {14, "BED",             5,  0, 0, 0},
    {15, "FILTERS",         4,  2, 0, 0},
    {21, "WORKBENCH",       0,  0, 0, 0},
    {22, "MEDICAL#CENTER",  10, 5, 0, 0},
    {23, "ARMORY",          10, 5, 0, 0},
    {24, "GREENHOUSE",      10, 0, 0, 0},
}};
// clang-format on

/// The row of a building's card code, or null.
constexpr const CatalogueRow* catalogue_row(double code) {
    for (const CatalogueRow& row : building_catalogue)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace holdout
