#pragma once
// The lobby (station section 1): the quadrant's lobby picture with its
// welcome title, the menu of the station's facilities and the terminal.
#include <array>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace qv {

// The station sections, the Param of the docking record.
enum StationSection : int {
    SectionLobby = 1,
    SectionLounge = 2,
    SectionExchange = 3,
    SectionDealer = 4,
    SectionFleetOffice = 5,
    SectionExplorationGuild = 6,
    SectionMerchantGuild = 7,
    SectionMercenaryGuild = 8,
};

// A facility of the lobby menu: the section it opens with its picture, the
// hover picture (StationIconPic slot), and the marker (1 large, 2 small)
// over its place on each quadrant's lobby picture.
struct Facility {
    std::string_view name;
    int section;
    std::string_view picture;
    int icon;
    int marker;
    std::array<Point, 4> place;  // quadrants 1..4
};

// In menu order; a pirate station offers the first three.
extern const std::array<Facility, 7> Facilities;
const Facility* FacilityNamed(std::string_view name);

// The lobby picture of the current quadrant.
std::string LobbyPicture(const GameState& gs);
// A facility's exit: the lobby picture back in StationBackPic, the
// terminal text typed anew, section 1.
void BackToLobby(Game& g);

// The exit of the lounge, the exchange, the fleet office and the guild halls.
bool OnSectionExit(Point at);

// The station planet is a pirate base.
bool AtPirateStation(const GameState& gs);

// Once on docking: the facility list.
void a_DetermineStationComps(Game& g);
// Every frame of the lobby: the title, then the facility menu.
void a_DrawStationTitle(Game& g);
void a_DrawStationComps(Game& g);
// The cash, right-aligned at the bottom left, in the station font.
void a_DrawCash(Game& g);
// Draws `text` in the station font, letter j at (x + 12j, y).
void DrawStationText(Game& g, std::string_view text, int x, int y);

// The lobby's click handler.
void a_CheckMouseDown1(Game& g);

}  // namespace qv
