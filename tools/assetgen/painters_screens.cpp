// Opaque pictures: screens, menu, panels, plates, bars, doors, buttons and
// portraits. None of them may hold a colour that becomes 0 in 16 bits, since
// that would make a hole where the game copies them with the colour key.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

// Lifts every channel clear of the 16-bit black.
Rgb Opaque(Rgb c) {
    return {static_cast<uint8_t>(std::max<int>(c.r, 24)), static_cast<uint8_t>(std::max<int>(c.g, 24)),
            static_cast<uint8_t>(std::max<int>(c.b, 24))};
}

constexpr std::array<const char*, 7> kPosts = {"", "NAV", "COM", "TAC", "MED", "SCI", "ENG"};

const char* PostName(int post) { return post >= 1 && post <= 6 ? kPosts[static_cast<size_t>(post)] : ""; }

void Bevel(View& v, Rgb c) {
    v.FillRect(0, 0, v.Width(), 1, Opaque(Mix(c, kWhite, 0.5)));
    v.FillRect(0, 0, 1, v.Height(), Opaque(Mix(c, kWhite, 0.5)));
    v.FillRect(0, v.Height() - 1, v.Width(), 1, Opaque(Shade(c, 0.5)));
    v.FillRect(v.Width() - 1, 0, 1, v.Height(), Opaque(Shade(c, 0.5)));
}

}  // namespace

void PaintScreen(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Mix(c, kWhite, 0.15)), Opaque(Shade(c, 0.45)));
    // Wide soft rings give the picture some depth behind its title.
    for (int i = 0; i < 6; ++i)
        v.Ring(v.Width() * 0.5, v.Height() * 0.45, v.Height() * (0.15 + 0.07 * i), 3, Opaque(Mix(c, kWhite, 0.3)));
    v.FrameRect(0, 0, v.Width(), v.Height(), 4, Opaque(Mix(c, kWhite, 0.55)));
    const int px = p.text.FitSize(p.label, v.Width() * 3 / 4, v.Height() / 4, 72);
    p.text.DrawCentred(v, v.Width() / 2, v.Height() * 2 / 5, p.label, px, kWhite);
    if (p.asset.variant == 1) {
        // The loading screen's bar runs along x 10..620, y 396..441.
        v.FillRect(6, 392, 628, 54, Opaque(Shade(c, 0.3)));
        v.FrameRect(6, 392, 628, 54, 2, Opaque(Mix(c, kWhite, 0.5)));
    }
}

void PaintMenuTitle(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.Gradient(0, 0, v.Width(), v.Height(), {30, 40, 90}, {60, 30, 80});
    Rng rng(p.seed);
    for (int i = 0; i < 120; ++i) v.Plot(rng.Below(v.Width()), rng.Below(v.Height()), {200, 200, 230});
    p.text.DrawCentred(v, v.Width() / 2, 48, p.label, 56, p.asset.colour);
    p.text.DrawCentred(v, v.Width() / 2, 96, "MAIN MENU", 16, {200, 210, 255});
    v.FillRect(0, v.Height() - 3, v.Width(), 3, p.asset.colour);
}

void PaintMenuButton(Canvas& canvas, const Paint& p) {
    // Rows 0..59 are the button at rest, rows 60..119 the button under the cursor.
    const Rgb c = p.asset.colour;
    View normal(canvas, 0, 0, canvas.Width(), 60);
    normal.Gradient(0, 0, normal.Width(), 60, {35, 45, 80}, {25, 30, 60});
    normal.FrameRect(120, 8, 400, 44, 2, Opaque(Shade(c, 0.6)));
    p.text.DrawCentred(normal, normal.Width() / 2, 30, p.label, 26, c);

    View lit(canvas, 0, 60, canvas.Width(), 60);
    lit.Gradient(0, 0, lit.Width(), 60, {60, 90, 150}, {40, 60, 110});
    lit.FillRect(120, 8, 400, 44, {70, 110, 170});
    lit.FrameRect(120, 8, 400, 44, 3, {255, 240, 150});
    p.text.DrawCentred(lit, lit.Width() / 2, 30, "> " + p.label + " <", 26, {255, 255, 200});
}

void PaintProgressBar(Canvas& canvas, const Paint& p) {
    View v(canvas);
    for (int x = 0; x < v.Width(); ++x) {
        const Rgb c = Mix(p.asset.colour, {250, 230, 80}, double(x) / v.Width());
        v.Gradient(x, 0, 1, v.Height(), Opaque(Mix(c, kWhite, 0.35)), Opaque(Shade(c, 0.55)));
    }
    for (int x = 0; x < v.Width(); x += 61) v.FillRect(x, 0, 1, v.Height(), {40, 90, 40});
    p.text.Draw(v, 6, 16, p.label, 12, {30, 60, 30});
}

