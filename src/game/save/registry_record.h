#pragma once
// The structure registry record "loadstr.btl": the 30 slots of the battle controller's
// registry, so that the built structures of a location survive a resumed battle.

#include "game/core/code.h"

namespace holdout {

/// One registry slot; a freed slot keeps its old position.
struct RegistrySlot {
    double tp_str = 0;  ///< `tp_str<n>`: structure registry code, 0 free
    double xk_str = 0;  ///< `xk_str<n>`: x of the structure, room px
    double yk_str = 0;  ///< `yk_str<n>`: y of the structure, room px
};

/// The registry's slots as the battle controller holds them.
struct RegistrySlots {
    Numbered<RegistrySlot, 1, 30> str;
};

struct RegistryRecord {
    static constexpr int length = 90;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        for (int n = 1; n <= 30; ++n) {
            f(s.str[n].tp_str);
            f(s.str[n].xk_str);
            f(s.str[n].yk_str);
        }
    }
};

}  // namespace holdout
