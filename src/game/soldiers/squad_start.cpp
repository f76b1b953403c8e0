#include "game/soldiers/squad_start.h"

#include <array>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

// The start marker stands over the floor by this much.
constexpr double marker_over_floor = 100;
constexpr std::array<double, 8> start_dx{5, -30, 30, -60, 60, -90, 90, -10};

ob_Unit_A& make_soldier(engine::World& w, ob_sistem& s, int n, double x, double y) {
    ob_Unit_A& u = w.create<ob_Unit_A>(x, y);
    u.sold_N = n;
    s.S[n].id_sold = engine::Handle<ob_osn_Un_pex>(&u);
    return u;
}

/// A fresh battle: he stands by at the marker, and his post record is where he stands, so
/// that a resume never puts him at an older scene's post.
void fresh_soldier(engine::World& w, ob_sistem& s, int n, double mx, double my) {
    ob_Unit_A& u = make_soldier(w, s, n, mx + start_offset(n), my + marker_over_floor);
    s.SN[n] = SoldierPost{u.x, u.y, 0, 0};
}

/// A resumed battle: he stands ready at his saved post, with his saved charges. A post outside
/// the room (a damaged file) would leave him where nobody can reach him: he stands by at the
/// marker instead, as in a fresh battle.
void resumed_soldier(engine::World& w, ob_sistem& s, int n, double mx, double my) {
    SoldierBattleFields f;
    if (!l_sold_boi(w.storage(), n, f)) return;
    const bool in_room =
        f.SB_cor_x >= 0 && f.SB_cor_x <= w.scene().width && f.SB_cor_y >= 0 && f.SB_cor_y <= w.scene().height;
    if (!in_room) {
        f.SB_cor_x = mx + start_offset(n);
        f.SB_cor_y = my + marker_over_floor;
        f.SB_aktgo = 0;
        f.SB_zavl = 0;
    }
    ob_Unit_A& u = make_soldier(w, s, n, f.SB_cor_x, f.SB_cor_y);
    u.d_ftgo_x = f.SB_cor_x;
    u.d_ftgo_y = f.SB_cor_y;
    u.aktiv_go = f.SB_aktgo;
    u.osn_zaval = f.SB_zavl;
    u.osob_atak = f.SB_osob_atak;
    u.gotov_rr = f.SB_gotov_rr;
    u.S2_RR = f.SB_S2_RR;
    u.S3_RR = f.SB_S3_RR;
    u.tm_ra2 = f.SB_tm_ra2;
    u.tm_ra3 = f.SB_tm_ra3;
    // A readied grenade was paid for from the stock when it was readied.
    u.Aktiv_RGA = f.SB_Aktiv_RGA == 1 ? 1 : 0;
    u.dop_bkrr = f.SB_dop_bkrr;
    u.osob_pyl = f.SB_osob_pyl;
    // Explosive rounds were paid for from the stock when they were loaded, too.
    u.razrvn = f.SB_razrvn == 1 ? 1 : 0;
    for (int k = 1; k <= 7; ++k) u.needs.min[k] = f.SB_min[k];
    u.tm_cikl_1 = f.SB_tm_cikl_1;
    u.needs.AvtAkt_ED = f.SB_AvtAkt_ED == 1 ? 1 : 0;
    u.needs.AvtAkt_VD = f.SB_AvtAkt_VD == 1 ? 1 : 0;
    // So was a stimulant he had taken.
    u.tm_VTM = f.SB_tm_VTM;
    u.m_tm_VTM = f.SB_m_tm_VTM;
    u.Cik_Ak = soldier_state::arrived;
    s.SN[n].cor_x = f.SB_cor_x;
    s.SN[n].cor_y = f.SB_cor_y;
    s.SN[n].aktgo = f.SB_aktgo;
    s.SN[n].zavl = f.SB_zavl;  // or the next snapshot would send him back without his pile
}

}  // namespace

double start_offset(int n) {
    return n >= 1 && n <= 8 ? start_dx[static_cast<std::size_t>(n - 1)] : 0;
}

void skr_start_squad(engine::World& w, double marker_x, double marker_y) {
    ob_sistem* s = find_sistem(w);
    if (!s) return;
    const bool resuming = s->akt_battle == BattleResume::restored;
    for (int n = 1; n <= 8; ++n) {
        if (s->S[n].aktiv != 1) continue;
        if (resuming)
            resumed_soldier(w, *s, n, marker_x, marker_y);
        else
            fresh_soldier(w, *s, n, marker_x, marker_y);
    }
}

}  // namespace holdout
