#pragma once
// The standing wall and its ruin. A finished wall site puts the wall up beside itself; monsters
// find it and batter it like a soldier, adding their blows to its pending damage, which it
// takes through its armour. Left alone for 300 frames it mends itself. When its strength falls
// below 0 it hands its figures to its site for the repair and leaves a ruin, which clears
// itself once a new wall stands over it.

#include <string_view>

#include "game/core/fields.h"
#include "game/soldiers/unit.h"

namespace holdout {

class ob_osn_obr;

/// Frames without a hit before a wall starts mending.
inline constexpr double wall_mend_wait = 300;
/// A wall mends this share of its maximum a frame: empty to whole in 50 frames.
inline constexpr double wall_mend_share = 1.0 / 50;

/// What a pending blow costs a wall with `armour` percent: the armour stops its share.
constexpr double wall_damage(double blow, double armour) {
    return blow * (1 - armour / 100);
}

/// The standing wall, a monster target that does not bleed.
class str_Ten_stena : public WithFields<str_Ten_stena, ob_osn_Unit> {
public:
    static constexpr std::string_view type_name = "str_Ten_stena";

    double hp_stena = 0;   ///< strength; falls below 0
    double max_hp_st = 0;  ///< its maximum
    double bron_sten = 0;  ///< armour, percent
    double tm_stop = 0;    ///< frames left before mending may start
    double n_stena = 0;    ///< stage picture 0-3
    double smsh_ob = 0;    ///< its offset from its site: -85 or 85
    double smsh_ob_r = 1;  ///< mirroring: -1 or 1
    double gol_pik = 0;    ///< 1 once heads on spades are fitted
    double Cik_Ak = 0;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    void take_damage();
    void mend();
    void fall();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<str_Ten_stena>>({{"hp_stena", &str_Ten_stena::hp_stena},
                                                       {"max_hp_st", &str_Ten_stena::max_hp_st},
                                                       {"bron_sten", &str_Ten_stena::bron_sten},
                                                       {"tm_stop", &str_Ten_stena::tm_stop},
                                                       {"n_stena", &str_Ten_stena::n_stena},
                                                       {"smsh_ob", &str_Ten_stena::smsh_ob},
                                                       {"smsh_ob_r", &str_Ten_stena::smsh_ob_r},
                                                       {"gol_pik", &str_Ten_stena::gol_pik}});
    }
};

/// The ruin a fallen wall leaves; not a monster target.
class str_Not_Zabor : public WithFields<str_Not_Zabor, engine::Instance> {
public:
    static constexpr std::string_view type_name = "str_Not_Zabor";

    double n_stena = 0;    ///< the fallen wall's stage picture
    double smsh_ob_r = 1;  ///< its mirroring
    double tm_strt = 1;    ///< frames a new wall and the ruin show together

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<str_Not_Zabor>>({{"n_stena", &str_Not_Zabor::n_stena},
                                                       {"smsh_ob_r", &str_Not_Zabor::smsh_ob_r},
                                                       {"tm_strt", &str_Not_Zabor::tm_strt}});
    }
};

}  // namespace holdout
