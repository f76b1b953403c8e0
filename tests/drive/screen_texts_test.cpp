/*
 * Checks finding a drawn text by part of its wording, and flattening a text to one line. The list
 * runs in draw order, and the window size decides which entries can be found.
 */
#include "drive/screen_texts.h"

#include <gtest/gtest.h>

namespace holdout::drive {
namespace {

ScreenText text_at(int left, int top, int right, int bottom, std::string text) {
    return ScreenText{left, top, right, bottom, std::move(text)};
}

TEST(DriveScreenTexts, FindsTheFrontmostTextOnScreen) {
    const std::vector<ScreenText> texts = {
        text_at(100, 100, 200, 130, "New game"),         text_at(2000, 100, 2100, 130, "Continue off screen"),
        text_at(500, 600, 700, 640, "Start a new game"), text_at(-300, 10, -100, 40, "Continue behind the left edge"),
        text_at(40, 40, 120, 70, "Settings#and sound"),
    };
    // Leaving out the first letter lets the piece match both "New game" and "Start a new game".
    const auto front = find_screen_text(texts, "ew game", 1600, 900);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->text, "Start a new game");  // drawn last, so in front
    EXPECT_EQ(front->centre_x(), 600);
    EXPECT_EQ(front->centre_y(), 620);

    // One box starts at 2000, beyond the 1600 width; the other ends at -100.
    EXPECT_FALSE(find_screen_text(texts, "Continue", 1600, 900)) << "texts off screen cannot be tapped";
    EXPECT_FALSE(find_screen_text(texts, "Quit", 1600, 900));

    const auto broken = find_screen_text(texts, "Settings and", 1600, 900);
    ASSERT_TRUE(broken) << "a line break matches a space";
    EXPECT_EQ(broken->text, "Settings#and sound");
}

TEST(DriveScreenTexts, OneLineShowsLineBreaks) {
    // "\r\n" becomes a single "\\n", while "#" stays as it is.
    EXPECT_EQ(one_line("a\r\nb\nc#d"), "a\\nb\\nc#d");
    EXPECT_EQ(one_line(""), "");
}

}  // namespace
}  // namespace holdout::drive
