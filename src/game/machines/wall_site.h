#pragma once
// The wall and repair site: a member of the building family at a wall spot. Finishing it puts
// up the standing wall; later upgrades (reinforcement, metal wall, armoured wall, heads on
// spades, a manned turret and its second gun) are built on the same site. When the wall falls
// the site becomes a repair site; the repair puts the wall back as it stood, and an upgrade
// the fall cut short is built again afterwards.

#include <string_view>

#include "game/core/fields.h"
#include "game/shelter/building.h"

namespace holdout {

class ob_sistem;
class str_Ten_stena;
class ob_TyrOsn;

/// Construction card codes of the wall upgrades (`apgr_krstr`).
enum class WallUpgrade : int {
    first_wall = 0,
    reinforcement = 41,
    metal = 42,
    armour = 43,
    machine_gun = 44,
    shotgun = 45,
    crossbow = 46,
    flamethrower = 47,
    rocket_launcher = 48,
    pike_heads = 50,
};

/// The wall's figures from the research levels.
double wooden_wall_strength(const ob_sistem& s);
double metal_wall_strength(const ob_sistem& s);
double reinforcement_armour(const ob_sistem& s);
double armoured_wall_armour(const ob_sistem& s);

/// Work of an upgrade card: 12 for heads on spades, 30 for the rest.
double wall_upgrade_work(double card);

/// The wall-site parent (type 31).
class ob_osn_obr : public WithFields<ob_osn_obr, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "ob_osn_obr";

    double smsh_ob = 0;       ///< the wall's offset from the site
    double smsh_ob_r = 1;     ///< the wall's mirroring
    double remont = 0;        ///< 1 while a repair site
    double max_hp_stX = 0;    ///< the fallen wall's maximum, kept for the repair
    double bron_stenX = 0;    ///< the fallen wall's armour
    double n_stena = 0;       ///< wall grade: its picture frame
    double str_stzv = 0;      ///< 1 once the first wall stood
    double gol_pik = 0;       ///< 1 once heads on spades are fitted
    double apgr_stena = 1;    ///< wall body: 1 wooden, 2 metal
    double apgr_sbron = 0;    ///< wall armour: 0 none, 1 reinforced, 2 armoured
    double apgr_golov = 0;    ///< 1 once heads on spades are ordered
    double apgr_pylem = 0;    ///< turret: 0 none, 1 machine gun, 2 with a second gun
    double apgr_krstr = 0;    ///< card of the upgrade being built (WallUpgrade)
    double apgr_otlozh = 0;   ///< an upgrade a fall cut short, built again after the repair
    double Dop_apgreid = 0;   ///< re-creation: wall grade to restore (2, 3, 4)
    double Ultr_apgreid = 0;  ///< re-creation: turret kit to restore (0 none, 1-5)
    double apg_tip3 = 0;      ///< re-creation: 1 restores heads on spades
    double tm_zbr = 0;        ///< fall animation counter
    double paden_sn = 1;      ///< 1 until the fall's cue has been asked for

    void create() override;
    void draw(engine::Draw& d) override;

    /// The standing wall beside the site, or null.
    str_Ten_stena* wall() const;
    /// The turret on the site, or null.
    ob_TyrOsn* turret() const;
    /// Called by a falling wall: the site becomes a repair site for these figures.
    void start_repair(double max_hp, double armour);
    /// Starts building an upgrade card, as the card does once it is paid.
    void start_upgrade(WallUpgrade card);

protected:
    engine::SheetId picture() const override;
    void on_completed() override;

private:
    void complete_repair();
    void complete_first_wall();
    void complete_upgrade();
    str_Ten_stena& put_up_wall(double strength, double armour);
    void put_up_turret(double kit);
    void fit_pike_heads();
    void draw_fall(engine::Draw& d);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_obr>>({{"smsh_ob", &ob_osn_obr::smsh_ob},
                                                    {"smsh_ob_r", &ob_osn_obr::smsh_ob_r},
                                                    {"remont", &ob_osn_obr::remont},
                                                    {"max_hp_stX", &ob_osn_obr::max_hp_stX},
                                                    {"bron_stenX", &ob_osn_obr::bron_stenX},
                                                    {"n_stena", &ob_osn_obr::n_stena},
                                                    {"str_stzv", &ob_osn_obr::str_stzv},
                                                    {"gol_pik", &ob_osn_obr::gol_pik},
                                                    {"apgr_stena", &ob_osn_obr::apgr_stena},
                                                    {"apgr_sbron", &ob_osn_obr::apgr_sbron},
                                                    {"apgr_golov", &ob_osn_obr::apgr_golov},
                                                    {"apgr_pylem", &ob_osn_obr::apgr_pylem},
                                                    {"apgr_krstr", &ob_osn_obr::apgr_krstr},
                                                    {"apgr_otlozh", &ob_osn_obr::apgr_otlozh},
                                                    {"Dop_apgreid", &ob_osn_obr::Dop_apgreid},
                                                    {"Ultr_apgreid", &ob_osn_obr::Ultr_apgreid},
                                                    {"apg_tip3", &ob_osn_obr::apg_tip3},
                                                    {"tm_zbr", &ob_osn_obr::tm_zbr},
                                                    {"paden_sn", &ob_osn_obr::paden_sn}});
    }
};

/// A wall site on a wall spot facing monsters from the left or the right.
template <class Self, int Offset, int RegistryCode>
class WallSite : public engine::Object<Self, ob_osn_obr> {
public:
    void create() override {
        ob_osn_obr::create();
        this->smsh_ob = Offset;
        this->smsh_ob_r = Offset < 0 ? -1 : 1;
        this->str_cifri = RegistryCode;
        this->tm_str = 60;
    }
};

/// The left wall site: the wall stands 85 px to its left, mirrored.
class str_stena_L : public WallSite<str_stena_L, -85, 31> {
public:
    static constexpr std::string_view type_name = "str_stena_L";
};
/// The right wall site: the wall stands 85 px to its right.
class str_stena_R : public WallSite<str_stena_R, 85, 1031> {
public:
    static constexpr std::string_view type_name = "str_stena_R";
};

}  // namespace holdout
