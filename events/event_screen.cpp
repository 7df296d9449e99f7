// The encounter screen: its entry and its pass, which draws the
// background, the stage picture and the stage's lines as they type out,
// with the answer under the cursor lit.
#include <string_view>

#include "events/event_loop.h"
#include "events/event_rules.h"
#include "shell/cursor.h"
#include "shell/display.h"
#include "shell/do_events.h"
#include "shell/letter_reveal.h"
#include "state/loader.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int PicTop = 80, PicHeight = 320;

const EventRec& Running(const GameState& gs) { return gs.EventDef(RunningEvent(gs)); }

void c_DrawBackground(Game& g) {
    BltFast(g.platform.BackBuffer(), 0, 0, g.gs.EventBackPic.get(), SrcRect{0, 0, ScreenWidth, ScreenHeight},
            BlitMode::Opaque);
}

void c_DrawEventPic(Game& g) {
    BltFast(g.platform.BackBuffer(), 0, PicTop, g.gs.EventPic.get(), SrcRect{0, 0, ScreenWidth, PicHeight},
            BlitMode::Opaque);
}

// A line types out through the counters of its row; what would not fit the
// screen is left out.
void DrawLine(Game& g, std::string_view text, int top, int line, int look) {
    DrawTermText(g, text.substr(0, MaxLineChars), TextLeft, top + LineGap * (line - 1), line, look);
}

void c_DrawDescText(Game& g) {
    const EventRec& rec = Running(g.gs);
    for (int n = 1; n <= LinesPerStage; ++n) DrawLine(g, rec.Desc(rec.Stage, n), DescTop, n, Revealed);
}

// Every line of the answer under the cursor is lit, as far as it has typed
// out; answer line n types out with description line n.
void c_DrawResponces(Game& g) {
    const EventRec& rec = Running(g.gs);
    const int s = rec.Stage;
    const int lit = AnswerAt(rec, s, ReadCursor(g).y);
    for (int n = 1; n <= LinesPerStage; ++n) {
        const bool inLit = lit != 0 && rec.RespStart(s, lit) <= n && n < rec.RespStart(s, lit + 1);
        DrawLine(g, rec.Resp(s, n), AnswerTop, n, inLit ? ChosenRow : Revealed);
    }
}

bool StillHere(const GameState& gs) { return RunningScreen(gs) == Screen::Encounter; }

// The window's messages come before each of the first six steps; a click
// that ends the encounter ends the pass, without its flip.
constexpr void (*PassSteps[])(Game&) = {
    c_DrawBackground, c_DrawEventPic, c_DrawDescText, c_DrawResponces, a_DrawCursor, a_AddToLetterCount,
};

}  // namespace

void c_EnterEvent(Game& g) {
    GameState& gs = g.gs;
    const int ev = RunningEvent(gs);
    DefineEventTextAndTemplate(g);
    EventRec& rec = gs.EventDef(ev);
    // An event the scripts do not know has nothing to show or to answer:
    // it is dropped and flight goes on.
    if (rec.RespStart(1, 1) == 0) {
        gs.ShipEvent(EvEncounter).Active = false;
        gs.EventLoopOn = false;
        gs.RunLoopOn = true;
        return;
    }
    rec.Stage = 1;
    gs.EventLoopOn = true;
    LoadStagePic(g, ev, 1);
    gs.EventBackPic = LoadBitmapIntoDXS(g, "\\gfx\\events\\back.bmp");
    gs.TermFontPic = LoadBitmapIntoDXS(g, "\\gfx\\station\\a_fonts\\ocr.bmp");
    a_ClearTermScreen(g);
}

void c_EventLoopPass(Game& g) {
    // An encounter is a game under way, as flight and a station visit are.
    g.gs.NoGameRunning = false;
    for (void (*step)(Game&) : PassSteps) {
        DoEvents(g);
        if (!StillHere(g.gs)) {
            FillColour(g.platform.BackBuffer(), 0);  // the next screen draws on black
            return;
        }
        step(g);
    }
    FlipBuffers(g);
}

}  // namespace qv
