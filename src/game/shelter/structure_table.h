#pragma once
// What every structure type is, in one table: its object, registry code, build time,
// and the research level it takes.

#include <array>
#include <optional>
#include <string_view>

#include "game/core/codes.h"
#include "game/core/sistem.h"

namespace holdout {

struct StructureRow {
    StructureType type;
    std::string_view object;   ///< its object type
    double build_time;         ///< `tm_str`: progress at which the site becomes active
    double ob_sistem::*level;  ///< research level it takes as `lvl_apg`, or null to keep its own
};

// clang-format off
inline constexpr std::array<StructureRow, 11> building_table{{
    {StructureType::warehouse,      "str_sklad",   40, &ob_sistem::str_skld},
    {StructureType::generator,      "str_energ",   20, &ob_sistem::str_elek},
    {StructureType::command_centre, "str_komand",  60, &ob_sistem::str_komn},
    {StructureType::stove,          "str_pechk",   20, &ob_sistem::str_otop},
    {StructureType::kitchen,        "str_kyhnia",  40, &ob_sistem::str_kyhn},
    {StructureType::bed,            "str_krovat",  40, &ob_sistem::str_krov},
    {StructureType::water_filters,  "str_filtri",  30, &ob_sistem::str_akva},
    {StructureType::workbench,      "str_verstak", 60, &ob_sistem::str_vert},
    {StructureType::medical_room,   "str_medic",   60, &ob_sistem::str_medp},
    {StructureType::armoury,        "str_orugen",  60, &ob_sistem::str_oryg},
    {StructureType::greenhouse,     "str_teplic",  60, &ob_sistem::str_tepl},
}};

/// Level fields of the types that are no building of their own: the garages' row and the wall.
inline constexpr std::array<std::pair<StructureType, double ob_sistem::*>, 2> other_level_fields{{
    {StructureType::garage, &ob_sistem::str_garg},
    {StructureType::wall,   &ob_sistem::zsr_dryk},
}};
// clang-format on

/// The building's row, or null for a type that is no building.
constexpr const StructureRow* building_row(double type) {
    for (const StructureRow& row : building_table)
        if (num(row.type) == type) return &row;
    return nullptr;
}

/// The research level field a structure of this type takes, or null (its level stays).
constexpr double ob_sistem::*level_field(double type) {
    if (const StructureRow* row = building_row(type)) return row->level;
    for (const auto& [t, field] : other_level_fields)
        if (num(t) == type) return field;
    return nullptr;
}

/// Picture frame for a level: levels 0 to 10 give 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5.
double level_frame(double level);

}  // namespace holdout
