#pragma once
// Work places and the building family. A soldier sent to work looks for a work place under
// him: a work-spot stand, any member of the building family (goal elements included) or a
// debris pile that is not yet cleared.

#include <string_view>

#include "engine/draw_list.h"
#include "engine/instance.h"
#include "engine/sheet_info.h"
#include "game/core/code.h"
#include "game/core/fields.h"

namespace holdout {

/// A place where a soldier can work; placed bare, it is a work-spot stand.
class ob_osn_rabot : public WithFields<ob_osn_rabot, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_rabot";

    double nom_str = 0;  ///< structure type (StructureType); goal elements hold an icon frame here
    double ris_str = 0;  ///< frame of its picture
    double tm_str = 0;   ///< work needed to finish it
    double dop_spd = 1;  ///< how fast a worker's effort counts here

    /// Whether a soldier can work here now (a cleared debris pile no longer counts).
    virtual bool takes_work() const { return true; }
    /// A bare work spot shows the construction stand; the family's members draw their own.
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_rabot>>({{"nom_str", &ob_osn_rabot::nom_str},
                                                      {"ris_str", &ob_osn_rabot::ris_str},
                                                      {"tm_str", &ob_osn_rabot::tm_str},
                                                      {"dop_spd", &ob_osn_rabot::dop_spd}});
    }
};

enum class MarkerIcon : int;

/// The progress label over a site or a pile: its plate 170 px over the floor point and the
/// percent done, rounded up, 182 px over it; not drawn while a production panel's card covers
/// any of it. Paused (no one works on it now), the plate is the dark one of a held job and a
/// pause sign stands in place of the work's icon.
/// The plate reaches left to hold the small icon of the work (`work`), so that the figure
/// reads as work done and not as the health of whoever stands under it.
void draw_progress(engine::Draw& d, const engine::World& w, double x, double y, double done, double needed,
                   MarkerIcon work, bool paused = false);

/// Half the width of a building's count plate (`draw_count`).
inline constexpr double count_plate_half_w = 30;

/// What a building draws while one of these lives (its timer, count or progress plate and
/// their icons) stands in front of the figures at the building, so a soldier's selection
/// arrow or bars never cut through the figures of a label; the interface stays in front.
class BuildingLabel {
public:
    /// In front of the soldiers (whose aiming depth is -91) and level with the debris piles,
    /// whose progress label this is too; the tap markers, at -300, stay in front.
    static constexpr double depth = -100;

    explicit BuildingLabel(engine::Draw& d) : d_(d), mark_(d.recorded()) {}
    ~BuildingLabel() { d_.lift_since(mark_, depth); }
    BuildingLabel(const BuildingLabel&) = delete;
    BuildingLabel& operator=(const BuildingLabel&) = delete;

private:
    engine::Draw& d_;
    std::size_t mark_;
};

/// One item of an order: units still to hand over, units ordered, refund per unit left.
struct OrderItem {
    double rz_rs = 0;       ///< units not yet handed over
    double max_rzrs = 0;    ///< units ordered
    double dr_cena_rz = 0;  ///< refund per unit left
};

/// A cycle's items and its length, as each new cycle copies them (`ckl_*`).
struct OrderTemplate {
    Numbered<OrderItem, 1, 7> items;
    double max_lstr = 0;  ///< length beyond the minutes, frames
    double ultra_tm = 0;  ///< whole length, frames
};

/// The building family: every structure of the shelter and of a location, built or a site.
/// A structure is made as a site at a soldier's feet, takes a registry slot and the research
/// level of its type, and becomes active when the builders' progress reaches its build time.
class ob_osn_str : public engine::Object<ob_osn_str, ob_osn_rabot> {
public:
    static constexpr std::string_view type_name = "ob_osn_str";
    /// Behind the darkness of unlit rooms (the light's overlay at 1000), which covers them.
    static constexpr double building_depth = 1100;

    double Aktiv_A = 0;               ///< 0 a site under construction, 1 finished
    double Miss_str = 0;              ///< 1 for a goal element
    double prc_str = 0;               ///< construction progress toward `tm_str`
    double lvl_apg = 0;               ///< level of the structure (its research level)
    double start_aktiv = 1;           ///< 1: take the level again at the next step
    double tm_dltmg = 0;              ///< set by a builder when the finished structure is under him
    double max_lstr = 0;              ///< production timer, frame part (1800 a minute)
    double vrem_b = 0;                ///< production timer, whole minutes
    double ultra_tm = 0;              ///< length of the running order or cycle, frames
    double tm_kontr_sek = 0;          ///< countdown to the next delivery check
    double nnauki = 0;                ///< the running job (recipe, research branch or upgrade); 0 idle
    double knop_kntr = 0;             ///< command centre: the research item within the branch
    double stop_proizv = 0;           ///< worker heartbeat
    double maps_exit = 0;             ///< stop request: refund running cycles and hand time over
    double load_sis_str = 1;          ///< 1 until the carried-over time has been taken
    double Destroi_bilding = 0;       ///< demolition request (2 demolish)
    double str_cifri = 0;             ///< code it is kept under in the structure registry
    double kontr_mesto = 1;           ///< 1 while it holds no registry slot
    double nomer_postr = 0;           ///< its registry slot 1-30, 0 none
    double razv = 0;                  ///< facing of a trap site: -1 left, 1 right
    double cena_sis_1 = 0;            ///< input cost of one cycle, first input stock
    double cena_sis_2 = 0;            ///< the same, second input stock
    double start_cikl = 0;            ///< 1: start a cycle from the template at the next step
    double sozdaim = 0;               ///< product icon: stock index of the item being made
    Numbered<OrderItem, 1, 7> items;  ///< the running order's items (`rz_rs<i>`, `max_rzrs<i>`, ...)
    OrderTemplate ckl;                ///< the cycle template (`ckl_rz_rs<i>`, ..., `ckl_max_lstr`)

