#pragma once
// Story triggers: objects that open a story dialogue when their moment comes.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The story trigger family (`ob_AktSyg_*`).
class ob_Osn_AktSyg : public engine::Object<ob_Osn_AktSyg, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Osn_AktSyg";
};

}  // namespace holdout
