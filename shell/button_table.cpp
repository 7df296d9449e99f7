#include "shell/button_table.h"

#include <string>

#include "state/loader.h"

namespace qv {

namespace {

template <class T>
void Clear(T& table) {
    for (auto& entry : table) entry = {};
}

// A button no table entry defines must never be drawn or hit, whatever an
// earlier game left in its slot.
void ClearButtonTable(GameState& gs) {
    Clear(gs.ButtPic);
    Clear(gs.ButtFrame);
    Clear(gs.ButtExists);
    Clear(gs.ButtVisible);
    Clear(gs.ButtX);
    Clear(gs.ButtY);
    Clear(gs.ButtW);
    Clear(gs.ButtH);
    Clear(gs.ButtFrames);
    Clear(gs.ButtSpeed);
}

}  // namespace

void DefineButtons(Game& g) {
    GameState& gs = g.gs;
    ClearButtonTable(gs);
    for (const BridgeButton& b : BridgeButtons) {
        const int c = b.officer, n = b.button;
        gs.ButtPic(c, n) = LoadBitmapIntoDXS(g, std::string(b.file));
        gs.ButtFrame(c, n) = 0;
        gs.ButtExists(c, n) = b.present;
        gs.ButtVisible(c, n) = false;
        gs.ButtX(c, n) = ButtonCellX(b.column);
        gs.ButtY(c, n) = ButtonCellY(b.row);
        gs.ButtW(c, n) = ButtonSize;
        gs.ButtH(c, n) = ButtonSize;
        gs.ButtFrames(c, n) = b.frames;
        gs.ButtSpeed(c, n) = ButtonHoverSpeed;
    }
}

}  // namespace qv