void PaintBridge(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Mix(c, kWhite, 0.1)), Opaque(Shade(c, 0.6)));
    const Rgb edge = Opaque(Mix(c, kWhite, 0.45)), well = Opaque(Shade(c, 0.45));

    // The viewer is open space: pure black, so the star map shows through.
    v.FrameRect(117, 21, 408, 248, 4, edge);
    v.FillRect(121, 25, 400, 240, kBlack);

    // Officer seats with their health bars.
    constexpr int kSeatX[] = {24, 24, 24, 538, 538, 538};
    constexpr int kSeatY[] = {29, 155, 289, 29, 155, 289};
    for (int i = 0; i < 6; ++i) {
        v.FillRect(kSeatX[i] - 3, kSeatY[i] - 3, 86, 121, well);
        v.FrameRect(kSeatX[i] - 3, kSeatY[i] - 3, 86, 121, 1, edge);
        p.text.DrawCentred(v, kSeatX[i] + 40, kSeatY[i] + 50, PostName(i + 1), 14, edge);
    }
    // Button bar, side panel, console and the top bar's switches.
    v.FillRect(134, 281, 246, 126, well);
    v.FrameRect(134, 281, 246, 126, 1, edge);
    v.FillRect(380, 277, 130, 130, well);
    v.FrameRect(378, 275, 134, 134, 2, edge);
    v.FillRect(10, 414, 620, 60, {24, 32, 52});
    v.FrameRect(10, 414, 620, 60, 2, edge);
    v.FrameRect(372, 2, 104, 18, 1, edge);
}

void PaintPanel(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Mix(c, kWhite, 0.1)), Opaque(Shade(c, 0.7)));
    v.FrameRect(0, 0, v.Width(), v.Height(), 2, Opaque(Mix(c, kWhite, 0.4)));
    // No caption: the panels write their lines over the whole square.
}

void PaintSlider(Canvas& canvas, const Paint& p) {
    // The side panels' bars lie under the lower rows of their text, so they
    // stay dark enough for the light glyphs to read over them.
    View v(canvas);
    const Rgb c = Opaque(p.asset.colour);
    if (p.asset.variant == 1) {
        v.Fill(Opaque(Shade(c, 0.45)));
        v.FillRect(0, v.Height() - 1, v.Width(), 1, c);
    } else {
        v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Shade(c, 0.55)), Opaque(Shade(c, 0.8)));
        v.FillRect(0, v.Height() - 1, v.Width(), 1, c);
    }
}

void PaintPlate(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.variant == 1 ? Opaque(Mix(p.asset.colour, kWhite, 0.2)) : Opaque(p.asset.colour);
    v.Fill(c);
    Bevel(v, c);
    if (p.label.empty()) return;
    const int px = p.text.FitSize(p.label, v.Width() - 2, v.Height(), 24);
    p.text.DrawCentred(v, v.Width() / 2, v.Height() / 2, p.label, px, p.asset.variant == 1 ? Rgb{30, 30, 30} : kWhite,
                       px < 12);
}

void PaintBar(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = Opaque(p.asset.colour);
    if (p.asset.variant == 1) {
        // The empty bar: a dark trough with a rim.
        v.Fill(Opaque(Shade(c, 0.5)));
        v.FrameRect(0, 0, v.Width(), v.Height(), 1, c);
    } else {
        v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Mix(c, kWhite, 0.4)), c);
    }
}

void PaintDoors(Canvas& canvas, const Paint& p) {
    const int half = canvas.Width() / 2;
    const Rgb c = p.asset.colour;
    for (int side = 0; side < 2; ++side) {
        View door(canvas, side * half, 0, half, canvas.Height());
        door.Gradient(0, 0, half, door.Height(), Opaque(Mix(c, kWhite, 0.2)), Opaque(Shade(c, 0.6)));
        Bevel(door, c);
        // Hazard stripes along the edge where the two doors meet.
        const int stripeX = side == 0 ? half - 12 : 0;
        for (int y = 0; y < door.Height(); ++y)
            for (int x = 0; x < 12; ++x)
                door.Plot(stripeX + x, y, ((x + y) / 6) % 2 ? Rgb{230, 190, 40} : Rgb{50, 50, 50});
        if (door.Height() >= 40) {
            for (int y = 10; y < door.Height(); y += 40) {
                door.Disc(8, y, 2.5, Opaque(Shade(c, 0.4)));
                door.Disc(half - 20, y, 2.5, Opaque(Shade(c, 0.4)));
            }
            // Panel seams, so the viewer's doors read as plates of steel.
            for (int y = 60; y < door.Height(); y += 60) door.FillRect(16, y, half - 40, 1, Opaque(Shade(c, 0.45)));
        } else {
            p.text.DrawCentred(door, half / 2, door.Height() / 2, side == 0 ? "L" : "R", 9, kWhite, true);
        }
    }
}

