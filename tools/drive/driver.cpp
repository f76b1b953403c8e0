/*
 * Plays the real game from script lines: a line is parsed into a command, and the command becomes
 * raw input events, plain frames or direct calls on the world, with results printed as lines of
 * text. The commands work on one Game, which a relaunch replaces, while the last pointer place,
 * the lines still to pass over and the noted listings live on in the driver. Commands that look
 * for a text or a picture see what the last frame drew, so a frame has to run between a change and
 * the look. A failure travels up as an Outcome with a message, and the script runner stops at the
 * first that is not ok.
 */
#include "driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/game.h"
#include "gesture_frames.h"
#include "platform/renderer.h"
#include "screen_texts.h"

namespace holdout::drive {

using Kind = engine::RawInput::Kind;

/// The dialogue opener and where it stands, as the game itself places one.
constexpr std::string_view dialogue_type = "ob_osn_chat";
constexpr std::string_view dialogue_step_field = "N_Syget";
constexpr double dialogue_x = 900, dialogue_y = 450;

namespace {

// Strips spaces from both ends; tabs and other blanks stay. Text of nothing but spaces gives an
// empty string, and that early return also ensures that the search for the last character below
// finds one. For "  ab " first is 2 and last is 3, so 2 characters are taken: "ab".
std::string trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

// The data is held by reference, so the caller must keep it alive as long as the driver. The file
// system is made once and lent to each game launched; being declared before the game, it is also
// destroyed after it.
Driver::Driver(const GameData& data, DriveOptions options)
    : data_(data), options_(std::move(options)), files_(engine::make_disk_file_system()) {
    // The pointer starts in the middle of the window, so that a `release` or `wheel` before any
    // other pointer command still has a place to happen.
    pointer_x_ = options_.window_w / 2;
    pointer_y_ = options_.window_h / 2;
    launch();
}

// Defined here because the header only forward-declares Game and FileSystem, and the unique_ptr
// members need the complete types to delete them.
Driver::~Driver() = default;

// The reference belongs to the current game and dies with it at a relaunch, so the methods ask for
// the world afresh instead of keeping it.
engine::World& Driver::world() {
    return game_->world();
}
const engine::World& Driver::world() const {
    return game_->world();
}

// Builds a game from the stored options alone, so a relaunch starts with the same seed, language
// and save folder as the first launch. The window size goes to the viewport after the game exists,
// because the viewport is part of the game's world.
void Driver::launch() {
    LaunchOptions launch;
    launch.save_folder = options_.save_folder;
    launch.seed = options_.seed;
    launch.language = options_.language;
    // The cast comes before the division, since two whole numbers would lose the fraction: 1600 by
    // 900 would give 1 instead of about 1.78.
    launch.aspect = engine::held_aspect(static_cast<double>(options_.window_w) / options_.window_h);
    game_ = std::make_unique<Game>(data_, launch, *files_, options_.audio);
    world().viewport().window_w = options_.window_w;
    world().viewport().window_h = options_.window_h;
}

void Driver::relaunch() {
    // Whatever the old game staged dies with it: only committed files are on disk.
    game_.reset();
    // The old game must be gone by now: the assignment inside launch builds the new game before it
    // lets go of the old one, and two games would then be alive on the same save folder.
    launch();
}

// The single step that the commands here are built on. Going through it instead of calling the
// game directly keeps the count of frames right, and that count is not reset by a relaunch.
void Driver::frame(const std::vector<engine::RawInput>& input) {
    game_->frame(input);
    ++frames_run_;
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) frame({});
}

// Takes the regular files directly inside the save folder and does not go down into subfolders. A
// folder that cannot be opened counts as empty: no file is added, the hash keeps its starting
// value and the line ends in files=0.
std::string Driver::folder_digest() const {
    // Names and contents in name order, FNV-1a: two folders print the same line only when
    // they hold the same files with the same bytes, whatever the order they were written in.
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(options_.save_folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        // Binary mode keeps the bytes as they are on disk; text mode would translate line ends on
        // Windows and change the digest.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        found.emplace_back(entry.path().filename().string(), std::move(data));
    }
    // The order in which a directory is walked is unspecified, and the hash depends on order, so
    // without the sort equal folders could print different lines.
    std::sort(found.begin(), found.end());
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        // Marks where each name and each content ends. Without it a file "a" holding "bc" would
        // feed the hash the same bytes as a file "ab" holding "c".
        h = (h ^ 0xffu) * 1099511628211ull;  // a separator no text holds
    };
    for (const auto& [name, data] : found) {
        add(name);
        add(data);
    }
    return fmt::format("folder={:016x} files={}", h, found.size());
}

