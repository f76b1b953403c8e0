#pragma once
// The bars over a soldier: his magazines and reloads, or his energy while he sleeps, works
// or searches. Each bar is a filled rectangle 48 px wide over his x.

#include "engine/draw_list.h"

namespace holdout {

/// The colour of a reload counting up, over the soldier and on the soldier panel.
inline constexpr engine::Color reload_yellow{244, 236, 157};

class ob_osn_Un_pex;

/// The main weapon's bar (150 to 144 px over his feet), then the secondary's (142 to 136).
void draw_magazine_bars(engine::Draw& d, const ob_osn_Un_pex& u);
/// The energy bar, where the secondary's would be.
void draw_energy_bar(engine::Draw& d, const ob_osn_Un_pex& u);

}  // namespace holdout
