#pragma once
// What every station section shares: the section numbers, the way back to
// the lobby and its welcome, the exit button, the station font and the cash.
#include <string>
#include <string_view>

#include "state/game.h"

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

// The station font: 12 x 14 cells in one row.
inline constexpr int StationFontW = 12, StationFontH = 14;

// The lobby picture of the current quadrant.
std::string LobbyPicture(const GameState& gs);
// A facility's exit: the lobby picture back in StationBackPic, the
// terminal text typed anew, section 1.
void BackToLobby(Game& g);

// The exit of the lounge, the exchange, the fleet office and the guild halls.
bool OnSectionExit(Point at);

// The station planet is a pirate base.
bool AtPirateStation(const GameState& gs);

// The cash, right-aligned at the bottom left, in the station font.
void a_DrawCash(Game& g);
// Draws `text` in the station font, letter j at (x + 12j, y).
void DrawStationText(Game& g, std::string_view text, int x, int y);

// The welcome text and the open facility menu: the one way back to the lobby.
void a_Welcome(Game& g);

}  // namespace qv
