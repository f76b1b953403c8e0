#pragma once
// The people of the squad hall: a leader for each squad awaiting orders and the task givers.
// They stand, fidget and stroll about their home point. A tap on a leader picks that squad;
// once one is picked, a tap on a giver opens that giver's dialogue with the squad's leader.

#include <string_view>

#include "game/core/fields.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/unit.h"

namespace holdout {

/// `Cik_Ak` of a hall figure.
enum class FigureState : int {
    awaiting_walk = 0,
    walk_start = 1,
    walk_turn = 10,
    walking = 11,
    standing = 20,
    relax = 41,
    relaxed = 42,
    idle = 43,
    fidget = 44,
};

/// How far above a hall figure's feet its task icon hangs (the picked leader's mark too).
inline constexpr double task_icon_rise = 165;
/// While no squad is picked, every leader wears his mark small, still and faint: the hall's
/// first tap is on a leader, and the givers answer only after it.
inline constexpr double invite_scale = 0.8;
inline constexpr double invite_opacity = 0.55;
/// The picked leader stands in a bright ring, as the selected soldier does; a tap on him swells
/// it to this size, and it settles back over `ring_answer_frames` frames, so that a tap on the
/// leader already picked (which reloads his squad) is seen to be taken too.
inline constexpr double ring_answer_grow = 1.6;
inline constexpr double ring_answer_frames = 12;

/// Skin frames that name the givers.
enum class GiverSkin : int { guard = 27, naki = 37, alice = 40, claire = 42, alex = 43, hank = 45, ugo = 47 };

/// The family of the hall figures: members of the monster-target family only so that the
/// soldiers' tap layer and the tutorial's nearest-soldier search find them.
class ob_Miss_Un : public WithFields<ob_Miss_Un, ob_osn_Unit> {
public:
    static constexpr std::string_view type_name = "ob_Miss_Un";

    double strt_x = 0, strt_y = 0;  ///< home point
    double ris_unbr = 0;            ///< skin frame of the body parts
    double otrdoas = 0;             ///< squad number (leader) or speaker code (giver)
    double ris_or = 0;              ///< held weapon picture; 0 none
    double ak_org = 0;              ///< 3 armed (the guard)
    double Aktiv_otr = 0;           ///< leader: the picked squad; giver: answers taps
    double Cik_Ak = 20;             ///< FigureState
    double poisk_sh = 0;            ///< 1 asks for a walk next step
    double ftgo_x = 0, ftgo_y = 0;  ///< walk target
    double xto = 0, yto = 0;        ///< end of the current walk
    double tm_sheld = 0;            ///< idle countdown, steps
    double sk_sis = 0;              ///< walking pick-up 0 .. 1
    double max_sk = 4;              ///< full walking speed, px a step
    double tm_sign = 50;            ///< icon pulse 80 .. 120 (from 50)
    double tm_signA = 0;            ///< 0 pulse growing, 1 shrinking
    Skeleton sk;                    ///< the eleven bones
    PersonSheets body_sheets;       ///< the body-part pictures, looked up once

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    bool armed() const { return ak_org == 3; }
    FigureState state() const { return static_cast<FigureState>(static_cast<int>(Cik_Ak)); }

protected:
    /// What a tap does; the click flag is cleared by the caller.
    virtual void take_tap() {}
    /// The icon frame over the figure while `Aktiv_otr` is 1.
    virtual double icon_frame() const { return 0; }
    /// Rules of a kind of figure, after the action states.
    virtual void own_rules() {}
    /// Whether the figure wears its faint mark while `Aktiv_otr` is 0.
    virtual bool invites_pick() const { return false; }
    /// Whether the figure stands in the picked figure's ring.
    virtual bool wears_pick_ring() const { return false; }

    /// Frames left of the ring's answer to a tap (drawing only: no rule reads it).
    double ring_answer = 0;

private:
    void walk_request();
    void act_states();
    void walk();
    void idle_states();
    void set_state(FigureState s) { Cik_Ak = static_cast<double>(s); }

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Miss_Un>>({{"strt_x", &ob_Miss_Un::strt_x},
                                                    {"strt_y", &ob_Miss_Un::strt_y},
                                                    {"ris_unbr", &ob_Miss_Un::ris_unbr},
                                                    {"otrdoas", &ob_Miss_Un::otrdoas},
                                                    {"ris_or", &ob_Miss_Un::ris_or},
                                                    {"ak_org", &ob_Miss_Un::ak_org},
                                                    {"Aktiv_otr", &ob_Miss_Un::Aktiv_otr},
                                                    {"Cik_Ak", &ob_Miss_Un::Cik_Ak},
                                                    {"poisk_sh", &ob_Miss_Un::poisk_sh},
                                                    {"ftgo_x", &ob_Miss_Un::ftgo_x},
                                                    {"ftgo_y", &ob_Miss_Un::ftgo_y},
                                                    {"xto", &ob_Miss_Un::xto},
                                                    {"yto", &ob_Miss_Un::yto},
                                                    {"tm_sheld", &ob_Miss_Un::tm_sheld},
                                                    {"sk_sis", &ob_Miss_Un::sk_sis},
                                                    {"tm_sign", &ob_Miss_Un::tm_sign},
                                                    {"tm_signA", &ob_Miss_Un::tm_signA}});
    }
};

/// A squad leader (`ob_Miss_Un_Otr`): a tap picks the squad.
class ob_Miss_Un_Otr : public engine::Object<ob_Miss_Un_Otr, ob_Miss_Un> {
public:
    static constexpr std::string_view type_name = "ob_Miss_Un_Otr";

protected:
    void take_tap() override;
    bool invites_pick() const override;
    bool wears_pick_ring() const override { return Aktiv_otr == 1; }
};

/// A task giver (`ob_Miss_Un_Zdn`): once a squad is picked, a tap opens the giver's dialogue.
class ob_Miss_Un_Zdn : public WithFields<ob_Miss_Un_Zdn, ob_Miss_Un> {
public:
    static constexpr std::string_view type_name = "ob_Miss_Un_Zdn";

    double otrdoas2 = 0;  ///< the picked squad, 0 none yet
    double nmiss = 0;     ///< task icon frame

protected:
    void take_tap() override;
    double icon_frame() const override { return nmiss; }
    void own_rules() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_Miss_Un_Zdn>>(
            {{"otrdoas2", &ob_Miss_Un_Zdn::otrdoas2}, {"nmiss", &ob_Miss_Un_Zdn::nmiss}});
    }
};

}  // namespace holdout