    /// Heat it gives the location, °C (stoves give theirs; other buildings none).
    virtual double heat() const { return 0; }

    void create() override;
    /// The family's step: registry slot, level, completion. Children call it first.
    void step() override;
    /// A site's plate and progress, or the finished picture.
    void draw(engine::Draw& d) override;

    bool site() const { return Aktiv_A == 0; }
    bool active() const { return Aktiv_A == 1; }
    /// Frames left on the production timer.
    double time_left() const { return vrem_b * 1800 + max_lstr; }
    /// Idle: no order, no item, the whole timer at 0.
    void go_idle();
    /// The timer plate above the building: minutes " : " seconds; `dark` for a holding stove.
    void draw_timer(engine::Draw& d, double text_dx = 1, bool dark = false) const;
    /// In the timer's place while a building that burns a stock stands idle for want of it: the
    /// dark plate with that stock's icon (a frame of the stock icon sheet) struck through in red,
    /// so that a dry tank reads as empty, not as a timer run down to nought.
    void draw_dry_plate(engine::Draw& d, double icon) const;
    /// Whether a soldier hammers at this site now (construction states, standing at it).
    bool hammered_at();
    /// A plate with a white figure, for buildings that show a stock while idle. `lead` is the
    /// room left of the figure's plate that a picture drawn with it takes, which the plate
    /// reaches over; returns how far the two move sideways to stand clear of the wave panel.
    double draw_count(engine::Draw& d, double dx, double dy, double count, std::string_view suffix = "",
                      double lead = 0) const;

protected:
    /// Its picture sheet (none draws nothing when finished).
    virtual engine::SheetId picture() const { return engine::SheetId::none; }
    /// Runs at the moment a site becomes active (walls and traps put up their defence).
    virtual void on_completed() {}

private:
    void take_registry_slot();
    void take_level();
    void complete_if_built();

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_str>>({{"Aktiv_A", &ob_osn_str::Aktiv_A},
                                                    {"Miss_str", &ob_osn_str::Miss_str},
                                                    {"prc_str", &ob_osn_str::prc_str},
                                                    {"lvl_apg", &ob_osn_str::lvl_apg},
                                                    {"start_aktiv", &ob_osn_str::start_aktiv},
                                                    {"tm_dltmg", &ob_osn_str::tm_dltmg},
                                                    {"max_lstr", &ob_osn_str::max_lstr},
                                                    {"vrem_b", &ob_osn_str::vrem_b},
                                                    {"ultra_tm", &ob_osn_str::ultra_tm},
                                                    {"tm_kontr_sek", &ob_osn_str::tm_kontr_sek},
                                                    {"nnauki", &ob_osn_str::nnauki},
                                                    {"knop_kntr", &ob_osn_str::knop_kntr},
                                                    {"stop_proizv", &ob_osn_str::stop_proizv},
                                                    {"maps_exit", &ob_osn_str::maps_exit},
                                                    {"load_sis_str", &ob_osn_str::load_sis_str},
                                                    {"Destroi_bilding", &ob_osn_str::Destroi_bilding},
                                                    {"str_cifri", &ob_osn_str::str_cifri},
                                                    {"kontr_mesto", &ob_osn_str::kontr_mesto},
                                                    {"nomer_postr", &ob_osn_str::nomer_postr},
                                                    {"razv", &ob_osn_str::razv},
                                                    {"cena_sis_1", &ob_osn_str::cena_sis_1},
                                                    {"cena_sis_2", &ob_osn_str::cena_sis_2},
                                                    {"start_cikl", &ob_osn_str::start_cikl},
                                                    {"sozdaim", &ob_osn_str::sozdaim}});
    }

public:
    bool set_field(std::string_view name, double value) override;
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, own_fields(), name, value) || ob_osn_rabot::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override;
};

/// The trap-spot marker: a placed stand where a trap can be built.
class ob_osn_lov : public engine::Object<ob_osn_lov, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_lov";
    void draw(engine::Draw& d) override;
};

}  // namespace holdout
