/*
 * Builds and draws the text a planet's info box shows, and the coordinate readout in the top bar.
 * InfoLines fills up to five lines from fixed tables indexed by the planet's fields, gated by
 * officer 5's skill. DrawPlanInfo places each line from the planet's world position and
 * DrawInfoLine draws it one glyph at a time, pushed back inside the map. A station mark is added
 * for planets with a station, and DrawCoords paints a mask and then three caption and value pairs.
 */
#include "flight/planet_info.h"

#include <array>
#include <cmath>
#include <string>

#include "flight/map_window.h"
#include "shell/small_font.h"

namespace qv {

namespace {

// A planet of this race gets station text in place of its type, and more pirate text from skill 3.
constexpr int PirateRace = 7;
constexpr int BoxLines = 5;

constexpr std::array<const char*, 11> TypeLine = {
    "TYPE: ETO",   "TYPE: BARREN",  "TYPE: TUNDRA", "TYPE: DESERT",      "TYPE: TERRAN", "TYPE: SWAMP",
    "TYPE: GAS GIANT", "TYPE: GENESIS", "TYPE: OCEAN", "TYPE: RADIOACTIVE", "TYPE: TOXIC",
};
constexpr std::array<const char*, 6> SizeLine = {
    "", "SIZE.: VERY SMALL", "SIZE.: SMALL", "SIZE.: MEDIUM", "SIZE.: LARGE", "SIZE.: HUGE",
};
constexpr std::array<const char*, 8> PopLine = {
    "POP :  UNINHABITED", "POP :  HUMAN",   "POP :  HAGEL",   "POP :  LAGEW",
    "POP :  JAYTEES",     "POP :  MARKEEN", "POP :  WOOT-AM", "POP :  PIRATES",
};
constexpr std::array<const char*, 9> SocLine = {
    "", "SOC:  TRIBES", "SOC:  FEUDALISM", "SOC:  CAPITALISM", "SOC:  SOCIALISM",
    "SOC:  COMMUNISM", "SOC:  DEMOCRACY", "SOC:  MORVATH", "SOC:  MILITARY",
};

// An index outside the table gives an empty line rather than a read past its end.
template <size_t N>
const char* Pick(const std::array<const char*, N>& table, int i) {
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<size_t>(i)] : "";
}

// What the science officer can tell of planet p: name, type and size; the
// population from skill 3; the society from skill 4.
std::array<std::string, BoxLines + 1> InfoLines(const GameState& gs, int p) {
    std::array<std::string, BoxLines + 1> line;
    const bool pirates = gs.PlanRace(p) == PirateRace;
    line[1] = "NAME: " + gs.PlanName(p);
    line[2] = pirates ? "TYPE: STATION" : Pick(TypeLine, gs.PlanType(p));
    line[3] = Pick(SizeLine, gs.PlanSize(p));
    const int skill = gs.Person(gs.Officer(5).PersonId).Skill;
    if (skill > 2) {
        line[4] = Pick(PopLine, gs.PlanRace(p));
        if (pirates) {
            line[2] = "TYPE: STATION";
            line[3] = "SIZE: MEDIUM";
            line[4] = "POP :  PIRATES";
            line[5] = "SOC :  MORVATH";
        }
    }
    const int society = gs.PlanSociety(p);
    if (skill > 3 && society >= 0 && society <= 8) line[5] = Pick(SocLine, society);
    return line;
}

// One line of the box, kept inside the map: a box that would reach past
// x 520 starts at 424, and every line stays within its own band of rows.
void DrawInfoLine(Game& g, double x0, double y0, int i, const std::string& text) {
    for (int j = 1; j <= static_cast<int>(text.size()); ++j) {
        const char c = text[static_cast<size_t>(j - 1)];
        // A space draws nothing but still takes its cell, because j keeps counting.
        if (c == ' ') continue;
        // Once moved, x0 stays moved for the rest of the line: a box at 450 reaches 546, so every
        // glyph starts from 424.
        if (x0 + 96 > 520) x0 = 424;
        if (x0 < 121) x0 = 121;
        if (y0 < 25 + 8 * i) y0 = 25 + 8 * i;
        if (y0 > 217 + 8 * i) y0 = 217 + 8 * i;
        // Glyphs that would start at x 520 or beyond are dropped, not cut.
        if (x0 + SmallGlyph * j < 520)
            DrawGlyphs(g.platform.BackBuffer(), SmallFont(g.gs), RowPlain, Pixel(x0 + SmallGlyph * j),
                       Pixel(y0), std::string_view(&c, 1));
    }
}

void DrawStationMark(Game& g, int p) {
    const GameState& gs = g.gs;
    double x = MapX(gs, gs.PlanX(p).value_or(0)) - gs.PlanWidth(p).value_or(0) / 2;
    double y = MapY(gs, gs.PlanY(p).value_or(0)) - gs.PlanHeight(p).value_or(0) / 2;
    // Sizes 1 and 2 move the mark 2 pixels up and left.
    if (gs.PlanSize(p) == 1 || gs.PlanSize(p) == 2) {
        x -= 2;
        y -= 2;
    }
    const int ix = Pixel(x), iy = Pixel(y);
    // The mark is drawn whole or not at all, never cut at the window edge.
    if (121 <= ix && ix <= 510 && 25 <= iy && iy <= 255)
        BltFast(g.platform.BackBuffer(), ix, iy, gs.StationMarkPic.get(), SrcRect{0, 0, 10, 10}, BlitMode::Keyed);
}

// Hundreds of world units, and nothing at all for 0.
std::string Hundreds(double v) {
    // Rounds down, so 250 gives "2", 0 to 99 give nothing and -50 gives "-1".
    const long n = static_cast<long>(std::floor(v / 100));
    return n == 0 ? std::string() : std::to_string(n);
}

}  // namespace

