/*
 * Checks `parse_line`, which turns one script line into a blank, a command or an error, with no
 * game running. Tables of lines go through it, and each failure message carries the line at fault.
 * Accepted lines are compared part by part: the verb, two whole numbers and a text, where a part
 * the verb does not use is expected to be 0 or empty.
 */
#include "drive/command.h"

#include <gtest/gtest.h>

#include "engine/input.h"

namespace holdout::drive {
namespace {

// The lone "\r" matters for scripts with Windows line ends, where an empty line still holds one.
TEST(DriveCommand, BlankLinesAndCommentsAreSkipped) {
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"})
        EXPECT_EQ(parse_line(line).kind, ParsedLine::Kind::blank) << "'" << line << "'";
}

TEST(DriveCommand, ReadsEachFormOfArguments) {
    struct Case {
        const char* line;
        Verb verb;
        int a, b;
        const char* text;
    };
    // Blanks around words and at both ends of a text are dropped, but those inside a text stay. A
    // letter key comes back in upper case. Conditions and offsets after a type, as in "sold_N=3 0
    // -35", stay in the text as written, since the parser hands them on unread.
    const Case cases[] = {
        {"wait 30", Verb::wait, 30, 0, ""},
        {"  tap 800   450 ", Verb::tap, 800, 450, ""},
        {"press -5 12", Verb::press, -5, 12, ""},
        {"release", Verb::release, 0, 0, ""},
        {"wheel -3", Verb::wheel, -3, 0, ""},
        {"pinch -120", Verb::pinch, -120, 0, ""},
        {"key m", Verb::key, 'M', 0, ""},
        {"key escape", Verb::key, engine::key_escape, 0, ""},
        {"key back", Verb::key, engine::key_back, 0, ""},
        {"tap-text  New game  ", Verb::tap_text, 0, 0, "New game"},
        {"scene rm_Sheld_Osn", Verb::scene, 0, 0, "rm_Sheld_Osn"},
        {"dialogue 104", Verb::dialogue, 104, 0, ""},
        {"list ob_osn_Un_pex", Verb::list, 0, 0, "ob_osn_Un_pex"},
        {"shot out/first frame.png", Verb::shot, 0, 0, "out/first frame.png"},
        {"sprites wpn_", Verb::sprites, 0, 0, "wpn_"},
        {"until-text 600  (15/15) ", Verb::until_text, 600, 0, "(15/15)"},
        {"until-sprite 0 r_mn", Verb::until_sprite, 0, 0, "r_mn"},
        {"until-scene 90 rm_Sheld_Osn", Verb::until_scene, 90, 0, "rm_Sheld_Osn"},
        {"sounds", Verb::sounds, 0, 0, ""},
        {"tap-object 2 ob_Miss_Un_Zdn", Verb::tap_object, 2, 0, "ob_Miss_Un_Zdn"},
        {"tap-object 1 ob_Unit_A sold_N=3 0 -35", Verb::tap_object, 1, 0, "ob_Unit_A sold_N=3 0 -35"},
        {"until-object 900 ob_Unit_A sold_N=3 stop_prib=1", Verb::until_object, 900, 0,
         "ob_Unit_A sold_N=3 stop_prib=1"},
        {"if-object 9 ob_Unit_A HP<90 y<800", Verb::if_object, 9, 0, "ob_Unit_A HP<90 y<800"},
        {"tap-room 3400 875", Verb::tap_room, 3400, 875, ""},
        {"note-list ob_Unit_A sold_N HP", Verb::note_list, 0, 0, "ob_Unit_A sold_N HP"},
        {"expect-noted ob_Unit_A HP=1", Verb::expect_noted, 0, 0, "ob_Unit_A HP=1"},
    };
    for (const Case& c : cases) {
        const ParsedLine p = parse_line(c.line);
        // An assertion, because the command's parts mean nothing once the line was refused.
        ASSERT_EQ(p.kind, ParsedLine::Kind::command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command.verb, c.verb) << c.line;
        EXPECT_EQ(p.command.a, c.a) << c.line;
        EXPECT_EQ(p.command.b, c.b) << c.line;
        EXPECT_EQ(p.command.text, c.text) << c.line;
    }
}

// Verbs must match in case, and numbers must be whole and use up their word: "3x" and "1.5" fail.
// A wait refuses a negative count although "wheel -3" is accepted above, and 99999999999 is too
// large for a 32-bit int. A verb that needs a text is refused without one.
TEST(DriveCommand, RejectsWhatCannotBeRun) {
    for (const char* line : {"fly 3 4",
                             "Wait 3",
                             "wait",
                             "wait -1",
                             "wait 3x",
                             "wait 1.5",
                             "tap 5",
                             "tap 5 6 7",
                             "tap a b",
                             "release now",
                             "key",
                             "key enter",
                             "key ab",
                             "tap-text",
                             "scene",
                             "status 1",
                             "wait 99999999999",
                             "until-text 50",
                             "until-text -1 A",
                             "until-scene x rm_Sheld_Osn",
                             "until-object 50"}) {
        const ParsedLine p = parse_line(line);
        EXPECT_EQ(p.kind, ParsedLine::Kind::error) << line;
        EXPECT_FALSE(p.error.empty()) << line;
    }
    // The message has to repeat the unknown verb, so that its writer can find the slip.
    EXPECT_NE(parse_line("fly 3 4").error.find("fly"), std::string::npos);
}

}  // namespace
}  // namespace holdout::drive
