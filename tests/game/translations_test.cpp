// The game in other languages: a first launch speaks the device's language, and a language
// chosen in the settings replaces every translated text on the screen at once.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "drive/screen_texts.h"
#include "engine/texts.h"
#include "game/core/settings_menu.h"
#include "real_game.h"

namespace holdout {
namespace {

constexpr int german = 2;

std::set<std::string> drawn(testing::RealGame& g) {
    std::set<std::string> out;
    for (const drive::ScreenText& t : drive::screen_texts(g.w())) out.insert(t.text);
    return out;
}

/// Texts drawn both before and after a language change, other than the languages' own names.
std::set<std::string> unchanged(const std::set<std::string>& before, const std::set<std::string>& after) {
    static const std::set<std::string> own_names{"English", "Русский",  "Deutsch", "Français",
                                                 "Español", "Italiano", "日本語"};
    std::set<std::string> out;
    auto has_letters = [](const std::string& t) {
        for (char c : t)
            if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
        return false;
    };
    for (const std::string& t : after)
        if (before.count(t) && has_letters(t) && !own_names.count(t)) out.insert(t);
    return out;
}

TEST(Translations, AFirstLaunchOnAGermanDeviceSpeaksGermanUntilRussianIsChosen) {
    testing::RealGame g("translations", 0, testing::baked_data(), german);
    g.run("wait 150");
    EXPECT_EQ(g.w().texts().language(), german);
    const std::set<std::string> before = drawn(g);
    EXPECT_TRUE(before.count("Musik an")) << "the settings of a first launch speak German";
    EXPECT_TRUE(before.count("Zum Kontrollraum gehen")) << "and so does the first dialogue";

    g.run("tap-text Русский");
    g.run("wait 60");
    const std::set<std::string> after = drawn(g);
    EXPECT_TRUE(after.count("ТОНИ")) << "speakers' names have Russian forms";
    EXPECT_TRUE(after.count("Пройти в центр управления"));
    EXPECT_EQ(unchanged(before, after), std::set<std::string>{});
}

TEST(Translations, AChoiceInTheGameMenuRenamesTheWorldMap) {
    testing::RealGame g("translations_map");
    g.enter("rm_map_Osn");
    open_settings_menu(g.w());
    g.run("wait 30");
    const std::set<std::string> before = drawn(g);
    ASSERT_TRUE(before.count("Day 1"));
    g.run("tap-text Deutsch");
    g.run("wait 30");
    const std::set<std::string> after = drawn(g);
    EXPECT_TRUE(after.count("Tag 1"));
    EXPECT_EQ(unchanged(before, after), std::set<std::string>{});
}

TEST(Translations, EachLanguageWritesTheOperatorsNameOneWay) {
    // ALICE is written in capitals in the other languages' running text, as their speakers'
    // names are; Russian writes her Элис throughout. The English texts that slip into
    // "Alice" must not carry that into a translation.
    const char* naming_her[] = {
        "Alice, are you all right?... ALICE...",
        "Don't worry about Alice, she's only resting. We can go on talking without her, you and I.",
        ("Alice is sending a helicopter with a paramedic. Hold the tallest building you can find: they'll lift "
         "her off the roof. Keep them off you for thirty waves."),
        "Alice has already fitted the sensors on all of us",
        "Thanks, ALICE. We'll call when we need you",
    };
    struct Form {
        const char* tag;
        std::string_view kept, slipped;
    };
    const Form forms[] = {
        {"de", "ALICE", "Alice"}, {"fr", "ALICE", "Alice"}, {"es", "ALICE", "Alice"},
        {"it", "ALICE", "Alice"}, {"ru", "Элис", "ЭЛИС"},
    };
    for (const Form& f : forms) {
        engine::Catalogue c;
        std::string error;
        ASSERT_TRUE(c.load(std::string(HOLDOUT_TEST_DATA_DIR) + "/locale/" + f.tag + ".mo", error)) << error;
        for (const char* english : naming_her) {
            const std::string* t = c.find({}, english);
            ASSERT_NE(t, nullptr) << f.tag << ": " << english;
            EXPECT_NE(t->find(f.kept), std::string::npos) << f.tag << ": " << *t;
            EXPECT_EQ(t->find(f.slipped), std::string::npos) << f.tag << ": " << *t;
        }
    }
}

}  // namespace
}  // namespace holdout