std::string Driver::status() const {
    return fmt::format("frame={} scene={} hash={:016x}", world().frame_number(), world().scene().name,
                       world().state_hash());
}

// One event makes one frame. The place is remembered so that a later `release` lifts the pointer
// where it was left: press at 100 200, move to 300 200, and the release happens at 300 200.
void Driver::pointer(Kind kind, int x, int y) {
    pointer_x_ = x;
    pointer_y_ = y;
    frame({pointer_event(kind, mouse_pointer, x, y)});
}

void Driver::tap(int x, int y) {
    // `taken` names where this tap went: one that the tap dispatch never sees (a battle paused
    // for its prize cards, a screen that reads its own touches) leaves none, not the last one.
    if (const engine::TypeInfo* targets = world().types().find(holdout::osn_sis_mb::type_name))
        for (engine::Instance* i : world().all())
            if (i->type().is_a(targets->id)) static_cast<holdout::osn_sis_mb*>(i)->tap_taker = 0;
    // A tap is a sequence of inputs, each given a frame of its own, so the game has moved on by
    // several steps when this returns. Pointers to instances taken before a tap should not be used
    // after it.
    for (const auto& input : tap_frames(x, y)) frame(input);
    pointer_x_ = x;
    pointer_y_ = y;
}

// Counts every line read, blank ones included, so that the number in the message is the line's
// place in the script. An empty script succeeds with 0.
int Driver::run_script(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string error;
        const Outcome outcome = run_line(line, out, error);
        // Flushed after every line, so that the output so far is already out when a later command
        // stalls or ends the program.
        out.flush();
        if (outcome != Outcome::ok) {
            err << source << ":" << number << ": " << error << "\n";
            return static_cast<int>(outcome);
        }
    }
    return 0;
}

// The order of the checks matters. Blank lines return before the pass-over count is touched, so
// they do not use it up, and a malformed line stops the script even where it would have been
// passed over.
Outcome Driver::run_line(std::string_view line, std::ostream& out, std::string& error) {
    const ParsedLine parsed = parse_line(line);
    if (parsed.kind == ParsedLine::Kind::blank) return Outcome::ok;
    if (parsed.kind == ParsedLine::Kind::error) {
        error = parsed.error;
        return Outcome::bad_script;
    }
    // A passed-over line is parsed but not run. An `if-object` among the passed-over lines
    // therefore counts as one line and starts no count of its own.
    if (passed_over_ > 0) {
        --passed_over_;
        return Outcome::ok;
    }
    return run(parsed.command, out, error);
}

