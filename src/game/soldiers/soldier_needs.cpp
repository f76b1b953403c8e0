// The needs cycle: meals and drinks from the stock, what each vital gains and loses this
// cycle, whole points out of the buckets, the clamp, the write-back and the warning signs.

#include "game/soldiers/soldier_needs.h"

#include <array>

#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

// Rapid-reload charge gained each cycle.
constexpr double rapid_reload_gain = 0.22;
// Eating and drinking begin below the first and stop at the second.
constexpr double start_below = 50, stop_at = 90;
// Warning thresholds: critical and low for the vitals whose good end is 100, low and
// critical for those whose good end is 0.
constexpr double critical_low = 20, low_low = 50, low_high = 50, critical_high = 80;

double& vital(ob_osn_Un_pex& u, Vital v) {
    switch (v) {
        case Vital::HP:
            return u.HP;
        case Vital::EN:
            return u.EN;
        case Vital::ED:
            return u.ED;
        case Vital::VD:
            return u.VD;
        case Vital::ZD:
            return u.ZD;
        case Vital::KT:
            return u.KT;
        case Vital::RD:
            break;
    }
    return u.RD;
}

double& gain(ob_osn_Un_pex& u, Vital v) {
    return u.needs.izm_pl[static_cast<int>(v)];
}
double& loss(ob_osn_Un_pex& u, Vital v) {
    return u.needs.izm_mn[static_cast<int>(v)];
}

/// The temperature bands of the cycle: below -20, [-20, -10), [-10, 0), [0, 10), [10, 18), 18 up.
enum class Band { bitter, hard, cold, cool, mild, warm };

Band band(double t) {
    if (t < -20) return Band::bitter;
    if (t < -10) return Band::hard;
    if (t < 0) return Band::cold;
    if (t < 10) return Band::cool;
    if (t < 18) return Band::mild;
    return Band::warm;
}

// One meal or one drink when the mode is on, the vital is short and there is stock.
// Returns whether he took one.
bool take_one(double& value, double& mode, double& stock, double amount) {
    if (value < start_below) mode = 1;
    bool took = false;
    if (mode == 1 && value < stop_at && stock > 0) {
        stock -= 1;
        value += amount;
        took = true;
    }
    if (value >= stop_at || stock <= 0) mode = 0;
    return took;
}

// `skr_avtGC`
void eat_and_drink(ob_osn_Un_pex& u, ob_sistem& s, bool quiet_start) {
    if (!quiet_start) u.gotov_rr += rapid_reload_gain;
    take_one(u.ED, u.needs.AvtAkt_ED, s.rs_ed1, 5 + s.vig_kyln);
    if (take_one(u.VD, u.needs.AvtAkt_VD, s.rs_vd1, 5 + s.vig_stoh)) {
        // purified water also clears some radiation and infection
        loss(u, Vital::RD) += 12 * s.vig_stoh;
        loss(u, Vital::ZD) += 24 * s.vig_stoh;
    }
}

// `skr_GC_VD`
void water(ob_osn_Un_pex& u) {
    loss(u, Vital::VD) += 3;
    if (u.VD > 20 && u.VD < 40) loss(u, Vital::EN) += 4;
    if (u.VD <= 20) loss(u, Vital::EN) += 8;
}

// `skr_GC_ED`
void food(ob_osn_Un_pex& u) {
    loss(u, Vital::ED) += 5.5;
    if (u.ED > 10 && u.ED < 30) loss(u, Vital::EN) += 3;
    if (u.ED <= 10) loss(u, Vital::EN) += 6;
}

// A sickness vital's drain on health: `mild` above 60, `severe` from 80, which also weakens.
void drain_health(ob_osn_Un_pex& u, double value, double mild, double severe) {
    if (value > 60 && value < 80) loss(u, Vital::HP) += mild;
    if (value >= 80) {
        loss(u, Vital::HP) += severe;
        u.slabost = 1;
    }
}

// `skr_GC_ZD`
void infection(ob_osn_Un_pex& u, Band b) {
    constexpr std::array<double, 6> cold_gain{8, 6, 4.5, 3, 0, 0};
    gain(u, Vital::ZD) += cold_gain[static_cast<std::size_t>(b)];
    if (b == Band::warm) loss(u, Vital::ZD) += 1.6;
    loss(u, Vital::ZD) += u.stats.sp_bol / 100;
    drain_health(u, u.ZD, 1.25, 1.6);
}

// `skr_GC_RD`
void radiation(ob_osn_Un_pex& u) {
    loss(u, Vital::RD) += u.stats.sp_rad / 100;
    drain_health(u, u.RD, 2, 10);
}

// `skr_GC_KT`: light bleeding stops by itself, heavy bleeding worsens.
void bleeding(ob_osn_Un_pex& u) {
    if (u.KT > 50) gain(u, Vital::KT) += 2.5;
    if (u.KT < 50) loss(u, Vital::KT) += 5;
    loss(u, Vital::KT) += u.stats.sp_krv / 100;
    drain_health(u, u.KT, 1.6, 2.5);
}

