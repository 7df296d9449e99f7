// Three small displays of the fight screen: the two-line message ticker
// (every hit, miss and destroyed system of either side, or the state of a
// surrender, flight or self-destruction while it lasts), the warning
// lights, and the static over the viewer of a badly damaged ship.
#include <algorithm>
#include <array>
#include <string_view>

#include "combat/combat.h"
#include "shell/letter_reveal.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "world/catalogue.h"

namespace qv {

namespace {

constexpr int Glyph = 6;
constexpr int TickerX0 = 125, TickerY = 307, TickerLineGap = 8;
constexpr double FightRevealStep = 1;  // the terminal's letters grow by 0.3
constexpr int LightX = 11, LightTop = 324, LightW = 95, LightH = 29;
constexpr int MissileLight = 1;
constexpr int StaticX = 118, StaticW = 400, StaticRows = 60;

// While a countdown runs, or the opponent offers its surrender, the ticker
// shows that instead of the messages; the last that applies wins.
struct StatusLines {
    int16_t CombatFields::*state;
    std::string_view upper, lower;
};
constexpr std::array<StatusLines, 4> Statuses = {{
    {&CombatFields::FleeCountdown, "  ... YOUR ATTEMPT TO FLEE FROM THE ENEMY THREAT ...",
     " ... SUCCEEDED SUFFERING JUST A MINOR HULL DAMAGE ..."},
    {&CombatFields::PlayerSurrenderCountdown, " ... YOU HAVE SURRENDERED ...", " ... YOU HAVE SURRENDERED ..."},
    {&CombatFields::AutodestructCountdown, " ... AUTODESTRUCTION SEQUENCE ENGAGED ...",
     " ... AUTODESTRUCTION SEQUENCE ENGAGED ..."},
    {&CombatFields::OppSurrender, " ... THE OTHER SHIP IS OFFERING HIS SURRENDER! ...",
     " ... THE OTHER SHIP IS OFFERING HIS SURRENDER! ..."},
}};

// One ticker line; each glyph of the lower line only as wide as its letter
// has been revealed.
void DrawTickerLine(Game& g, int line) {
    const GameState& gs = g.gs;
    const std::string& text = gs.FightText(line);
    const int y = TickerY + TickerLineGap * (line - 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const int cell = GlyphCell(text[i]);
        if (cell < 0) continue;  // the blank, or a character the font lacks
        const int j = static_cast<int>(i) + 1;
        const int w = line == 1 ? Glyph : static_cast<int>(IntPart(2 * gs.LetterCount(2, j)));
        if (w <= 0) continue;
        BltFast(g.platform.BackBuffer(), TickerX0 + Glyph * j, y, gs.FightFontPic.get(),
                SrcRect{Glyph * cell, 0, Glyph * cell + std::min(w, Glyph), Glyph}, BlitMode::Keyed);
    }
}

}  // namespace

void PostFightText(GameState& gs, std::string_view text) { gs.FightText(3) = text; }

void DrawFightGlyphs(Game& g, int x0, int y, std::string_view text, int rowY) {
    const FontSheet font{g.gs.FightFontPic.get(), Glyph, Glyph};
    DrawGlyphs(g.platform.BackBuffer(), font, rowY / Glyph, x0 + Glyph, y, text, Glyph);
}

void d_DrawFightTxt(Game& g) {
    GameState& gs = g.gs;
    if (!gs.FightText(3).empty()) {
        gs.FightText(1) = gs.FightText(2);
        gs.FightText(2) = gs.FightText(3);
        gs.FightText(3).clear();
        a_ClearTermScreen(g);
    }
    for (const StatusLines& s : Statuses)
        if (gs.*s.state > 0) {
            gs.FightText(1) = s.upper;
            gs.FightText(2) = s.lower;
        }
    DrawTickerLine(g, 1);
    DrawTickerLine(g, 2);
}

// A letter grows once its left neighbour has begun, as on the terminal,
// but by a whole step: a line restarted shows whole within three frames.
void d_AddToLetterCount(Game& g) { AddToLetterCount(g, FightRevealStep); }

void d_DrawWarnings(Game& g) {
    GameState& gs = g.gs;
    // An opponent missile with more than a second to fly lights the first lamp.
    for (int row = 1; row <= gs.OppWeaponList(0); ++row)
        if (OppWeaponGroup(gs, row) == CompLauncher && gs.OppShotTimer(row) > 1) gs.FightWarningTimer(MissileLight) = 1;
    for (int light = 1; light <= 5; ++light) {
        if (gs.FightWarningTimer(light) <= 0) continue;
        const int top = LightH * (light - 1);
        BltFast(g.platform.BackBuffer(), LightX, LightTop + top, gs.WarningsPic.get(),
                SrcRect{0, top, LightW, top + LightH}, BlitMode::Keyed);
    }
}

void d_DrawStatic(Game& g) {
    GameState& gs = g.gs;
    if (!gs.StaticOn) return;
    PlaySoundEffect(g, SndStatic, AnyChannel);
    const int rows = static_cast<int>(IntPart(StaticRows * Rnd(g))) + 1;
    BltFast(g.platform.BackBuffer(), StaticX, gs.StaticY, gs.StaticPic(1, gs.StaticFrame).get(),
            SrcRect{0, 0, StaticW, rows}, BlitMode::Keyed);
}

}  // namespace qv
