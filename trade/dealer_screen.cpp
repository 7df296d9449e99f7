// The ship dealer's screen: its clicks (exit, tabs, the hardpoint list, the
// hull line, the list of the open tab, the action strips), the turning
// picture of the selected item, the tab highlight, the strips, and the
// cash and free carry.
#include <array>
#include <cmath>
#include <string>

#include "shell/letter_reveal.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "state/loader.h"
#include "terminal/sections.h"
#include "terminal/terminal.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

// Leaving the dealer sounds like leaving a guild hall.
constexpr int SndLeaveDealer = SndReport;

struct Zone {
    int left, top, right, bottom;  // open bounds: a border pixel is outside
    bool Has(Point at) const { return left < at.x && at.x < right && top < at.y && at.y < bottom; }
};

// The nine tabs as clicked, and the highlight's place over each.
struct Tab {
    int value;
    Zone zone;
    Point highlight;
};
constexpr std::array<Tab, 9> Tabs = {{
    {TabHulls, {240, 168, 353, 184}, {236, 169}},
    {7, {368, 168, 480, 184}, {363, 169}},
    {6, {494, 168, 606, 184}, {489, 169}},
    {1, {240, 190, 353, 207}, {236, 192}},
    {4, {368, 190, 480, 207}, {363, 192}},
    {2, {494, 190, 606, 207}, {489, 192}},
    {3, {240, 214, 353, 230}, {236, 217}},
    {5, {368, 214, 480, 230}, {363, 217}},
    {TabSpares, {494, 214, 606, 230}, {489, 217}},
}};
constexpr SrcRect HighlightRect{0, 0, 122, 14};

// The hull line (row 0) and hardpoint rows 1..15, 9 pixels apart.
Zone HardpointLine(int n) { return {20, 248 + 9 * n, 250, 257 + 9 * n}; }
// The list of the open tab, rows 1..10, 27 pixels apart.
Zone ListRow(int r) { return {350, 248 + 27 * r, 500, 257 + 27 * r}; }

// The action strips: 20 x 150 faces of DealerButtsPic, normal above, lit
// below, each lit while the mouse is on it.
constexpr int StripTop = 245, StripW = 20, StripH = 150;
constexpr Zone StripZone(int x) { return {x, StripTop, x + StripW, StripTop + StripH}; }
constexpr Zone SellStrip = StripZone(252);
constexpr Zone RepairStrip = StripZone(278);
constexpr Zone SellSpareStrip = StripZone(554);
constexpr Zone RightStrip = StripZone(580);
enum StripFace : int { FaceBuy = 0, FaceFit = 20, FaceSell = 40, FaceRepair = 60 };

constexpr Point ItemAt{14, 20};
constexpr int ItemSize = 200;
constexpr double ItemStep = 0.5;
constexpr double ItemLastFrame = 35;

constexpr int FiguresY = 435;
constexpr int CarryRight = 224;

void Click(Game& g) { PlaySoundEffect(g, SndClick, 1); }

// A new item picture; a file that will not load leaves the old one and
// drops the rest of the click.
bool LoadItemPicture(Game& g, const std::string& file) {
    PicturePtr pic = LoadBitmapIntoDXS(g, file);
    if (!pic) return false;
    g.gs.CompPic = std::move(pic);
    return true;
}

void LeaveDealer(Game& g) {
    PlaySoundEffect(g, SndLeaveDealer, 2);
    BackToLobby(g);
    g.gs.DealerSel = 0;
    g.gs.DealerGroup = 0;
}

void ChooseTab(Game& g, int tab) {
    Click(g);
    g.gs.DealerGroup = static_cast<int16_t>(tab);
    g.gs.DealerSel = 0;
    a_ClearTermScreen(g);
}

void ChooseHardpoint(Game& g, int i) {
    GameState& gs = g.gs;
    Click(g);
    gs.DealerSel = static_cast<int16_t>(i);
    a_ClearTermScreen(g);
    LoadItemPicture(g, CompPicture(gs.HardpointComp(i, 1), gs.HardpointComp(i, 2)));
}

void ChooseOwnHull(Game& g) {
    GameState& gs = g.gs;
    Click(g);
    gs.DealerSel = SelOwnHull;
    if (LoadItemPicture(g, HullPicture(gs.ShipHullId(1), gs.ShipHullId(2)))) a_ClearTermScreen(g);
}

