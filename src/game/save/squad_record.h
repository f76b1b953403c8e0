#pragma once
// The squad record: eight soldiers and the vehicle of one squad ("otr1.vrk" .. "otr5.vrk",
// and "otr.btl" in the battle snapshot). The record holds no squad number; the file it lives
// in says whose it is.

#include <string>

#include "game/core/code.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/save/ranges.h"

namespace holdout {

struct SquadRecord {
    static constexpr int length = 383;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        // progress, three values a soldier
        for (int n = 1; n <= 8; ++n) {
            f(s.S[n].NV_opit);
            f(s.S[n].NV_lvla);
            f(s.S[n].NV_bons);
        }
        // class, vitals, weapons with their modifications, skills: 37 values a soldier
        for (int n = 1; n <= 8; ++n) {
            auto& t = s.S[n];
            f(t.aktiv);
            f(t.Bron);
            f(t.HP);
            f(t.EN);
            f(t.ED);
            f(t.VD);
            f(t.ZD);
            f(t.RD);  // radiation stands before bleeding here
            f(t.KT);
            for (int w = 1; w <= 3; ++w) {
                f(t.ser[w]);
                for (int k = 1; k <= 3; ++k) f(t.md[k][w]);
            }
            for (int k = 1; k <= 8; ++k) {
                f(t.tip_nv[k]);
                f(t.lvl_nv[k]);
            }
        }
        // weapon catalogue: the stored tier and the six research flags
        for (int n = 1; n <= 8; ++n) {
            f(s.S[n].NO_LVL);
            for (int m = 1; m <= 6; ++m) f(s.S[n].NO_OR[m]);
        }
        // the vehicle
        f(s.tip_car);
        f(s.n_car);
        for (int k = 1; k <= 5; ++k) f(s.apg_A[k]);
    }
    template <class S>
    static void settle(S& s) {
        for (SoldierSlot& t : s.S) settle_soldier(t);
    }
};

/// A squad record held apart from the global state: a new squad's defaults, written to its
/// file before the squad is first loaded.
struct SquadFields {
    Numbered<SoldierSlot, 1, 8> S;
    Code<VehicleType> tip_car = VehicleType::car;
    double n_car = 1;
    Numbered<double, 1, 5> apg_A;
};

/// The campaign file of squad k ("otr3.vrk"), or empty when k names no squad.
std::string squad_file(double k);

}  // namespace holdout
