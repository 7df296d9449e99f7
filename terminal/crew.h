#pragma once
// The player's officers at a station: the cards and crew rows of the
// lounge, the hire of a candidate, and the dismissal of an officer.
#include <array>
#include <string>

#include "state/game.h"

namespace qv {

// The five lines of a person's card: name, race, function, skill and
// salary; the lounge's card also names the hire fee of the person's role.
std::array<std::string, 5> PersonCard(const GameState& gs, int person, bool withHireFee);
// A crew row: the post word of the officer's role and the name; empty
// while the post is vacant.
std::string CrewRowText(const GameState& gs, int post);
// The hire fee of a role: 500 a post number.
int HireFee(int role);

// The lounge's card of the chosen candidate or officer, and its six crew rows.
void a_DrawCrewInfo(Game& g);
void a_DrawCrewMembers(Game& g);

// The six crew rows of the lounge, the fleet office and the guild halls,
// with the row of `chosenPost` marked; and a click on one.
void DrawCrewRows(Game& g, int chosenPost);
int CrewRowAt(Point at);           // the post whose row is clicked, 0 none
int DismissalZoneAt(Point at);     // the post whose dismissal zone is clicked, 0 none

// Hires the candidate of the open card into the post of the candidate's role.
void a_HireCrewMember(Game& g);

// The officer of `post` leaves the ship and is listed among the people of
// `planet` in its first free place (nowhere when all ten are taken, or
// when planet is 0); the post becomes vacant.
void DismissOfficer(GameState& gs, int post, int planet);

}  // namespace qv
