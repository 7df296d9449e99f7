// Where the encounter screen's answers lie, and the stage pictures.
#include <string>

#include "events/event_rules.h"
#include "state/loader.h"

namespace qv {

namespace {

int LineTop(int line) { return AnswerTop + LineGap * (line - 1); }

// Start entry k of a stage; the entry after the sixth reads 0.
int StartEntry(const EventRec& rec, int stage, int k) { return k > LinesPerStage ? 0 : rec.RespStart(stage, k); }

}  // namespace

int RunningEvent(const GameState& gs) { return gs.ShipEvent(EvEncounter).Param; }

bool InAnswerBand(const EventRec& rec, int stage, int k, int y) {
    return LineTop(StartEntry(rec, stage, k)) < y && y < LineTop(StartEntry(rec, stage, k + 1));
}

// The answers' start entries rise, so at most one band holds y; the last
// that does would win.
int AnswerAt(const EventRec& rec, int stage, int y) {
    int answer = 0;
    for (int k = 1; k <= LinesPerStage; ++k)
        if (InAnswerBand(rec, stage, k, y)) answer = k;
    return answer;
}

void LoadStagePic(Game& g, int ev, int stage) {
    g.gs.EventPic =
        LoadBitmapIntoDXS(g, "\\gfx\\events\\" + std::to_string(ev) + "\\" + std::to_string(stage) + ".bmp");
}

}  // namespace qv
