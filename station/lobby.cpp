/*
 * Builds and draws the lobby menu from a fixed table of seven facilities. a_DetermineStationComps
 * fills the ten StationComps slots once, and a_DrawStationComps reads them every frame, stopping
 * at the first empty slot. Each name is right-aligned, and when the cursor lies on a row,
 * DrawHoverOf draws that facility's icon and its animated marker. StationCompHover and
 * StationMarkerFrame carry the animation from frame to frame: the counter advances only if a row
 * was hovered on the previous frame, and it drops to 0 on any frame with no hover.
 */
#include "station/lobby.h"

#include "shell/text.h"
#include "state/loader.h"
#include "state/nearby.h"
#include "station/station_loop.h"
#include "terminal/terminal.h"

namespace qv {

namespace {

constexpr int TitleX = 80, TitleY = 40, TitleLineGap = 22;

// The menu: names right-aligned, each last letter at x 593, rows 18 apart.
constexpr int MenuRight = 593;
constexpr int MenuTop = 208;
constexpr int MenuRowGap = 18;
constexpr int MenuRowHeight = 15;
constexpr int MenuHoverRight = 600;
// Ten rows, one for each StationComps slot written by a_DetermineStationComps.
constexpr int MenuRows = 10;

constexpr Point IconAt{484, 338};
constexpr int IconSize = 100;
// IntPart of the counter picks the marker frame, so each frame lasts about seven hovered draws (1
// / 0.15), and once the counter passes MarkerLastFrame it restarts at 0.
constexpr double MarkerStep = 0.15;
constexpr double MarkerLastFrame = 7;

struct MarkerSize {
    int w, h;
};
// Indexed by Facility::marker: slot 0 is unused, 1 is the large marker and 2 the small one. The
// frames lie side by side, so frame n starts at x = w * n; for example, small frame 3 is cut from
// x 120 to 160.
constexpr MarkerSize Markers[] = {{0, 0}, {60, 45}, {40, 30}};

void DrawHoverOf(Game& g, const Facility& f) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    // With the station menu off, the icon of slot 0 replaces the facility's own icon.
    const Picture* icon = gs.StationMenuOn ? gs.StationIconPic(f.icon).get() : gs.StationIconPic(0).get();
    BltFast(back, IconAt.x, IconAt.y, icon, SrcRect{0, 0, IconSize, IconSize}, BlitMode::Opaque);
    // Marker places exist only for quadrants 1 to 4; elsewhere only the icon is drawn.
    if (gs.QuadNum < 1 || gs.QuadNum > 4) return;
    const int frame = static_cast<int>(IntPart(gs.StationMarkerFrame));
    const MarkerSize m = Markers[f.marker];
    const Point at = f.place[static_cast<size_t>(gs.QuadNum - 1)];
    BltFast(back, at.x, at.y, gs.StationMarkerPic(f.marker).get(), SrcRect{m.w * frame, 0, m.w * (frame + 1), m.h},
            BlitMode::Keyed);
}

}  // namespace

// The order matters: a pirate station takes the first three entries, and the name is the key
// FacilityNamed uses to match a menu slot back to its entry.
const std::array<Facility, 7> Facilities = {{
    {"MEETING LOUNGE", SectionLounge, "\\gfx\\station\\a_backs\\bar.bmp", 1, 2,
     {{{62, 140}, {110, 160}, {30, 220}, {70, 200}}}},
    {"COMMODITY EXCHANGE", SectionExchange, "\\gfx\\station\\a_backs\\commodity.bmp", 2, 1,
     {{{140, 117}, {180, 170}, {70, 240}, {130, 260}}}},
    {"SHIP DEALER", SectionDealer, "\\gfx\\station\\a_backs\\ship_dealer.bmp", 3, 1,
     {{{250, 144}, {150, 230}, {150, 230}, {40, 140}}}},
    {"FLEET OFFICE", SectionFleetOffice, "\\gfx\\station\\a_backs\\fleet_office.bmp", 5, 2,
     {{{143, 100}, {70, 240}, {230, 230}, {230, 220}}}},
    // The merchant guild shows the picture of _mercenary.bmp and the
    // mercenary guild that of _merchant.bmp.
    {"MERCHANT GUILD", SectionMerchantGuild, "\\gfx\\station\\a_backs\\merchant.bmp", 6, 2,
     {{{210, 240}, {150, 300}, {200, 160}, {130, 150}}}},
    {"EXPLORATION GUILD", SectionExplorationGuild, "\\gfx\\station\\a_backs\\exploration.bmp", 4, 2,
     {{{90, 260}, {100, 280}, {100, 160}, {160, 190}}}},
    {"MERCENARY GUILD", SectionMercenaryGuild, "\\gfx\\station\\a_backs\\mercenary.bmp", 7, 2,
     {{{148, 264}, {200, 250}, {150, 290}, {240, 290}}}},
}};

// Exact, case-sensitive match; nullptr when no entry matches, and both callers then skip the row.
const Facility* FacilityNamed(std::string_view name) {
    for (const Facility& f : Facilities)
        if (f.name == name) return &f;
    return nullptr;
}

void a_DetermineStationComps(Game& g) {
    GameState& gs = g.gs;
    const size_t offered = AtPirateStation(gs) ? 3 : Facilities.size();
    // All ten slots are rewritten, and those past the offered count are emptied. For example, at a
    // pirate station slots 1 to 3 hold names and slots 4 to 10 are empty, which ends the drawn
    // menu after row 3.
    for (int k = 1; k <= 10; ++k)
        gs.StationComps(k) = static_cast<size_t>(k) <= offered ? std::string(Facilities[static_cast<size_t>(k - 1)].name)
                                                                : std::string();
}

void a_DrawStationTitle(Game& g) {
    const GameState& gs = g.gs;
    const int p = DockedPlanet(gs);
    DrawStationText(g, "WELCOME TO", TitleX, TitleY);
    // The second title line appears only when DockedPlanet gives a nonzero planet.
    if (p != 0) DrawStationText(g, gs.PlanName(p) + " STATION", TitleX, TitleY + TitleLineGap);
}

void a_DrawStationComps(Game& g) {
    GameState& gs = g.gs;
    if (gs.StationCompHover) {
        gs.StationMarkerFrame += MarkerStep;
        if (gs.StationMarkerFrame > MarkerLastFrame) gs.StationMarkerFrame = 0;
    }
    bool hovered = false;
    for (int k = 1; k <= MenuRows; ++k) {
        const std::string& name = gs.StationComps(k);
        if (name.empty()) break;
        const int len = static_cast<int>(name.size());
        const int top = MenuTop + MenuRowGap * (k - 1);
        // Right-aligned: the text starts at 593 - StationFontW * len, so its last letter ends at
        // MenuRight.
        DrawStationText(g, name, MenuRight - StationFontW * len, top);
        // The hover zone runs from ten pixels left of the first letter to x 600.
        const Point at = ReadCursor(g);
        const bool on = MenuRight - StationFontW * (len - 1) - 10 < at.x && at.x < MenuHoverRight && top < at.y &&
                        at.y < top + MenuRowHeight;
        if (!on) continue;
        hovered = true;
        if (const Facility* f = FacilityNamed(name)) DrawHoverOf(g, *f);
    }
    // Remembered for the next frame, where it decides whether the marker counter advances.
    gs.StationCompHover = hovered;
    if (!hovered) gs.StationMarkerFrame = 0;
}

}  // namespace qv
