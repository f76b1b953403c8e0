/*
 * Maps a figure's tint to the drawn one; black changes only while dropping.
 */
#include "game/skeleton/shaft_shade.h"

namespace holdout {

engine::Color drawn_tint(engine::Color tint, bool dropping_in_shaft) {
    if (tint == shaft_shade || (dropping_in_shaft && tint == engine::Color::black())) return shaft_drawn;
    return tint;
}

}  // namespace holdout
