#pragma once
// The wave generator: made by the first spawner marker of a battle scene, it runs a countdown,
// then a wave in which each spawn slot spends its budget on monsters, and again; five waves
// make a group, and a group's end raises the aggression, may open the exit and takes the
// battle snapshot. It draws the countdown, the wave counter and the budget bar.

#include <string_view>

#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/battle/wave_composition.h"

namespace holdout {

/// `Start_V`: the wave cycle.
enum class WaveCycle : int { start_pause = 0, countdown = 1, roll = 2, spawning = 3, wave_end = 4 };

/// The wave generator.
class ob_osn_Gener : public engine::Object<ob_osn_Gener, engine::Instance>, public WaveState {
public:
    static constexpr std::string_view type_name = "ob_osn_Gener";
    static constexpr double frames_per_second = 30;
    /// With more countdown frames left than this, the next wave can be called early.
    static constexpr double next_wave_window = 360;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void hash_state(std::uint64_t& hash) const override;

    /// `Max_Vol2` and the pause inside a group for a monster level (at the generator's creation).
    static double exit_wave(double yrovg);
    static double pause_in_group(double yrovg);

    /// Where the countdown panel and the signs beside it cover the view's top, in room pixels;
    /// empty when they are not drawn.
    engine::Rect panel_cover() const;
    /// How far (room px) the view glides to show the sign whose edge arrow lies at this room
    /// point, 0 when no arrow is drawn there.
    double edge_arrow_glide(double x, double y) const;
    /// Whether a room point lies on a spawner's warning sign as it is drawn now.
    bool on_warning_sign(double x, double y) const;

    /// A spawner marker takes the next free slot: spawn point, sign offset and strength.
    void claim_slot(double spawn_x, double spawn_y, double sign_offset, double strength);

private:
    void check_horde();
    void start_pause();
    void count_down();
    void roll_the_wave();
    void spawn_from_slots();
    void release_special();
    void test_wave_end();
    void end_wave();
    void end_group();
    void take_snapshot();
    void spawn_at(int k);
    bool quiet() const;
    int claimed_slots() const;
};

/// The next-wave card's action: ends the quiet start and, while more than 360 countdown frames
/// are left, brings the wave on in 10 frames.
void call_next_wave(engine::World& world);

/// The spawner family: each marker claims one spawn slot of the generator, then goes.
class ob_Genr_osn : public engine::Object<ob_Genr_osn, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_Genr_osn";
    double start_load = 1;  ///< 1 spawn 200 px left of the marker, 10 right of it, 0 claimed
    double Sila_gen = 1;    ///< strength 1-4 handed to the slot

    void step() override;
};

/// A spawner of a strength, spawning left (`ob_Genr_S<n>`) or right (`ob_Genr_S<n>L`) of itself.
template <TypeName Name, int Strength, int Side>
class Spawner : public engine::Object<Spawner<Name, Strength, Side>, ob_Genr_osn> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        this->start_load = Side;
        this->Sila_gen = Strength;
    }
};

using ob_Genr_S1 = Spawner<"ob_Genr_S1", 1, 1>;
using ob_Genr_S2 = Spawner<"ob_Genr_S2", 2, 1>;
using ob_Genr_S3 = Spawner<"ob_Genr_S3", 3, 1>;
using ob_Genr_S4 = Spawner<"ob_Genr_S4", 4, 1>;
using ob_Genr_S1L = Spawner<"ob_Genr_S1L", 1, 10>;
using ob_Genr_S2L = Spawner<"ob_Genr_S2L", 2, 10>;
using ob_Genr_S3L = Spawner<"ob_Genr_S3L", 3, 10>;
using ob_Genr_S4L = Spawner<"ob_Genr_S4L", 4, 10>;

/// The quiet start: holds the first countdown until the player builds, sets a trap, clears
/// debris or calls the next wave. A resumed battle has none.
class ob_tichina : public engine::Object<ob_tichina, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_tichina";
    double Aktiv_D = 0;  ///< 2: others ask it to go
    /// The player has picked a soldier while the night waited for him (the training not
    /// leading): he is doing what its note says, and the note does not come back.
    bool note_followed = false;

    void create() override;
    void step() override;
    void draw(engine::Draw&) override {}
    bool set_field(std::string_view name, double value) override;
};

}  // namespace holdout
