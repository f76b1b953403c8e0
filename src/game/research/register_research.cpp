#include "game/research/register_research.h"

#include "engine/type_info.h"
#include "game/core/cancel_cards.h"
#include "game/research/research_screen.h"

namespace holdout {

void register_research_types(engine::TypeRegistry& t) {
    t.add<obosn_nk1_k2>();
    t.add<obosn_nk2_k2>();
    t.add<obosn_nk3_k1>();
}

}  // namespace holdout
