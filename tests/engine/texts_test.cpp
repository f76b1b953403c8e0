// Catalogues compiled by the real msgfmt, read back by our own reader.

#include "engine/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

// "Fire" appears only with a context, under two meanings, and "Untranslated" has an empty
// translation, which msgfmt leaves out of its output. The last entry has non-ASCII text on both
// sides, so key and value must both survive as UTF-8.
const char* german_po = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Build"
msgstr "Bauen"

msgctxt "verb"
msgid "Fire"
msgstr "Feuern"

msgctxt "noun"
msgid "Fire"
msgstr "Feuer"

msgid "{} soldier"
msgid_plural "{} soldiers"
msgstr[0] "{} Soldat"
msgstr[1] "{} Soldaten"

msgid "Untranslated"
msgstr ""

msgid "Größe"
msgstr "Размер"
)";

class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here bypasses the test body, but TearDown still runs. That is why it checks for
        // an empty dir before removing anything.
        if (std::system("command -v msgfmt > /dev/null 2>&1") != 0) GTEST_SKIP() << "msgfmt is not installed";
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-texts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // msgfmt reads it.
        std::ofstream(dir + "/de.po") << german_po;
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    /// Compiles de.po into `out`, in the given byte order.
    void compile(const std::string& out, const char* endianness) {
        std::string cmd = "msgfmt --endianness=" + std::string(endianness) + " -o '" + out + "' '" + dir + "/de.po'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::string dir;
};

TEST_F(Catalogues, ReadsBothByteOrdersWithContextsAndPlurals) {
    for (const char* order : {"little", "big"}) {
        const std::string mo = dir + "/" + order + ".mo";
        compile(mo, order);
        Catalogue c;
        std::string error;
        ASSERT_TRUE(c.load(mo, error)) << order << ": " << error;
        // Stops the test before the next line dereferences a null pointer.
        ASSERT_NE(c.find("", "Build"), nullptr) << order;
        EXPECT_EQ(*c.find("", "Build"), "Bauen");
        EXPECT_EQ(*c.find("verb", "Fire"), "Feuern");
        EXPECT_EQ(*c.find("noun", "Fire"), "Feuer");
        // A lookup without a context must not fall through to either of the entries that have one.
        EXPECT_EQ(c.find("", "Fire"), nullptr);
        // A plural entry is found by its singular text alone and gives its first form, msgstr[0].
        EXPECT_EQ(*c.find("", "{} soldier"), "{} Soldat");
        EXPECT_EQ(*c.find("", "Größe"), "Размер");
        EXPECT_EQ(c.find("", "Missing"), nullptr);
    }
}

TEST_F(Catalogues, TextsFallBackToEnglish) {
    compile(dir + "/de.mo", "little");
    Texts texts;
    std::string error;
    ASSERT_TRUE(texts.load_folder(dir, error)) << error;  // the other languages are simply absent
    texts.set_language(2);
    EXPECT_EQ(texts.tr("Build"), "Bauen");
    EXPECT_EQ(texts.trc("noun", "Fire"), "Feuer");
    EXPECT_EQ(texts.tr("Untranslated"), "Untranslated");
    EXPECT_EQ(texts.tr("Not in the catalogue"), "Not in the catalogue");
    // German was active just before, so each of these codes must also drop its texts. The list
    // mixes languages with no catalogue in the folder and codes outside the range, such as 99 and
    // -1.
    for (int code : {0, 1, 6, 7, 99, -1}) {
        texts.set_language(code);
        EXPECT_EQ(texts.tr("Build"), "Build") << code;
    }
}

TEST_F(Catalogues, DamagedFilesAreErrorsNotCrashes) {
    const std::string mo = dir + "/de.mo";
    compile(mo, "little");
    std::string whole;
    {
        std::ifstream in(mo, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the fixed cuts below inside the file, so each of them really removes something.
    ASSERT_GT(whole.size(), 40u);
    // Cut at several places: inside the header, inside the tables, inside the strings.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{20}, std::size_t{40}, whole.size() - 5}) {
        std::ofstream(mo, std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
        Catalogue c;
        // An entry added beforehand shows whether a failed load() disturbs what the catalogue
        // already held.
        c.add("", "Kept", "Behalten");
        std::string error;
        EXPECT_FALSE(c.load(mo, error)) << cut;
        EXPECT_NE(error.find("de.mo"), std::string::npos) << error;
        EXPECT_NE(c.find("", "Kept"), nullptr) << "a failed load keeps what was there";
    }
    Texts texts;
    std::string error;
    // de.mo still has the last cut, five bytes short. Absent languages are accepted by
    // load_folder(), but a damaged one must be reported, and its texts stay in English.
    EXPECT_FALSE(texts.load_folder(dir, error));
    EXPECT_NE(error.find("de.mo"), std::string::npos);
    texts.set_language(2);
    EXPECT_EQ(texts.tr("Build"), "Build");

    Catalogue c;
    // Asked for directly, a missing file is an error, unlike in load_folder().
    EXPECT_FALSE(c.load(dir + "/absent.mo", error));
}

TEST(Languages, FromDeviceLocale) {
    struct Case {
        const char* locale;
        int code;
    };
    // Case, region and encoding do not matter, so "DE" and "de_AT.UTF-8" both give 2. The language
    // part must match whole: "deu" gives 0, as does any language not known here.
    const Case cases[] = {
        {"ru", 1},    {"de_AT.UTF-8", 2}, {"de-AT", 2}, {"DE", 2}, {"fr_CA", 3}, {"es_ES.utf8", 4}, {"it", 5},
        {"ja_JP", 6}, {"zh-Hans", 7},     {"en_US", 0}, {"C", 0},  {"", 0},      {"pt_BR", 0},      {"deu", 0}};
    for (const Case& c : cases) EXPECT_EQ(language_from_locale(c.locale), c.code) << c.locale;
    EXPECT_EQ(language_tag(2), "de");
    EXPECT_EQ(language_tag(5), "it");
    // The mapping does not run both ways: "ja_JP" gives code 6, yet the tag for 6 is "en", the
    // same as for an unknown code such as 42.
    EXPECT_EQ(language_tag(6), "en");
    EXPECT_EQ(language_tag(42), "en");
}

}  // namespace
}  // namespace engine
