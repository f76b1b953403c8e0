#pragma once
// The start object: placed with the global state in the first room; shows the loading
// screen, then continues the stored campaign or starts a new one.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The start object.
class ob_ngame : public engine::Object<ob_ngame, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ngame";

    double cikl_ngame = 0;  ///< stage: 0 waiting for the particle manager, 1 settings, 2, 3 continue or new, 4, 5 fade
    double ling = 0;        ///< language code taken from the device
    double tm_alf = 20;     ///< fade counter
    double vers1a = 1, vers1b = 1, vers2b = 1;  ///< the three digits of the version text
};

}  // namespace holdout
