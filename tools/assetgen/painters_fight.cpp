// The fight screen's background and the controls drawn over it. The
// background is opaque; every other picture here is keyed on black. The
// places follow where the fight draws and where it takes its clicks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

// The parts of a label "A|B|C".
std::vector<std::string> Parts(std::string_view label) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t bar = label.find('|', start);
        out.emplace_back(label.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

std::string PartOf(std::string_view label, size_t i) {
    const std::vector<std::string> parts = Parts(label);
    return i < parts.size() ? parts[i] : std::string();
}

constexpr Rgb kCaption{170, 190, 215};
constexpr Rgb kWellRim{90, 104, 130};

// A recessed panel of the background, darker than the plate around it.
void Well(View& v, int x, int y, int w, int h, Rgb inside = {22, 26, 38}) {
    v.FillRect(x, y, w, h, OpaqueColour(inside));
    v.FillRect(x, y, w, 1, OpaqueColour({12, 14, 20}));
    v.FillRect(x, y, 1, h, OpaqueColour({12, 14, 20}));
    v.FillRect(x, y + h - 1, w, 1, kWellRim);
    v.FillRect(x + w - 1, y, 1, h, kWellRim);
}

// A raised button face with its caption.
void ButtonFace(View& v, TextRenderer& text, int x, int y, int w, int h, Rgb c, std::string_view caption) {
    v.Gradient(x, y, w, h, OpaqueColour(Mix(c, kWhite, 0.2)), OpaqueColour(Shade(c, 0.7)));
    v.FrameRect(x, y, w, h, 1, OpaqueColour(Mix(c, kWhite, 0.5)));
    const int px = text.FitSize(caption, w - 4, h, 11);
    text.DrawCentred(v, x + w / 2, y + h / 2, caption, px, kWhite, true);
}

void Caption(View& v, TextRenderer& text, int cx, int y, std::string_view caption, int px = 8) {
    text.DrawCentred(v, cx, y, caption, px, kCaption, true);
}

}  // namespace