// The meaning of the numbers a and b depends on the verb: a frame count for `wait`, a place for
// `tap`, a seed and a frame count for `monkey`. Each case returns, so the lines after the switch
// are reached only by a verb that has no case here.
Outcome Driver::run(const Command& c, std::ostream& out, std::string& error) {
    switch (c.verb) {
        case Verb::wait:
            frames(c.a);
            return Outcome::ok;
        case Verb::tap:
            tap(c.a, c.b);
            return Outcome::ok;
        case Verb::press:
            pointer(Kind::down, c.a, c.b);
            return Outcome::ok;
        case Verb::move:
            pointer(Kind::move, c.a, c.b);
            return Outcome::ok;
        case Verb::release:
            // A release carries no place of its own in the script; it uses the last one
            // remembered, which a tap also updates.
            pointer(Kind::up, pointer_x_, pointer_y_);
            return Outcome::ok;
        case Verb::wheel: {
            engine::RawInput e = pointer_event(Kind::wheel, mouse_pointer, pointer_x_, pointer_y_);
            e.wheel = c.a;
            frame({e});
            return Outcome::ok;
        }
        case Verb::pinch:
            for (const auto& input : pinch_frames(options_.window_w / 2, options_.window_h / 2, c.a)) frame(input);
            return Outcome::ok;
        case Verb::key: {
            engine::RawInput e;
            e.kind = Kind::key;
            e.key = c.a;
            frame({e});
            return Outcome::ok;
        }
        case Verb::tap_text:
            return tap_text(c.text, error);
        case Verb::scene:
            return enter_scene(c.text, error);
        case Verb::dialogue:
            return open_dialogue(c.a, error);
        case Verb::relaunch:
            relaunch();
            return Outcome::ok;
        case Verb::status:
            out << status() << "\n";
            return Outcome::ok;
        case Verb::list:
            return list_family(c.text, out, error);
        case Verb::note_list:
            return note_list(c.text, out, error);
        case Verb::expect_noted:
            return expect_noted(c.text, out, error);
        case Verb::texts:
            print_texts(out);
            return Outcome::ok;
        case Verb::shot:
            return save_shot(c.text, error);
        case Verb::sprites:
            for (const ScreenSprite& p : screen_sprites(world(), c.text))
                out << fmt::format("{} {} {} {} {} {}\n", p.sheet, p.frame, std::lround(p.x), std::lround(p.y),
                                   p.scale_x, p.angle);
            return Outcome::ok;
        case Verb::tap_sprite: {
            const auto at = find_screen_sprite(world(), c.text, options_.window_w, options_.window_h);
            if (!at) {
                error = fmt::format("no picture of '{}' was drawn in the window in the last frame (scene {}, frame {})",
                                    c.text, world().scene().name, world().frame_number());
                return Outcome::bad_script;
            }
            // Rounded to the nearest pixel, since a plain cast would cut the fraction off: 99.6
            // becomes 100, not 99.
            const int x = static_cast<int>(std::lround(at->x)), y = static_cast<int>(std::lround(at->y));
            tap(x, y);
            out << "tap " << x << " " << y << "\n";  // the plain tap it came to, for replaying elsewhere
            return Outcome::ok;
        }
        case Verb::tap_room: {
            // The view may still be gliding after a drag: the point is taken where it is drawn now.
            const engine::Point at = world().room_to_window(c.a, c.b);
            const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
            tap(x, y);
            out << "tap " << x << " " << y << "\n";
            return Outcome::ok;
        }
        case Verb::tap_object:
            return tap_object(c.a, c.text, out, error);
        case Verb::pictures:
            return print_pictures(trimmed(c.text), out, error);
        case Verb::taken: {
            // Reads the serial that the last tap left in the first such instance. Tapping clears
            // that field beforehand, so the answer belongs to the latest tap and not to an earlier
            // one. The taker is looked up by serial because it may have ended since.
            const holdout::osn_sis_mb* camera = world().first<holdout::osn_sis_mb>();
            const engine::Instance* taker = camera ? world().find_serial(camera->tap_taker) : nullptr;
            if (taker)
                out << fmt::format("taken {} {}\n", taker->type().name, camera->tap_taker);
            else
                out << "taken nothing\n";
            return Outcome::ok;
        }
        case Verb::monkey:
            return monkey(static_cast<std::uint64_t>(c.a), c.b, out, error);
        case Verb::folder:
            out << folder_digest() << "\n";
            return Outcome::ok;
        case Verb::sounds:
            print_sounds(out);
            return Outcome::ok;
        case Verb::until_text:
        case Verb::until_sprite:
        case Verb::until_scene:
        case Verb::until_object:
            return until(c, error);
        case Verb::if_object:
            return if_object(c.a, c.text, error);
    }
    error = "command not handled";
    return Outcome::bad_script;
}

