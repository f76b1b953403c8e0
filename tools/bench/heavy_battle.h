#pragma once
// The heaviest battle the game can show, set up in the real game without a window: the
// tank depot at night (location 513) with its car and walking machine on the apron, six
// walls on the apron's right with a manned turret on each, a drone up, a pack of monsters
// piled against the walls and the bodies of the ones already brought down. Everything that
// the fight would use up (health, magazines, the bodies' fading) is put back between frames,
// so that every frame timed is as heavy as the first.

#include <memory>
#include <string>

#include "drive/driver.h"
#include "engine/handle.h"

namespace engine {
class AudioOut;
class World;
}  // namespace engine

namespace holdout {
struct GameData;
class ob_osn_Un_pex;
}  // namespace holdout

namespace holdout::bench {

/// How the battle stands; the benchmark prints it beside its times.
struct BattleCount {
    int monsters = 0;
    int bodies = 0;
    int soldiers = 0;
    int manned_turrets = 0;
    bool car_out = false;
    bool robot_driven = false;
    int drones = 0;
    bool soldier_panel = false;  ///< a selected soldier's panel is shown
    int bullets = 0;             ///< in flight
    int draw_requests = 0;
};

class HeavyBattle {
public:
    /// Launches the game on a save folder of its own and sets the battle up; `problem` says
    /// what could not be set up (empty when all of it was). Its sounds go to `audio`.
    HeavyBattle(const GameData& data, const std::string& data_folder, int monsters, int bodies,
                engine::AudioOut* audio);
    ~HeavyBattle();
    HeavyBattle(const HeavyBattle&) = delete;
    HeavyBattle& operator=(const HeavyBattle&) = delete;

    /// One whole frame of the game: input, steps, motion, collisions and the draw list.
    void frame();
    /// Puts back what the last frame used up, outside the time measured.
    void keep_up();

    BattleCount count() const;
    const std::string& problem() const { return problem_; }
    drive::Driver& driver() { return *driver_; }
    engine::World& world();

private:
    void set_up();
    void add_monsters(int n);
    void add_bodies(int n);
    void send_car();
    void refill();

    std::string folder_;
    std::unique_ptr<drive::Driver> driver_;
    int monsters_wanted_, bodies_wanted_;
    std::string problem_;
    engine::Handle<ob_osn_Un_pex> car_driver_;
};

/// The resident memory of this process, in MB (0 where it cannot be read).
double resident_mb();

}  // namespace holdout::bench
