#pragma once
// The game without a window or a sound device, driven by a script of commands: the tool for
// trying a change quickly and for the tests that play the real game. It launches exactly as the
// player's program does and runs frames as fast as it can, feeding raw pointer events through
// the game's own gesture recogniser.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "engine/input.h"

namespace engine {
class AudioOut;
class FileSystem;
class Instance;
struct TypeInfo;
class World;
}  // namespace engine

namespace holdout {
class Game;
struct GameData;
}  // namespace holdout

namespace holdout::drive {

struct DriveOptions {
    std::string data_folder;  ///< the baked data, for screenshots
    std::string save_folder;  ///< kept across relaunches
    std::uint64_t seed = 1;   ///< a fixed default, so that a script repeats exactly
    int language = 0;         ///< English unless asked otherwise
    int window_w = 1600, window_h = 900;
    engine::AudioOut* audio = nullptr;  ///< where the game's sounds go; null plays none
};

/// How a command or a script ended; the values are the program's exit codes.
enum class Outcome : int {
    ok = 0,
    failed = 1,      ///< the command was sound but could not be done (a screenshot not saved)
    bad_script = 2,  ///< an unknown command, scene, type or text, or a malformed argument
};

/// A family as `list` shows it: each active member's type and room place with the named
/// fields (empty where the type has no such field), oldest first, and how many a pause holds.
struct Listing {
    struct Member {
        std::string type;
        double x = 0, y = 0;
        int window_x = 0, window_y = 0;
        std::vector<std::optional<double>> values;
    };
    std::string family;
    std::vector<std::string> fields;
    std::vector<Member> members;
    int paused = 0;
};

class Driver {
public:
    Driver(const GameData& data, DriveOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs a script line by line. Stops at the first error, which goes to `err` as
    /// "SOURCE:LINE: message"; returns the exit code.
    int run_script(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err);

    /// Runs one line (blank lines and comments do nothing; a command line that an `if-object`
    /// passes over does nothing either). Output goes to `out`.
    Outcome run_line(std::string_view line, std::ostream& out, std::string& error);
    Outcome run(const Command& command, std::ostream& out, std::string& error);

    /// Drops the game without committing what it staged, and launches again on the same folder.
    void relaunch();
    /// Runs one frame with these raw events.
    void frame(const std::vector<engine::RawInput>& input);
    void frames(int count);

    /// "frame=N scene=NAME hash=HEX".
    std::string status() const;
    /// "folder=HEX files=N": what the save folder holds on disk, staged files not included.
    std::string folder_digest() const;

    Game& game() { return *game_; }
    engine::World& world();
    const engine::World& world() const;
    const DriveOptions& options() const { return options_; }

private:
    void launch();
    Outcome tap_text(const std::string& wanted, std::string& error);
    /// Runs frames until the text, picture or scene that `c` names is shown, at most `c.a` of them.
    Outcome until(const Command& c, std::string& error);
    Outcome enter_scene(const std::string& name, std::string& error);
    Outcome open_dialogue(int step, std::string& error);
    /// Reads "TYPE [FIELD...]" and lists that family now.
    Outcome take_listing(const std::string& line, Listing& listing, std::string& error) const;
    Outcome list_family(const std::string& line, std::ostream& out, std::string& error) const;
    Outcome print_pictures(const std::string& type, std::ostream& out, std::string& error);
    Outcome note_list(const std::string& line, std::ostream& out, std::string& error);
    /// "TYPE [FIELD=MARGIN...]": the family lists now as it was noted: the same members in the
    /// same order and places, each field within its margin (0 unless given).
    Outcome expect_noted(const std::string& line, std::ostream& out, std::string& error) const;
    /// Some members of a family: its type, the values their fields must hold and, for a tap,
    /// where it lands off the member's point.
    struct Selection {
        struct Test {
            std::string field;
            char relation = '=';  ///< '=', '<' or '>'
            double value = 0;
        };
        const engine::TypeInfo* family = nullptr;
        std::vector<Test> tests;
        int dx = 0, dy = 0;
    };
    /// Reads "TYPE [FIELD=VALUE...]" and, when `offsets` allows them, "[DX DY]" after it.
    Outcome read_selection(const std::string& line, bool offsets, Selection& s, std::string& error) const;
    /// The Nth (from 1) active member that the selection takes, in `list`'s order; `taken`
    /// counts those it found.
    const engine::Instance* selected(const Selection& s, int n, int& taken) const;
    Outcome tap_object(int n, const std::string& line, std::ostream& out, std::string& error);
    /// "if-object N TYPE [FIELD=VALUE...]": passes over the next N command lines unless such a
    /// member is active now.
    Outcome if_object(int n, const std::string& line, std::string& error);
    void print_texts(std::ostream& out) const;
    void print_sounds(std::ostream& out);
    Outcome save_shot(const std::string& file, std::string& error);
    /// Plays `frames` frames of random input from its own generator (monkey.cpp); fails when
    /// a frame takes too long.
    Outcome monkey(std::uint64_t seed, int frames, std::ostream& out, std::string& error);
    void pointer(engine::RawInput::Kind kind, int x, int y);
    void tap(int x, int y);

    const GameData& data_;
    DriveOptions options_;
    std::unique_ptr<engine::FileSystem> files_;
    std::unique_ptr<Game> game_;
    int pointer_x_ = 0, pointer_y_ = 0;  ///< where the mouse last was, for `release` and `wheel`
    int passed_over_ = 0;                ///< command lines still to pass over after an `if-object` that found nobody
    std::uint64_t frames_run_ = 0;       ///< frames run by this driver, across restarts and relaunches
    /// The listings `note-list` kept, by family name; the driver keeps them over relaunches,
    /// so that a script can hold a resumed battle against the one it left.
    std::map<std::string, Listing> noted_;
};

}  // namespace holdout::drive
