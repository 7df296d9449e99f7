// The station's smaller pictures: the terminal font with its reveal stages,
// facility icons, terminal and confirm buttons, lobby markers, the dealer's
// strips and tab highlight, the board emblems and the news strip.
#include <array>
#include <cmath>
#include <string>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// The glyph order of the station's fonts: cell 0 holds the digit 1.
constexpr std::u32string_view kTermGlyphs = U"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.,?!:-()%\u0160+&/";

void Star(View& v, double cx, double cy, double r, int points, Rgb c) {
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points - kPi / 2, b = a + kPi / points, d = a - kPi / points;
        v.Triangle(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * 0.4 * std::cos(b),
                   cy + r * 0.4 * std::sin(b), c);
        v.Triangle(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * 0.4 * std::cos(d),
                   cy + r * 0.4 * std::sin(d), c);
    }
}

void Ship(View& v, double cx, double cy, double s, Rgb c) {
    v.Triangle(cx + s, cy, cx - s, cy - s * 0.6, cx - s, cy + s * 0.6, c);
    v.FillRect(static_cast<int>(cx - s * 1.2), static_cast<int>(cy - s * 0.3), static_cast<int>(s * 0.4),
               static_cast<int>(s * 0.6), Mix(c, kWhite, 0.4));
}

// A pictogram, by number: what each facility, board and news item shows.
void Pictogram(View& v, int kind, double cx, double cy, double s, Rgb c) {
    const Rgb light = Mix(c, kWhite, 0.5), dark = OpaqueColour(Shade(c, 0.45));
    switch (kind) {
        case 0:  // no entry
            v.Ring(cx, cy, s, s * 0.18, c);
            v.Line(cx - s * 0.7, cy + s * 0.7, cx + s * 0.7, cy - s * 0.7, c);
            v.Line(cx - s * 0.7 + 1, cy + s * 0.7, cx + s * 0.7 + 1, cy - s * 0.7, c);
            break;
        case 1:  // a glass
            v.Triangle(cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy - s * 0.7, cx, cy + s * 0.1, c);
            v.FillRect(static_cast<int>(cx - 1), static_cast<int>(cy), 3, static_cast<int>(s * 0.6), c);
            v.FillRect(static_cast<int>(cx - s * 0.4), static_cast<int>(cy + s * 0.6), static_cast<int>(s * 0.8), 3, c);
            v.Disc(cx + s * 0.45, cy - s * 0.8, s * 0.15, light);
            break;
        case 2:  // crates
            for (int i = 0; i < 3; ++i) {
                const int x = static_cast<int>(cx - s + (i == 2 ? s * 0.5 : i * s)), y = static_cast<int>(i == 2 ? cy - s : cy);
                v.FillRect(x, y, static_cast<int>(s * 0.9), static_cast<int>(s * 0.9), dark);
                v.FrameRect(x, y, static_cast<int>(s * 0.9), static_cast<int>(s * 0.9), 2, c);
                v.Line(x, y, x + s * 0.9, y + s * 0.9, c);
            }
            break;
        case 3: Ship(v, cx, cy, s, c); break;
        case 4:  // a ringed planet
            v.Disc(cx, cy, s * 0.6, c);
            v.Ring(cx, cy, s * 0.95, s * 0.08, light);
            break;
        case 5: Star(v, cx, cy, s, 5, c); break;
        case 6:  // scales
            v.FillRect(static_cast<int>(cx - 1), static_cast<int>(cy - s), 3, static_cast<int>(s * 1.8), c);
            v.FillRect(static_cast<int>(cx - s), static_cast<int>(cy - s * 0.7), static_cast<int>(s * 2), 3, c);
            v.Disc(cx - s * 0.8, cy, s * 0.3, light);
            v.Disc(cx + s * 0.8, cy, s * 0.3, light);
            break;
        case 7:  // crossed blades
            for (int d = -1; d <= 1; ++d) {
                v.Line(cx - s + d, cy - s, cx + s + d, cy + s, c);
                v.Line(cx + s + d, cy - s, cx - s + d, cy + s, c);
            }
            v.Ring(cx, cy, s * 0.35, 2, light);
            break;
        case 8:  // a blast
            Star(v, cx, cy, s, 9, c);
            v.Disc(cx, cy, s * 0.35, light);
            break;
        case 9:  // a skull-like mark
            v.Disc(cx, cy - s * 0.2, s * 0.7, c);
            v.Disc(cx - s * 0.28, cy - s * 0.25, s * 0.18, dark);
            v.Disc(cx + s * 0.28, cy - s * 0.25, s * 0.18, dark);
            v.FillRect(static_cast<int>(cx - s * 0.4), static_cast<int>(cy + s * 0.4), static_cast<int>(s * 0.8),
                       static_cast<int>(s * 0.35), c);
            break;
        case 10:  // rocks
            for (int i = 0; i < 5; ++i) v.Disc(cx - s + i * s * 0.5, cy + ((i * 7) % 5 - 2) * s * 0.25, s * 0.25, c);
            break;
        case 11:  // a screen with a bug
            v.FrameRect(static_cast<int>(cx - s), static_cast<int>(cy - s * 0.7), static_cast<int>(s * 2),
                        static_cast<int>(s * 1.4), 2, c);
            v.Disc(cx, cy, s * 0.3, light);
            for (int i = -1; i <= 1; ++i) v.Line(cx - s * 0.5, cy + i * s * 0.25, cx + s * 0.5, cy - i * s * 0.25, light);
            break;
        default:  // a key
            v.Ring(cx - s * 0.5, cy, s * 0.35, 3, c);
            v.FillRect(static_cast<int>(cx - s * 0.15), static_cast<int>(cy - 1), static_cast<int>(s), 3, c);
            v.FillRect(static_cast<int>(cx + s * 0.6), static_cast<int>(cy), 3, static_cast<int>(s * 0.3), c);
            break;
    }
}

}  // namespace

