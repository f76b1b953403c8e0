#include "game/core/restart_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/core/start_up_fixture.h"
#include "game/real_game.h"

namespace holdout {
namespace {

/// The page fields of the dialogue runner's contract, and the speakers it was given.
struct Chat : engine::Object<Chat, ob_ves_syget> {
    static constexpr std::string_view type_name = "test_chat";
    // The starting values 600 and 0 are those of the unanswered restart page, so a fresh Chat is
    // ready for mn_Rest_Gms.
    double N_Syget = 600, text_NT = 0, otrdoas = 0, otrdoas2 = 0;
    std::string text_osn, otvet_1A, otvet_2B;
    double text_tabl = 0, otvet_A = 0, text1_tabl = 0, otvet_B = 0, text2_tabl = 0, akt_syg_B = 0;
    std::vector<double> speakers;
};

// Must stay in the namespace of Chat: mn_Rest_Gms finds it there by argument-dependent lookup when
// it is called with a Chat.
void mn_Person(Chat& c, double code, double side, double lit) {
    // Three numbers per speaker, in call order, so two speakers give a list of six.
    c.speakers.insert(c.speakers.end(), {code, side, lit});
}

// The files a restart must reduce to a single 0. The battle snapshot sdop.btl is not among them.
const std::vector<std::string> campaign_files = {
    "ldshkf.vrk", "kar.vrk",  "mps.vrk",  "mps1.vrk",  "mps2.vrk",  "mps3.vrk", "mps4.vrk", "mps5.vrk", "mps6.vrk",
    "mps7.vrk",   "mps8.vrk", "mps9.vrk", "mps10.vrk", "mps11.vrk", "msng.vrk", "nka.vrk",  "otr1.vrk", "otr2.vrk",
    "otr3.vrk",   "otr4.vrk", "otr5.vrk", "rsa.vrk",   "rsab.vrk",  "rsac.vrk", "sts.vrk",  "trnng.vrk"};

TEST(RestartDialogue, FillsItsPageWithTheSpeakersAndBothAnswers) {
    testing::StartUpWorld g;
    auto& c = g.w().create<Chat>(900, 450);
    c.otrdoas2 = 3;
    mn_Rest_Gms(c);
    // Two speakers: code 0 on side 1 and code 3 on side 2, both lit. The 3 is the otrdoas2 set
    // above.
    EXPECT_EQ(c.speakers, (std::vector<double>{0, 1, 1, 3, 2, 1}));
    EXPECT_EQ(c.text_NT, 750);
    EXPECT_EQ(c.otvet_A, 777);
    EXPECT_EQ(c.otvet_B, 888);
    EXPECT_EQ(c.akt_syg_B, 0);
    EXPECT_NE(c.text_osn.find("Do you want to restart the game?"), std::string::npos);
    EXPECT_EQ(c.otvet_2B, "\r\n\tCANCEL (Continue the game)\r\n\t");

    c.N_Syget = 601;  // another step's page is left alone
    // Cleared by hand because the first call left 750 here; a 0 afterwards proves that the page
    // was not filled again.
    c.text_NT = 0;
    mn_Rest_Gms(c);
    EXPECT_EQ(c.text_NT, 0);
}

TEST(RestartDialogue, SpeaksEachLanguageInItsOwnWordsAndLineLayout) {
    struct Case {
        int language;
        const char *question, *warning, *restart, *cancel;
    };
    const Case cases[] = {
        {0, "Do you want to restart the game?", "Attention! The game will start over again!",
         "RESTART (Start the game over)", "CANCEL (Continue the game)"},
        {1, "Хотите сделать рестарт игры?", "Внимание! Игра начнется сначала!", "РЕСТАРТ (Начать игру сначала)",
         "ОТМЕНА (Продолжить игру)"},
        {2, "Möchten Sie das Spiel neu starten?", "Beachtung! Das Spiel beginnt von vorne!",
         "NEUSTART (Spiel von vorne beginnen)", "CANCEL (Spiel fortsetzen)"},
        {3, "Voulez-vous redémarrer le jeu?", "Attention! Le jeu recommence!", "RESTART (recommencer la partie)",
         "CANCEL (Continuer le jeu)"},
        {4, "¿Quieres reiniciar el juego?", "¡Atención! ¡El juego empezará de nuevo!",
         "REINICIAR (Iniciar el juego de nuevo)", "CANCELAR (Continuar juego)"},
        {5, "Vuoi riavviare il gioco?", "Attenzione! Il gioco ricomincerà!", "RESTART (Ricomincia la partita)",
         "ANNULLA (Continua il gioco)"},
    };
    testing::RealGame game("restart-texts");
    game.enter("rm_map_Osn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The frame after this is needed, because the global state brings the texts into the new
        // language in its own step.
        sistem(game.w()).Lang = static_cast<Language>(c.language);
        game.frames(1);
        const RestartTexts t = restart_texts(sistem(game.w()));
        // Copied into strings because two C strings cannot be joined with +.
        const std::string q = c.question, wa = c.warning, r = c.restart, ca = c.cancel;
        // Three layouts: English has a line break and tab before and after each text, Russian has
        // them only before, and the other languages use no tab and end in a space.
        if (c.language == 0) {
            EXPECT_EQ(t.question, "\r\n\t" + q + "\r\n\t" + wa + "\r\n\t");
            EXPECT_EQ(t.restart, "\r\n\t" + r + "\r\n\t");
            EXPECT_EQ(t.cancel, "\r\n\t" + ca + "\r\n\t");
        } else if (c.language == 1) {
            EXPECT_EQ(t.question, "\r\n\t" + q + "\r\n\t" + wa);
            EXPECT_EQ(t.restart, "\r\n\t" + r);
            EXPECT_EQ(t.cancel, "\r\n\t" + ca);
        } else {
            EXPECT_EQ(t.question, "\r\n" + q + "\r\n" + wa + " ");
            EXPECT_EQ(t.restart, "\r\n" + r + " ");
            EXPECT_EQ(t.cancel, "\r\n" + ca + " ");
        }
    }
}

TEST(RestartDialogue, CancelClosesTheDialogueAndTouchesNoFile) {
    testing::StartUpWorld g;
    g.frames(100);
    auto& c = g.w().create<Chat>(900, 450);
    // Read after the start-up frames, so the comparison below covers only what the answer does.
    const auto settings = g.w().storage().read("sts.vrk");
    // The code the page gave to otvet_B, the cancel answer.
    c.text_NT = 888;
    mn_Rest_Gms(c);
    EXPECT_EQ(c.Aktiv_D, 2);
    g.frames(1);
    EXPECT_EQ(g.w().storage().read("sts.vrk"), settings);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101");
}

TEST(RestartDialogue, RestartEmptiesEveryCampaignFileAndBeginsANewGame) {
    testing::StartUpWorld g(2);  // a German device, a campaign in Russian
    // Nineteen numbers, as the settings are stored. The eleventh, here 3, is svdop_b, which must
    // read 0 after the restart.
    g.store("sts.vrk", {10, 0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    g.store("sdop.btl", {5, 6});
    // With a campaign in store the start-up ends in rm_Sheld_Osn, while a new game ends in
    // rm_syget_101. The scene name therefore tells which of the two was begun.
    g.frames(100);
    ASSERT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    auto& c = g.w().create<Chat>(900, 450);
    // The code the page gave to otvet_A, the restart answer.
    c.text_NT = 777;
    mn_Rest_Gms(c);
    g.frames(1);
    EXPECT_EQ(g.w().scene().name, "rm_start");
    for (const std::string& name : campaign_files) EXPECT_EQ(g.record(name), (std::vector<double>{0})) << name;
    EXPECT_EQ(g.record("sdop.btl"), (std::vector<double>{5, 6})) << "the snapshot is left as it is";
    // Runs the whole start-up a second time, now over the emptied files.
    g.frames(100);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101") << "the settings read as zeros: a new game";
    EXPECT_EQ(sistem(g.w()).svdop_b, 0);
    EXPECT_EQ(sistem(g.w()).Lang, 2) << "the new game speaks the device's language again";
}

}  // namespace
}  // namespace holdout
