#pragma once
// The guilds and missions as the station calls them: the offers of the
// station boards, the mission payment on arrival, the guild halls (station
// sections 6 to 8), the board rows and pages of the lounge and the halls,
// the special-equipment pages and the officer list and card of the fleet
// office and the halls.
#include "state/game.h"

namespace qv {

// Once on docking: the offers of the five boards.
void a_StationMissionRandomize(Game& g);
// The arrival step after the salaries: pays the held missions that are
// done, and the deliveries whose station this is, and thanks the captain on
// the terminal (Continue runs the loan collector next). True when it has
// nothing to show, so that the arrival goes on to the loan collector.
bool a_MissionCheck(Game& g);

// The board a section shows: the lounge's is the pirates' at a pirate station.
int BoardOf(const GameState& gs, int Guild);
// The offers of board `Guild` (1 the lounge, or 5 at a pirate station; 2..4
// the exploration, merchant and mercenary guilds) as list rows.
void a_DrawGuildMissions(Game& g, int Guild);
// The list row that slot s of board `Guild` stands in.
int OfferRow(const GameState& gs, int Guild, int s);
// A click on an offer's row opens its briefing (sound, page 99 + slot, the
// texts typed anew); false when the click opened none.
bool SelectOfferAt(Game& g, int Guild, Point at);
// The mission whose briefing the page shows, 0 none.
int OfferOnPage(const GameState& gs, int Guild);
// The page of the offer chosen on the board, and the refusal pages 200..204.
void a_DrawGuildMissionDesc(Game& g, int Guild);
void a_DrawMissionUnAvail(Game& g);
void a_DrawMissionUnAvail2(Game& g);
void a_DrawMissionUnAvail3(Game& g);
void a_DrawMissionUnAvail4(Game& g);
void a_DrawMissionUnAvail5(Game& g);
// The confirm button of a mission page: takes the mission.
void a_MissionSelection(Game& g, int Guild);
// A special-equipment page: 2..4 a guild's, 5 the pirate lounge's offer.
void a_DrawSpecialEquip(Game& g, int Guild);

// The guild halls: their menu and join page, and their click handlers.
void a_DrawGuildSelection(Game& g);
void a_DrawGuildMembership(Game& g);
void a_CheckMouseDown6(Game& g);
void a_CheckMouseDown7(Game& g);
void a_CheckMouseDown8(Game& g);

// The six officer posts as rows, and the card of the post StationSubScreen
// - 20: drawn by the fleet office and the guild halls.
void a_DrawGuildCrewMembers(Game& g);
void a_DrawGuildCrew(Game& g);
// A click on a post's row opens its card.
bool CheckGuildCrewRows(Game& g, Point at);

}  // namespace qv
