#pragma once
// The bars over a soldier: his magazines and reloads, or his energy while he sleeps, works
// or searches. Each bar is a filled rectangle 48 px wide over his x. Soldiers standing closer
// than a bar's width would pile their bars into one band, so a crowd's bars stand in rows.

#include <vector>

#include "engine/draw_list.h"

namespace holdout {

/// The colour of a reload counting up, over the soldier and on the soldier panel.
inline constexpr engine::Color reload_yellow{244, 236, 157};
/// The magazines' colours, over the soldier and under their rounds on the soldier panel: the
/// main weapon's, the sidearm's, and either of them with explosive rounds or a grenade armed.
inline constexpr engine::Color main_magazine_orange{234, 152, 62}, sidearm_magazine_khaki{170, 149, 113},
    magazine_loaded_red{252, 41, 12};

class ob_osn_Un_pex;

/// How far one row of a crowd's bars and marks stands over the next: the bars, marks and
/// stimulant bar over a soldier take 28 px.
inline constexpr double bar_row_height = 30;

/// A soldier whose bars are laid out among his neighbours'.
struct BarSpot {
    double x = 0, y = 0;      ///< his feet, room pixels
    bool selected = false;    ///< the selected soldier keeps the lowest row
    bool left_sign = false;   ///< his status mark stands left of his bars
    bool right_sign = false;  ///< his warning sign stands right of his bars
};

/// The row of each spot's bars, 0 the lowest: the selected soldier first, then from left to
/// right, each takes the lowest row where his bars and the signs beside them touch none of
/// those already laid out on his floor. There are four rows: with none of them clear, he
/// takes the one where the bars would cover the least of each other.
std::vector<int> bar_rows(const std::vector<BarSpot>& spots);

/// How far the soldier's bars and marks are lifted over their place, for the soldiers that
/// stand around him now.
double bar_lift(const ob_osn_Un_pex& u);
/// Whether another soldier's bars on his floor would touch his: he stands in a crowd.
bool bars_in_crowd(const ob_osn_Un_pex& u);

/// The frame of the status mark over an unselected soldier: special rounds over banked reloads
/// over a new level; -1 for none.
int status_mark(const ob_osn_Un_pex& u);
/// Whether the status and warning signs beside his bars are drawn: not over the selected
/// soldier, whose arrow stands there, nor over one asleep, at work or searching, who shows his
/// energy alone.
bool shows_signs(const ob_osn_Un_pex& u);

/// The main weapon's bar (150 to 144 px over his feet), then the secondary's (142 to 136),
/// both raised by `lift` and centred on `x`.
void draw_magazine_bars(engine::Draw& d, const ob_osn_Un_pex& u, double x, double lift);
/// A thin lead from his bars down to him when he stands in a crowd (`lift` raising them over
/// the crowd's, or in its lowest row), so that a bar over several soldiers reads as his. It is
/// drawn in front of the comrades' bars it passes, so that it never seems to end at theirs.
/// The selected soldier's is bright.
void draw_bar_lead(engine::Draw& d, const ob_osn_Un_pex& u, double lift, bool crowded, double marks_depth);
/// A bright frame round his bars and a bright lead down to his head: a tap where the mouse
/// rests, or where a press is down, would select him, and in a crowd the player sees which
/// of the soldiers that is.
void draw_tap_pick(engine::Draw& d, const ob_osn_Un_pex& u, double lift, double marks_depth);
/// A bright ring on the floor round the selected soldier's feet, drawn before his body: its
/// front half stands in front of his comrades' feet (lifted to `marks_depth`).
void draw_selected_ring(engine::Draw& d, const ob_osn_Un_pex& u, double marks_depth);
/// The energy bar, where the secondary's would be.
void draw_energy_bar(engine::Draw& d, const ob_osn_Un_pex& u, double x, double lift);

/// Where a soldier's bars and the signs beside them are centred: over him, or, by the view's
/// left or right edge, moved in just enough that the edge cuts none of them.
double marks_x(const ob_osn_Un_pex& u);

}  // namespace holdout
