/*
 * Parses one line of a drive script into a command, a blank or an error message, without running
 * anything. parse_line trims the line, takes its first word and looks it up in the verbs table;
 * the row found tells read_args which shape of arguments to demand and which verb to store.
 * Numbers end up in `a` and `b`, free text in `text`. Nothing is kept between calls, and a bad
 * line is reported through the returned value. A new verb needs a row in the table and a larger
 * array size, and a new shape needs a case in read_args.
 */
#include "command.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace holdout::drive {
namespace {

/// What follows a command word.
enum class Args : std::uint8_t {
    none,
    count,   ///< one whole number, 0 or more
    point,   ///< two whole numbers: a window point
    pair,    ///< two whole numbers, 0 or more
    number,  ///< one whole number of either sign
    key,     ///< one key name
    rest,    ///< the rest of the line, not empty
    limit,   ///< a whole number of frames, 0 or more, then the rest of the line, not empty
    lines,   ///< a whole number of script lines, 0 or more, then the rest of the line, not empty
};

// A row of the table: the word as typed in the script, the verb it stands for and the arguments it
// demands.
struct VerbForm {
    std::string_view word;
    Verb verb;
    Args args;
};

// One verb a line.
// clang-format off
constexpr std::array<VerbForm, 32> verbs{{
    {"wait", Verb::wait, Args::count},
    {"tap", Verb::tap, Args::point},
    {"press", Verb::press, Args::point},
    {"move", Verb::move, Args::point},
    {"release", Verb::release, Args::none},
    {"wheel", Verb::wheel, Args::number},
    {"pinch", Verb::pinch, Args::number},
    {"key", Verb::key, Args::key},
    {"tap-text", Verb::tap_text, Args::rest},
    {"scene", Verb::scene, Args::rest},
    {"dialogue", Verb::dialogue, Args::count},
    {"relaunch", Verb::relaunch, Args::none},
    {"status", Verb::status, Args::none},
    {"list", Verb::list, Args::rest},
    {"texts", Verb::texts, Args::none},
    {"shot", Verb::shot, Args::rest},
    {"monkey", Verb::monkey, Args::pair},
    {"tap-sprite", Verb::tap_sprite, Args::rest},
    {"folder", Verb::folder, Args::none},
    {"sprites", Verb::sprites, Args::rest},
    {"until-text", Verb::until_text, Args::limit},
    {"until-sprite", Verb::until_sprite, Args::limit},
    {"until-scene", Verb::until_scene, Args::limit},
    {"sounds", Verb::sounds, Args::none},
    {"tap-object", Verb::tap_object, Args::limit},
    {"tap-room", Verb::tap_room, Args::point},
    {"pictures", Verb::pictures, Args::rest},
    {"taken", Verb::taken, Args::none},
    {"note-list", Verb::note_list, Args::rest},
    {"expect-noted", Verb::expect_noted, Args::rest},
    {"until-object", Verb::until_object, Args::limit},
    {"if-object", Verb::if_object, Args::lines},
}};
// clang-format on

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The views point into the text behind `s`, so they are valid only as long as that text is.
std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_space(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !is_space(s[i])) ++i;
        // Spaces at the end leave `start` at the end of the text, and this test keeps them from
        // adding an empty word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::optional<int> whole_number(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word has to be the number: "12px" stops at the p and is refused, as is a value too
    // large for int. from_chars takes a minus sign but no plus sign, so "-3" passes and "+3" does
    // not.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Letters give the code of their capital, so "a" and "A" both give 65; the digit "7" gives 55. The
// casts matter because the ctype functions are undefined for negative char values.
std::optional<int> key_code(std::string_view name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (name == "escape") return engine::key_escape;
    if (name == "back") return engine::key_back;
    return std::nullopt;
}

ParsedLine failure(std::string message) {
    ParsedLine p;
    p.kind = ParsedLine::Kind::error;
    p.error = std::move(message);
    return p;
}

/// Reads the arguments of `form` from the words after the command word (or the raw rest).
ParsedLine read_args(const VerbForm& form, const std::vector<std::string_view>& words, std::string_view rest) {
    ParsedLine p;
    p.kind = ParsedLine::Kind::command;
    p.command.verb = form.verb;
    const std::string name(form.word);
    // parse_line passes at least the command word, so this cannot wrap below zero.
    const std::size_t given = words.size() - 1;
    auto number_at = [&](std::size_t i) { return whole_number(words[i]); };

    switch (form.args) {
        case Args::none:
            if (given != 0) return failure(name + " takes no arguments");
            break;
        case Args::count: {
            // The count is tested before the word is read, so number_at never indexes past the
            // end. A wrong count and a bad number both end as nullopt and share one message.
            auto n = given == 1 ? number_at(1) : std::nullopt;
            if (!n || *n < 0) return failure(name + " needs one whole number, 0 or more");
            p.command.a = *n;
            break;
        }
        case Args::number: {
            auto n = given == 1 ? number_at(1) : std::nullopt;
            if (!n) return failure(name + " needs one whole number");
            p.command.a = *n;
            break;
        }
        case Args::point: {
            auto x = given == 2 ? number_at(1) : std::nullopt;
            auto y = given == 2 ? number_at(2) : std::nullopt;
            // Either sign is accepted here, unlike for a pair, so "move -5 20" is a valid line.
            if (!x || !y) return failure(name + " needs X and Y in whole window pixels");
            p.command.a = *x;
            p.command.b = *y;
            break;
        }
        case Args::pair: {
            auto a = given == 2 ? number_at(1) : std::nullopt;
            auto b = given == 2 ? number_at(2) : std::nullopt;
            if (!a || !b || *a < 0 || *b < 0) return failure(name + " needs two whole numbers, 0 or more");
            p.command.a = *a;
            p.command.b = *b;
            break;
        }
        case Args::key: {
            auto k = given == 1 ? key_code(words[1]) : std::nullopt;
            if (!k) return failure("key needs a letter, a digit, escape or back");
            p.command.a = *k;
            break;
        }
        case Args::rest:
            if (rest.empty()) return failure(name + " needs an argument");
            // Taken from the line itself and not joined from the words, so the spacing inside the
            // text is kept.
            p.command.text = std::string(rest);
            break;
        case Args::limit:
        case Args::lines: {
            // At least two words are needed, the number and something after it, so the text stored
            // below is never empty.
            auto n = given >= 2 ? number_at(1) : std::nullopt;
            if (!n || *n < 0)
                return failure(name +
                               (form.args == Args::limit
                                    ? " needs a whole number of frames, 0 or more, then what to wait for"
                                    : " needs a whole number of lines, 0 or more, then the members it asks for"));
            p.command.a = *n;
            // `rest` is already trimmed and so begins with the number, whose length is cut off.
            // For "until-text 60 New game", `rest` is "60 New game"; dropping 2 characters and
            // trimming leaves "New game", with 60 in `a`.
            p.command.text = std::string(trim(rest.substr(words[1].size())));
            break;
        }
    }
    return p;
}

}  // namespace

ParsedLine parse_line(std::string_view line) {
    line = trim(line);
    // A default ParsedLine has the kind blank. Returning here also ensures that the list of words
    // below has a first element.
    if (line.empty() || line.front() == '#') return {};
    const auto words = split_words(line);
    const std::string_view word = words.front();
    // The trimmed line starts with its first word, so cutting that many characters leaves just the
    // arguments.
    const std::string_view rest = trim(line.substr(word.size()));
    // Words are compared whole and with case, so "tap" does not match the row for "tap-text", and
    // "Tap" is an unknown command.
    for (const VerbForm& form : verbs)
        if (form.word == word) return read_args(form, words, rest);
    return failure("unknown command '" + std::string(word) + "'");
}

}  // namespace holdout::drive
