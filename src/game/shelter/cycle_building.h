#pragma once
// Buildings that make goods in repeated cycles: the kitchen, greenhouse, water filters and
// workbench. Each cycle takes its inputs, copies the order's template and hands the units
// over as its time passes; identical cycles follow until an input runs short, the worker
// leaves, the location ends or the building is demolished. What differs between them is a
// recipe row: the inputs, the items and where they go, who counts the time down.

#include <array>
#include <string_view>

#include "game/core/sistem.h"
#include "game/shelter/building.h"
#include "game/shelter/structure_table.h"

namespace holdout {

/// Who takes time off a running cycle.
enum class CycleClock {
    worker,       ///< the soldier working there, frame by frame
    lit_shelter,  ///< the building itself, while the shelter is fully lit
    always,       ///< the building itself, every step
};

/// One item of a cycle building, in the order its delivery check visits them.
struct CycleItem {
    int item;                   ///< order item 1-7
    double ob_sistem::*stock;   ///< where its units go
    double icon;                ///< stock index shown while it is made
    double ob_sistem::*refund;  ///< where the inputs of units left go back, or null
};

/// A cycle building's constants.
struct CycleRecipe {
    double ob_sistem::*input_1;  ///< stock paying `cena_sis_1`
    double ob_sistem::*input_2;  ///< stock paying `cena_sis_2`, or null
    std::array<CycleItem, 7> items;
    int item_count;
    CycleClock clock;
    bool hand_over_on_check;    ///< units go out one by one as time passes (else all at the end)
    bool refund_by_item_price;  ///< refund ceil(`dr_cena_rz` x units) per item (else `cena_sis_1` x units)
    bool heartbeat;             ///< stops a few frames after the worker leaves
    bool speed_bonuses;         ///< the workbench prize bonuses set `dop_spd`
    double idle_plate_dx;       ///< where the input's count stands while idle
    double idle_icon;           ///< stock index of the input shown beside that count
    double idle_icon_dx;        ///< where that icon stands
};

// clang-format off
inline constexpr CycleRecipe kitchen_recipe{
    &ob_sistem::rs_ed0, nullptr,
    {{{1, &ob_sistem::rs_ed1, 11, &ob_sistem::rs_ed0},
      {2, &ob_sistem::rz_pak, 15, &ob_sistem::rs_ed0}}},
    2, CycleClock::worker, false, false, true, false, 25, 10, -20};

inline constexpr CycleRecipe greenhouse_recipe{
    &ob_sistem::rs_sm0, nullptr,
    {{{1, &ob_sistem::rs_ed0, 10, &ob_sistem::rs_sm0},
      {2, &ob_sistem::rs_mk0, 7, &ob_sistem::rs_sm0}}},
    2, CycleClock::lit_shelter, false, false, false, false, 5, 9, -37};

inline constexpr CycleRecipe filters_recipe{
    &ob_sistem::rs_vd0, nullptr,
    {{{1, &ob_sistem::rs_vd1, 13, &ob_sistem::rs_vd0}}},
    1, CycleClock::always, false, false, false, false, 5, 12, -37};

inline constexpr CycleRecipe workbench_recipe{
    &ob_sistem::rs_mt0, &ob_sistem::rs_xl0,
    {{{1, &ob_sistem::rs_mt1, 1, &ob_sistem::rs_mt0},
      {2, &ob_sistem::rs_mt2, 2, &ob_sistem::rs_mt0},
      {3, &ob_sistem::rs_mt3, 3, &ob_sistem::rs_mt0},
      {6, &ob_sistem::rs_mt0, 0, nullptr},
      {4, &ob_sistem::rs_xl1, 5, &ob_sistem::rs_xl0},
      {5, &ob_sistem::rs_xl2, 6, &ob_sistem::rs_xl0},
      {7, &ob_sistem::rs_xl0, 4, nullptr}}},
    7, CycleClock::worker, true, true, true, true, 0, 0, 0};
// clang-format on

/// One step of a cycle building, after the family's step.
void step_cycle_building(ob_osn_str& b, const CycleRecipe& recipe);
/// Its plates: the timer while a cycle runs, the input's stock while idle.
void draw_cycle_building(engine::Draw& d, ob_osn_str& b, const CycleRecipe& recipe);

/// A cycle building type over its recipe.
template <class Self>
class CycleBuilding : public engine::Object<Self, ob_osn_str> {
public:
    void create() override {
        ob_osn_str::create();
        this->nom_str = num(Self::structure);
        this->str_cifri = this->nom_str;
        this->tm_str = building_row(this->nom_str)->build_time;
    }
    void step() override {
        ob_osn_str::step();
        step_cycle_building(*this, Self::recipe);
    }
    void draw(engine::Draw& d) override {
        ob_osn_str::draw(d);
        draw_cycle_building(d, *this, Self::recipe);
    }
};

/// The kitchen: products into food and combat rations, while a soldier cooks.
class str_kyhnia : public CycleBuilding<str_kyhnia> {
public:
    static constexpr std::string_view type_name = "str_kyhnia";
    static constexpr StructureType structure = StructureType::kitchen;
    static constexpr const CycleRecipe& recipe = kitchen_recipe;

protected:
    engine::SheetId picture() const override;
};

/// The greenhouse: seeds into products and medications, while the shelter is lit.
class str_teplic : public CycleBuilding<str_teplic> {
public:
    static constexpr std::string_view type_name = "str_teplic";
    static constexpr StructureType structure = StructureType::greenhouse;
    static constexpr const CycleRecipe& recipe = greenhouse_recipe;

protected:
    engine::SheetId picture() const override;
};

/// The water filters: dirty water into clean, lit or not.
class str_filtri : public CycleBuilding<str_filtri> {
public:
    static constexpr std::string_view type_name = "str_filtri";
    static constexpr StructureType structure = StructureType::water_filters;
    static constexpr const CycleRecipe& recipe = filters_recipe;

protected:
    engine::SheetId picture() const override;
};

/// The workbench: scrap and rubbish into parts, handed over as the work goes on.
class str_verstak : public CycleBuilding<str_verstak> {
public:
    static constexpr std::string_view type_name = "str_verstak";
    static constexpr StructureType structure = StructureType::workbench;
    static constexpr const CycleRecipe& recipe = workbench_recipe;

protected:
    engine::SheetId picture() const override;
};

}  // namespace holdout