void PaintTermFont(Canvas& canvas, const Paint& p) {
    // Each glyph's column holds its looks stacked downwards: while a letter
    // types in, the window slides from rows 2 to 16 over a dim, a brighter
    // and the settled glyph; rows 32..55 hold the lit glyph (a list row
    // under the mouse), 64 the chosen one and 72 the one not to be had.
    struct Stage {
        int top;
        Rgb colour;
    };
    const Rgb normal = p.asset.colour;
    const std::array<Stage, 8> stages = {{{0, Shade(normal, 0.3)},
                                          {8, Shade(normal, 0.6)},
                                          {16, normal},
                                          {32, {255, 240, 130}},
                                          {40, {255, 240, 130}},
                                          {48, {255, 240, 130}},
                                          {64, {130, 220, 255}},
                                          {72, {130, 130, 145}}}};
    const int px = p.text.CellSize(kTermGlyphs, 8, 8);
    for (size_t g = 0; g < kTermGlyphs.size(); ++g)
        for (const Stage& s : stages) {
            View cell(canvas, 8 * static_cast<int>(g), s.top, 8, 8);
            p.text.DrawCellGlyph(cell, kTermGlyphs[g], px, s.colour);
        }
}

void PaintFacilityIcon(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, 100, 100, OpaqueColour(Shade(c, 0.35)), OpaqueColour(Shade(c, 0.15)));
    v.FrameRect(0, 0, 100, 100, 2, OpaqueColour(c));
    Pictogram(v, p.asset.variant, 50, 38, 24, OpaqueColour(Mix(c, kWhite, 0.2)));
    View caption(canvas, 2, 70, 96, 28);
    CentredLines(caption, p.text, p.label, 10, kWhite, true);
}

void PaintTermButton(Canvas& canvas, const Paint& p) {
    // The normal look at the left, the look under the mouse beside it.
    const int w = canvas.Width() / 2, h = canvas.Height();
    for (int lit = 0; lit < 2; ++lit) {
        View f(canvas, lit * w, 0, w, h);
        const Rgb c = lit ? Mix(p.asset.colour, kWhite, 0.35) : p.asset.colour;
        f.Gradient(0, 0, w, h, OpaqueColour(Mix(c, kWhite, 0.25)), OpaqueColour(Shade(c, 0.6)));
        f.FrameRect(0, 0, w, h, lit ? 2 : 1, lit ? Rgb{255, 240, 150} : OpaqueColour(Mix(c, kWhite, 0.5)));
        if (p.asset.variant == 1) f.Triangle(w / 2 - 5, h / 2 + 3, w / 2 - 5, h - 6, w / 2 + 4, h * 3 / 4 + 0.5, kWhite);
        const int px = p.text.FitSize(p.label, w - 4, h / 2, 12);
        p.text.DrawCentred(f, w / 2, p.asset.variant == 1 ? h / 3 : h / 2, p.label, px, kWhite, true);
    }
}

void PaintConfirmButton(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const Rgb c = k ? Mix(p.asset.colour, kWhite, 0.4) : p.asset.colour;
        f.FillRect(1, 1, 19, 19, OpaqueColour(Shade(c, 0.55)));
        f.FrameRect(0, 0, 21, 21, k ? 2 : 1, k ? Rgb{255, 240, 150} : c);
        // A tick.
        for (int d = 0; d < 2; ++d) {
            f.Line(5, 10 + d, 9, 14 + d, kWhite);
            f.Line(9, 14 + d, 16, 6 + d, kWhite);
        }
    });
}

