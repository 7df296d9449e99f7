#pragma once
// A bridge in flight to play on: a new game with a fitted ship and a full
// crew, taken out into open space with nothing near (no other ships, no
// nebulas, no asteroid fields unless a test puts them there).
#include <cmath>

#include "console/console.h"
#include "state/nearby.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace qv::test {

// The console's Continue (and No) button, and Yes.
constexpr Point ContinueButton{580, 440};
constexpr Point YesButton{510, 440};

struct Bridge {
    Harness h;
    GameState& gs;

    Bridge() : gs(h.gs()) {
        NewGameInFlightWithShip(h);
        HireCrew(3);
        gs.OShipCount = 0;
        gs.NebCount = 0.0;
        gs.AstCount = 0.0;
        gs.SensorRangeOn = false;
        const Point at = OpenSpace();
        PlaceShip(at.x, at.y);
        h.ClearCalls();
    }

    // Every post filled by someone of that role, of `skill` where one is found.
    void HireCrew(int skill) {
        for (int post = 1; post <= 6; ++post) {
            int pick = 0;
            for (int p = 1; p <= 144; ++p)
                if (gs.Person(p).Role == post && (pick == 0 || gs.Person(p).Skill == skill)) pick = p;
            gs.Officer(post).PersonId = static_cast<int16_t>(pick);
            gs.Officer(post).Health = 100.0;
        }
    }

    // A point of the quadrant at least 400 units from every planet.
    Point OpenSpace() const {
        for (int y = 600; y <= 4400; y += 100)
            for (int x = 600; x <= 4400; x += 100) {
                bool clear = true;
                for (int p = 1; p <= gs.PlanCount && clear; ++p)
                    clear = std::hypot(gs.PlanX(p).value_or(0) - x, gs.PlanY(p).value_or(0) - y) >= 400;
                if (clear) return {x, y};
            }
        return {2500, 2500};
    }

    // The ship at rest at (x, y), the view on it, the console empty, the
    // viewer on the map; one pass settles the bridge there.
    void PlaceShip(double x, double y) {
        gs.ShipX = x, gs.ShipY = y;
        gs.DestX = x, gs.DestY = y;
        gs.ShipVX = 0.0, gs.ShipVY = 0.0;
        gs.ViewMode = 0;
        gs.ScreenMode = 0;
        gs.TimeStep = 0.1;
        gs.PagePending = gs.QuestionOn = false;
        for (int k = 1; k <= 6; ++k) gs.ConsoleLine(k).clear();
        gs.ConsoleTimer = -1;
        h.platform.MoveMouse(600, 460);  // out of the map's way
        h.Pass(1);
    }

    // Opens an officer's bar and switches one of its buttons on, as the
    // officer console does.
    void ModeOn(int post, int button) {
        for (int k = 1; k <= 6; ++k) gs.OfficerFaceOpen(k) = 0;
        gs.OfficerFaceOpen(post) = 1;
        gs.ButtState(post, button) = 1;
    }

    // Where a world point shows on the screen.
    Point OnScreen(double x, double y) const {
        return {static_cast<int>(std::floor(x - std::floor(gs.ViewX.value_or(0)) + 300)),
                static_cast<int>(std::floor(y - gs.ViewY + 125))};
    }

    double DistanceToDestination() const {
        return ShipDistance(gs, gs.DestX.value_or(0), gs.DestY.value_or(0));
    }

    // Sounds played since the calls were last cleared.
    int Count(std::pair<int, int> sound) const {
        int n = 0;
        for (const auto& s : h.SoundsPlayed()) n += s == sound;
        return n;
    }
};

}  // namespace qv::test
