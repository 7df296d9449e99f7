// Small keyed pictures: the cursor sheet, list icons, marks and arrows. They
// are too small for words, so their shapes say what they are.
#include <array>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

// Draws a 0/1 pattern, one string a row.
template <size_t N>
void Pattern(View& v, int x, int y, const std::array<const char*, N>& rows, Rgb c) {
    for (size_t r = 0; r < N; ++r)
        for (int i = 0; rows[r][i]; ++i)
            if (rows[r][i] == '#') v.Plot(x + i, y + static_cast<int>(r), c);
}

void ArrowHead(View& v, double cx, double cy, double size, int dir, Rgb c) {
    // dir: 0 left, 1 right, 2 up, 3 down
    const double s = size;
    switch (dir) {
        case 0: v.Triangle(cx - s, cy, cx + s, cy - s, cx + s, cy + s, c); break;
        case 1: v.Triangle(cx + s, cy, cx - s, cy - s, cx - s, cy + s, c); break;
        case 2: v.Triangle(cx, cy - s, cx - s, cy + s, cx + s, cy + s, c); break;
        default: v.Triangle(cx, cy + s, cx - s, cy - s, cx + s, cy - s, c); break;
    }
}

}  // namespace

void PaintCursor(Canvas& canvas, const Paint& p) {
    // Frames by their left edge: 0 arrow, 23 map cursor, 46 crosshair,
    // 69 spare, 92 planet marker, 115/138/161 left, right and down scroll
    // arrows, and the up arrow, which the game reads from x 183.
    const Rgb white = p.asset.colour, green{100, 255, 120}, amber{255, 200, 80};
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        switch (k) {
            case 0:
                f.Triangle(0, 0, 0, 16, 11, 11, white);
                f.Line(4, 12, 8, 20, white);
                f.Line(5, 12, 9, 20, white);
                break;
            case 1:
                f.Line(0, 0, 8, 0, green);
                f.Line(0, 0, 0, 8, green);
                f.Line(0, 0, 10, 10, green);
                break;
            case 2:
                f.Ring(11.5, 11.5, 7, 1.2, green);
                f.Line(11, 0, 11, 22, green);
                f.Line(0, 11, 22, 11, green);
                break;
            case 3: f.Disc(11.5, 11.5, 3, {120, 120, 120}); break;
            case 4:
                f.Ring(11.5, 11.5, 9, 1.5, amber);
                f.Disc(11.5, 11.5, 2, amber);
                break;
            case 5: ArrowHead(f, 11, 11, 8, 0, white); break;
            case 6: ArrowHead(f, 11, 11, 8, 1, white); break;
            case 7: ArrowHead(f, 11, 11, 8, 3, white); f.FillRect(22, 0, 1, 23, kBlack); break;
            case 8: ArrowHead(f, 12, 11, 8, 2, white); break;
        }
    });
}

void PaintHeart(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Pattern<6>(v, 0, 0, {".#.#..", "######", "######", ".####.", "..##..", "......"}, p.asset.colour);
}

void PaintRedCross(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.FillRect(0, 0, 6, 6, kWhite);
    v.FillRect(2, 0, 2, 6, p.asset.colour);
    v.FillRect(0, 2, 6, 2, p.asset.colour);
}

void PaintToolIcon(Canvas& canvas, const Paint& p) {
    // 1 scanner range, 2 coordinate grid, 3 centre on ship, 4 centre on destination.
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.FrameRect(0, 0, 12, 15, 1, Shade(c, 0.6));
    switch (p.number) {
        case 1: v.Ring(6, 7.5, 4, 1.2, c); v.Plot(6, 7, c); break;
        case 2:
            for (int i = 3; i < 12; i += 3) v.FillRect(i, 2, 1, 11, c);
            for (int i = 4; i < 15; i += 4) v.FillRect(2, i, 8, 1, c);
            break;
        case 3: v.Triangle(6, 3, 2, 12, 10, 12, c); break;
        default:
            v.Ring(6, 7.5, 3.5, 1, c);
            v.Line(6, 2, 6, 13, c);
            v.Line(1, 7, 11, 7, c);
            break;
    }
}

void PaintPlanetIcon(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.Disc(4, 4, 3.6, p.asset.colour);
    v.Plot(2, 2, Mix(p.asset.colour, kWhite, 0.6));
}

void PaintStationIcon(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.FrameRect(0, 0, 8, 8, 1, p.asset.colour);
    v.FillRect(3, 3, 2, 2, {255, 220, 80});
}

void PaintStationMark(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.FrameRect(0, 0, 10, 10, 1, p.asset.colour);
    v.FillRect(3, 3, 4, 4, p.asset.colour);
}

void PaintArrow(Canvas& canvas, const Paint& p) {
    // The list arrows, in pairs by direction: 1 one unit right, 2 ten units
    // right, 3 ten units left, 4 one unit left. A single unit is a solid
    // head, ten a double chevron.
    View v(canvas);
    constexpr std::array<std::array<const char*, 6>, 4> kArrows = {{
        {"..#...", "..##..", "..###.", "..##..", "..#...", "......"},
        {"#..#..", ".#..#.", "..#..#", ".#..#.", "#..#..", "......"},
        {"..#..#", ".#..#.", "#..#..", ".#..#.", "..#..#", "......"},
        {"...#..", "..##..", ".###..", "..##..", "...#..", "......"},
    }};
    Pattern<6>(v, 0, 0, kArrows[static_cast<size_t>((p.number + 3) % 4)], p.asset.colour);
}

void PaintEnergyMark(Canvas& canvas, const Paint& p) {
    View v(canvas);
    v.Fill(p.asset.colour);
}

void PaintUpgradeCells(Canvas& canvas, const Paint& p) {
    // Four 15 × 7 cells: upgradable, upgradable under the cursor, not
    // researchable, upgraded.
    constexpr std::array<Rgb, 4> kFaces = {{{60, 150, 70}, {240, 220, 80}, {100, 100, 110}, {80, 190, 230}}};
    for (int cell = 0; cell < 4; ++cell) {
        View f(canvas, cell * 15, 0, 15, 7);
        const Rgb c = cell == 0 ? p.asset.colour : kFaces[static_cast<size_t>(cell)];
        f.FillRect(0, 0, 15, 7, c);
        f.FrameRect(0, 0, 15, 7, 1, Mix(c, kWhite, 0.5));
        const Rgb mark{20, 30, 20};
        if (cell < 2) Pattern<3>(f, 5, 2, {"..#..", ".###.", "#####"}, mark);
        else if (cell == 2) f.FillRect(4, 3, 7, 1, mark);
        else Pattern<3>(f, 4, 2, {"......#", "#...#..", ".###..."}, mark);
    }
}

void PaintScrollArrow(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.FillRect(0, 0, 16, 16, Shade(c, 0.35));
    v.FrameRect(0, 0, 16, 16, 1, c);
    ArrowHead(v, 8, 8, 5, p.asset.variant == 0 ? 2 : 3, c);
}

}  // namespace qv::assetgen
