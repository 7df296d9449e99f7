#pragma once
// A small hand-made quadrant with the ship docked at its first planet's
// station: quick to set up, with every number a test needs in plain view.
// The game is booted on the generated content and enters the station
// through the flight pass, as a docking order would have it.
#include <string>
#include <utility>
#include <vector>

#include "app/main_loop.h"
#include "shell/sound.h"
#include "station/lobby.h"
#include "station/lounge.h"
#include "terminal/news.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace qv::test {

// Planets of the hand-made quadrant: 1 the HUMAN station the ship is at,
// 2 a HUMAN planet without a station, 3 a HAGEL station, 4 a pirate base.
inline constexpr int HomeStation = 1, HumanWilds = 2, HagelStation = 3, PirateBase = 4;

// Screen points of the station's buttons and zones.
inline constexpr Point ContinueButton{620, 140};
inline constexpr Point YesButton{620, 150};
inline constexpr Point NoButton{620, 110};
inline constexpr Point LobbyExit{150, 420};
inline constexpr Point SectionExit{550, 440};
inline constexpr Point ConfirmButton{580, 377};

// The lobby's menu row k (1..7).
inline Point MenuRow(int k) { return {500, 208 + 18 * (k - 1) + 7}; }
// A list row i of the lounge or a fleet office menu row.
inline Point ListRow(int i) { return {300, 70 + 14 * (i - 1) + 4}; }
// A row of the page's list column (items, translators, loans, fines).
inline Point PageRow(int i) { return {450, 270 + 15 * i + 4}; }
// Crew row and dismissal zone of post i.
inline Point CrewRow(int post) { return {500, 70 + 24 * (post - 1) + 4}; }
inline Point DismissZone(int post) { return {440, 70 + 24 * (post - 1) + 4}; }

struct Docked {
    Harness h;
    GameState& gs;

    explicit Docked(int planet = HomeStation, std::string gameDir = BuiltGameDir(), uint64_t seed = 12345)
        : h(std::move(gameDir), seed), gs(h.gs()) {
        h.Boot();
        MakeQuadrant();
        DockAt(planet);
    }

    void MakeQuadrant() {
        gs.QuadNum = 1;
        gs.QuadSize = 5000;
        gs.PlanCount = 4;
        struct P {
            double x, y;
            int race, type;
            double station;
            const char* name;
        };
        const P planets[] = {{1000, 1000, 1, 4, 1, "EARTHA"},
                             {2000, 1000, 1, 1, 0, "BARRA"},
                             {1000, 2000, 2, 2, 1, "HAGGIS"},
                             {2000, 2000, 7, 1, 1, "SKULL"}};
        for (int p = 1; p <= 4; ++p) {
            const P& d = planets[p - 1];
            gs.PlanX(p) = d.x, gs.PlanY(p) = d.y, gs.PlanWidth(p) = 50.0;
            gs.PlanRace(p) = static_cast<int16_t>(d.race);
            gs.PlanType(p) = static_cast<int16_t>(d.type);
            gs.PlanStation(p) = d.station;
            gs.PlanName(p) = d.name;
        }
        // The people: a navigator, an engineer and a medical officer.
        SetPerson(3, "ANNA NAV", 1, 3, 250);
        SetPerson(22, "ERIK ENG", 6, 4, 420);
        SetPerson(13, "MIRA MED", 4, 2, 180);
        SetPerson(30, "OLAF NAV", 1, 5, 500);
        gs.StationPeople(HomeStation, 1) = 3;
        gs.StationPeople(HomeStation, 2) = 22;
        gs.StationPeople(PirateBase, 1) = 30;
        for (int r = 1; r <= 7; ++r) gs.RaceRelation(r) = 50;
        gs.Cash = 50000.0;
        gs.LanderOnBoard = true;
        gs.Translator(1) = gs.Translator(7) = true;
        gs.ChartOffer = 4;
        // Food at the home station: 25 in stock at 20 a unit.
        gs.StationStock(HomeStation).Food = 25;
        gs.StationPrice(HomeStation).Food = 20;
        a_ChangeNewsText(h.game);
        DefineShipSpecs(h.game);
    }

    void SetPerson(int i, const char* name, int role, int skill, int salary) {
        PersonRec& p = gs.Person(i);
        p.Name = name;
        p.Role = static_cast<int16_t>(role);
        p.Skill = static_cast<int16_t>(skill);
        p.Salary = static_cast<int16_t>(salary);
    }

    // Puts the ship at the planet with a docking granted, and lets the
    // flight pass enter the station.
    void DockAt(int planet) {
        gs.ShipX = gs.PlanX(planet).value_or(0);
        gs.ShipY = gs.PlanY(planet).value_or(0);
        gs.MainMenuOn = false;
        gs.NoGameRunning = false;
        gs.RunLoopOn = true;
        gs.Timer1Enabled = true;
        gs.ShipEvent(EvStationVisit).Active = true;
        h.Pass(1);
    }

    // An officer in post `post`: person i.
    void Hire(int post, int person) { gs.Officer(post).PersonId = static_cast<int16_t>(person); }

    // A ship fit to fly, with a navigator aboard.
    void FitToFly() {
        FitShip(h.game);
        Hire(1, 3);
    }

    void Click(Point at, int passes = 1) { h.Click(at.x, at.y, 1, passes); }
    // Continue until the welcome text has opened the menu.
    void ToWelcome() {
        for (int i = 0; i < 10 && gs.TermPrompt != 0; ++i) Click(ContinueButton);
    }
    void Open(std::string_view facility) {
        for (int k = 1; k <= 10; ++k)
            if (gs.StationComps(k) == facility) return Click(MenuRow(k));
    }
    int Section() const { return gs.ShipEvent(EvStationVisit).Param; }
    double Cash() const { return gs.Cash.value_or(0); }
    std::vector<std::pair<int, int>> Sounds() const { return h.SoundsPlayed(); }
    bool Played(int sound, int channel) const {
        for (auto s : h.SoundsPlayed())
            if (s == std::pair{sound, channel}) return true;
        return false;
    }
};

}  // namespace qv::test