void PaintNoise(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            const int g = 40 + rng.Below(180);
            v.Plot(x, y, {static_cast<uint8_t>(g), static_cast<uint8_t>(g), static_cast<uint8_t>(g + 10)});
        }
    p.text.Draw(v, 4, 4, p.label, 10, {255, 255, 255}, true);
}

void PaintNoiseBand(Canvas& canvas, const Paint& p) {
    // Keyed: the band's gaps are black and let the viewer show through.
    View v(canvas);
    Rng rng(p.seed);
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            if (rng.Unit() < 0.35) continue;
            const int g = 80 + rng.Below(170);
            v.Plot(x, y, {static_cast<uint8_t>(g), static_cast<uint8_t>(g), static_cast<uint8_t>(g)});
        }
    // No caption: the band flickers over the viewer and over the fight.
}

void PaintButtonStrip(Canvas& canvas, const Paint& p) {
    const Rgb c = p.asset.colour;
    int px = 12;
    // One size for every frame: the longest line decides.
    std::string_view rest = p.label;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        const std::string_view line = rest.substr(0, bar);
        px = std::min(px, p.text.FitSize(line, 46, 20, 12));
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        // The button glows up and down again over its eight frames.
        const double glow = 0.5 - 0.5 * std::cos(k * 2 * 3.14159265 / p.asset.frames);
        const Rgb face = Opaque(Mix(Shade(c, 0.55), c, glow));
        f.Gradient(0, 0, f.Width(), f.Height(), Opaque(Mix(face, kWhite, 0.15)), Opaque(Shade(face, 0.7)));
        f.FrameRect(0, 0, f.Width(), f.Height(), 2, Opaque(Mix(c, kWhite, 0.3 + 0.5 * glow)));
        // A light runs round the rim, one step a frame.
        const int along = k * 2 * (f.Width() + f.Height()) / p.asset.frames;
        const int lx = along < f.Width() ? along : along < f.Width() + f.Height() ? f.Width() - 3 : 0;
        const int ly = along < f.Width() ? 0 : along < f.Width() + f.Height() ? along - f.Width() : f.Height() - 3;
        f.FillRect(std::min(lx, f.Width() - 3), std::min(ly, f.Height() - 3), 3, 3, {255, 255, 200});
        CentredLines(f, p.text, p.label, px, kWhite);
    });
}

void PaintBlankStrip(Canvas& canvas, const Paint& p) {
    const Rgb c = p.asset.colour;
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        f.Fill(Opaque(c));
        f.FrameRect(0, 0, f.Width(), f.Height(), 2, Opaque(Mix(c, kWhite, 0.25)));
        for (int y = 8; y < f.Height() - 4; y += 6) f.FillRect(6, y, f.Width() - 12, 1, Opaque(Shade(c, 0.75)));
        // A faint light steps across the blank so its animation can be seen.
        f.FillRect(4 + k * 5, f.Height() - 6, 4, 2, Opaque(Mix(c, kWhite, 0.5)));
    });
}

void PaintStateOverlay(Canvas& canvas, const Paint& p) {
    // One 60 × 60 cell per state, drawn keyed over a 50 × 50 button placed 8
    // pixels in (x and y 8..57): a bezel round the button, and for a
    // disabled button a fine dark screen over its face that greys it out.
    constexpr std::array<Rgb, 3> kRims = {{{110, 120, 140}, {90, 255, 110}, {200, 60, 50}}};
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const Rgb rim = kRims[static_cast<size_t>(k)];
        f.FrameRect(5, 5, 56, 56, 3, Opaque(Shade(rim, 0.55)));
        f.FrameRect(6, 6, 54, 54, 1, rim);
        if (k == 1) {
            // Lit: bright corners, as if the bezel glows.
            for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{5, 5}, {53, 5}, {5, 53}, {53, 53}}}) {
                f.FillRect(x, y, 8, 3, {200, 255, 200});
                f.FillRect(x + (x > 5 ? 5 : 0), y, 3, 8, {200, 255, 200});
            }
        }
        if (k == 2) {
            for (int y = 8; y < 58; ++y)
                for (int x = 8 + (y & 1); x < 58; x += 2) f.Plot(x, y, {28, 26, 30});
        }
    });
}

}  // namespace qv::assetgen
