/*
 * Checks the settings buttons, the difficulty column beside them, the close card and the captions
 * on their plates. A tap is set on a button and served in the next frame; it changes a field of
 * ob_sistem and raises sis_save, so the choice gets stored. Taps count only once a button has slid
 * in, which is why nearly every test runs eleven or more frames first. The caption tests load the
 * real game, because they need its texts and fonts, and draw into a list of their own that they
 * then measure.
 */
#include "game/core/settings_menu.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/world.h"
#include "game/core/difficulty_menu.h"
#include "game/core/settings_menu_close.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/start_object.h"
#include "game/real_game.h"
#include "game/test_room.h"

namespace holdout {
namespace {

class SettingsMenu : public ::testing::Test {
protected:
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    // The codes of the buttons that are staying. A button on its way out has Aktiv_D 2 and is left
    // out, although it is still in the room.
    std::vector<double> codes() {
        std::vector<double> out;
        for (const ob_mn_str_mn& b : room.w().each<ob_mn_str_mn>())
            if (b.Aktiv_D == 0) out.push_back(b.knop_kntr);
        return out;
    }
    // Sets the tap and runs the one frame that serves or drops it. The button may be destroyed in
    // that frame, so its reference may be dead afterwards.
    template <class Button>
    void tap(Button& b) {
        b.Aktiv_Klik = 1;
        room.frames(1);
    }
};

TEST_F(SettingsMenu, MusicAndSoundButtonsSwitchStoreAndGiveWayToTheirOpposite) {
    auto& music = open_settings_button(room.w(), SettingsButton::music_on, 200, 280);
    // Ten frames of sliding after the first; from here on a tap counts.
    room.frames(11);
    tap(music);
    EXPECT_EQ(s.music, 0);
    EXPECT_EQ(s.Klass_1, num(MusicCue::stop));
    EXPECT_EQ(s.sis_save, 1);
    EXPECT_EQ(s.Klass_4, 0) << "settings buttons play no tap cue";
    // The button for music on has code 0 and the one for music off code 1. Only the new one is
    // listed, as the tapped one is already closing.
    EXPECT_EQ(codes(), (std::vector<double>{1}));
    EXPECT_EQ(music.Aktiv_D, 2);
    tap(music);  // a second tap on the closing button makes no second replacement
    EXPECT_EQ(s.music, 0);

    // The replacement was created inside the frame, so it has to be looked up by its code.
    ob_mn_str_mn* off = nullptr;
    for (ob_mn_str_mn& b : room.w().each<ob_mn_str_mn>())
        if (b.knop_kntr == 1) off = &b;
    ASSERT_NE(off, nullptr);
    // The replacement takes over the layout position of the button it stands in for.
    EXPECT_EQ(off->xto, 200);
    EXPECT_EQ(off->yto, 280);
    tap(*off);  // still sliding in: the tap is lost
    EXPECT_EQ(s.music, 0);
    room.frames(10);
    tap(*off);
    EXPECT_EQ(s.music, 1);
    EXPECT_EQ(s.Klass_1, num(MusicCue::world_map)) << "turning music on starts the map's track";

    auto& sound = open_settings_button(room.w(), SettingsButton::sound_on, 200, 420);
    room.frames(11);
    tap(sound);
    EXPECT_EQ(s.sound, 0);
    // The music cue set earlier has been taken in the meantime, and switching the sound sets no
    // new one.
    EXPECT_EQ(s.Klass_1, 0) << "the sound switch leaves the music alone";
}

TEST_F(SettingsMenu, TheLanguageInUseIsLitAndIgnoredAnotherRestartsTheScene) {
    s.Lang = Language::german;
    // Language buttons have the language number plus 4: German is 2 and so 6, French is 3 and so
    // 7.
    auto& german = open_settings_button(room.w(), static_cast<SettingsButton>(6), 600, 140);
    auto& french = open_settings_button(room.w(), static_cast<SettingsButton>(7), 800, 140);
    room.frames(11);
    EXPECT_EQ(german.svet_dop, 1);
    EXPECT_EQ(french.svet_dop, 0);
    double lit = 0;
    EXPECT_TRUE(german.get_field("svet_dop", lit)) << "the lit mark can be read by name";
    EXPECT_EQ(lit, 1);
    // Choosing the language already in use stores nothing and leaves both buttons in place.
    tap(german);
    EXPECT_EQ(s.sis_save, 0);
    EXPECT_EQ(room.w().count<ob_mn_str_mn>(), 2);
    // The restart destroys both buttons at the end of the coming frame, so german and french must
    // not be used after it. The global state s outlives the scene.
    french.Aktiv_Klik = 1;
    room.frames(1);  // acts, and the scene restarts at the end of this frame
    EXPECT_EQ(s.Lang, 3);
    EXPECT_EQ(s.sis_save, 1);
    EXPECT_EQ(room.w().count<ob_mn_str_mn>(), 0) << "the scene's buttons went with the restart";
    room.frames(1);
    EXPECT_EQ(s.sis_save, 0) << "the global state lived on and stored the new language";
}

TEST_F(SettingsMenu, TheStarterShowsTheSettingsAsTheyStand) {
    s.music = 0;
    room.w().create<ob_start_setting>(0, 0);
    room.frames(1);
    // Music is off and sound on, which gives the codes 1 and 2. The rest does not depend on these
    // two settings.
    EXPECT_EQ(codes(), (std::vector<double>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    // As long as an ob_ngame is in the room the starter keeps waiting. Three frames show that it
    // does not go by itself.
    auto& fading = room.w().create<ob_ngame>(0, 0);
    room.frames(3);
    EXPECT_EQ(room.w().count<ob_start_setting>(), 1) << "the first dialogue waits for the loading screen's fade";
    room.w().destroy(fading);
    room.frames(1);
    EXPECT_EQ(room.w().count<ob_start_setting>(), 0) << "it opens the first dialogue and goes";
}

TEST_F(SettingsMenu, TheMapBarsMenuAndItsClosingTakeTheDifficultyColumnToo) {
    s.sound = 0;
    open_settings_menu(room.w());
    // Here music is on and sound off, hence 0 and 3. Code 12 is in this menu but not in the
    // starter's.
    EXPECT_EQ(codes(), (std::vector<double>{0, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(room.w().count<ob_mn_str_mn2>(), 6);
    // Every plate takes its own taps: no difficulty plate may reach into a settings button.
    room.frames(12);
    for (const ob_mn_str_mn2& level : room.w().each<ob_mn_str_mn2>())
        for (const ob_mn_str_mn& button : room.w().each<ob_mn_str_mn>())
            EXPECT_FALSE(level.bbox().overlaps(button.bbox()))
                << "level " << level.knop_kntr << ", button " << button.knop_kntr;
    close_settings_menu(room.w());
    // No frame is run in between: the buttons and levels are gone as soon as the call returns.
    EXPECT_EQ(room.w().count<ob_mn_str_mn>(), 0);
    EXPECT_EQ(room.w().count<ob_mn_str_mn2>(), 0);
}

TEST_F(SettingsMenu, TheMapBarsMenuClosesByItsOwnCloseCard) {
    open_settings_menu(room.w());
    ASSERT_EQ(room.w().count<MenuCloseCard>(), 1);
    // Dead after the tap that closes the menu; from there on only counts are read.
    MenuCloseCard& close = *room.w().first<MenuCloseCard>();
    tap(close);  // during the slide-in: lost, like the buttons'
    EXPECT_EQ(room.w().count<ob_mn_str_mn>(), 10);
    room.frames(12);
    // It stands on the menu's plate and takes no button's or level's place.
    for (const ob_mn_str_mn& b : room.w().each<ob_mn_str_mn>()) EXPECT_FALSE(close.bbox().overlaps(b.bbox()));
    for (const ob_mn_str_mn2& b : room.w().each<ob_mn_str_mn2>()) EXPECT_FALSE(close.bbox().overlaps(b.bbox()));
    tap(close);
    EXPECT_EQ(room.w().count<ob_mn_str_mn>(), 0);
    EXPECT_EQ(room.w().count<ob_mn_str_mn2>(), 0);
    EXPECT_EQ(room.w().count<MenuCloseCard>(), 0);
    EXPECT_EQ(s.Klass_4, num(InterfaceCue::tap)) << "as a tap on the map bar's day card";
    // Closed another way (the bar), the menu takes its close card with it.
    open_settings_menu(room.w());
    room.frames(12);
    close_settings_menu(room.w());
    // The close card is checked one frame after the call, while the buttons are already gone when
    // the call itself returns.
    room.frames(1);
    EXPECT_EQ(room.w().count<MenuCloseCard>(), 0);
}

TEST_F(SettingsMenu, ADifficultyTapSetsStoresAndLightsExactlyItsLevel) {
    s.svdop_b = 4;
    open_difficulty_menu(room.w());
    room.frames(1);
    // The levels marked as chosen, as a list, so that two lit plates or none would show up as a
    // difference.
    auto lit = [&] {
        std::vector<double> out;
        for (const ob_mn_str_mn2& b : room.w().each<ob_mn_str_mn2>())
            if (b.sv_dp == 1) out.push_back(b.knop_kntr);
        return out;
    };
    EXPECT_EQ(lit(), (std::vector<double>{4}));
    ob_mn_str_mn2* easy = nullptr;
    for (ob_mn_str_mn2& b : room.w().each<ob_mn_str_mn2>())
        if (b.knop_kntr == 2) easy = &b;
    ASSERT_NE(easy, nullptr);
    // The column is laid out by level, and level 2 stands at 470.
    EXPECT_EQ(easy->yto, 470);
    tap(*easy);  // during the slide-in: lost
    EXPECT_EQ(s.svdop_b, 4);
    room.frames(10);
    tap(*easy);
    EXPECT_EQ(s.svdop_b, 2);
    EXPECT_EQ(s.sis_save, 1);
    EXPECT_EQ(s.Klass_4, num(InterfaceCue::tap));
    // The light follows svdop_b in the buttons' own step, so it is read one frame after the tap.
    room.frames(1);
    EXPECT_EQ(lit(), (std::vector<double>{2}));
    // label() takes the level as its argument, so one button can name all the others too.
    EXPECT_EQ(easy->label(0), "normal 80%");
    EXPECT_EQ(easy->label(5), "armageddon 150%");
}

TEST_F(SettingsMenu, ADifficultyButtonChoosesOnTheReleaseOfAPressHeldAnyTime) {
    s.svdop_b = 0;
    open_difficulty_menu(room.w());
    room.frames(12);
    ob_mn_str_mn2* hard = nullptr;
    for (ob_mn_str_mn2& b : room.w().each<ob_mn_str_mn2>())
        if (b.knop_kntr == 4) hard = &b;
    ASSERT_NE(hard, nullptr);
    const engine::Rect box = hard->bbox();
    // Raw input comes in window pixels while the box is in room coordinates, so its middle is
    // converted first.
    const engine::Point at = room.w().room_to_window((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const int wx = static_cast<int>(at.x), wy = static_cast<int>(at.y);
    // The press is sent once. The frames that follow carry no input, so the finger counts as held
    // down until the release.
    room.w().frame({{engine::RawInput::Kind::down, 0, wx, wy}});
    room.frames(90);  // held well past a tap
    EXPECT_EQ(s.svdop_b, 0) << "a press alone chooses nothing";
    // The choice is made in the very frame of the release, at the same spot as the press.
    room.w().frame({{engine::RawInput::Kind::up, 0, wx, wy}});
    EXPECT_EQ(s.svdop_b, 4);
    EXPECT_EQ(s.sis_save, 1);
}

TEST(DifficultyLabels, EveryLanguageNamesTheLevelsAsTheGameDoes) {
    // Levels 0 to 5 by language; language 6 falls back to English.
    const char* const names[7][6] = {
        {"normal", "very easy", "easy", "heavy", "very hard", "armageddon"},
        {"нормально", "очень легко", "легко", "тяжело", "очень тяжело", "армагеддон"},
        {"normal", "sehr einfach", "einfach", "schwer", "sehr schwer", "Armageddon"},
        {"normal", "très facile", "facile", "dur", "très lourd", "Armageddon"},
        {"normal", "muy fácil", "fácil", "difícil", "muy duro", "Armagedón"},
        {"normale", "molto facile", "facile", "difficile", "molto difficile", "Armageddon"},
        {"normal", "very easy", "easy", "heavy", "very hard", "armageddon"},
    };
    // The levels do not rise with their number: level 0 has 80% and belongs between level 2 with
    // 60% and level 3 with 100%.
    const char* const percents[6] = {" 80%", " 40%", " 60%", " 100%", " 125%", " 150%"};
    testing::RealGame game("difficulty-labels");
    game.enter("rm_map_Osn");
    engine::World& w = game.w();
    open_difficulty_menu(w);
    const ob_mn_str_mn2& b = *w.first<ob_mn_str_mn2>();
    for (int language = 0; language <= 6; ++language) {
        sistem(w).Lang = static_cast<Language>(language);
        // The texts follow the language in the global state's step, so a frame must pass before
        // the labels are read.
        game.frames(1);
        for (int level = 0; level <= 5; ++level)
            EXPECT_EQ(b.label(level), std::string(names[language][level]) + percents[level])
                << "language " << language << ", level " << level;
    }
}

TEST(SettingsCaptions, EveryCaptionKeepsInsideItsPlatesInnerLineInEveryLanguage) {
    // The longest captions are the German and Russian ones ("Neustart", "Musik aus",
    // "Звук выкл."); each must stay inside the plate's inner line, wrapped or shrunk if need be.
    testing::RealGame game("settings-captions");
    game.enter("rm_map_Osn");
    engine::World& w = game.w();
    for (int language = 0; language <= 5; ++language) {
        sistem(w).Lang = static_cast<Language>(language);  // the global state keeps the texts in it
        game.frames(1);
        ASSERT_EQ(w.texts().language(), language);
        for (int code = 0; code <= num(SettingsButton::restart); ++code) {
            if (code == 11) continue;  // no button has it
            ob_mn_str_mn& b = open_settings_button(w, static_cast<SettingsButton>(code), 600, 300);
            game.frames(12);
            ASSERT_TRUE(b.fully_in());
            engine::DrawList list;
            // A list of its own, filled by this one button, so that no other object's text is
            // measured.
            engine::Draw d(list, w.sheets(), w.fonts());
            b.draw(d);
            // The limits below are taken from the button's place on the screen, the same
            // coordinates the text bounds are in.
            const engine::Point p = b.screen_place();
            int captions = 0;
            for (const engine::DrawRequest& r : list.requests()) {
                // The list also holds the plate's pieces, which are sprites.
                if (r.kind != engine::DrawRequest::Kind::text) continue;
                ++captions;
                const engine::Rect& box = r.text.layout.bounds;
                EXPECT_GE(box.left, p.x + card_plate_inset) << language << " " << r.text.text;
                EXPECT_LE(box.right, p.x + ob_mn_str_mn::width - card_plate_inset) << language << " " << r.text.text;
            }
            // Without this count a button that drew no caption would pass every check above it.
            EXPECT_EQ(captions, 1) << "button " << code;
            // Cleared away before the next code, since every button is opened at the same 600,
            // 300.
            w.destroy(b);
            game.frames(1);
        }
    }
}

TEST(SettingsCaptions, TheDifficultyColumnIsExplainedBesideItInEveryLanguage) {
    // The levels are named with a percentage; a heading and a line in the plate's empty space
    // right of the column say what it counts. They stay on the plate, clear of every button,
    // at a size that still reads.
    testing::RealGame game("difficulty-caption");
    game.enter("rm_map_Osn");
    engine::World& w = game.w();
    open_settings_menu(w);
    game.frames(12);
    const std::optional<engine::Rect> plate = settings_menu_plate(w);
    ASSERT_TRUE(plate.has_value());
    std::vector<engine::Rect> buttons;
    for (const ob_mn_str_mn& b : w.each<ob_mn_str_mn>()) buttons.push_back(b.bbox());
    for (const ob_mn_str_mn2& b : w.each<ob_mn_str_mn2>()) buttons.push_back(b.bbox());
    for (const MenuCloseCard& b : w.each<MenuCloseCard>()) buttons.push_back(b.bbox());
    // Ten buttons, six levels and the close card. A changed menu has to change this number, or the
    // overlap check could run over too few boxes.
    ASSERT_EQ(buttons.size(), 17u);
    for (int language = 0; language <= 5; ++language) {
        sistem(w).Lang = static_cast<Language>(language);
        game.frames(1);
        engine::DrawList list;
        engine::Draw d(list, w.sheets(), w.fonts());
        draw_settings_menu_backdrop(d, w);
        d.land_lifted(-std::numeric_limits<double>::max());  // the plate is lifted to the buttons' depth
        std::vector<std::string> lines;
        for (const engine::DrawRequest& r : list.requests()) {
            if (r.kind != engine::DrawRequest::Kind::text) continue;
            lines.push_back(r.text.text);
            const engine::Rect& box = r.text.layout.bounds;
            EXPECT_TRUE(box.left >= plate->left && box.right <= plate->right && box.top >= plate->top &&
                        box.bottom <= plate->bottom)
                << language << " " << r.text.text << " leaves the plate";
            for (const engine::Rect& b : buttons)
                EXPECT_FALSE(box.overlaps(b)) << language << " " << r.text.text << " runs into a button";
            // The text may be shrunk to fit, but not below 80% of its height.
            EXPECT_GE(r.text.layout.scale_y, 0.8) << language << " " << r.text.text;
        }
        ASSERT_EQ(lines.size(), 2u) << "language " << language;
        // The heading is drawn first and the explanation second; only the explanation has to hold
        // a percent sign.
        EXPECT_EQ(lines[0], w.texts().tr("Difficulty"));
        EXPECT_NE(lines[1].find('%'), std::string::npos) << lines[1];
    }
    // The starter's menu has no difficulty column, and so no caption.
    close_settings_menu(w);
    // A single settings button is enough for the backdrop to be drawn.
    open_settings_button(w, SettingsButton::english, 200, 140);
    game.frames(12);
    engine::DrawList list;
    engine::Draw d(list, w.sheets(), w.fonts());
    draw_settings_menu_backdrop(d, w);
    d.land_lifted(-std::numeric_limits<double>::max());
    // The plate itself must still be there; otherwise the search for texts would have nothing to
    // look through.
    ASSERT_FALSE(list.requests().empty());
    for (const engine::DrawRequest& r : list.requests()) EXPECT_NE(r.kind, engine::DrawRequest::Kind::text);
}

}  // namespace
}  // namespace holdout
