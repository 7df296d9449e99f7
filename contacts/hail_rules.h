#pragma once
// What the hail answers do to the world beyond the console and the standing.
#include "state/game.h"

namespace qv {

// Rolls the merchant's goods afresh (HailStockFood .. HailStockAlcohol).
void RollMerchantStock(Game& g);

// Charts one to four uncharted planets of the quadrant, as many as remain.
void ChartFromExchange(Game& g);

// TECHNICAL ASSIST: half the remaining way of one research in progress, for
// three credits per point of that way, taken only when the help is given.
enum class AssistOutcome { NothingToAssist, TooLittleCash, Helped };
struct Assist {
    AssistOutcome Outcome = AssistOutcome::NothingToAssist;
    double Cost = 0;
};
Assist AssistResearch(Game& g);

// A cargo pod dumped at (x, y), in a pod slot whose pod the player cannot
// miss. Returns the slot, 0 when no slot can be spared.
int DumpCargoPod(Game& g, double x, double y);

}  // namespace qv