void PaintFightBack(Canvas& canvas, const Paint& p) {
    View v(canvas);
    TextRenderer& t = p.text;
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, v.Width(), v.Height(), OpaqueColour(Mix(c, kWhite, 0.08)), OpaqueColour(Shade(c, 0.6)));
    // Rivet lines give the plate some depth.
    for (int y = 4; y < v.Height(); y += 96) v.FillRect(0, y, v.Width(), 1, OpaqueColour(Shade(c, 0.75)));

    // The command panel: flee and self-destruct; the surrender row is drawn over it.
    Well(v, 14, 12, 100, 40);
    ButtonFace(v, t, 20, 17, 89, 8, {90, 110, 60}, "FLEE");
    ButtonFace(v, t, 20, 26, 89, 13, {150, 50, 40}, "SELF-DESTRUCT");

    // The opponent's six gauges, two to a plate, and what they belong to.
    for (int x : {144, 276, 408}) Well(v, x, 5, 88, 37);
    Caption(v, t, 568, 14, "ENEMY", 10);
    Caption(v, t, 568, 30, "STATUS", 10);

    // The viewer: open space in which the opponent shows.
    v.FrameRect(113, 51, 410, 250, 4, OpaqueColour(Mix(c, kWhite, 0.35)));
    v.Gradient(118, 56, 400, 240, OpaqueColour({10, 10, 26}), OpaqueColour({14, 10, 22}));
    Rng rng(p.seed);
    for (int i = 0; i < 260; ++i) {
        const double b = 0.35 + 0.65 * rng.Unit();
        v.Plot(118 + rng.Below(400), 56 + rng.Below(240), Shade({230, 230, 255}, b));
    }

    // The ticker under the viewer.
    Well(v, 126, 302, 398, 22, {12, 30, 20});

    // The ship's systems and crew, one gauge each.
    Well(v, 2, 56, 104, 252);
    constexpr std::array<const char*, 12> kRows = {"HULL", "SHLD", "POWR", "ENGN", "WEAP", "SENS",
                                                   "NAV",  "COM",  "TAC",  "MED",  "SCI",  "ENG"};
    for (size_t i = 0; i < kRows.size(); ++i) {
        const int y = 69 + 20 * static_cast<int>(i);
        t.Draw(v, 5, y + 4, kRows[i], 8, i < 6 ? kCaption : Rgb{200, 210, 150}, true);
        v.FillRect(35, y, 65, 15, OpaqueColour({16, 18, 26}));
    }
    v.FillRect(6, 186, 96, 1, kWellRim);
    Caption(v, t, 53, 61, "SHIP");

    // The warning lamps, unlit.
    Well(v, 8, 321, 101, 152);
    for (int i = 0; i < 5; ++i) {
        v.FillRect(13, 326 + 29 * i, 91, 25, OpaqueColour({40, 30, 30}));
        v.Disc(22, 338 + 29 * i, 5, OpaqueColour({70, 40, 40}));
    }

    // The special components' sockets.
    Well(v, 116, 330, 116, 143);
    Caption(v, t, 174, 336, "SPECIALS");
    for (int k = 0; k < 5; ++k) {
        v.FillRect(140, 347 + 24 * k, 88, 22, OpaqueColour({18, 20, 30}));
        v.FillRect(123, 352 + 24 * k, 6, 6, OpaqueColour({30, 30, 36}));
    }

    // Weapons, targets and energy.
    Well(v, 248, 330, 124, 143);
    Caption(v, t, 310, 336, "WEAPONS");
    Well(v, 372, 330, 58, 143);
    Caption(v, t, 401, 336, "TARGET");
    Well(v, 440, 330, 86, 143);
    Caption(v, t, 456, 336, "FREE", 7);
    Caption(v, t, 483, 336, "WPN", 7);
    Caption(v, t, 510, 336, "SHD", 7);
    for (int x : {446, 473, 500}) {
        v.FillRect(x, 346, 20, 100, OpaqueColour({14, 16, 24}));
        for (int y = 356; y < 446; y += 10) v.FillRect(x, y, 20, 1, OpaqueColour({30, 34, 46}));
    }
    ButtonFace(v, t, 475, 450, 19, 12, {150, 110, 60}, ">S");
    ButtonFace(v, t, 500, 450, 19, 12, {70, 110, 170}, ">W");

    // The range scale beside the viewer, far at the top, near at the bottom.
    Well(v, 556, 40, 44, 360);
    Caption(v, t, 578, 46, "FAR", 7);
    Caption(v, t, 578, 393, "NEAR", 7);
    v.FillRect(577, 55, 2, 328, OpaqueColour({70, 80, 100}));
    for (int i = 0; i <= 5; ++i) v.FillRect(570, 67 + 62 * i, 16, 1, OpaqueColour({110, 120, 140}));

    // The approach buttons.
    Caption(v, t, 577, 420, "APPROACH");
    ButtonFace(v, t, 536, 430, 82, 11, {70, 140, 90}, "CLOSER");
    ButtonFace(v, t, 536, 446, 82, 30, {140, 100, 60}, "FARTHER");
}

void PaintFightSurrender(Canvas& canvas, const Paint& p) {
    // Rows 0..8 the player's surrender, rows 9..17 the acceptance of the opponent's.
    for (int half = 0; half < 2; ++half) {
        View row(canvas, 0, 9 * half, 90, 9);
        const Rgb c = half == 0 ? p.asset.colour : Rgb{60, 170, 80};
        ButtonFace(row, p.text, 2, 0, 87, 9, c, PartOf(p.label, static_cast<size_t>(half)));
    }
}

void PaintFightWarnings(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const Rgb c = k == 0 ? Rgb{255, 200, 60} : p.asset.colour;
        f.Gradient(2, 2, 91, 25, Mix(c, kWhite, 0.3), Shade(c, 0.6));
        f.FrameRect(2, 2, 91, 25, 1, Mix(c, kWhite, 0.6));
        f.Disc(11, 14, 5, kWhite);
        const std::string caption = PartOf(p.label, static_cast<size_t>(k));
        const int px = p.text.FitSize(caption, 72, 20, 10);
        p.text.DrawCentred(f, 56, 14, caption, px, {40, 20, 20}, true);
    });
}

