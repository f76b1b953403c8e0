/*
 * Adds the object types of the research, production and trade screens to the engine's type
 * registry through one function.
 */
#include "game/research/register_research.h"

#include "engine/type_info.h"
#include "game/research/knowledge_base.h"
#include "game/research/market.h"
#include "game/research/production.h"
#include "game/research/research_screen.h"
#include "game/research/reward_offer.h"

namespace holdout {

// Types are passed as template arguments, so the header of a new one has to be included above
// before it can be listed.
void register_research_types(engine::TypeRegistry& t) {
    t.add<obosn_nk1_k2>();
    t.add<obosn_nk2_k2>();
    t.add<obosn_nk3_k1>();
    t.add<ob_pp_Delo>();
    t.add<ob_pp_XDelo2>();
    t.add<ob_pp_XDelo3>();
    t.add<ob_pp_plan>();
    t.add<ob_rinok>();
    t.add<obj_reklama>();
    t.add<ob_klik_trng>();
    t.add<obsn_trng_nk>();
    t.add<obsn_trng_nk2>();
    t.add<obsn_trng_nk3>();
    t.add<obsn_trng_nk4>();
}

}  // namespace holdout
