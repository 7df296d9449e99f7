#include <functional>

#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

struct DockCase {
    const char* name;
    std::function<void(Bridge&)> setUp;
    std::vector<std::string> lines;  // console lines 1..6 after the order
    // Expected Speaker; 0 only when the order writes and plays nothing.
    int speaker;
    bool docking;  // ShipEvent(12) afterwards
    SoundList sounds;
};

TEST(DockingOrder, AnswersByWhereTheShipIs) {
    const std::vector<std::string> untouched = {"", "", "", "OLD 4", "OLD 5", "OLD 6"};
    // Builds the expected lines for a one-page answer: the three new top lines, then the untouched
    // "OLD" lines.
    auto with = [](std::vector<std::string> top) {
        top.insert(top.end(), {"OLD 4", "OLD 5", "OLD 6"});
        return top;
    };
    const std::vector<DockCase> cases = {
        {"station in orbit",
         [](Bridge& t) {
             // The ship sits at 1000,1000, so this planet is 10 units away and in reach.
             t.Planet(1, 1000, 1010);
             t.gs.ScreenMode = 3;
         },
         {"", "REQUESTING DOCKING CLEARANCE...", "", "_FROM STATION:", " DOCKING CLEARANCE GRANTED!",
          " YOU ARE CLEAR TO DOCK!"},
         2, true, {{8, 2}, {2, 2}}},
        {"station with an epidemic",
         [](Bridge& t) {
             t.Planet(1, 1000, 1010);
             // The epidemic turns a granted clearance into a refusal, and docking stays off.
             t.gs.PlanEpidemic(1) = true;
             t.gs.ScreenMode = 3;
         },
         with({"FROM STATION:", " CAPTAIN, WE ARE HAVING A VIRUS EPIDEMIC AND THEREFORE",
               " YOU ARE (FOR NOW) FORBIDDEN FROM DOCKING!"}),
         1, false, {{8, 2}}},
        {"orbit of a planet without a station, epidemic or not",
         [](Bridge& t) {
             // The last argument gives the planet no station, so the epidemic no longer matters.
             t.Planet(1, 1000, 1010, 50, 1, false);
             t.gs.PlanEpidemic(1) = true;
             t.gs.ScreenMode = 3;
         },
         with({"", "CAPTAIN! THERE IS NO STATION TO DOCK WITH HERE!", ""}), 1, false, {{8, 2}}},
        {"orbit with no planet in reach",
         [](Bridge& t) {
             // At 60 units the planet is out of reach, and the answer is the same as for a planet
             // without a station.
             t.Planet(1, 1000, 1060);
             t.gs.ScreenMode = 3;
         },
         with({"", "CAPTAIN! THERE IS NO STATION TO DOCK WITH HERE!", ""}), 1, false, {{8, 2}}},
        {"pirate base, every race still friendly",
         [](Bridge& t) {
             t.Planet(1, 1000, 1030, 64, 7);
             // With races 1 to 6 all at 36 the base refuses, and the docking event that was active
             // beforehand ends inactive.
             for (int r = 1; r <= 6; ++r) t.gs.RaceRelation(r) = 36;
             t.gs.ShipEvent(12).Active = true;
             t.gs.ScreenMode = 1;
         },
         {"", "REQUESTING DOCKING CLEARANCE...", "", "_FROM STATION:", " YOU DO-GOODIES MAKE ME SICK!",
          " YOU CANNOT ENTER YET!"},
         2, false, {{8, 2}}},
        {"pirate base, one race at 35",
         [](Bridge& t) {
             t.Planet(1, 1000, 1030, 64, 7);
             // Race 6 at 35 is enough for the base to admit the ship and start docking, with only
             // the granting sound {2, 2}.
             t.gs.RaceRelation(6) = 35;
             t.gs.RaceRelation(7) = 0;
             t.gs.ScreenMode = 1;
         },
         {"", "REQUESTING DOCKING CLEARANCE...", "", "_FROM STATION:", " ARGHH!! ENTER, FRIEND!",
          " YOU ARE PERMISSION TO DOCK!"},
         2, true, {{2, 2}}},
        {"near an ordinary planet",
         [](Bridge& t) {
             t.Planet(1, 1000, 1030);
             // Mode 1 is near a planet but not in orbit, so the navigator asks for orbit first.
             t.gs.ScreenMode = 1;
         },
         with({"", "WE MUST ENTER ORBIT FIRST.", ""}), 1, false, {{8, 2}}},
        {"debris 19 units away",
         [](Bridge& t) {
             // At 19 units the debris counts as alongside and the navigator points to the tractor
             // beam; at 20 units it does not.
             t.gs.DebrisX(7) = 1019;
             t.gs.DebrisY(7) = 1000;
         },
         with({"NO REASON FOR DOCKING WITH THE DEBRIS", "WHEN WE CAN EASILY TRACTOR IT ABOARS!", ""}), 1, false,
         {{8, 2}}},
        {"debris 20 units away",
         [](Bridge& t) {
             t.gs.DebrisX(7) = 1020;
             t.gs.DebrisY(7) = 1000;
         },
         with({"THERE IS NOTHING TO DOCK ON IN", "THE OUTER SPACE!", ""}), 1, false, {{8, 2}}},
        {"debris and pod of one slot alongside",
         [](Bridge& t) {
             // Debris and pod together give only the cargo message, but each plays its own buzz
             // {8, 2}.
             t.gs.DebrisX(3) = t.gs.PodX(3) = 1005;
             t.gs.DebrisY(3) = t.gs.PodY(3) = 1000;
         },
         with({"NO REASON FOR DOCKING WITH THE CARGO", "WHEN WE CAN EASILY TRACTOR IT ABOARD!", ""}), 1, false,
         {{8, 2}, {8, 2}}},
        {"hailing ship 12", [](Bridge& t) { t.gs.HailShip = 12; },
         with({"CAPTAIN! WE DO NOT HAVE PERMISSION TO DOCK WITH", "THE OTHER SHIP!", ""}), 1, false, {{8, 2}}},
        {"hailing ship 300", [](Bridge& t) { t.gs.HailShip = 300; },
         with({"CAPTAIN! WE DO NOT HAVE PERMISSION TO DOCK WITH", "THE OTHER SHIP!", ""}), 1, false, {{8, 2}}},
        {"open space with a docking already pending", [](Bridge& t) { t.gs.ShipEvent(12).Active = true; },
         untouched, 0, true, {}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge t;
        for (int i = 4; i <= 6; ++i) t.gs.ConsoleLine(i) = "OLD " + std::to_string(i);
        c.setUp(t);
        Butt_1_3(t.g);
        EXPECT_EQ(t.Console(), c.lines);
        EXPECT_EQ(t.gs.Speaker, c.speaker);
        // A page is left pending exactly when someone speaks.
        EXPECT_EQ(t.gs.PagePending, c.speaker != 0);
        // In open space an already pending docking stays active, and the order is silent.
        EXPECT_EQ(t.gs.ShipEvent(12).Active, c.docking);
        EXPECT_EQ(t.Sounds(), c.sounds);
        // Every case leaves the dock button reset to 0.
        EXPECT_EQ(t.gs.ButtState(1, 3), 0);
    }
}

}  // namespace
}  // namespace qv::test
