#pragma once
// Mine fields: up to three mines in a row, as many as the field's level. A monster that
// touches the field sets off the highest armed mine, which releases a wave of its kind: an
// explosion, an acid splash or an electric discharge. The field then rests 150 frames, and
// spent mines are laid again one at a time, 1800 frames each at game speed.

#include <array>
#include <string_view>

#include "game/core/fields.h"

namespace holdout {

class ob_sistem;

/// The three kinds of field.
enum class MineType : int { explosive = 0, acid = 1, electric = 2 };

/// What differs between the three kinds of field.
struct MineKind {
    int wave;                           ///< radius class of the blast's wave
    std::array<double, 3> offset;       ///< x of mines 1, 2, 3 from the field
    double wave_dy;                     ///< the wave's height above the field
    double cue;                         ///< sound into `Klass_5A`
    bool arms;                          ///< acid and electric mines arm over 12 frames first
    double ob_sistem::*snapshot_count;  ///< defence snapshot: mines armed
    double ob_sistem::*snapshot_timer;  ///< defence snapshot: re-arm counter
};

/// Frames a field rests after a blast.
inline constexpr double mine_rest = 150;
/// Frames (at game speed) to lay one mine.
inline constexpr double mine_rearm = 1800;
/// An arming counter blows at this value, rising by 0.5 a frame.
inline constexpr double mine_armed = 6;

/// The common mine field; a kind gives its row.
class MineField : public WithFields<MineField, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_mina";

    double ataka = 0;      ///< strength
    double lvl_lov = 1;    ///< level 1-3: mines when fully armed
    double razv = 1;       ///< facing
    double Aktiv_Min = 1;  ///< mines armed now, 0-3
    double tm_ldmn = 0;    ///< re-arm counter
    double tm_RR_mina = mine_rearm;
    double load_mina = 0;              ///< 1 when a touch asks for a blast
    double tm_vz_eff = 0;              ///< frames of rest left
    std::array<double, 3> blink{};     ///< explosive mines: blink countdowns
    std::array<double, 3> blinks{};    ///< explosive mines: 1 for the frame a mine blinks
    std::array<double, 3> anim_Min{};  ///< acid and electric mines: arming counters 0-6

    void create() override;
    void step() override;
    void on_collision(engine::Instance& other) override;
    void draw(engine::Draw& d) override;

    MineType type = MineType::explosive;  ///< set by the kind's type at creation
    bool restore_due = true;              ///< a resumed battle's recorded count is taken once

    /// The kind's row.
    const MineKind& kind() const;
    /// x of mine n (1-3).
    double mine_x(int n) const;

private:
    engine::SheetId mine_sheet() const;
    /// The blast's wave, burst and cue for mine n.
    void blast(int n);
    void take_recorded_state();
    void run_blinks();
    void run_blast();
    void rest();
    void rearm();
    void fire(int n);

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<MineField>>({{"ataka", &MineField::ataka},
                                                   {"lvl_lov", &MineField::lvl_lov},
                                                   {"razv", &MineField::razv},
                                                   {"Aktiv_Min", &MineField::Aktiv_Min},
                                                   {"tm_ldmn", &MineField::tm_ldmn},
                                                   {"load_mina", &MineField::load_mina},
                                                   {"tm_vz_eff", &MineField::tm_vz_eff}});
    }

public:
    void hash_state(std::uint64_t& hash) const override;
};

/// Explosive mines.
class ob_mina_A : public engine::Object<ob_mina_A, MineField> {
public:
    static constexpr std::string_view type_name = "ob_mina_A";
    void create() override {
        MineField::create();
        type = MineType::explosive;
    }
};

/// Acid mines.
class ob_kisl_A : public engine::Object<ob_kisl_A, MineField> {
public:
    static constexpr std::string_view type_name = "ob_kisl_A";
    void create() override {
        MineField::create();
        type = MineType::acid;
        box = engine::Rect{-55, -30, 55, 0};
    }
};

/// Electric mines.
class ob_tesl_A : public engine::Object<ob_tesl_A, MineField> {
public:
    static constexpr std::string_view type_name = "ob_tesl_A";
    void create() override {
        MineField::create();
        type = MineType::electric;
        box = engine::Rect{-55, -30, 55, 0};
    }
};

/// Copies the armed count and re-arm counter of the scene's first field of each kind into the
/// defence snapshot fields (0 for a kind without a field).
void record_mine_fields(engine::World& world, ob_sistem& s);

}  // namespace holdout