void PaintLobbyMarker(Canvas& canvas, const Paint& p) {
    // Corner brackets that close in on the place and pulse.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double phase = 0.5 - 0.5 * std::cos(2 * kPi * k / p.asset.frames);
        const int in = static_cast<int>(std::lround(phase * 4));
        const Rgb c = Mix(p.asset.colour, kWhite, phase * 0.6);
        const int w = f.Width(), h = f.Height(), arm = std::max(5, w / 5);
        for (int t = 0; t < 2; ++t) {
            const int l = in + t, r = w - 1 - in - t, top = in + t, b = h - 1 - in - t;
            f.FillRect(l, top, arm, 1, c), f.FillRect(l, top, 1, arm, c);
            f.FillRect(r - arm + 1, top, arm, 1, c), f.FillRect(r, top, 1, arm, c);
            f.FillRect(l, b, arm, 1, c), f.FillRect(l, b - arm + 1, 1, arm, c);
            f.FillRect(r - arm + 1, b, arm, 1, c), f.FillRect(r, b - arm + 1, 1, arm, c);
        }
    });
}

void PaintDealerStrips(Canvas& canvas, const Paint& p) {
    // Four 20-pixel columns (buy, fit, sell, repair), normal in rows 0..149
    // and lit in rows 150..299; the words run down the strip.
    constexpr std::array<const char*, 4> kWords = {"BUY", "FIT", "SELL", "REPAIR"};
    for (int col = 0; col < 4; ++col)
        for (int lit = 0; lit < 2; ++lit) {
            View f(canvas, 20 * col, 150 * lit, 20, 150);
            // The lit face is a warm amber with dark letters, so the word
            // under the mouse stays as legible as the others.
            const Rgb c = lit ? Mix(p.asset.colour, {255, 190, 70}, 0.8) : p.asset.colour;
            const Rgb ink = lit ? Rgb{30, 24, 10} : kWhite;
            f.Gradient(0, 0, 20, 150, OpaqueColour(Mix(c, kWhite, 0.2)), OpaqueColour(Shade(c, lit ? 0.8 : 0.6)));
            f.FrameRect(0, 0, 20, 150, 1, OpaqueColour(Mix(c, kWhite, 0.5)));
            const std::string word = kWords[static_cast<size_t>(col)];
            const int top = 75 - 8 * static_cast<int>(word.size());
            for (size_t i = 0; i < word.size(); ++i)
                p.text.DrawCentred(f, 10, top + 16 * static_cast<int>(i) + 8, std::string(1, word[i]), 12, ink, true);
        }
}

void PaintTabHighlight(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.FrameRect(0, 0, v.Width(), v.Height(), 2, p.asset.colour);
}

void PaintGuildEmblems(Canvas& canvas, const Paint& p) {
    // Frames 80 × 100: the lounge, the three guilds, a pirate lounge.
    struct Emblem {
        int picture;
        Rgb colour;
    };
    constexpr std::array<Emblem, 5> kEmblems = {
        {{1, {220, 150, 90}}, {4, {90, 200, 220}}, {6, {230, 200, 90}}, {7, {230, 90, 80}}, {9, {200, 200, 200}}}};
    for (int k = 0; k < 5; ++k) {
        View f(canvas, 80 * k, 0, 80, 100);
        const Emblem& e = kEmblems[static_cast<size_t>(k)];
        f.Ring(40, 50, 34, 3, e.colour);
        Pictogram(f, e.picture, 40, 50, 20, e.colour);
    }
    (void)p;
}

void PaintNewsStrip(Canvas& canvas, const Paint& p) {
    // Frame n - 1 for story n; the federal bulletin above, the pirates' below.
    constexpr std::array<int, 7> kFederal = {8, 3, 10, 8, 5, 11, 7};
    constexpr std::array<int, 7> kPirate = {12, 3, 3, 9, 5, 3, 7};
    for (int row = 0; row < 2; ++row)
        for (int n = 0; n < 7; ++n) {
            View f(canvas, 80 * n, 100 * row, 80, 100);
            const Rgb c = row == 0 ? p.asset.colour : Rgb{120, 40, 40};
            f.Gradient(0, 0, 80, 100, OpaqueColour(Mix(c, kWhite, 0.2)), OpaqueColour(Shade(c, 0.5)));
            f.FrameRect(0, 0, 80, 100, 2, OpaqueColour(Mix(c, kWhite, 0.5)));
            f.FillRect(2, 2, 76, 14, OpaqueColour(Shade(c, 0.4)));
            p.text.DrawCentred(f, 40, 9, row == 0 ? "FED NEWS" : "PIRATE NET", 9, kWhite, true);
            Pictogram(f, (row == 0 ? kFederal : kPirate)[static_cast<size_t>(n)], 40, 58, 24,
                      row == 0 ? Rgb{240, 230, 170} : Rgb{255, 200, 120});
        }
}

}  // namespace qv::assetgen