// Taps the centre of the text that was found. A text that is not there is a script error and is
// not waited for; a script that has to wait uses `until-text` first.
Outcome Driver::tap_text(const std::string& wanted, std::string& error) {
    const auto found = find_screen_text(screen_texts(world()), wanted, options_.window_w, options_.window_h);
    if (!found) {
        error = fmt::format("no text containing '{}' was drawn on screen in the last frame (scene {}, frame {})",
                            wanted, world().scene().name, world().frame_number());
        return Outcome::bad_script;
    }
    tap(found->centre_x(), found->centre_y());
    return Outcome::ok;
}

// Waits by running empty frames until one of the alternatives shows. Running out of frames is
// reported as failed, while a misspelt type is a bad script.
Outcome Driver::until(const Command& c, std::string& error) {
    // A text, a picture or a member may be one of several, written "A | B": the first that
    // shows ends the wait (a card drawn at random, a battle that is won or lost, a soldier who
    // comes to his post or falls on the way).
    std::vector<std::string> wanted;
    if (c.verb == Verb::until_scene) {
        wanted.push_back(c.text);
    } else {
        // Cuts at each bar with a space on both sides. For "Won | Lost" the bar is found at 3,
        // giving "Won"; the search goes on from 6, finds no further bar and takes the rest,
        // "Lost". A scene name is not cut and has to match whole.
        for (std::size_t from = 0;;) {
            const std::size_t bar = c.text.find(" | ", from);
            wanted.emplace_back(
                trimmed(c.text.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
            if (bar == std::string::npos) break;
            from = bar + 3;
        }
    }
    // The members an until-object waits for are read once, before any frame runs, so that a
    // misspelt type or field stops the script at once.
    std::vector<Selection> members(c.verb == Verb::until_object ? wanted.size() : 0);
    for (std::size_t k = 0; k < members.size(); ++k)
        if (const Outcome o = read_selection(wanted[k], false, members[k], error); o != Outcome::ok) return o;
    auto shows = [&](std::size_t k) {
        const std::string& one = wanted[k];
        int taken = 0;
        switch (c.verb) {
            case Verb::until_object:
                return selected(members[k], 1, taken) != nullptr;
            case Verb::until_text:
                return find_screen_text(screen_texts(world()), one, options_.window_w, options_.window_h).has_value();
            case Verb::until_sprite:
                return find_screen_sprite(world(), one, options_.window_w, options_.window_h).has_value();
            default:
                return world().scene().name == one;
        }
    };
    auto met = [&] {
        for (std::size_t k = 0; k < wanted.size(); ++k)
            if (shows(k)) return true;
        return false;
    };
    // The condition is tested before the first frame, so something already showing costs no frame,
    // and once more after the last one. With a limit of 3 it is tested after 0, 1, 2 and 3 frames
    // before the wait fails; a limit of 0 is a single look.
    for (int waited = 0; !met(); ++waited) {
        if (waited == c.a) {
            const std::string_view what = c.verb == Verb::until_text     ? "a text containing"
                                          : c.verb == Verb::until_sprite ? "a picture of"
                                          : c.verb == Verb::until_object ? "an instance of"
                                                                         : "the scene";
            // A stall names where the game stood, so that a long run's log says what went wrong.
            error = fmt::format("stalled in scene {} at frame {}: waited {} frames for {} '{}'", world().scene().name,
                                world().frame_number(), c.a, what, c.text);
            return Outcome::failed;
        }
        frame({});
    }
    return Outcome::ok;
}

// The name is checked first, so that a misspelling is told apart from a scene that exists but
// cannot be entered. Whether the change took place is judged by the current scene's name after one
// frame, and the world's own error text is passed on if it did not.
Outcome Driver::enter_scene(const std::string& name, std::string& error) {
    if (!world().scenes().find(name)) {
        error = "unknown scene '" + name + "'";
        return Outcome::bad_script;
    }
    world().goto_scene(name);
    frame({});
    if (world().scene().name != name) {
        error = "scene '" + name + "' could not be entered: " + world().scene_error();
        return Outcome::bad_script;
    }
    return Outcome::ok;
}

// Creates the opener and sets its step, but runs no frame, so the script has to run some before it
// looks for the dialogue's text.
Outcome Driver::open_dialogue(int step, std::string& error) {
    engine::Instance* opener = world().create_named(dialogue_type, dialogue_x, dialogue_y);
    if (!opener) {
        error = "unknown type '" + std::string(dialogue_type) + "': dialogues cannot be opened yet";
        return Outcome::bad_script;
    }
    if (!opener->set_field(dialogue_step_field, step)) {
        error = std::string(dialogue_type) + " has no field " + std::string(dialogue_step_field);
        return Outcome::bad_script;
    }
    return Outcome::ok;
}

// Splits the line into words: the type, then the tests, then the offsets. The selection is reset
// first, so nothing of an earlier reading stays, and its family pointer is borrowed from the
// world's type table.
Outcome Driver::read_selection(const std::string& line, bool offsets, Selection& s, std::string& error) const {
    std::istringstream words(line);
    std::string type, word;
    words >> type;
    s = {};
    s.family = world().types().find(type);
    if (!s.family) {
        error = "unknown type '" + type + "'";
        return Outcome::bad_script;
    }
    std::vector<std::string> numbers;
    while (words >> word) {
        // Cut at the first relation sign: "hp<50" becomes the field "hp", the relation '<' and the
        // value 50. "hp<=5" is refused, because "=5" is left over and is not a number.
        const std::size_t at = word.find_first_of("=<>");
        if (at == std::string::npos) {
            numbers.push_back(word);
            continue;
        }
        Selection::Test test{word.substr(0, at), word[at], 0};
        std::istringstream number(word.substr(at + 1));
        // Refuses an empty field name, a test that comes after an offset, and a value with
        // anything behind it, such as "50x"; the end-of-text check catches the last of these.
        if (at == 0 || !numbers.empty() || !(number >> test.value) || !number.eof()) {
            error = "a member is chosen by FIELD=VALUE, FIELD<VALUE or FIELD>VALUE, before any offsets: '" + word + "'";
            return Outcome::bad_script;
        }
        s.tests.push_back(std::move(test));
    }
    if (numbers.empty()) return Outcome::ok;
    // With a single number, front and back are the same word, so the size check below is what
    // refuses it. The offsets are read as whole numbers: "3.5" stops at the point, leaves ".5"
    // unread and is turned down.
    std::istringstream dx(numbers.front()), dy(numbers.back());
    if (!offsets || numbers.size() != 2 || !(dx >> s.dx) || !dx.eof() || !(dy >> s.dy) || !dy.eof()) {
        error = offsets ? "tap-object needs both offsets, DX and DY, in whole pixels"
                        : "'" + numbers.front() + "' is not FIELD=VALUE";
        return Outcome::bad_script;
    }
    return Outcome::ok;
}

// Every test has to hold, and a selection without tests takes each active member of the family.
// When there is no Nth member, the walk reaches the end and `taken` holds the full number found,
// which the caller can report. An n below 1 matches nothing, because counting starts at 1.
const engine::Instance* Driver::selected(const Selection& s, int n, int& taken) const {
    auto holds = [](const engine::Instance& i, const Selection::Test& t) {
        // x and y are the room place, unless the type lists fields of those names; a member
        // without the field is not chosen
        double v = 0;
        if (!i.get_field(t.field, v)) {
            if (t.field != "x" && t.field != "y") return false;
            v = t.field == "x" ? i.x : i.y;
        }
        // '<' and '>' leave out the value itself, and '=' compares exactly, without a margin.
        return t.relation == '<' ? v < t.value : t.relation == '>' ? v > t.value : v == t.value;
    };
    // The order is `list`'s: creation order, oldest first, so a script can read it there.
    taken = 0;
    for (const engine::Instance* i : world().all()) {
        // The type test takes in derived types as well, so a family is the named type with
        // everything built on it.
        if (!i->alive() || !i->active() || !i->type().is_a(s.family->id)) continue;
        if (!std::all_of(s.tests.begin(), s.tests.end(), [&](const Selection::Test& t) { return holds(*i, t); }))
            continue;
        if (++taken == n) return i;
    }
    return nullptr;
}

Outcome Driver::tap_object(int n, const std::string& line, std::ostream& out, std::string& error) {
    // "tap-object N TYPE [FIELD=VALUE...] [DX DY]": the tap lands DX, DY window pixels off the
    // instance's point (a soldier is tapped above his feet, as a player would), and the fields
    // choose among the family (a soldier by his number, whatever his place in the list).
    Selection s;
    if (const Outcome o = read_selection(line, true, s, error); o != Outcome::ok) return o;
    int taken = 0;
    if (const engine::Instance* i = selected(s, n, taken)) {
        const engine::Point at = world().room_to_window(i->x, i->y);
        // The offsets are added after the change to window pixels, so the view's scale does not
        // stretch them. A point drawn at 412.4 300.6 with offsets 0 and -40 is tapped at 412 261.
        const int x = static_cast<int>(std::lround(at.x)) + s.dx, y = static_cast<int>(std::lround(at.y)) + s.dy;
        tap(x, y);
        out << "tap " << x << " " << y << "\n";  // the plain tap it came to, for replaying elsewhere
        return Outcome::ok;
    }
    error = fmt::format("no instance {} of '{}' in scene {} at frame {} ({} found)", n, trimmed(line),
                        world().scene().name, world().frame_number(), taken);
    return Outcome::bad_script;
}

// Finding nobody is not an error; it only sets how many of the following command lines run_line
// skips. With n = 2 the next two commands are passed over and the third runs.
Outcome Driver::if_object(int n, const std::string& line, std::string& error) {
    // A look that acts only on what is there: a soldier is healed when one is hurt, a worker
    // sent back when one has stopped, and a battle that goes otherwise is not tapped into blindly.
    Selection s;
    if (const Outcome o = read_selection(line, false, s, error); o != Outcome::ok) return o;
    int taken = 0;
    if (!selected(s, 1, taken)) passed_over_ = n;
    return Outcome::ok;
}

namespace {

std::string shown(const std::optional<double>& v) {
    return v ? fmt::format("{}", *v) : std::string("?");
}

// The fields and each member's values run in parallel, so the same index gives a name and its
// value. A listing without members prints nothing, apart from the line on paused ones if there are
// any.
void print_listing(const Listing& listing, std::ostream& out) {
    for (const Listing::Member& m : listing.members) {
        out << fmt::format("{} {} {} {} {}", m.type, m.x, m.y, m.window_x, m.window_y);
        for (std::size_t f = 0; f < listing.fields.size(); ++f)
            out << ' ' << listing.fields[f] << '=' << shown(m.values[f]);
        out << '\n';
    }
    if (listing.paused > 0) out << fmt::format("({} more of {} not active)\n", listing.paused, listing.family);
}

}  // namespace

// Shared by `list`, `note-list` and `expect-noted`, so that what is noted and what is compared
// later are gathered in the same way. Only the type is checked: a field name that a member does
// not have leaves an empty value and is no error.
Outcome Driver::take_listing(const std::string& line, Listing& listing, std::string& error) const {
    std::istringstream words(line);
    std::string type, name;
    words >> type;
    listing = {};
    listing.family = type;
    while (words >> name) listing.fields.push_back(name);
    const engine::TypeInfo* family = world().types().find(type);
    if (!family) {
        error = "unknown type '" + type + "'";
        return Outcome::bad_script;
    }
    // Creation order over the whole world is the family's own order, oldest first. Members
    // that a pause (a dialogue, a menu) holds inactive are not listed, but counted on a line of
    // their own, so that a paused battle is not taken for an empty one.
    for (const engine::Instance* i : world().all()) {
        if (!i->alive() || !i->type().is_a(family->id)) continue;
        if (!i->active()) {
            ++listing.paused;
            continue;
        }
        const engine::Point w = world().room_to_window(i->x, i->y);
        Listing::Member m;
        // The member's own type, which may be one derived from the family that was asked for.
        m.type = i->type().name;
        m.x = i->x;
        m.y = i->y;
        m.window_x = static_cast<int>(std::lround(w.x));
        m.window_y = static_cast<int>(std::lround(w.y));
        for (const std::string& f : listing.fields) {
            double v = 0;
            m.values.push_back(i->get_field(f, v) ? std::optional<double>(v) : std::nullopt);
        }
        listing.members.push_back(std::move(m));
    }
    return Outcome::ok;
}

Outcome Driver::list_family(const std::string& line, std::ostream& out, std::string& error) const {
    // "list TYPE [FIELD...]": the named fields follow each position, "?" where the type has none.
    Listing listing;
    if (const Outcome o = take_listing(line, listing, error); o != Outcome::ok) return o;
    print_listing(listing, out);
    return Outcome::ok;
}

Outcome Driver::print_pictures(const std::string& type, std::ostream& out, std::string& error) {
    // "pictures TYPE": where each member's picture stands, so that a script can tap it where
    // a player sees it rather than at its point. The game keeps no record of whose picture is
    // whose until asked, so the frame that makes one is run here.
    const engine::TypeInfo* family = world().types().find(type);
    if (!family) {
        error = "unknown type '" + type + "'";
        return Outcome::bad_script;
    }
    // Recording has to be on before the frame that draws the pictures. It is not switched off
    // again here.
    world().record_pictures(true);
    frame({});
    // Holds pointers into the world's list of pictures, so no frame may run until the loop below
    // is done. If a serial occurs twice, the later picture stands.
    std::unordered_map<engine::Serial, const engine::World::DrawnPicture*> by_serial;
    for (const engine::World::DrawnPicture& p : world().pictures()) by_serial[p.serial] = &p;
    for (const engine::Instance* i : world().all()) {
        if (!i->alive() || !i->active() || !i->type().is_a(family->id)) continue;
        const auto found = by_serial.find(i->serial());
        // A member that drew nothing in that frame gets no line, so the output can be shorter than
        // what `list` shows.
        if (found == by_serial.end()) continue;
        const engine::World::DrawnPicture& p = *found->second;
        // Starts as an empty box, so that the first part found replaces it instead of being joined
        // to the corner at 0 0. A room part of 100 50 140 90 and a view part of 120 40 160 80 then
        // give 100 40 160 90.
        engine::Rect box{0, 0, -1, -1};
        for (const auto& [in_view, part] : {std::pair{false, p.room}, std::pair{true, p.view}}) {
            if (part.empty()) continue;
            const engine::Rect r = window_box(world(), in_view, part);
            box = box.empty() ? r
                              : engine::Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                                             std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
        }
        out << fmt::format("{} {} {} {} {} {}\n", i->type().name, i->serial(), std::lround(box.left),
                           std::lround(box.top), std::lround(box.right), std::lround(box.bottom));
    }
    return Outcome::ok;
}

// Prints like `list` and keeps the result under the family's name. Noting the same family again
// replaces the earlier listing, while a line that fails leaves it as it was.
Outcome Driver::note_list(const std::string& line, std::ostream& out, std::string& error) {
    Listing listing;
    if (const Outcome o = take_listing(line, listing, error); o != Outcome::ok) return o;
    print_listing(listing, out);
    const std::string family = listing.family;
    noted_[family] = std::move(listing);
    return Outcome::ok;
}

// Compares in steps: the number of active members, then for each pair in creation order the type,
// the exact room place and the fields. The first difference ends it. A missing note or a bad
// margin is a script error; a difference is a failed expectation.
Outcome Driver::expect_noted(const std::string& line, std::ostream& out, std::string& error) const {
    std::istringstream words(line);
    std::string type, word;
    words >> type;
    const auto found = noted_.find(type);
    if (found == noted_.end()) {
        error = "no listing of '" + type + "' was noted (note-list " + type + " first)";
        return Outcome::bad_script;
    }
    const Listing& noted = found->second;
    // One margin for each noted field, at the same index; a field that the line does not name
    // keeps 0 and must match exactly.
    std::vector<double> margins(noted.fields.size(), 0);
    while (words >> word) {
        const std::size_t eq = word.find('=');
        const auto field = std::find(noted.fields.begin(), noted.fields.end(), word.substr(0, eq));
        // -1 stands for "no usable margin", so a missing '=', an unreadable number and a negative
        // one all end in the same message.
        double margin = -1;
        if (eq != std::string::npos) {
            std::istringstream number(word.substr(eq + 1));
            if (!(number >> margin) || !number.eof()) margin = -1;
        }
        if (field == noted.fields.end() || margin < 0) {
            error = "expect-noted takes FIELD=MARGIN for fields the listing noted, a number 0 or more: '" + word + "'";
            return Outcome::bad_script;
        }
        margins[static_cast<std::size_t>(field - noted.fields.begin())] = margin;
    }
    std::string fields;
    // Asks for the noted fields in their noted order, so that the values of both listings can be
    // compared index by index.
    for (const std::string& f : noted.fields) fields += ' ' + f;
    Listing now;
    if (const Outcome o = take_listing(type + fields, now, error); o != Outcome::ok) return o;
    // Printed before the comparison, so that the output shows the whole present state even when
    // the first difference stops the script.
    print_listing(now, out);
    auto stop = [&](const std::string& why) {
        error = fmt::format("{} in scene {} at frame {}: {}", type, world().scene().name, world().frame_number(), why);
        return Outcome::failed;
    };
    if (now.members.size() != noted.members.size())
        return stop(fmt::format("{} listed now ({} more held by a pause), {} noted", now.members.size(), now.paused,
                                noted.members.size()));
    for (std::size_t k = 0; k < now.members.size(); ++k) {
        const Listing::Member &a = now.members[k], &b = noted.members[k];
        const std::string which = fmt::format("member {} ({})", k + 1, b.type);
        if (a.type != b.type) return stop(fmt::format("{} is {} now", which, a.type));
        if (a.x != b.x || a.y != b.y)
            return stop(fmt::format("{} stands at {} {} now, at {} {} noted", which, a.x, a.y, b.x, b.y));
        for (std::size_t f = 0; f < noted.fields.size(); ++f) {
            const std::optional<double>&va = a.values[f], &vb = b.values[f];
            // Two empty values count as the same, an empty one against a number does not, and the
            // margin itself still passes: 98 noted and 95 now agree with a margin of 3 but not
            // with 2. The test for an empty value comes before the values are read.
            const bool same = va.has_value() == vb.has_value() && (!va || std::fabs(*va - *vb) <= margins[f]);
            if (!same)
                return stop(fmt::format("{} has {}={} now, {} noted (margin {})", which, noted.fields[f], shown(va),
                                        shown(vb), margins[f]));
        }
    }
    return Outcome::ok;
}

void Driver::print_sounds(std::ostream& out) {
    // The start number grows with every clip started, so two listings tell a new start from a
    // clip that goes on playing.
    const auto& voices = world().sound().voices();
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const engine::SoundVoices::Voice& voice = voices[v];
        // Slots without a clip are left out but still counted, so the printed number is the
        // voice's own slot and can have gaps.
        if (voice.clip == engine::ClipId::none) continue;
        const engine::ClipInfo* info = world().clips().get(voice.clip);
        out << fmt::format("sound {} {} {} {}\n", v, info ? info->name : "?", voice.priority, voice.started);
    }
}

// The text comes last on its line, after the four edges of its box, because it may hold spaces
// itself.
void Driver::print_texts(std::ostream& out) const {
    for (const ScreenText& t : screen_texts(world()))
        out << fmt::format("{} {} {} {} {}\n", t.left, t.top, t.right, t.bottom, one_line(t.text));
}

// A picture that cannot be saved counts as failed and not as a bad script, since the command
// itself was well formed; the renderer's reason goes into the message.
Outcome Driver::save_shot(const std::string& file, std::string& error) {
    std::string why;
    if (!platform::save_frame_png(world(), options_.data_folder, options_.window_w, options_.window_h, file, why)) {
        error = "could not save " + file + ": " + why;
        return Outcome::failed;
    }
    return Outcome::ok;
}

}  // namespace holdout::drive
