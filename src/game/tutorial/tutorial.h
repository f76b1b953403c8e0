#pragma once
// The tutorial controller, as far as the tap dispatch reads it: while its input lock is on,
// only taps near its pointer count.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The tutorial controller.
class ob_trng : public WithFields<ob_trng, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_trng";

    double blok_kntr = 0;         ///< input lock, 1 on
    double xtopl = 0, ytopl = 0;  ///< pointer position, room px
    double akt_trng = 0;          ///< step of the current stage; the hall's givers advance it
    double apgr_kompl = 0;        ///< 1 once a class promotion is bought: its promotion step is done

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_trng>>({{"blok_kntr", &ob_trng::blok_kntr},
                                                 {"xtopl", &ob_trng::xtopl},
                                                 {"ytopl", &ob_trng::ytopl},
                                                 {"akt_trng", &ob_trng::akt_trng},
                                                 {"apgr_kompl", &ob_trng::apgr_kompl}});
    }
};

}  // namespace holdout
