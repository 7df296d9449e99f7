// SCIENCE SCANNER and MEDICAL SCANNER: the science officer scans the planet
// in range (and charts it), a nebula's dust, an asteroid field, or the
// debris and pods alongside; the medical officer looks for viruses.
#include <array>
#include <string>

#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"
#include "bridge/orders.h"
#include "bridge/planet_arrival.h"
#include "console/console.h"
#include "missions/missions.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ship/ship_systems.h"

namespace qv {

namespace {

// Mission events of the scans.
enum ScanMission : int { PlanetScan = 2, AsteroidScan = 3, NebulaScan = 4, OrbitScan = 5 };
// Scan sounds all go to this channel; refusals play on channel 2.
constexpr int ScanChannel = 6;
// A planet of this race gets the pirate-station report instead of type, size and population.
constexpr int PirateRace = 7;

// Indexed by PlanType: slot 0 is empty, so type 4 reads "TYPE: TERRAN".
constexpr std::array<const char*, 11> TypeWords = {"",
                                                   "TYPE: BARREN",
                                                   "TYPE: TUNDRA",
                                                   "TYPE: DESERT",
                                                   "TYPE: TERRAN",
                                                   "TYPE: SWAMP",
                                                   "TYPE: GAS GIANT",
                                                   "TYPE: GENESIS",
                                                   "TYPE: OCEAN",
                                                   "TYPE: RADIATED",
                                                   "TYPE: TOXIC"};
constexpr std::array<const char*, 6> SizeWords = {"",           "SIZE: VERY SMALL", "SIZE: SMALL",
                                                  "SIZE: MEDIUM", "SIZE: LARGE",      "SIZE: HUGE"};
// Indexed by PlanRace from 0; race 7 never reaches this table because PlanetReport returns early
// for it.
constexpr std::array<const char*, 7> PopulationWords = {"POP: UNINHABITED", "POP: HUMAN",   "POP: HAGEL", "POP: LAGEW",
                                                        "POP: JAYTEES",     "POP: MARKEEN", "POP: WOOTAM"};

// An index outside the table gives an empty word rather than a read past its end, so a type of 11
// or -1 leaves that part of the report blank.
template <size_t N>
const char* Word(const std::array<const char*, N>& words, int k) {
    return k >= 0 && static_cast<size_t>(k) < N ? words[static_cast<size_t>(k)] : "";
}

void RefuseUnpowered(Game& g, int speaker) {
    PlaySoundEffect(g, SndNegative, 2);
    PostPage(g.gs, speaker, "", "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!", "");
}

// The last planet whose reach the ship is in, 0 none.
int PlanetInRange(const GameState& gs) {
    // Later matches overwrite earlier ones, so the highest-numbered planet in reach wins. The test
    // uses the full PlanWidth, without the margin CheckDistance subtracts.
    int found = 0;
    for (int i = 1; i <= gs.PlanCount; ++i)
        if (ShipDistanceToPlanet(gs, i) < gs.PlanWidth(i).value_or(0)) found = i;
    return found;
}

std::string PlanetReport(const GameState& gs, int i) {
    if (gs.PlanRace(i) == PirateRace) return "PIRATE STATION! MORVATH SITUATION!";
    // For example, type 2, size 3 and race 0 give "TYPE: TUNDRA,SIZE: MEDIUM,POP: UNINHABITED".
    return std::string(Word(TypeWords, gs.PlanType(i))) + "," + Word(SizeWords, gs.PlanSize(i)) + "," +
           Word(PopulationWords, gs.PlanRace(i));
}

// The debris and pods alongside: every slot is looked at, and the last
// find is what the console keeps.
void CheckDebrisCargoScience(Game& g) {
    GameState& gs = g.gs;
    bool found = false;
    for (int i = 1; i <= DebrisSlots; ++i) {
        if (DebrisInReach(gs, i)) {
            PlaySoundEffect(g, SndScan, ScanChannel);
            PostPage(gs, PostSci, "", "THAT DEBRIS CHECKS ALL RIGHT.", "");
            found = true;
        }
        if (PodInReach(gs, i)) {
            PlaySoundEffect(g, SndScan, ScanChannel);
            PostPage(gs, PostSci, "", "THAT CARGO CHECKS ALL RIGHT.", "");
            found = true;
        }
    }
    // The "nothing to scan" refusal is given only in open space with no ship hailed.
    if (!found && gs.ScreenMode == ViewSpace && gs.HailShip == 0) {
        PlaySoundEffect(g, SndNegative, 2);
        PostPage(gs, PostSci, "", "NO OBJECT TO SCAN!", "");
    }
}

// A scan while the viewer's doors or a hail are moving would break off
// what the viewer is doing: the scanner waits for open space, a planet or
// orbit.
bool ViewerSettled(const GameState& gs) {
    return gs.ScreenMode == ViewSpace || gs.ScreenMode == ViewNearPlanet || gs.ScreenMode == ViewInOrbit;
}

}  // namespace

void DrawScanResults(Game& g) {
    GameState& gs = g.gs;
    // A planet is charted and reported only with powered sensors; the mission check below runs
    // either way.
    if (const int i = PlanetInRange(gs); i != 0 && SensorsPowered(gs)) {
        gs.PlanCharted(i) = true;
        PostPage(gs, PostSci, "SCAN RESULTS:", PlanetReport(gs, i), "");
    }
    CheckMission(g, PlanetScan);
}

void Butt_5_1(Game& g) {
    GameState& gs = g.gs;
    if (!SensorsPowered(gs)) return RefuseUnpowered(g, PostSci);
    // An unsettled viewer gets only the negative sound, and the button state is left as it was.
    if (!ViewerSettled(gs)) return void(PlaySoundEffect(g, SndNegative, 2));
    int16_t& state = gs.ButtState(PostSci, 1);
    // ScanPending makes CheckDistance call DrawScanResults again while the ship is over a planet.
    // CheckDistance then clears the flag.
    if (state == ButtIdle && gs.ScreenMode != ViewInOrbit) {
        PlaySoundEffect(g, SndScan, ScanChannel);
        gs.ScanPending = true;
        DrawScanResults(g);
        CheckDistance(g);
    } else if (state != ButtDisabled) {
        PlaySoundEffect(g, SndClick, 1);
        state = ButtIdle;
    }
    // In orbit the scan runs whatever the button state was, and it reports the orbit-scan mission
    // before the planet report.
    if (gs.ScreenMode == ViewInOrbit) {
        PlaySoundEffect(g, SndScan, ScanChannel);
        gs.ScanPending = true;
        CheckMission(g, OrbitScan);
        DrawScanResults(g);
    }
    // Nebula, asteroid field and open space are exclusive, tried in that order; debris and pods
    // are looked for only when neither of the first two holds.
    if (gs.InNebula) {
        PlaySoundEffect(g, SndScan, ScanChannel);
        // The integer part of the draw times 10000 is shown, e.g. 0.4567 gives 4567 particles.
        const std::string particles = PlainNum(IntPart(Rnd(g) * 10000));
        CheckMission(g, NebulaScan);
        PostPage(gs, PostSci, "THIS NEBULA CONTAINS " + particles + " PARTICLES", "OF SPACE DUST PER CUBIC METER!",
                 "");
    } else if (gs.InAsteroids) {
        PlaySoundEffect(g, SndScan, ScanChannel);
        CheckMission(g, AsteroidScan);
        PostPage(gs, PostSci, "", "ASTEROID SCAN COMPLETE!", "");
    } else if (gs.ScreenMode == ViewSpace) {
        CheckDebrisCargoScience(g);
    }
}

void Butt_4_2(Game& g) {
    GameState& gs = g.gs;
    // Near a planet with power, the medical scan is turned away with a NAV page asking for orbit.
    // Without power, the medical officer's refusal is posted; otherwise the virus check runs.
    if (gs.ScreenMode == ViewNearPlanet && SensorsPowered(gs)) {
        PlaySoundEffect(g, SndScan, 4);
        PostPage(gs, PostNav, "", "WE MUST ENTER ORBIT FIRST.", "");
    } else if (!SensorsPowered(gs)) {
        RefuseUnpowered(g, PostMed);
    } else {
        CheckVirus(g);
    }
}

}  // namespace qv
