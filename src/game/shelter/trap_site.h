#pragma once
// Trap sites: built like buildings at a trap spot; finishing one arms its trap, and each of
// the two later upgrades raises the armed trap's level. Every completion adds what now
// stands to the site's registry code, so a resumed battle arms the trap as it was.

#include <array>
#include <string_view>

#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/shelter/building.h"

namespace holdout {

/// One kind of trap: its site, its armed trap, and the research level that sets its strength.
struct TrapRow {
    StructureType type;
    std::string_view armed;        ///< object type of the armed trap
    double build_time;             ///< `tm_str` of a new site
    double ob_sistem::*research;   ///< the level its strength grows with
    std::array<double, 3> factor;  ///< strength per research level at trap levels 1, 2, 3
    bool round_up;                 ///< the strength is rounded up to a whole number
};

// clang-format off
inline constexpr std::array<TrapRow, 6> trap_table{{
    {StructureType::barricade,     "ob_kolia_A", 20, &ob_sistem::lov_drkl, {10, 20, 30},  false},
    {StructureType::barbed_wire,   "ob_prov_A",  20, &ob_sistem::lov_klpr, {4.5, 9, 9},   true},
    {StructureType::bear_trap,     "ob_kapkan",  20, &ob_sistem::lov_oxkp, {30, 30, 30},  false},
    {StructureType::mines,         "ob_mina_A",  25, &ob_sistem::lov_ppmn, {200, 200, 200}, false},
    {StructureType::acid_trap,     "ob_kisl_A",  25, &ob_sistem::lov_ksbr, {25, 25, 25},  false},
    {StructureType::electric_trap, "ob_tesl_A",  25, &ob_sistem::lov_elvz, {100, 100, 100}, false},
}};
// clang-format on

/// The row of a trap kind, or null.
const TrapRow* trap_row(double type);
/// The armed trap's strength at a trap level 1-3 with the current research.
double trap_strength(const TrapRow& row, const ob_sistem& s, int level);

/// The stage of a trap site (`lvl_lov`), 0 for anything else.
double trap_stage(const ob_osn_str& b);
/// The site still has work for a soldier: it is going up, or its trap has a level to rise to.
bool trap_site_has_work(const ob_osn_str& b);

/// Puts up or raises the armed trap when a trap site finishes (the site's stage `lvl_lov`).
void complete_trap_site(ob_osn_str& site, double& lvl_lov, double Dop_apgreid);

/// Draws a finished trap site: its kind's marked spot, mirrored by its facing.
void draw_finished_trap_site(engine::Draw& d, const ob_osn_str& site);

/// A trap site type over its kind.
template <class Self>
class TrapSite : public engine::Object<Self, ob_osn_str> {
public:
    double lvl_lov = 1;      ///< stage: 1 new site, 2 armed at level 1, 3 at level 2, 4 at level 3
    double Dop_apgreid = 0;  ///< set by the registry's re-creation: the level to restore (2 or 3)

    void create() override {
        ob_osn_str::create();
        this->nom_str = num(Self::kind);
        this->str_cifri = this->nom_str;
        this->tm_str = trap_row(this->nom_str)->build_time;
    }
    bool set_field(std::string_view name, double value) override {
        if (name == "lvl_lov") return (lvl_lov = value, true);
        if (name == "Dop_apgreid") return (Dop_apgreid = value, true);
        return ob_osn_str::set_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        ob_osn_str::hash_state(hash);
        engine::hash_mix(hash, lvl_lov);
        engine::hash_mix(hash, Dop_apgreid);
    }

    /// A site under construction shows the family's stand; a finished one its kind's marked spot.
    void draw(engine::Draw& d) override {
        if (this->site()) {
            ob_osn_str::draw(d);
            return;
        }
        draw_finished_trap_site(d, *this);
    }

protected:
    void on_completed() override { complete_trap_site(*this, lvl_lov, Dop_apgreid); }
};

// clang-format off
class ob_str_Kolia : public TrapSite<ob_str_Kolia> {
public:
    static constexpr std::string_view type_name = "ob_str_Kolia";  ///< barricade site
    static constexpr StructureType kind = StructureType::barricade;
};
class ob_str_provol : public TrapSite<ob_str_provol> {
public:
    static constexpr std::string_view type_name = "ob_str_provol";  ///< barbed-wire site
    static constexpr StructureType kind = StructureType::barbed_wire;
};
class ob_str_kapkan : public TrapSite<ob_str_kapkan> {
public:
    static constexpr std::string_view type_name = "ob_str_kapkan";  ///< bear-trap site
    static constexpr StructureType kind = StructureType::bear_trap;
};
class ob_str_mina : public TrapSite<ob_str_mina> {
public:
    static constexpr std::string_view type_name = "ob_str_mina";  ///< mine site
    static constexpr StructureType kind = StructureType::mines;
};
class ob_str_kislot : public TrapSite<ob_str_kislot> {
public:
    static constexpr std::string_view type_name = "ob_str_kislot";  ///< acid-trap site
    static constexpr StructureType kind = StructureType::acid_trap;
};
class ob_str_elektr : public TrapSite<ob_str_elektr> {
public:
    static constexpr std::string_view type_name = "ob_str_elektr";  ///< electric-trap site
    static constexpr StructureType kind = StructureType::electric_trap;
};
// clang-format on

}  // namespace holdout
