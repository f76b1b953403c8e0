#pragma once
// The battle controller: one in every battle scene (and, as the shelter controller, in the
// shelter). It is the scene's camera target, builds the bottom bars, keeps the registries
// through which machines, buildings and the battle snapshot find each other, recomputes the
// temperature and watches for defeat.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "game/core/camera_target.h"
#include "game/core/code.h"
#include "game/core/fields.h"

namespace holdout {

class ob_osn_str;
class ob_osn_Un_pex;

/// `aktiv_A`: what the bottom bars are doing.
enum class BarState : int {
    general_shown = 0,
    build_soldier_bar = 1,
    build_general_bar = 2,
    general_built = 3,  ///< the panel slides out
    soldier_shown = 10  ///< the panel slides in or is shown
};

/// `StatysB`: the defeat watch.
enum class DefeatWatch : int { waiting = 0, watching = 1, armed = 2, done = 7 };

/// One slot of the structure registry (`tp_str<k>`, `xk_str<k>`, `yk_str<k>`).
struct StructureSlot {
    double tp_str = 0;              ///< packed structure code (type, facing, upgrades, kit), 0 free
    double xk_str = 0, yk_str = 0;  ///< the structure's room position
};

/// The temperature band of a temperature in °C (TemperatureBand).
double temperature_band(double degrees);

/// The battle controller.
class ob_sis_boi : public engine::Object<ob_sis_boi, osn_sis_mb> {
public:
    static constexpr std::string_view type_name = "ob_sis_boi";
    static constexpr int structure_slots = 30;

    // bars and the soldier panel
    Code<BarState> aktiv_A = BarState::build_general_bar;
    engine::Handle<ob_osn_Un_pex> aktiv_id;  ///< the selected soldier, empty for none
    double x_cntr = 400;                     ///< slide offset of the soldier panel, px
    double vverx_cn = 745;                   ///< top of the soldier panel in the view
    Numbered<double, 1, 4> dop_mnv;          ///< `dop_mnv<k>`: offsets of the panel's rows
    double razm = 80;                        ///< pulse counter of the panel's warning icons
    double rs_W = 0, rs_H = 0;               ///< the view size
    double xvtm = 0, yvtm = 0;               ///< the view's top-left corner

    // registries
    Numbered<engine::Handle<engine::Instance>, 1, 7> tur_id;  ///< `tur_id_<k>`: manned turrets, by creation
    double n_tur_id = 1;                                      ///< next turret slot; 777 once all are given
    engine::Handle<engine::Instance> id_droid;                ///< the combat drone
    double golovi = 0;                                        ///< wall spots carrying pike heads
    Numbered<engine::Handle<ob_osn_str>, 1, 5> pech;          ///< `pech_<k>`: the stoves
    Numbered<StructureSlot, 1, structure_slots> str;          ///< the structure registry
    double n_tek_stroiki = 1;                                 ///< registration cursor 1-30
    double sartsv_str = 0;                                    ///< 1: write the registry on the next step
    Numbered<StructureSlot, 1, structure_slots> dp_str;       ///< the registry as read back from its file
    double dishifr_osn = 0, dishifr_vop1 = 0, dishifr_vop2 = 0, sozd_kontru = 0;  ///< re-creation scratch

    // temperature and the defeat watch
    double tm_tmp = 0;    ///< frames until the next temperature update
    double pech_dop = 0;  ///< the stoves' heat, summed during an update
    Code<DefeatWatch> StatysB = DefeatWatch::waiting;

    // kept here for other screens
    double navik_ap_dw = 0;            ///< skill screen mode: 0 raise, 7 lower
    Numbered<double, 1, 18> dop_cena;  ///< extra prices of armour upgrades (`dop_cena_<n>_r<m>`, in order)
    double poisk_dpth = 5000;          ///< drawing depth handed to the next search window
    double blok_poisk = 0;             ///< 1 while a search window holds the single search slot

    void create() override;
    void step() override;
    /// The soldier panel, while a bar is up.
    void draw(engine::Draw& d) override;
    /// Where the soldier panel stands in the room as last drawn; empty while it is not shown.
    engine::Rect soldier_panel_rect() const;

    /// `skr_xran_str`: empties the structure registry.
    void skr_xran_str();

protected:
    void step_bars();

private:
    /// The soldier the panel last showed: it keeps his figures while it slides out after a
    /// deselection, so the panel is never an empty box. Drawing only.
    engine::Handle<ob_osn_Un_pex> panel_shows_;
    void recreate_droid();
    void restore_structures();
    void save_registry_if_asked();
    void update_temperature();
    void watch_defeat();
    void open_defeat_dialogue();
    void build_general_bar();
    void build_soldier_bar();

public:
    bool set_field(std::string_view name, double value) override;
    void hash_state(std::uint64_t& hash) const override;
};

}  // namespace holdout
