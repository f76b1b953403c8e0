// The battle controller's fields by name (scene files, the drive tool) and in the state hash.

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/shelter/building.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

// Mixes in the serial of the instance a handle points to, not its address, which can differ from
// run to run. A handle whose get() gives null counts as 0.
template <class T>
void hash_handle(std::uint64_t& hash, const engine::Handle<T>& h) {
    const T* p = h.get();
    engine::hash_mix(hash, static_cast<std::uint64_t>(p ? p->serial() : 0));
}

}  // namespace

// Names in the table win over the base class, which gets every other name and decides the result.
// The value is written as it comes, with no range check: StatysB set to 2 arms the defeat watch,
// so a step with no soldier left opens the defeat dialogue.
bool ob_sis_boi::set_field(std::string_view name, double value) {
    struct Named {
        std::string_view name;
        double* field;
    };
    // Built on each call because it holds the addresses of this object's own members.
    const Named fields[] = {
        {"aktiv_A", &aktiv_A.value},
        {"x_cntr", &x_cntr},
        {"vverx_cn", &vverx_cn},
        {"razm", &razm},
        {"n_tur_id", &n_tur_id},
        {"golovi", &golovi},
        {"n_tek_stroiki", &n_tek_stroiki},
        {"sartsv_str", &sartsv_str},
        {"tm_tmp", &tm_tmp},
        {"pech_dop", &pech_dop},
        {"StatysB", &StatysB.value},
        {"navik_ap_dw", &navik_ap_dw},
        {"poisk_dpth", &poisk_dpth},
        {"blok_poisk", &blok_poisk},
    };
    for (const Named& f : fields) {
        if (f.name == name) {
            *f.field = value;
            return true;
        }
    }
    return osn_sis_mb::set_field(name, value);
}

// panel_shows_ stays out, as it only serves drawing.
void ob_sis_boi::hash_state(std::uint64_t& hash) const {
    osn_sis_mb::hash_state(hash);
    for (double v :
         {aktiv_A.value, x_cntr,   vverx_cn,      razm,        rs_W,        rs_H,         xvtm,         yvtm,
          n_tur_id,      golovi,   n_tek_stroiki, sartsv_str,  dishifr_osn, dishifr_vop1, dishifr_vop2, sozd_kontru,
          tm_tmp,        pech_dop, StatysB.value, navik_ap_dw, poisk_dpth,  blok_poisk})
        engine::hash_mix(hash, v);
    for (double v : dop_mnv) engine::hash_mix(hash, v);
    for (double v : dop_cena) engine::hash_mix(hash, v);
    hash_handle(hash, aktiv_id);
    hash_handle(hash, id_droid);
    // Empty slots are mixed in too, as 0.
    for (const auto& t : tur_id) hash_handle(hash, t);
    for (const auto& p : pech) hash_handle(hash, p);
    // Pointers, since listing the tables by value would copy them. Free slots count as well: 2
    // tables of 30 slots with 3 numbers give 180 values.
    for (const auto* table : {&str, &dp_str}) {
        for (const StructureSlot& slot : *table) {
            engine::hash_mix(hash, slot.tp_str);
            engine::hash_mix(hash, slot.xk_str);
            engine::hash_mix(hash, slot.yk_str);
        }
    }
}

}  // namespace holdout
