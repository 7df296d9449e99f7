#pragma once
// A small bridge for rule tests: a booted game with its sounds, a crew, a
// quadrant of nothing but what each test places, and the ship in open space
// with its sensors and drive powered. Faster than a new game, and every
// value a rule reads is one the test chose.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/officer_console.h"
#include "bridge/orders.h"
#include "shell/button_table.h"
#include "game/button_texts.h"
#include "shell/sound.h"
#include "tests/harness/harness.h"

namespace qv::test {

// The middle of button b's cell in the bar (cells are 50 x 50).
inline Point ButtonCentre(const GameState& gs, int post, int b) {
    return {gs.ButtX(post, b) + 25, gs.ButtY(post, b) + 25};
}

struct Bridge {
    Harness h;
    Game& g = h.game;
    GameState& gs = h.gs();

    Bridge() {
        LoadSoundBank(g);
        OpenSoundDevice(g);
        gs.QuadSize = 5000;
        gs.SensorRange = 120;
        gs.ShipX = 1000.0;
        gs.ShipY = 1000.0;
        gs.DestX = gs.ShipX;
        gs.DestY = gs.ShipY;
        gs.ViewX = 1000.0;
        gs.ViewY = 1000;
        gs.ScreenMode = 0;
        gs.TimeStep = 0.1;
        gs.EnergySensorLevel = 100.0;
        gs.CargoFree = 100;
        for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = 50;
        // Debris and pods far from the ship, each slot apart.
        for (int j = 1; j <= 50; ++j) {
            gs.DebrisX(j) = static_cast<int16_t>(3000 + 30 * j);
            gs.DebrisY(j) = 3000;
            gs.PodX(j) = static_cast<int16_t>(3000 + 30 * j);
            gs.PodY(j) = 4000;
        }
        // A full crew of known names and skills.
        for (int post = 1; post <= 6; ++post) {
            gs.Officer(post).PersonId = static_cast<int16_t>(post);
            gs.Officer(post).Health = 90.0;
            gs.Person(post).Name = "OFFICER " + std::to_string(post);
            gs.Person(post).Skill = 3;
        }
    }

    // The officer console as a new game builds it: the portraits' places,
    // the button table with its strips, tooltips and greetings.
    void OfficerConsole() {
        constexpr Point faces[] = {{24, 29}, {24, 155}, {24, 289}, {538, 29}, {538, 155}, {538, 289}};
        for (int post = 1; post <= 6; ++post) {
            gs.OfficerFaceX(post) = faces[post - 1].x;
            gs.OfficerFaceY(post) = faces[post - 1].y;
            gs.OfficerFaceW(post) = 80;
            gs.OfficerFaceH(post) = 100;
        }
        DefineButtons(g);
        ResetButtonStates(g);
        DefineTooltips(g);
        DefineGreetings(g);
    }

    // Opens post's bar as its portrait click does (without the greeting).
    void OpenBar(int post) {
        for (int p = 1; p <= 6; ++p) gs.OfficerFaceOpen(p) = p == post ? 1 : 0;
        for (int b = 1; b <= 10; ++b)
            if (gs.ButtExists(post, b)) gs.ButtVisible(post, b) = true;
    }

    // A press at (x, y) handled by the button bars.
    void PressAt(int x, int y) {
        h.platform.MoveMouse(x, y);
        CheckButton(g);
    }
    void Press(int post, int b) {
        const Point c = ButtonCentre(gs, post, b);
        PressAt(c.x, c.y);
    }

    // Places planet i at (x, y) with the given reach, race and station.
    void Planet(int i, double x, double y, double width = 50, int race = 1, bool station = true) {
        if (gs.PlanCount < i) gs.PlanCount = static_cast<int16_t>(i);
        gs.PlanX(i) = x;
        gs.PlanY(i) = y;
        gs.PlanWidth(i) = width;
        gs.PlanRace(i) = static_cast<int16_t>(race);
        gs.PlanStation(i) = station ? 1.0 : 0.0;
        gs.PlanType(i) = 4;
        gs.PlanSize(i) = 3;
        gs.PlanOre(i) = 500;
    }

    // Moves the ship to (x, y).
    void ShipAt(double x, double y) {
        gs.ShipX = x;
        gs.ShipY = y;
    }

    // The sounds played since the last call, as (sound, channel).
    std::vector<std::pair<int, int>> Sounds() {
        auto s = h.SoundsPlayed();
        h.ClearCalls();
        return s;
    }

    std::vector<std::string> Console() const {
        std::vector<std::string> lines;
        for (int i = 1; i <= 6; ++i) lines.push_back(gs.ConsoleLine(i));
        return lines;
    }
};

using SoundList = std::vector<std::pair<int, int>>;

}  // namespace qv::test
