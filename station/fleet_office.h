#pragma once
// The fleet office (station section 5): a menu of five services, each with
// its page (translators, loans, diplomatic fines, star charts, the starlane
// location) and one confirm button, the six crew rows with their cards and
// dismissal, the cash and the exit.
#include <string_view>

#include "state/game.h"

namespace qv {

// The races listed by the translator and fine pages in each quadrant, row 1 first.
int QuadRaceCount(int quad);
int QuadRace(int quad, int row);  // 0 when the quadrant lists no race in that row
std::string_view RaceName(int race);

void a_DrawFedText(Game& g);
void a_CheckMouseDown5(Game& g);

// The service pages and their rules in the office's click handler.
void a_DrawFedTrans(Game& g);
void ChooseTranslator(Game& g, int row);
void BuyTranslator(Game& g);

void a_DrawFedPayFine(Game& g);
void ChooseFineRow(Game& g, int row);
void PayFine(Game& g);
// The fine that brings the standing with a race back to 36.
double FineFor(int relation);

void a_DrawFedLoan(Game& g);
void ChooseLoan(Game& g, int row);
void ConfirmLoan(Game& g);

void a_DrawFedCharts(Game& g);
void BuyStarChart(Game& g);
void a_DrawFedStarLane(Game& g);
void BuyStarLane(Game& g);

}  // namespace qv
