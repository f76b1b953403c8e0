#pragma once
// The hand grenade a soldier throws: it arcs forward, spinning, and blasts on its fuse; every
// monster it brushes shortens the fuse. It passes through floors, walls and monsters alike.

#include <cstdint>
#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

class ob_granata : public WithFields<ob_granata, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_granata";
    /// Fuse count at which it blasts; a touch adds `fuse_per_touch`.
    static constexpr double fuse_length = 20, fuse_per_touch = 10;

    double sk_rg = 0;    ///< horizontal speed, px per frame: 15 x the thrower's facing
    double tm_dir = 0;   ///< spin, degrees per drawn frame
    double razvor = 1;   ///< the thrower's facing
    double load_rg = 0;  ///< 1 once its first frame has set it up
    double grav = 0;     ///< vertical speed, px per frame, down positive
    double tm_VZR = 0;   ///< fuse count
    double razm = 20;    ///< drawn size, percent
    double Dir = 0;      ///< drawn angle
    double ris_rgr = 0;  ///< look 0-4, by the grenade research
    double AT = 0;       ///< blast damage
    double OTdcha = 0;   ///< blast knockback

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

private:
    void blast();
    std::uint64_t touched_in_ = ~std::uint64_t{0};  ///< the frame whose touch shortened the fuse

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_granata>>({{"sk_rg", &ob_granata::sk_rg},
                                                    {"tm_dir", &ob_granata::tm_dir},
                                                    {"razvor", &ob_granata::razvor},
                                                    {"load_rg", &ob_granata::load_rg},
                                                    {"grav", &ob_granata::grav},
                                                    {"tm_VZR", &ob_granata::tm_VZR},
                                                    {"razm", &ob_granata::razm},
                                                    {"Dir", &ob_granata::Dir},
                                                    {"ris_rgr", &ob_granata::ris_rgr},
                                                    {"AT", &ob_granata::AT},
                                                    {"OTdcha", &ob_granata::OTdcha}});
    }
};

/// Blast damage and knockback of a hand grenade at grenade research level `level` (0-10).
double grenade_damage(double level);
double grenade_knockback(double level);
/// Its look 0-4: levels 0-2, 3-4, 5-6, 7-8, 9-10.
int grenade_look(double level);

}  // namespace holdout
