#pragma once
// The first chapter's map in the real game, as the tests of its markers and texts start from it.

#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/real_game.h"

namespace holdout::testing {

/// A new game past its first dialogue, then a campaign in chapter 1 on `day` with its map just
/// opened from the chapter start, squad 1 alone.
inline void open_chapter_1(RealGame& g, double day) {
    g.past_first_dialogue();
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = 1;
    s.Aktv_Osn_Miss = ChapterState::chapter_map;
    s.start_missng = 1;
    s.NGame = 1001;
    s.day = day;
    for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = k == 1 ? SquadAvailability::ready : SquadAvailability::not_owned;
    s.sis_save = 1;
    s.g_save = 1;
    g.run("wait 2");
    g.run("scene rm_osn_syget_01A");
    g.run("wait 20");
}

}  // namespace holdout::testing
