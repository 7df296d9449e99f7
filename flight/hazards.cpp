#include "flight/hazards.h"

#include <algorithm>
#include <cmath>

#include "console/console.h"
#include "flight/map_window.h"
#include "shell/sound.h"
#include "ship/ship_systems.h"

namespace qv {

namespace {

constexpr int NebW = 400, NebH = 240;
constexpr int FieldSize = 200, FieldFrames = 36;
constexpr int HullPerPass = 3;
constexpr int SkilledNavigator = 4;  // from this skill on the navigator steers clear

double Num(const VarNum& v) { return v.value_or(0); }

int NavigatorSkill(const GameState& gs) { return gs.Person(gs.Officer(1).PersonId).Skill; }

// The ship is inside a picture whose corner is (x0, y0) when it lies in the
// core `margin` units in from each edge (edges excluded).
bool InCore(const GameState& gs, double x0, double y0, double w, double h, double mx, double my) {
    const double x = Num(gs.ShipX), y = Num(gs.ShipY);
    return x0 + mx < x && x < x0 + w - mx && y0 + my < y && y < y0 + h - my;
}

void DrawNebula(Game& g, int i) {
    GameState& gs = g.gs;
    const double nx = Num(gs.NebX(i)), ny = Num(gs.NebY(i));
    const int x = Pixel(MapX(gs, nx)), y = Pixel(MapY(gs, ny));
    BlitToMap(g, gs.NebPic(Whole(Num(gs.NebType(i)))).get(), x, y, NebW, NebH, SrcRect{0, 0, NebW, NebH});
    if (InCore(gs, nx, ny, NebW, NebH, 50, 50)) {
        gs.InNebula = true;
        gs.EnergyShieldsLevel = 0.0;
    }
}

// Rocks strike a ship whose navigator cannot steer it clear, unless the
// ship is held in orbit, in a hail or by a message.
void AsteroidDamage(Game& g) {
    GameState& gs = g.gs;
    if (gs.PagePending || gs.QuestionOn || gs.ScreenMode == 3 || gs.ScreenMode == 6) return;
    if (NavigatorSkill(gs) >= SkilledNavigator) return;
    if (Rnd(g) < 0.1) PlaySoundEffect(g, SndAsteroidHit, 5);
    gs.ShipHull = Num(gs.ShipHull) - HullPerPass;
}

// True when the hull is gone and the game is lost.
bool HullLost(Game& g) {
    GameState& gs = g.gs;
    if (Num(gs.ShipHull) > 0) return false;
    gs.ShipHull = 0.0;
    gs.ShipEvent(EvGameLost).Active = true;
    gs.ShipEvent(EvGameLost).Param = 1;
    EventHandler(g);
    return true;
}

void ReportAsteroidField(Game& g) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndReport, 2);
    gs.ConsoleLine(1).clear();
    gs.ConsoleLine(2) = NavigatorSkill(gs) >= SkilledNavigator ? "WE ARE MANOUVERING THROUGH THE ASTEROID FIELD!"
                                                               : "WE ARE IN AN ASTEROID FIELD!";
    gs.ConsoleLine(3).clear();
    // A page, but one that leaves a waiting question and a second page be.
    gs.PagePending = true;
    gs.ConsoleTimer = -1;
    gs.Speaker = 1;
}

}  // namespace

void DrawNebulas(Game& g) {
    GameState& gs = g.gs;
    gs.InNebula = false;
    const int nebulas = std::min(Whole(Num(gs.NebCount)), decltype(gs.NebX)::High);
    for (int i = 1; i <= nebulas; ++i) DrawNebula(g, i);

    gs.AstFrame += 0.5;
    if (gs.AstFrame > FieldFrames - 1) gs.AstFrame = 0;
    const int left = FieldSize * Whole(gs.AstFrame);
    bool inField = false;
    const int fields = std::min(Whole(Num(gs.AstCount)), decltype(gs.AstX)::High);
    for (int i = 1; i <= fields; ++i) {
        const double ax = Num(gs.AstX(i)), ay = Num(gs.AstY(i));
        BlitToMap(g, gs.AstPic.get(), Pixel(MapX(gs, ax)), Pixel(MapY(gs, ay)),
                  FieldSize, FieldSize, SrcRect{left, 0, left + FieldSize, FieldSize});
        if (!InCore(gs, ax, ay, FieldSize, FieldSize, 20, 20)) continue;
        AsteroidDamage(g);
        inField = true;
        if (HullLost(g)) return;
    }
    if (inField && !gs.InAsteroids) {
        gs.InAsteroids = true;
        ReportAsteroidField(g);
    } else if (!inField) {
        gs.InAsteroids = false;
    }
}

}  // namespace qv
