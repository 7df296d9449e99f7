// The guild halls, as far as the station needs them: a hall can be entered
// and left, lists the player's officers with their cards, and shows its
// (empty) board. Membership and the halls' equipment are not offered yet.
#include "missions/station_missions.h"
#include "shell/sound.h"
#include "terminal/sections.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

void CheckGuildHallMouseDown(Game& g) {
    const Point at = ReadCursor(g);
    if (OnSectionExit(at)) {
        BackToLobby(g);
        PlaySoundEffect(g, SndReport, 1);
        g.gs.StationSubScreen = 0;
        a_Welcome(g);
        return;
    }
    CheckGuildCrewRows(g, at);
}

}  // namespace

void a_DrawGuildSelection(Game&) {}
void a_DrawGuildMembership(Game&) {}

void a_CheckMouseDown6(Game& g) { CheckGuildHallMouseDown(g); }
void a_CheckMouseDown7(Game& g) { CheckGuildHallMouseDown(g); }
void a_CheckMouseDown8(Game& g) { CheckGuildHallMouseDown(g); }

}  // namespace qv
