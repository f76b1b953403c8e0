#pragma once
// The sound ranges of the values a record brings back. A file damaged by a crash, a full disk
// or a hand edit can hold any number; the readers bring what would break play back into the
// range the game itself writes, and leave every value that is already there as it was.

#include "game/core/code.h"
#include "game/core/codes.h"

namespace holdout {

struct SoldierSlot;

/// The weapon a new soldier carries in weapon slot w (1 melee, 2 secondary, 3 main).
double starting_weapon(int w);

/// One soldier of a squad record: vitals 0-100, a class that has a row, weapons and skills
/// that exist (else the slot's starting one), modification levels 0-30, skill levels 0-10,
/// level, experience and skill points 0 and up (a file of zeros reads as it always did).
void settle_soldier(SoldierSlot& t);

/// The squad marker and the shelter on the world map: a place outside the map moves to the
/// nearest map point (the shelter's 0, 0 stays: no shelter yet).
void settle_map_places(double& x_coor_car, double& y_coor_car, double& shild_sv_x, double& shild_sv_y);

/// A language code the game knows (0-7), else English.
void settle_language(Code<Language>& lang);

}  // namespace holdout
