#include "game/core/restart_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/core/start_up_fixture.h"

namespace holdout {
namespace {

/// The page fields of the dialogue runner's contract, and the speakers it was given.
struct Chat : engine::Object<Chat, ob_ves_syget> {
    static constexpr std::string_view type_name = "test_chat";
    double N_Syget = 600, text_NT = 0, otrdoas = 0, otrdoas2 = 0;
    std::string text_osn, otvet_1A, otvet_2B;
    double text_tabl = 0, otvet_A = 0, text1_tabl = 0, otvet_B = 0, text2_tabl = 0, akt_syg_B = 0;
    std::vector<double> speakers;
};

void mn_Person(Chat& c, double code, double side, double lit) {
    c.speakers.insert(c.speakers.end(), {code, side, lit});
}

const std::vector<std::string> campaign_files = {
    "ldshkf.vrk", "kar.vrk",  "mps.vrk",  "mps1.vrk",  "mps2.vrk",  "mps3.vrk", "mps4.vrk", "mps5.vrk", "mps6.vrk",
    "mps7.vrk",   "mps8.vrk", "mps9.vrk", "mps10.vrk", "mps11.vrk", "msng.vrk", "nka.vrk",  "otr1.vrk", "otr2.vrk",
    "otr3.vrk",   "otr4.vrk", "otr5.vrk", "rsa.vrk",   "rsab.vrk",  "rsac.vrk", "sts.vrk",  "trnng.vrk"};

TEST(RestartDialogue, FillsItsPageWithTheSpeakersAndBothAnswers) {
    testing::StartUpWorld g;
    auto& c = g.w().create<Chat>(900, 450);
    c.otrdoas2 = 3;
    mn_Rest_Gms(c);
    EXPECT_EQ(c.speakers, (std::vector<double>{0, 1, 1, 3, 2, 1}));
    EXPECT_EQ(c.text_NT, 750);
    EXPECT_EQ(c.otvet_A, 777);
    EXPECT_EQ(c.otvet_B, 888);
    EXPECT_EQ(c.akt_syg_B, 0);
    EXPECT_NE(c.text_osn.find("Do you want to restart the game?"), std::string::npos);
    EXPECT_EQ(c.otvet_2B, "\r\n\tCANCEL (Continue the game)\r\n\t");

    c.N_Syget = 601;  // another step's page is left alone
    c.text_NT = 0;
    mn_Rest_Gms(c);
    EXPECT_EQ(c.text_NT, 0);
}

TEST(RestartDialogue, CancelClosesTheDialogueAndTouchesNoFile) {
    testing::StartUpWorld g;
    g.frames(100);
    auto& c = g.w().create<Chat>(900, 450);
    const auto settings = g.w().storage().read("sts.vrk");
    c.text_NT = 888;
    mn_Rest_Gms(c);
    EXPECT_EQ(c.Aktiv_D, 2);
    g.frames(1);
    EXPECT_EQ(g.w().storage().read("sts.vrk"), settings);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101");
}

TEST(RestartDialogue, RestartEmptiesEveryCampaignFileAndBeginsANewGame) {
    testing::StartUpWorld g(2);  // a German device, a campaign in Russian
    g.store("sts.vrk", {10, 0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    g.store("sdop.btl", {5, 6});
    g.frames(100);
    ASSERT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    auto& c = g.w().create<Chat>(900, 450);
    c.text_NT = 777;
    mn_Rest_Gms(c);
    g.frames(1);
    EXPECT_EQ(g.w().scene().name, "rm_start");
    for (const std::string& name : campaign_files) EXPECT_EQ(g.record(name), (std::vector<double>{0})) << name;
    EXPECT_EQ(g.record("sdop.btl"), (std::vector<double>{5, 6})) << "the snapshot is left as it is";
    g.frames(100);
    EXPECT_EQ(g.w().scene().name, "rm_syget_101") << "the settings read as zeros: a new game";
    EXPECT_EQ(sistem(g.w()).svdop_b, 0);
    EXPECT_EQ(sistem(g.w()).Lang, 2) << "the new game speaks the device's language again";
}

}  // namespace
}  // namespace holdout
