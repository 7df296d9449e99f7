// COMBAT MODE and BREAK COMMUNICATIONS: how the ship meets another ship.
// Combat mode lets a click on a ship attack it, and attacks a hailed ship
// at once; breaking communications closes the hail on the viewer.
#include "bridge/bridge_rules.h"
#include "bridge/orders.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace qv {

namespace {
constexpr int CombatChannel = 6;
constexpr int FlightTrack = 4;
constexpr int PanelLines = 30;
}  // namespace

void Butt_3_4(Game& g) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(PostTac, 4);
    if (state == ButtIdle) {
        PlaySoundEffect(g, SndCombatMode, CombatChannel);
        gs.SmallDoorMove = -1;
        state = ButtOn;
        if (Hailing(gs)) {
            // The hailed ship is attacked there and then; the hail stays as
            // it is for when the fight is over.
            gs.OppShip = gs.HailShip;
            gs.FightRequested = true;
        }
    } else if (state == ButtOn) {
        PlaySoundEffect(g, SndCombatMode, CombatChannel);
        state = ButtIdle;
        gs.SmallDoorMove = 1;
    }
}

void Butt_2_2(Game& g) {
    GameState& gs = g.gs;
    if (gs.ButtState(PostCom, 2) != ButtIdle) return;
    // HAIL comes back lit; the viewer's doors close on the hail, and only
    // then does the hailed ship go (HailShip stays until they have closed).
    gs.ButtState(PostCom, 1) = ButtOn;
    gs.ButtExists(PostCom, 1) = true;
    gs.ButtState(PostNav, 1) = ButtIdle;
    gs.ScreenMode = ViewHailClosing;
    gs.SmallDoorMove = 1;
    for (int i = 1; i <= PanelLines; ++i) gs.PanelLine(i).clear();
    gs.OShipGreeted(gs.HailShip) = false;
    PlaySoundEffect(g, SndHalt, 1);
    for (int i = 1; i <= 3; ++i) gs.ConsoleLine(i).clear();
    gs.TradeOpen = false;
    PlayTrack(g, FlightTrack);
}

}  // namespace qv
