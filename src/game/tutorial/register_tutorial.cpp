/*
 * Adds the tutorial's two room marker types to the type registry it is given.
 */
#include "game/tutorial/register_tutorial.h"

#include "engine/type_info.h"
#include "game/tutorial/start_markers.h"

namespace holdout {

void register_tutorial_types(engine::TypeRegistry& t) {
    t.add<ob_trng_Start_a1>();
    t.add<ob_dop_Poisk>();
}

}  // namespace holdout
