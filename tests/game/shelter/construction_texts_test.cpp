// The words of the construction cards that the game writes out in every language: the lock
// caption under a card not yet researched and the three research hints.

#include <gtest/gtest.h>

#include <string>

#include "engine/texts.h"

namespace holdout {
namespace {

TEST(ConstructionTexts, TheLockCaptionAndTheHintsReadAsTheGameWritesThem) {
    const char* const english[4] = {
        "explore the structure#in the command center",
        "research new traps in the command center",
        "research defense upgrades in the command center",
        "research a fixed machine gun in the command center",
    };
    struct Language {
        const char* tag;
        const char* text[4];  ///< null where the wording is the translator's own
    };
    const Language languages[] = {
        {"ru",
         {"исследуйте структуру#в командном центре", "исследуйте новые ловушки в командном центре",
          "исследуйте улучшения обороны в командном центре", "исследуйте стационарный пулемет в командном центре"}},
        {"de",
         {"Erkunden Sie die Struktur#in der Kommandozentrale", "Erkunde neue Fallen in der Kommandozentrale",
          "Erkunde die Verbesserungen der Verteidigung in der Kommandozentrale",
          "Erkunden Sie das stationäre Maschinengewehr in der Kommandozentrale"}},
        {"fr",
         {"explorez la structure dans#le centre de commande", "explorez de nouveaux pièges dans le centre de commande",
          "Explorez les améliorations de la défense dans le centre de commande", nullptr}},
        {"es",
         {"explorar la estructura en#el centro de comando", "explora nuevas trampas en el centro de mando",
          "Explore las mejoras de defensa en el centro de comando",
          "explorar la ametralladora estacionaria en el centro de mando"}},
        {"it",
         {"esplora la struttura#nel centro di comando", "esplora nuove trappole nel centro di comando",
          "Esplora i miglioramenti della difesa nel Centro di comando",
          "esplora la mitragliatrice fissa nel centro di comando"}},
    };
    for (const Language& l : languages) {
        engine::Catalogue c;
        std::string error;
        ASSERT_TRUE(c.load(std::string(HOLDOUT_TEST_DATA_DIR) + "/locale/" + l.tag + ".mo", error)) << error;
        for (int k = 0; k < 4; ++k) {
            const std::string* t = c.find({}, english[k]);
            ASSERT_NE(t, nullptr) << l.tag << ": " << english[k];
            if (l.text[k]) {
                EXPECT_EQ(*t, l.text[k]) << l.tag;
            }
        }
        // The garage's gun row shows the same hint as the wall's.
        const std::string* garage = c.find("garage", english[3]);
        ASSERT_NE(garage, nullptr) << l.tag;
        EXPECT_EQ(*garage, *c.find({}, english[3])) << l.tag;
    }
}

}  // namespace
}  // namespace holdout
