// The diplomacy panel: each race's name and its standing in a word.
#include "tests/contacts/contacts_game.h"
#include "contacts/contacts.h"

namespace qv::test {
namespace {

using Diplomacy = ContactsGame;

TEST_F(Diplomacy, EachRaceWithItsStandingInAWord) {
    UseCodedFont();
    UseFlatPanels();
    // Index 0 is unused. 35 and -20 read HOSTILE, 36, 50 and 64 NEUTRAL, 65 and 400 FRIENDLY, so
    // the words change between 35 and 36 and between 64 and 65.
    const int16_t standing[8] = {0, 35, 36, 64, 65, -20, 400, 50};
    for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = standing[r];
    ClearBackBuffer();
    DrawDiplomacy(h.game);
    const char* names[8] = {"", "HUMAN", "HAGEL", "LAGEW", "JAYTEES", "MARKEEN", "WOOT-AM", "PIRATES"};
    const char* words[8] = {"", "HOSTILE", "NEUTRAL", "NEUTRAL", "FRIENDLY", "HOSTILE", "FRIENDLY", "NEUTRAL"};
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(names[r]);
        // Race r's line is at y = 286 + 11 r, so race 1 is at 297 and race 7 at 363.
        const int y = 286 + 11 * r;
        // Names start at x 386; a shorter name reads as trailing spaces, because TextAt turns
        // background pixels into spaces.
        EXPECT_EQ(TextAt(386, y, 7), (std::string(names[r]) + "       ").substr(0, 7));
        const std::string word = words[r];
        // Words are right-aligned to end at x 506: a seven-letter word starts at 506 − 42 = 464
        // and a six-letter one at 470.
        EXPECT_EQ(TextAt(506 - 6 * static_cast<int>(word.size()), y, static_cast<int>(word.size())), word);
        // The last glyph's rightmost column, at x 505, is drawn from colour row 0 of the coded
        // font.
        EXPECT_EQ(Drawn(505, y), CodeOf(GlyphCell(word.back()), 0));
    }
    // The pixel at (381, 278), left of the names and above the first line, stays panel background.
    EXPECT_EQ(Drawn(381, 278), PanelBack);
}

// At a new game every race is neutral.
TEST_F(Diplomacy, NewGameIsNeutralEverywhere) {
    UseCodedFont();
    // No flat panels here, so ClearBackBuffer's 0 is what TextAt reads as a space.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(gs.RaceRelation(r), 50);
    ClearBackBuffer();
    DrawDiplomacy(h.game);
    // NEUTRAL has seven letters, so by the right-alignment at 506 it starts at 464.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(TextAt(464, 286 + 11 * r, 7), "NEUTRAL");
}

}  // namespace
}  // namespace qv::test
