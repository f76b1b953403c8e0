/*
 * Adds the cancel buttons and the other soldier screen types to the registry passed in, each by
 * its class alone, so a new type joins them with one more add call and its header.
 */
#include "game/soldiers/register_soldier_screens.h"

#include "engine/type_info.h"
#include "game/soldiers/attribute_screen.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/warehouse_screen.h"

namespace holdout {

void register_soldier_screens(engine::TypeRegistry& t) {
    t.add<ob_otmen_k1>();
    t.add<ob_otmen_k1a>();
    t.add<ob_otmen_k1b>();
    t.add<ob_otmen_k2>();
    t.add<ob_mn_ryczak>();
    t.add<obosn_sklad>();
    t.add<ob_menu_un>();
    t.add<obosn_or1_k2>();
    t.add<ob_opis_or2>();
    t.add<ob_opis_unA>();
}

}  // namespace holdout
