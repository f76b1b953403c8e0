#pragma once
// One line of a drive script: a command word and its arguments, checked before anything runs.
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout::drive {

enum class Verb : std::uint8_t {
    wait,          ///< wait N: runs N frames
    tap,           ///< tap X Y: a press and a release in consecutive frames
    press,         ///< press X Y
    move,          ///< move X Y
    release,       ///< release: lets go where the pointer is
    wheel,         ///< wheel N: notches, positive away from the player
    pinch,         ///< pinch N: two fingers move N pixels apart (negative closes them)
    key,           ///< key K: a letter or digit, `escape` or `back`
    tap_text,      ///< tap-text TEXT: taps the frontmost drawn text that contains TEXT
    scene,         ///< scene NAME: enters a scene
    dialogue,      ///< dialogue N: opens a dialogue step
    relaunch,      ///< drops the game without saving and launches it again on the same folder
    status,        ///< prints frame, scene and state hash
    list,          ///< list TYPE [FIELD...]: one line per active instance of that family, with those fields
    texts,         ///< one line per text drawn in the last frame
    shot,          ///< shot FILE.png: saves the last frame as drawn by the real renderer
    monkey,        ///< monkey SEED FRAMES: random taps, drags, pinches, scenes and relaunches
    tap_sprite,    ///< tap-sprite SHEET: taps where the frontmost picture of that sheet stands
    folder,        ///< prints a digest of the files on disk in the save folder and their count
    sprites,       ///< sprites PREFIX: one line per picture drawn last frame from a sheet so named
    until_text,    ///< until-text N TEXT: runs frames until a text containing TEXT (or any of "A | B") is drawn
    until_sprite,  ///< until-sprite N SHEET: runs frames until a picture of that sheet is drawn, at most N
    until_scene,   ///< until-scene N NAME: runs frames until that scene is the current one, at most N
    sounds,        ///< one line per sound voice that is playing: voice, clip, priority, start number
    tap_object,    ///< tap-object N TYPE [FIELD=VALUE...] [DX DY]: taps where the Nth (from 1) active instance
                   ///< of that family stands, counting only those whose fields hold such values
    tap_room,      ///< tap-room X Y: taps where the room point X, Y is drawn in the window now
    pictures,      ///< pictures TYPE: runs a frame, then one line per active member of that family with the
                   ///< its number and the window box of all it drew in that frame
    taken,         ///< taken: names the tap target that took the last tap, by type and number
    note_list,     ///< note-list TYPE [FIELD...]: prints a listing as `list` does and keeps it, over relaunches too
    expect_noted,  ///< expect-noted TYPE [FIELD=MARGIN...]: fails unless the family lists as it was noted
    until_object,  ///< until-object N TYPE [FIELD=VALUE...]: runs frames until an active instance of that
                   ///< family holds such values (`<` and `>` compare), at most N
    if_object,     ///< if-object N TYPE [FIELD=VALUE...]: unless an active instance of that family holds such
                   ///< values now, the next N command lines are passed over
};

struct Command {
    Verb verb = Verb::wait;
    int a = 0, b = 0;  ///< the numbers: frames, a point, notches, pixels, a step, a key code or a seed
    std::string text;  ///< the rest of the line: a text, scene, type or file name
};

struct ParsedLine {
    enum class Kind : std::uint8_t { blank, command, error } kind = Kind::blank;
    Command command;
    std::string error;  ///< what is wrong with the line, for the script's author
};

ParsedLine parse_line(std::string_view line);

}  // namespace holdout::drive