void ChooseListRow(Game& g, int r) {
    GameState& gs = g.gs;
    Click(g);
    const std::string picture = ListRowPicture(gs, r);
    if (picture.empty()) {
        gs.DealerSel = 0;
        return;
    }
    gs.DealerSel = static_cast<int16_t>(SelListRow + r);
    if (LoadItemPicture(g, picture)) a_ClearTermScreen(g);
}

// The strips act on the tab and the selection; they make no sound of
// their own, the trades do.
void UseStrips(Game& g, Point at) {
    const GameState& gs = g.gs;
    const int sel = gs.DealerSel, tab = gs.DealerGroup;
    if (SellStrip.Has(at) && sel >= 1 && sel <= 19) return a_CompSell(g);
    if (RepairStrip.Has(at)) {
        // The dealer's repair reaches hardpoints 1 to 8 only.
        if (sel >= 1 && sel <= 8) return a_CompRepair(g);
        if (sel == SelOwnHull) return a_HullRepair(g);
    }
    if (RightStrip.Has(at)) {
        if (IsComponentTab(tab) && sel > SelListRow && sel <= SelListRow + 10) return a_BuyComp(g);
        if (tab == TabSpares && sel != 0) return a_CheckFit(g);
        if (tab == TabHulls) return a_PurchaseShipHull(g);
    }
    if (SellSpareStrip.Has(at) && tab == TabSpares && sel != 0) return a_SellUnfitted(g);
}

void DrawStrip(Game& g, Zone zone, int face, Point at) {
    const int top = zone.Has(at) ? StripH : 0;
    BltFast(g.platform.BackBuffer(), zone.left, StripTop, g.gs.DealerButtsPic.get(),
            SrcRect{face, top, face + StripW, top + StripH}, BlitMode::Opaque);
}

}  // namespace

void a_CheckMouseDown4(Game& g) {
    GameState& gs = g.gs;
    const Point at = ReadCursor(g);

    // A ship that carries more than its hull can take may not leave.
    if (OnSectionExit(at) && gs.ShipCarryFree >= 0) return LeaveDealer(g);

    for (const Tab& t : Tabs)
        if (t.zone.Has(at)) return ChooseTab(g, t.value);

    for (int i = 1; i <= HardpointRows; ++i)
        if (HardpointLine(i).Has(at)) {
            if (gs.HardpointComp(i, 1) != 0 && gs.DealerSel != i) ChooseHardpoint(g, i);
            return;
        }
    if (HardpointLine(0).Has(at)) {
        if (gs.ShipHullId(1) != 0 && gs.DealerSel != SelOwnHull) ChooseOwnHull(g);
        return;
    }

    for (int r = 1; r <= 10; ++r)
        if (ListRow(r).Has(at)) {
            if (gs.DealerSel != SelListRow + r) ChooseListRow(g, r);
            return;
        }

    UseStrips(g, at);
}

void a_DrawCompAnim(Game& g) {
    GameState& gs = g.gs;
    gs.CompAnimFrame += ItemStep;
    if (gs.CompAnimFrame > ItemLastFrame) gs.CompAnimFrame = 0;
    const int f = static_cast<int>(std::floor(gs.CompAnimFrame));
    BltFast(g.platform.BackBuffer(), ItemAt.x, ItemAt.y, gs.CompPic.get(),
            SrcRect{ItemSize * f, 0, ItemSize * (f + 1), ItemSize}, BlitMode::Opaque);
}

void a_DrawGroupSelection(Game& g) {
    for (const Tab& t : Tabs)
        if (t.value == g.gs.DealerGroup)
            BltFast(g.platform.BackBuffer(), t.highlight.x, t.highlight.y, g.gs.DealerSelectPic.get(), HighlightRect,
                    BlitMode::Keyed);
}

void a_DrawDealerButts(Game& g) {
    const int tab = g.gs.DealerGroup;
    const Point at = ReadCursor(g);
    if (IsComponentTab(tab) || tab == TabHulls) DrawStrip(g, RightStrip, FaceBuy, at);
    if (tab == TabSpares) {
        DrawStrip(g, RightStrip, FaceFit, at);
        DrawStrip(g, SellSpareStrip, FaceSell, at);
    }
    DrawStrip(g, SellStrip, FaceSell, at);
    DrawStrip(g, RepairStrip, FaceRepair, at);
}

void a_DrawCashCarry(Game& g) {
    a_DrawCash(g);
    const std::string carry = Str(g.gs.ShipCarryFree);
    DrawStationText(g, carry, CarryRight - StationFontW * (static_cast<int>(carry.size()) + 1), FiguresY);
}

}  // namespace qv
