#pragma once
// A game in flight with a fitted ship and a full crew, and ways to read
// what the panels and the clock put on the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <string_view>

#include "ship/crew.h"
#include "ship/ship_systems.h"
#include "shell/text.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace qv::test {

// A ship and its crew without the rest of a game: the catalogue, the
// roster, the starter ship of FitShip, a full crew, flight time and no
// pictures. For the rules that draw nothing.
class ShipRules : public ::testing::Test {
protected:
    ShipRules();

    GameState& gs() { return h.gs(); }
    Game& g() { return h.game; }
    void SetSkill(int post, int skill) { gs().Person(gs().Officer(post).PersonId).Skill = static_cast<int16_t>(skill); }
    void Vacate(int post) { gs().Officer(post).PersonId = 0; }
    // Hardpoints of the starter ship: generator, drive, scanner, computer, weapon, shield.
    static constexpr int GeneratorHp = 1, DriveHp = 2, ScannerHp = 3, ComputerHp = 4, WeaponHp = 5, ShieldHp = 6;

    Harness h;
};

class ShipTest : public ::testing::Test {
protected:
    void SetUp() override {
        NewGameInFlightWithShip(h);
        // The ship lies at the start planet: decline the offer to enter
        // orbit, which would hold the bridge.
        gs().QuestionOn = false;
        gs().OrbitOffer = false;
        for (int i = 1; i <= 6; ++i) gs().ConsoleLine(i).clear();
        h.ClearCalls();
    }

    GameState& gs() { return h.gs(); }
    Game& g() { return h.game; }
    Picture& Screen() { return h.platform.BackBuffer(); }

    // A left click on the side panels, read where the cursor stands.
    void PanelClick(int x, int y) {
        h.platform.MoveMouse(x, y);
        gs().CursorPos = {x, y};
        CheckShipPanels(g());
        CheckUnfitted(g());
    }
    void ClearScreen() { FillColour(Screen(), 0); }
    void SetSkill(int post, int skill) { gs().Person(gs().Officer(post).PersonId).Skill = static_cast<int16_t>(skill); }
    // Opens an officer's bar by his portrait and presses one of its buttons.
    void PressButton(int post, int button) {
        h.Click(gs().OfficerFaceX(post) + 40, gs().OfficerFaceY(post) + 50);
        h.Click(gs().ButtX(post, button) + 25, gs().ButtY(post, button) + 25);
    }

    Harness h;
};

// The last sound effect started, as (sound number, channel); (0, 0) for none.
inline std::pair<int, int> LastSound(const Harness& h) {
    const auto sounds = h.SoundsPlayed();
    return sounds.empty() ? std::make_pair(0, 0) : sounds.back();
}

// The text the font `pic` (cells w x h of glyph order `order`, colour row
// `row`) shows in `count` cells from (x, y) on `screen`, reading each cell
// as the glyph whose every drawn pixel is there (the fullest such glyph);
// a cell that shows none reads as a blank.
std::string ReadText(const Picture& screen, const Picture& pic, int w, int h, std::string_view order, int row, int x,
                     int y, int count);

inline std::string ReadPanel(const Picture& screen, const GameState& gs, int x, int y, int count, int row = 0) {
    return ReadText(screen, *gs.SmallFontPic, 6, 6, GlyphOrder, row, x, y, count);
}
inline std::string ReadLed(const Picture& screen, const GameState& gs, int x, int count) {
    return ReadText(screen, *gs.LedFontPic, 8, 11, LedGlyphOrder, 0, x, 6, count);
}

// Pixels of a picture's source rectangle that the keyed copy at (x, y) shows.
bool ShowsPicture(const Picture& screen, const Picture* pic, int sx, int sy, int w, int h, int x, int y);

}  // namespace qv::test
