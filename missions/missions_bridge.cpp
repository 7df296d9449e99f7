// The held missions on the bridge: the science officer's panel with each
// mission's objective, its state and its decline button, the decline
// itself, and the markers on the star map.
#include <array>
#include <string>
#include <string_view>

#include "console/cursor_pos.h"
#include "shell/small_font.h"
#include "missions/mission_rules.h"
#include "missions/missions.h"
#include "shell/sound.h"

namespace qv {

namespace {

// Index of the panel picture that is drawn beneath both mission slots.
constexpr int MissionPanel = 13;
constexpr int PanelX = 380, PanelY = 277, PanelSize = 130;
constexpr int TextCentre = 440;                 // lines centred on x 446
// Indexed by slot 1 or 2, and entry 0 is unused. The slots lie 60 pixels apart.
constexpr std::array<int, 3> SlotTop = {0, 290, 350};
// Top of each slot's decline button, 34 pixels below the slot's top.
constexpr std::array<int, 3> DeclineY = {0, 324, 384};
constexpr int DeclineX = 432, DeclineSize = 16;

// The two panel lines for one mission type. Both are templates that go through FillMissionText
// before they are drawn.
struct PanelText {
    int type;
    std::string_view line1, line2;
};

// Type 24 has no entry, so PanelTextOf gives null for it and the slot is left blank.
constexpr std::array<PanelText, 40> PanelTexts = {{
    {1, "TRANSPORT GOODS", "TO {N} STATION"},        {2, "TRANSPORT GOODS", "TO {N} STATION"},
    {3, "TRANSPORT GOODS", "TO {N} STATION"},        {4, "TRANSPORT GOODS", "TO {N} STATION"},
    {5, "TRANSPORT GOODS", "TO {N} STATION"},        {6, "ASSIST MERCHANT SHIP", "AT {P}"},
    {7, "ASSIST MERCHANT SHIP", "AT {P}"},           {8, "RECOVER LOST CARGO", "POD AT {P}"},
    {9, "RECOVER LOST CARGO", "POD AT {P}"},         {10, "PREFORM SCAN OF", "ONE {W1} PLANET"},
    {11, "SCAN ONE {W1}", "AND ONE {W2} PLANET"},    {12, "SCAN ONE {W1}", "AND ONE {W2} PLANET"},
    {13, "PREFORM SCAN OF", "AN ASTEROID FIELD"},    {14, "PREFORM SCAN", "OF A NEBULA"},
    {15, "TRANSPORT TACTICAL INFO", "TO {N} STATION."}, {16, "PATROL {P1} AND ", "{P2} NAV POINTS."},
    {17, "TRANSPORT V.I.P.", "TO {N} STATION."},     {18, "PICK UP ESCAPE POD", "AT {P}"},
    {19, "ENGAGE ENEMY SHIPS", "AT {P}"},            {20, "PREFORM SCAN OF ONE", "{W1} PLANET"},
    {21, "CONDUCT SURVEY OF", "{N} PLANET."},        {22, "PREFORM SCAN OF", "AN ASTEROID FIELD"},
    {23, "PREFORM SCAN OF", "A NEBULA"},             {25, "TRANSPORT GOODS TO", "{N} STATION"},
    {26, "TRANSPORT GOODS TO", "{N} STATION"},       {27, "TRANSPORT GOODS TO", "{N} STATION"},
    {28, "TRANSPORT GOODS TO", "{N} STATION"},       {29, "TRANSPORT VALUABLES TO", "{N} STATION"},
    {30, "ASSIST DAMAGED", "MERCHANT AT {P}"},       {31, "ASSIST MERCHANT", "AT {P}"},
    {32, "RETRIEVE CARGO POD", "AT {P}"},            {33, "RETRIEVE CARGO POD", "AT {P}"},
    {34, "TRANSPORT TACT. DATA", "TO {N} STATION"},  {35, "ENGAGE ENEMY FORCES", "AT {P}"},
    // The mercenaries' patrol has no point of its own: it is engaged at its route's first.
    {36, "ENGAGE ENEMY FORCES", "AT {RP}"},          {37, "CAPTURE SMUGGLER CARGO", "POD AT {P}"},
    {38, "ASSIST GUILD MEMBER", "AT {P}"},           {100, "PLUNDER CARGO CONVOY", "AT {P1} AND {P2}"},
    {101, "ENGAGE SHIPS", "AT {P}"},                 {102, "HELP GREYSCULL", "AT {P}"},
}};

// Linear search by type. It returns null for any type without an entry, such as 0 or 24.
const PanelText* PanelTextOf(int type) {
    for (const PanelText& t : PanelTexts)
        if (t.type == type) return &t;
    return nullptr;
}

// The start x is TextCentre minus three pixels per character. For example, a 16-character line
// starts at x 392.
void DrawCentred(Game& g, int y, std::string_view text, int row) {
    DrawSmallText(g, TextCentre - 3 * static_cast<int>(text.size()), y, text, row);
}

// The marker window: two pixels inside the star map on the right and below.
constexpr int MapLeft = 121, MapTop = 25, MarkerRight = 519, MarkerBottom = 263;
// Side length of one marker frame. Frame f sits at x 20·f in PodMarkerPic.
constexpr int Marker = 20;

// The world point is moved by the view origin onto the map at offset (300, 125), then back 10
// pixels so that the 20-pixel marker centres on it. A point 50 right of ViewX lands at x 340.
void DrawMarker(Game& g, double wx, double wy) {
    const GameState& gs = g.gs;
    const int f = static_cast<int>(IntPart(gs.SpriteFrame));
    SrcRect src{Marker * f, 0, Marker * f + Marker, Marker};
    int x = static_cast<int>(wx - IntPart(gs.ViewX.value_or(0)) + 300 - 10);
    int y = static_cast<int>(wy - gs.ViewY + 125 - 10);
    // A marker lying wholly outside the window is not drawn.
    if (x + Marker <= MapLeft || x >= MarkerRight || y + Marker <= MapTop || y >= MarkerBottom) return;
    // A marker that crosses an edge has that side trimmed from its source rectangle. For example,
    // x 111 becomes x 121 with the frame's first 10 columns dropped.
    if (x < MapLeft) src.Left += MapLeft - x, x = MapLeft;
    if (x + Marker > MarkerRight) src.Right -= x + Marker - MarkerRight;
    if (y < MapTop) src.Top += MapTop - y, y = MapTop;
    if (y + Marker > MarkerBottom) src.Bottom -= y + Marker - MarkerBottom;
    BltFast(g.platform.BackBuffer(), x, y, gs.PodMarkerPic.get(), src, BlitMode::Keyed);
}

// Fills the first two console lines and clears the third. It also sets the console's timer and
// page flags and turns off any open question.
void Say(GameState& gs, const char* l1, const char* l2) {
    gs.ConsoleLine(1) = l1;
    gs.ConsoleLine(2) = l2;
    gs.ConsoleLine(3) = "";
    gs.ConsoleTimer = -1;
    gs.PagePending = true;
    gs.QuestionOn = false;
}

}  // namespace

// The panel is blitted opaque first, so that each call redraws both slots from scratch.
void DrawCurrentMissions(Game& g) {
    const GameState& gs = g.gs;
    BltFast(g.platform.BackBuffer(), PanelX, PanelY, gs.PanelPic(MissionPanel).get(),
            SrcRect{0, 0, PanelSize, PanelSize}, BlitMode::Opaque);
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        const PanelText* t = PanelTextOf(m.Type);
        if (!t) continue;
        const int top = SlotTop[static_cast<size_t>(slot)];
        const std::string line1 = FillMissionText(gs, m, t->line1), line2 = FillMissionText(gs, m, t->line2);
        // An empty first line leaves the slot blank. An empty second line shows only the first,
        // without the status line or the decline button.
        if (line1.empty()) continue;
        DrawCentred(g, top + 8, line1, 0);
        if (line2.empty()) continue;
        DrawCentred(g, top + 16, line2, 0);
        // The slot counts as complete when its status code equals the DoneCode of its type.
        DrawCentred(g, top + 24, gs.MissStatus(slot) == DoneCode(m.Type) ? "MISSION COMPLETE" : "MISSION INCOMPLETE", 1);
        BltFast(g.platform.BackBuffer(), DeclineX, DeclineY[static_cast<size_t>(slot)], gs.ScrollDownPic.get(),
                SrcRect{0, 0, DeclineSize, DeclineSize}, BlitMode::Keyed);
    }
}