void DrawPlanInfo(Game& g, int Planet) {
    const GameState& gs = g.gs;
    // A planet of no size is not one the generator makes: it gets no box.
    if (gs.PlanSize(Planet) < 1 || gs.PlanSize(Planet) > 5) return;
    const auto lines = InfoLines(gs, Planet);
    // With a whole ViewX this puts the box 21 pixels right of where MapX puts the planet.
    const double x0 = gs.PlanX(Planet).value_or(0) - gs.ViewX.value_or(0) + 321;
    for (int i = 1; i <= BoxLines; ++i) {
        const double y0 = gs.PlanY(Planet).value_or(0) - gs.ViewY + 120 + 8 * i;
        DrawInfoLine(g, x0, y0, i, lines[static_cast<size_t>(i)]);
    }
    if (gs.PlanStation(Planet).value_or(0) != 0) DrawStationMark(g, Planet);
}

void DrawCoords(Game& g) {
    const GameState& gs = g.gs;
    const std::string values[] = {
        Hundreds(gs.ShipX.value_or(0)) + "," + Hundreds(gs.ShipY.value_or(0)),
        Hundreds(gs.DestX.value_or(0)) + "," + Hundreds(gs.DestY.value_or(0)),
        Hundreds(gs.ViewX.value_or(0)) + "," + Hundreds(gs.ViewY),
    };
    static constexpr const char* Captions[] = {"SHIP:", "DEST:", "VIEW:"};
    // The mask covers the last readout before the new text goes on.
    BltFast(g.platform.BackBuffer(), 431, 31, gs.MaskPic.get(), SrcRect{0, 0, 81, 32}, BlitMode::Keyed);
    // Values and captions share rows 36, 44 and 52.
    for (int i = 1; i <= 3; ++i) DrawSmallText(g, 467, 28 + 8 * i, values[i - 1]);
    for (int i = 1; i <= 3; ++i) DrawSmallText(g, 438, 28 + 8 * i, Captions[i - 1]);
}

}  // namespace qv