void PaintFightTargets(Canvas& canvas, const Paint& p) {
    // Five buttons side by side; rows 0..19 under the mouse, rows 20..39 at rest.
    for (int k = 0; k < 5; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            View b(canvas, 50 * k, lit ? 0 : 20, 50, 20);
            const Rgb c = lit ? Mix(p.asset.colour, kWhite, 0.35) : Shade(p.asset.colour, 0.7);
            ButtonFace(b, p.text, 1, 1, 48, 18, c, PartOf(p.label, static_cast<size_t>(k)));
        }
}

void PaintFightRangeMarker(Canvas& canvas, const Paint& p) {
    // A chevron pointing at the scale, with a ring that pulses round it.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double pulse = 0.5 + 0.5 * std::sin(k * 2 * 3.14159265 / p.asset.frames);
        f.Ring(12.5, 12.5, 8 + 3 * pulse, 1.2, Shade(p.asset.colour, 0.5 + 0.5 * pulse));
        f.Triangle(5, 12.5, 19, 5, 19, 20, p.asset.colour);
        f.Triangle(9, 12.5, 16, 9, 16, 16, Mix(p.asset.colour, kWhite, 0.6));
    });
}

void PaintFightEnergyBars(Canvas& canvas, const Paint&) {
    // Free energy, weapons and shields, each 20 columns; brighter at the top.
    constexpr std::array<Rgb, 3> kBars = {{{240, 200, 60}, {240, 90, 60}, {80, 150, 255}}};
    View v(canvas);
    for (int bar = 0; bar < 3; ++bar) {
        const Rgb c = kBars[static_cast<size_t>(bar)];
        for (int y = 0; y < 100; ++y) {
            // Gaps between the segments show the trough; the lowest row, all
            // an empty bar shows, is never one.
            if (y % 5 == 2) continue;
            const Rgb row = Mix(Mix(c, kWhite, 0.35), Shade(c, 0.6), y / 99.0);
            v.FillRect(20 * bar + 2, y, 16, 1, row);
        }
    }
}

void PaintFightEnergyMarker(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.Triangle(0, 0, 0, 5.9, 4, 3, p.asset.colour);
    v.FillRect(3, 2, 21, 2, p.asset.colour);
}

void PaintFightGauge(Canvas& canvas, const Paint& p) {
    // The upper half is the empty gauge, the lower half the full one.
    const int w = canvas.Width(), h = canvas.Height() / 2;
    View empty(canvas, 0, 0, w, h);
    empty.FillRect(0, 0, w, h, {40, 44, 56});
    empty.FrameRect(0, 0, w, h, 1, {100, 110, 130});
    View full(canvas, 0, h, w, h);
    full.Gradient(0, 1, w, h - 2, Mix(p.asset.colour, kWhite, 0.3), Shade(p.asset.colour, 0.65));
    full.FrameRect(0, 0, w, h, 1, Mix(p.asset.colour, kWhite, 0.5));
}

void PaintFightSystemIcons(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const std::string word = PartOf(p.label, static_cast<size_t>(k));
        const int px = p.text.FitSize(word, 24, 11, 9);
        p.text.DrawCentred(f, 12, 5, word, px, p.asset.colour, true);
    });
}

void PaintFightReadyLights(Canvas& canvas, const Paint&) {
    // x 0: not ready (red), x 6: ready (green).
    View v(canvas);
    v.Disc(3, 3, 2.6, {200, 50, 40});
    v.Disc(9, 3, 2.6, {80, 255, 100});
    v.Plot(2, 2, {255, 150, 140});
    v.Plot(8, 2, {210, 255, 210});
}

void PaintFightSpecials(Canvas& canvas, const Paint& p) {
    // Columns: at rest, under the mouse, active; one row of buttons per slot.
    constexpr std::array<int, 5> kTops = {0, 24, 48, 72, 96};
    constexpr std::array<int, 5> kRows = {24, 24, 24, 24, 22};
    for (int col = 0; col < 3; ++col)
        for (size_t k = 0; k < kTops.size(); ++k) {
            View b(canvas, 88 * col, kTops[k], 88, kRows[k]);
            const Rgb c = col == 0 ? p.asset.colour : col == 1 ? Mix(p.asset.colour, kWhite, 0.35) : Rgb{230, 170, 50};
            ButtonFace(b, p.text, 1, 1, 86, kRows[k] - 3, c, PartOf(p.label, k));
        }
}

}  // namespace qv::assetgen