// `skr_GC_EN`
void energy(ob_osn_Un_pex& u, Band b) {
    const double stamina = u.stats.rs_eng;
    if (b == Band::warm) gain(u, Vital::EN) += 2;
    if (stamina > 100) gain(u, Vital::EN) += (stamina - 100) / 100;
    if (u.Cik_Ak != soldier_state::asleep) loss(u, Vital::EN) += 7 * (200 - stamina) / 100;
    if (u.rabota == 1) loss(u, Vital::EN) += 3;
    constexpr std::array<double, 6> cold_loss{6, 4, 3, 2, 0, 0};
    loss(u, Vital::EN) += cold_loss[static_cast<std::size_t>(b)];
    if (u.EN < 5 || u.HP < 10) u.slabost = 1;
}

// `skr_GC_Effect`: at most one point up and one down per vital and cycle.
void effect(ob_osn_Un_pex& u) {
    const double size = needs_point_units(u.needs.kof_ras_gc);
    for (Vital v : {Vital::EN, Vital::HP, Vital::ED, Vital::VD, Vital::ZD, Vital::RD, Vital::KT}) {
        double& bucket = u.needs.min[static_cast<int>(v)];
        if (gain(u, v) > 0) {
            bucket += gain(u, v);
            gain(u, v) = 0;
            if (bucket > size) {
                vital(u, v) += 1;
                bucket -= size;
            }
        }
        if (loss(u, v) > 0) {
            bucket -= loss(u, v);
            loss(u, v) = 0;
            if (bucket < 0) {
                vital(u, v) -= 1;
                bucket += size;
            }
        }
    }
}

// `skr_kntr_vpGC`
void clamp(ob_osn_Un_pex& u) {
    for (int i = 1; i <= 7; ++i) {
        double& value = vital(u, static_cast<Vital>(i));
        if (value > 100) value = 100;
        if (value < 0) value = 0;
    }
}

void raise_warning(ob_osn_Un_pex& u, Vital v, double level) {
    u.needs.rs_slb[static_cast<int>(v)] = level;
    if (level == 2 || u.rs_slabt == 0) u.rs_slabt = level;
}

// `skr_zn_cikl`: a vital whose good end is 100.
void skr_zn_cikl(ob_osn_Un_pex& u, double critical, double low, Vital v) {
    const double value = vital(u, v);
    if (value < low) raise_warning(u, v, 1);
    if (value < critical) raise_warning(u, v, 2);
}

// `skr_zn_cikl2`: a vital whose good end is 0.
void skr_zn_cikl2(ob_osn_Un_pex& u, double low, double critical, Vital v) {
    const double value = vital(u, v);
    if (value > low) raise_warning(u, v, 1);
    if (value > critical) raise_warning(u, v, 2);
}

}  // namespace

void needs_step(ob_osn_Un_pex& u, ob_sistem& s, bool quiet_start) {
    u.tm_cikl_1 += u.x_speed;
    if (u.tm_cikl_1 < needs_cycle_frames) return;
    u.tm_cikl_1 = 0;
    needs_cycle(u, s, quiet_start);
}

void needs_cycle(ob_osn_Un_pex& u, ob_sistem& s, bool quiet_start) {
    u.rs_slabt = 0;
    u.slabost = 0;
    for (double& level : u.needs.rs_slb) level = 0;
    eat_and_drink(u, s, quiet_start);
    const Band b = band(s.rs_tmp);
    water(u);
    food(u);
    infection(u, b);
    radiation(u);
    bleeding(u);
    energy(u, b);
    effect(u);
    clamp(u);
    skr_dann_cikl(u, s);
    for (Vital v : {Vital::HP, Vital::EN, Vital::ED, Vital::VD}) skr_zn_cikl(u, critical_low, low_low, v);
    for (Vital v : {Vital::ZD, Vital::KT, Vital::RD}) skr_zn_cikl2(u, low_high, critical_high, v);
    if (u.tm_VTM > 0) u.rs_slabt = 0;  // a stimulant hides the warning, not the weakness
}

void skr_dann_cikl(const ob_osn_Un_pex& u, ob_sistem& s) {
    if (!Numbered<SoldierSlot, 1, 8>::valid(u.sold_N)) return;
    SoldierSlot& rec = s.S[u.sold_N];
    rec.NV_opit = u.NV_opiy;
    rec.NV_lvla = u.NV_lvla;
    rec.NV_bons = u.NV_bons;
    rec.HP = u.HP;
    rec.EN = u.EN;
    rec.ED = u.ED;
    rec.VD = u.VD;
    rec.ZD = u.ZD;
    rec.RD = u.RD;
    rec.KT = u.KT;
}

}  // namespace holdout
