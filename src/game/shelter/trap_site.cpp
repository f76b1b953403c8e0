/*
 * Arms a trap when its site is completed and raises it on later completions, with the site's stage
 * choosing which of these happens. Each step that succeeds also adds a part to the site's registry
 * code, so stage and code must change together. Strength comes from the kind's table row and the
 * current research, and is written to the armed traps by type name.
 */
#include "game/shelter/trap_site.h"

#include <array>
#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/named_types.h"
#include "game/shelter/structure_registry.h"

namespace holdout {

namespace {

// Registry code parts of a trap.
constexpr double facing_left_part = 100000, facing_right_part = 200000;
// The parts add up, so level 3 adds only 100 to the 200 already there. A left-facing site
// registered as 93 goes to 100093, 100293 and 100393, and rebuilding reads the hundreds digit, 2
// or 3, as the level.
constexpr double level_2_part = 200, level_3_part = 100;

/// Sets the strength and level of every armed trap of the row's kind.
void raise_armed(engine::World& w, const TrapRow& row, int level) {
    const double strength = trap_strength(row, sistem(w), level);
    const bool bear = row.type == StructureType::bear_trap;
    set_on_named_type(w, row.armed, bear ? "max_ataka" : "ataka", strength);
    // The bear trap's factor is the same at all three levels, so this field is what changes with
    // its level: 1 at level 2, 2 at level 3.
    if (bear) set_on_named_type(w, row.armed, "dmax_ataka", level - 1);
    set_on_named_type(w, row.armed, "lvl_lov", level);
}

}  // namespace

// The stage is declared in each site's own template base, not in the shared building class, so
// every kind needs its own type test and cast.
double trap_stage(const ob_osn_str& b) {
    if (b.is<ob_str_Kolia>()) return static_cast<const ob_str_Kolia&>(b).lvl_lov;
    if (b.is<ob_str_provol>()) return static_cast<const ob_str_provol&>(b).lvl_lov;
    if (b.is<ob_str_kapkan>()) return static_cast<const ob_str_kapkan&>(b).lvl_lov;
    if (b.is<ob_str_mina>()) return static_cast<const ob_str_mina&>(b).lvl_lov;
    if (b.is<ob_str_kislot>()) return static_cast<const ob_str_kislot&>(b).lvl_lov;
    if (b.is<ob_str_elektr>()) return static_cast<const ob_str_elektr&>(b).lvl_lov;
    return 0;
}

bool trap_site_has_work(const ob_osn_str& b) {
    // Stage 4: the armed trap stands at its third level, and a soldier who arrives gets no card.
    constexpr double last_stage = 4;
    // A structure that is no trap site has stage 0 and therefore also answers true.
    return b.site() || trap_stage(b) < last_stage;
}

void draw_finished_trap_site(engine::Draw& d, const ob_osn_str& site) {
    // The bear trap's site stands like any finished building, never mirrored.
    if (site.nom_str == num(StructureType::bear_trap)) {
        d.sprite(sheets::rlov_str, 2, site.x, site.y - 15);
        return;
    }
    // Where each kind's finished site stands over its spot; the picture alone turns with it.
    struct Place {
        StructureType type;
        double dx, dy;
    };
    static constexpr std::array<Place, 5> places{{{StructureType::barricade, 0, -10},
                                                  {StructureType::barbed_wire, 0, -10},
                                                  {StructureType::mines, 20, -20},
                                                  {StructureType::acid_trap, 20, -15},
                                                  {StructureType::electric_trap, 20, -15}}};
    const double facing = site.razv == -1 ? -1 : 1;
    for (const Place& p : places)
        if (num(p.type) == site.nom_str)
            d.sprite(sheets::rlov_str, site.nom_str - num(StructureType::barricade), site.x + p.dx, site.y + p.dy,
                     facing, 1);
}

const TrapRow* trap_row(double type) {
    for (const TrapRow& row : trap_table)
        if (num(row.type) == type) return &row;
    return nullptr;
}

// The level must be 1 to 3, as it indexes the factors. Barbed wire at research 3 gives 4.5 * 3 =
// 13.5, rounded up to 14 at level 1, and 9 * 3 = 27 at level 2.
double trap_strength(const TrapRow& row, const ob_sistem& s, int level) {
    const double value = row.factor[static_cast<std::size_t>(level - 1)] * (s.*row.research);
    return row.round_up && level == 1 ? std::ceil(value) : value;
}

void complete_trap_site(ob_osn_str& site, double& lvl_lov, double Dop_apgreid) {
    engine::World& w = site.world();
    const TrapRow* row = trap_row(site.nom_str);
    if (!row) return;
    // One completion raises one stage; an upgrade whose trap is gone does nothing.
    if (lvl_lov == 3) {
        // Returning before the stage and code change keeps the registry from recording a level
        // that no trap has.
        if (!any_named(w, row->armed)) return;
        raise_armed(w, *row, 3);
        lvl_lov = 4;
        skr_apgr_lov_sis(w, site, level_3_part);
    } else if (lvl_lov == 2) {
        if (!any_named(w, row->armed)) return;
        raise_armed(w, *row, 2);
        lvl_lov = 3;
        skr_apgr_lov_sis(w, site, level_2_part);
    } else if (lvl_lov == 1) {
        if (engine::Instance* trap = create_named_type(w, row->armed, site.x, site.y)) {
            const bool bear = row->type == StructureType::bear_trap;
            trap->set_field(bear ? "max_ataka" : "ataka", trap_strength(*row, sistem(w), 1));
            trap->set_field("lvl_lov", 1);
            trap->set_field("razv", site.razv);
        }
        lvl_lov = 2;
        skr_apgr_lov_sis(w, site, site.razv == -1 ? facing_left_part : facing_right_part);
        // A re-created site catches up within this one completion. The trap is created first so
        // that the raise, which finds traps by type name, reaches it too; for level 3 both parts
        // are added at once, giving the same code as two separate upgrades.
        if (Dop_apgreid == 2) {
            raise_armed(w, *row, 2);
            lvl_lov = 3;
            skr_apgr_lov_sis(w, site, level_2_part);
        } else if (Dop_apgreid == 3) {
            raise_armed(w, *row, 3);
            lvl_lov = 4;
            skr_apgr_lov_sis(w, site, level_2_part + level_3_part);
        }
    }
}

}  // namespace holdout