// The bounds are strict, so x must be 433..447 and slot 1's y 325..339. The two slots' ranges do
// not overlap, so one click declines at most one mission.
void CheckMissionDecline(Game& g) {
    const Point at = GetCursorPos(g);
    if (!(DeclineX < at.x && at.x < DeclineX + DeclineSize)) return;
    for (int slot = 1; slot <= 2; ++slot) {
        const int y = DeclineY[static_cast<size_t>(slot)];
        if (y < at.y && at.y < y + DeclineSize) DeclineMission(g, slot);
    }
}

void DeclineMission(Game& g, int Miss) {
    GameState& gs = g.gs;
    // An empty slot has nothing to decline, whatever its last code was.
    if (gs.MissCurrent(Miss) == 0) return;
    // The sound plays whether or not the decline goes through.
    PlaySoundEffect(g, SndNegative, 1);
    // A mission already done is kept, and nothing is charged.
    if (MissionDone(gs, Miss)) return Say(gs, "YOU HAVE ALREADY COMPLETED YOUR MISSION!", "YOU CANNOT DECLINE IT NOW!");
    Say(gs, "", "YOU HAVE DECLINED THE MISSION!");
    // Reward and Amount are read here, before the slot is cleared below.
    const MissRec& m = HeldMission(gs, Miss);
    // The charge is a third of the reward, so a reward of 3000 costs 1000. The cash then has its
    // fraction cut by IntPart.
    const double charge = m.Reward / 3.0;
    // The goods are left behind: their room in the hold is free again.
    if (ReservesHold(m.Type)) Add(gs.CargoFree, m.Amount);
    gs.MissCurrent(Miss) = 0;
    gs.MissStatus(Miss) = 0;
    gs.MissPointHeld(Miss) = false;
    gs.Cash = IntPart(gs.Cash.value_or(0) - charge);
}

// Markers are drawn for each slot's mission point and for its first two patrol waypoints. A
// coordinate X of 0 means there is no point.
void DrawMissionObjectives(Game& g) {
    const GameState& gs = g.gs;
    for (int slot = 1; slot <= 2; ++slot) {
        const MissRec& m = HeldMission(gs, slot);
        if (m.X != 0) DrawMarker(g, m.X, m.Y);
    }
    for (int slot = 1; slot <= 2; ++slot)
        for (int p = 1; p <= 2; ++p) {
            const PatrolPoint& pt = HeldMission(gs, slot).Patrol(p);
            if (pt.X != 0) DrawMarker(g, pt.X, pt.Y);
        }
}

}  // namespace qv
