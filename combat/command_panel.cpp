// The command panel at the top left: flee, self-destruct and surrender, or
// the acceptance of the opponent's surrender while it offers one. A click
// starts a countdown that the fight timer runs down.
#include "combat/combat.h"
#include "shell/sound.h"

namespace qv {

namespace {

constexpr int PanelChannel = 3;
constexpr double FleeChance = 0.1;

constexpr int16_t SurrenderTicks = 5;
constexpr int16_t FleeTicks = 6;
constexpr int16_t AutodestructTicks = 5;

// The rows, all bounds exclusive: x 20..108, and the rows' own bands.
bool InColumn(Point at) { return 19 < at.x && at.x < 109; }
bool OnFleeRow(Point at) { return InColumn(at) && 16 < at.y && at.y < 25; }
bool OnSelfDestructRow(Point at) { return InColumn(at) && 25 < at.y && at.y < 39; }
bool OnSurrenderRow(Point at) { return InColumn(at) && 39 < at.y && at.y < 48; }

constexpr int RowW = 90, RowH = 9;

}  // namespace

void d_DrawSurrenderSelection(Game& g) {
    const GameState& gs = g.gs;
    const int top = gs.OppSurrender != 0 ? RowH : 0;  // the lower picture accepts the offer
    BltFast(g.platform.BackBuffer(), 18, 39, gs.SurrenderPic.get(), SrcRect{0, top, RowW, top + RowH},
            BlitMode::Keyed);
}

void d_CheckSurrenderSelection(Game& g) {
    GameState& gs = g.gs;
    // The fight is won once the opponent is blown apart: there is nobody
    // left to surrender to or flee from, and the victory stays in the
    // ticker until the fight ends.
    if (OpponentDestroyed(gs)) return;
    const Point at = GetCursorPos(g);
    if (OnSurrenderRow(at)) {
        if (gs.OppSurrender > 0) {
            PlaySoundEffect(g, SndReport, PanelChannel);
            gs.FightLoopOn = false;
        } else {
            PlaySoundEffect(g, SndClick, PanelChannel);
            gs.PlayerSurrenderCountdown = SurrenderTicks;
        }
    } else if (OnFleeRow(at)) {
        Randomize(g);
        if (Rnd(g) < FleeChance) {
            PlaySoundEffect(g, SndClick, PanelChannel);
            gs.FleeCountdown = FleeTicks;
        }
    } else if (OnSelfDestructRow(at)) {
        PlaySoundEffect(g, SndClick, PanelChannel);
        gs.AutodestructCountdown = AutodestructTicks;
    }
}

}  // namespace qv
