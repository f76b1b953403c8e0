#pragma once
// The tutorial-stage record "trnng.vrk" and the chapter-progress record "msng.vrk": two small
// campaign records that live outside the global state's load and save.

#include "game/core/code.h"

namespace holdout {

/// The stage of the guided tutorial; the global state's `trng_1` only hands it over.
struct StageRecord {
    static constexpr int length = 1;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.trng_1);
    }
};

/// The state of the current chapter map, held by the chapter-map controller. The other goal
/// values (briefing, icon, speaker, timer) come from the chapter table on every visit.
struct ChapterProgress {
    Numbered<double, 1, 9> agress;    ///< `agress_<g>`: aggression of goal g, percent on its marker
    Numbered<double, 1, 9> rost_ag;   ///< `rost_ag<g>`: daily growth of that aggression
    Numbered<double, 1, 9> statys;    ///< `statys_<g>`: 0 or 1 shown, 2 not shown (won or not in the chapter)
    Numbered<double, 1, 9> lv_mon;    ///< `lv_mon_<g>`: monster level of goal g
    Numbered<double, 1, 5> med_otrd;  ///< `med_otrd_<k>`: squad k is healed fully when next loaded here
    Numbered<double, 1, 5> x_to;      ///< `x<k>_to`: chapter-map x of squad k's token
    Numbered<double, 1, 5> y_to;      ///< `y<k>_to`
};

struct ChapterRecord {
    static constexpr int length = 51;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        for (int g = 1; g <= 9; ++g) f(s.agress[g]);
        for (int g = 1; g <= 9; ++g) f(s.rost_ag[g]);
        for (int g = 1; g <= 9; ++g) f(s.statys[g]);
        for (int g = 1; g <= 9; ++g) f(s.lv_mon[g]);
        for (int k = 1; k <= 5; ++k) f(s.med_otrd[k]);
        for (int k = 1; k <= 5; ++k) {
            f(s.x_to[k]);
            f(s.y_to[k]);
        }
    }
};

}  // namespace holdout
