#pragma once
// The start object: placed with the global state in the first room; shows the loading
// screen, then continues the stored campaign or starts a new one.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

class ob_sistem;

/// Start-up stages (`cikl_ngame`).
enum class StartStage : int { loading = 0, settings = 1, passing = 2, choose = 3, waiting = 4, fading = 5 };

/// The start object.
class ob_ngame : public WithFields<ob_ngame, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ngame";

    double cikl_ngame = 0;  ///< stage: 0 waiting for the particle manager, 1 settings, 2, 3 continue or new, 4, 5 fade
    double ling = 0;        ///< language code taken from the device
    double tm_alf = 20;     ///< fade counter
    double vers1a = 1, vers1b = 1, vers2b = 1;  ///< the three digits of the version text
    double NGame = 0;                           ///< the resume code read from the stored settings; 0 starts a new game
    double fade_from = 0;                       ///< the world frame in which the fade began
    double settings_lost = 0;                   ///< 1: the settings record was damaged, the campaign beside it is whole

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

    /// The room each resume code opens; empty for a code with no room.
    static std::string_view room_of(double resume_code);

private:
    void wait_for_saves();
    void continue_or_start();
    void read_language_and_settings();
    void fade_out();
    void start_new_game();
    void mend_settings(ob_sistem& s);
    int device_language_ = 0;  ///< the device's language as the launch gave it

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_ngame>>({{"cikl_ngame", &ob_ngame::cikl_ngame},
                                                  {"ling", &ob_ngame::ling},
                                                  {"tm_alf", &ob_ngame::tm_alf},
                                                  {"vers1a", &ob_ngame::vers1a},
                                                  {"vers1b", &ob_ngame::vers1b},
                                                  {"vers2b", &ob_ngame::vers2b},
                                                  {"NGame", &ob_ngame::NGame},
                                                  {"fade_from", &ob_ngame::fade_from},
                                                  {"settings_lost", &ob_ngame::settings_lost}});
    }
};

}  // namespace holdout
