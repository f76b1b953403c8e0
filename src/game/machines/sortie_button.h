#pragma once
// The sortie buttons of the battle's machines: the pulsing ring with the car's or the turret's
// sign that a selected soldier standing at a ready machine is offered. Each kind keeps its own
// place on the screen and its own answer to the tap; the look, the pulse and the taking of the
// tap are the same for both.

#include "engine/draw_list.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// The sign a sortie button shows over its ring: its frame in the button picture.
enum class SortieSign : int { car = 1, turret = 2 };

/// A new sortie button's depth, in front of the battle, and its tap box around its place.
void set_up_sortie_button(ob_knop_3& button);
/// One frame of a sortie button's pulse: `tm_osn` climbs past 99, then falls below 50, and again.
void sortie_pulse(double& tm_osn, double& tm_A);
/// A sortie button's frame once it stands at its place: the pulse; a closed button goes. True
/// when a tap has come, which it takes.
bool sortie_button_tapped(ob_knop_3& button, double& tm_osn, double& tm_A);
/// A sortie button: the ring scaled by the pulse, then its sign mirrored by its side.
void draw_sortie_button(engine::Draw& d, double x, double y, double tm_osn, double side, SortieSign sign);

}  // namespace holdout
