// The fight's animation sheets, keyed on black: the opponent's ship as it
// comes closer frame by frame, the player's beams and missiles on their way,
// the impacts, both ships' shield flashes and the explosion. The large
// sheets are painted in a few hundred colours at most so that they are
// written with a palette and load quickly at every fight's start.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Snaps every colour to a grid of 6 x 7 x 6 levels (252 colours at most);
// what falls to black becomes transparent, as dim edges may.
void Posterize(Canvas& canvas) {
    const auto snap = [](uint8_t v, int levels) {
        const double step = 255.0 / (levels - 1);
        return static_cast<uint8_t>(std::lround(std::round(v / step) * step));
    };
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb c = canvas.Get(x, y);
            canvas.Set(x, y, {snap(c.r, 6), snap(c.g, 7), snap(c.b, 6)});
        }
}


// A line of discs: a soft-edged stroke from a to b.
void Stroke(View& f, double ax, double ay, double bx, double by, double r, Rgb c) {
    const double len = std::hypot(bx - ax, by - ay);
    const int steps = std::max(1, static_cast<int>(len));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        f.Disc(ax + (bx - ax) * t, ay + (by - ay) * t, r, c);
    }
}

// The ship, its nose to the left, centred at (cx, cy) and scaled by s.
void Ship(View& f, double cx, double cy, double s, int race, int hullClass, int frame) {
    const Rgb c = kRaceColours[static_cast<size_t>(std::clamp(race, 0, 7))];
    const Rgb dark = Shade(c, 0.55), light = Mix(c, kWhite, 0.45), glow{255, 200, 110};
    constexpr std::array<double, 6> kLength = {0, 190, 240, 260, 300, 250};
    constexpr std::array<double, 6> kHeight = {0, 44, 70, 62, 84, 70};
    const double L = kLength[static_cast<size_t>(std::clamp(hullClass, 1, 5))] * s;
    const double H = kHeight[static_cast<size_t>(std::clamp(hullClass, 1, 5))] * s;
    const double x0 = cx - L / 2, x1 = cx + L / 2;
    const auto at = [&](double fx, double fy) { return std::array<double, 2>{x0 + L * fx, cy + H * fy}; };
    const auto tri = [&](double ax, double ay, double bx, double by, double qx, double qy, Rgb col) {
        const auto a = at(ax, ay), b = at(bx, by), q = at(qx, qy);
        f.Triangle(a[0], a[1], b[0], b[1], q[0], q[1], col);
    };
    const auto box = [&](double fx, double fy, double fw, double fh, Rgb col) {
        const auto a = at(fx, fy);
        f.FillRect(static_cast<int>(a[0]), static_cast<int>(a[1]), std::max(1, static_cast<int>(L * fw)),
                   std::max(1, static_cast<int>(H * fh)), col);
    };
    switch (hullClass) {
        case 1:  // scout: a slim dart with swept fins
            tri(0, 0, 1, -0.25, 1, 0.25, c);
            tri(0.05, 0.02, 1, 0.05, 1, 0.25, dark);
            tri(0.55, -0.1, 0.95, -0.5, 0.95, -0.1, dark);
            tri(0.55, 0.1, 0.95, 0.5, 0.95, 0.1, dark);
            break;
        case 2:  // trader: a blunt body with a ring of cargo pods
            box(0.12, -0.3, 0.85, 0.6, c);
            tri(0, 0, 0.12, -0.3, 0.12, 0.3, light);
            box(0.12, 0.05, 0.85, 0.25, dark);
            for (int i = 0; i < 4; ++i) box(0.3 + 0.14 * i, -0.5, 0.1, 1.0, Shade(c, 0.8));
            break;
        case 3:  // frigate: a long hull with wings above and below
            tri(0, 0, 1, -0.2, 1, 0.2, c);
            tri(0.05, 0.02, 1, 0.03, 1, 0.2, dark);
            tri(0.35, -0.12, 0.9, -0.5, 0.9, -0.1, dark);
            tri(0.35, 0.12, 0.9, 0.5, 0.9, 0.1, dark);
            box(0.4, -0.1, 0.4, 0.08, light);
            break;
        case 4:  // destroyer: heavy decks stacked along a long keel
            box(0.08, -0.22, 0.92, 0.44, c);
            tri(0, 0, 0.08, -0.22, 0.08, 0.22, light);
            box(0.25, -0.45, 0.55, 0.25, dark);
            box(0.3, 0.22, 0.5, 0.2, dark);
            for (int i = 0; i < 3; ++i) box(0.3 + 0.18 * i, -0.55, 0.06, 0.12, light);  // turrets
            break;
        default:  // pirate: a jagged wedge
            tri(0, 0.1, 1, -0.3, 1, 0.35, c);
            tri(0.2, -0.05, 0.55, -0.55, 0.7, -0.1, dark);
            tri(0.3, 0.15, 0.6, 0.6, 0.75, 0.2, dark);
            tri(0.05, 0.1, 0.25, 0.0, 0.25, 0.2, light);
            break;
    }
    // Windows along the hull, and the drive's glow flickering at the stern.
    for (int w = 0; w < 3 + hullClass; ++w) {
        const auto p = at(0.25 + 0.1 * w, -0.05);
        if (p[0] < x1 - 4 * s) f.Disc(p[0], p[1], std::max(0.8, 2.2 * s), {255, 255, 200});
    }
    const double flicker = 0.8 + 0.2 * std::sin(frame * 1.3);
    f.Disc(x1 + 3 * s, cy, std::max(1.5, 9 * s * flicker), glow);
    f.Disc(x1 + 2 * s, cy, std::max(1.0, 5 * s * flicker), {255, 255, 220});
    if (race == 7) f.Disc(x0 + L * 0.45, cy + H * 0.05, std::max(1.0, 7 * s), {40, 40, 40});  // the black mark
}

}  // namespace

void PaintFightOppShip(Canvas& canvas, const Paint& p) {
    const int race = p.asset.variant / 10, hullClass = p.asset.variant % 10;
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        // Small at the far end of the approach, filling the view when closest.
        const double s = 0.22 + 0.78 * k / (p.asset.frames - 1);
        Ship(f, f.Width() / 2.0, f.Height() / 2.0, s, race, hullClass, k);
    });
    Posterize(canvas);
}

void PaintFightImpact(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double t = static_cast<double>(k) / (p.asset.frames - 1);
        const double fade = 1 - 0.75 * t;
        for (int i = 0; i < 10; ++i) {
            const double a = i * kTau / 10 + 0.3;
            const double r0 = 4 + 20 * t, r1 = 8 + 24 * t;
            Stroke(f, 30 + r0 * std::cos(a), 30 + r0 * std::sin(a), 30 + r1 * std::cos(a), 30 + r1 * std::sin(a), 0.8,
                   Shade({255, 180, 80}, fade));
        }
        f.Disc(30, 30, 12 * (1 - t) + 2, Shade(p.asset.colour, fade));
        f.Disc(30, 30, 6 * (1 - t) + 1, Shade(kWhite, fade));
    });
}

void PaintFightExplosion(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double t = static_cast<double>(k) / (p.asset.frames - 1);
        const double cx = 100, cy = 97;
        Rng rng(p.seed);  // the same debris in every frame, each further out
        for (int i = 0; i < 28; ++i) {
            const double a = rng.Unit() * kTau, speed = 40 + 60 * rng.Unit();
            const double r = speed * std::sqrt(t);
            f.Disc(cx + r * std::cos(a), cy + r * std::sin(a), 1.5 + rng.Unit() * 1.5, Shade({220, 190, 150}, 1 - 0.7 * t));
        }
        // A fireball that swells, then fades to smoke.
        const double radius = 12 + 78 * std::sqrt(t);
        Rng puffs(p.seed + static_cast<uint32_t>(k) * 977u);
        for (int i = 0; i < 9; ++i) {
            const double a = puffs.Unit() * kTau, d = radius * 0.45 * puffs.Unit();
            // Fire first; it burns down to smoke only in the last half.
            const Rgb smoke = Mix({255, 110, 30}, {90, 80, 75}, std::clamp((t - 0.45) * 2, 0.0, 1.0));
            f.Disc(cx + d * std::cos(a), cy + d * std::sin(a), radius * (0.45 + 0.2 * puffs.Unit()), smoke);
        }
        if (t < 0.8) f.Disc(cx, cy, radius * 0.6 * (1 - t), Mix({255, 240, 140}, {255, 150, 40}, t));
        if (t < 0.4) f.Disc(cx, cy, radius * 0.35 * (1 - 2 * t), kWhite);
    });
    Posterize(canvas);
}

void PaintFightOppShield(Canvas& canvas, const Paint& p) {
    // A bubble round the opponent that flares and fades, lattice and all.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double b = k < 3 ? 0.6 + 0.2 * k : 1 - (k - 3) / 21.0 * 0.8;
        const Rgb c = Shade(p.asset.colour, b);
        const double cx = 115, cy = 60, rx = 108, ry = 55;
        for (int i = 0; i < 720; ++i) {
            const double a = i * kTau / 720;
            for (double th = 0; th < 3 + 2 * b; th += 1)
                f.Plot(static_cast<int>(cx + (rx - th) * std::cos(a)), static_cast<int>(cy + (ry - th) * std::sin(a)),
                       c);
        }
        for (int y = 8; y < 112; y += 9)
            for (int x = 10 + (y / 9 % 2) * 6; x < 220; x += 12) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                const double d = dx * dx + dy * dy;
                if (d < 1 && d > 0.45) f.Plot(x, y, Shade(c, 0.8));
            }
    });
    Posterize(canvas);
}

void PaintFightShipShield(Canvas& canvas, const Paint& p) {
    // The player's own shield lights up round the edges of the view.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double b = k < 2 ? 0.7 + 0.15 * k : 1 - (k - 2) / 22.0 * 0.8;
        const int w = f.Width(), h = f.Height();
        for (int band = 0; band < 10; ++band) {
            const Rgb c = Shade(p.asset.colour, b * (1 - band / 12.0));
            f.FrameRect(band, band, w - 2 * band, h - 2 * band, 1, c);
        }
        for (int i = 0; i < 4; ++i) {
            const double a0 = i * kTau / 4 + k * 0.05;
            for (int s = 0; s < 40; ++s) {
                const double a = a0 + s * 0.01;
                f.Plot(static_cast<int>(w / 2 + 185 * std::cos(a)), static_cast<int>(h / 2 + 110 * std::sin(a)),
                       Shade(kWhite, b));
            }
        }
    });
    Posterize(canvas);
}

void PaintFightBeamShot(Canvas& canvas, const Paint& p) {
    // From the gun at the lower right to the opponent at the left: the beam
    // reaches out, holds with a flare where it strikes, then fades.
    const bool ion = p.asset.variant == 20;
    const Rgb c = ion ? Rgb{200, 110, 255} : Hue((p.number - 1) / 11.0 * 0.8, 1.0);
    const double sx = 196, sy = 136, ex = 4, ey = 22;
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double reach = std::min(1.0, (k + 1) / 3.0);
        const double fade = k < 14 ? 1.0 : 1 - (k - 14) / 10.0;
        const double width = (ion ? 4.5 : 2.5) * (0.8 + 0.2 * std::sin(k * 1.7)) * fade + 0.6;
        const double tx = sx + (ex - sx) * reach, ty = sy + (ey - sy) * reach;
        Stroke(f, sx, sy, tx, ty, width, Shade(c, fade));
        Stroke(f, sx, sy, tx, ty, std::max(0.6, width * 0.4), Shade(kWhite, fade));
        f.Disc(sx, sy, 5 * fade + 1, Shade(Mix(c, kWhite, 0.5), fade));
        if (reach >= 1 && fade > 0.2) f.Disc(ex + 4, ey, 6 + 3 * std::sin(k * 2.1), Shade(Mix(c, kWhite, 0.6), fade));
    });
    Posterize(canvas);
}

void PaintFightMissileShot(Canvas& canvas, const Paint& p) {
    // From the launcher at the lower left, on a curve, to the opponent; the
    // missile grows smaller as it flies away and trails its smoke.
    const Rgb c = p.asset.variant == 21   ? Rgb{255, 80, 70}
                  : p.asset.variant == 22 ? Rgb{110, 255, 120}
                                          : Hue(0.08 + (p.number - 1) / 11.0 * 0.5, 1.0);
    const auto path = [](double t) {
        const double u = 1 - t;
        // A quadratic curve from (12, 160) through a bend near (70, 40) to (195, 50).
        return std::array<double, 2>{u * u * 12 + 2 * u * t * 70 + t * t * 195, u * u * 160 + 2 * u * t * 40 + t * t * 50};
    };
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double t = static_cast<double>(k) / (p.asset.frames - 1);
        for (int j = 12; j >= 1; --j) {
            const double tj = t - j * 0.012;
            if (tj < 0) continue;
            const auto q = path(tj);
            f.Disc(q[0], q[1], 1 + j * 0.35 * (1 - 0.6 * tj), Shade({170, 170, 180}, 1 - j / 13.0));
        }
        const auto a = path(t), b = path(std::min(1.0, t + 0.01));
        const double dx = b[0] - a[0], dy = b[1] - a[1], n = std::max(1e-6, std::hypot(dx, dy));
        const double len = 18 * (1 - 0.7 * t) + 4;
        const double ux = dx / n, uy = dy / n;
        f.Disc(a[0] - ux * len * 0.6, a[1] - uy * len * 0.6, 2.5 * (1 - 0.5 * t) + 1, {255, 200, 90});  // flame
        Stroke(f, a[0] - ux * len * 0.5, a[1] - uy * len * 0.5, a[0] + ux * len * 0.5, a[1] + uy * len * 0.5,
               1.6 * (1 - 0.5 * t) + 0.6, c);
        f.Disc(a[0] + ux * len * 0.5, a[1] + uy * len * 0.5, 1.2, kWhite);
    });
    Posterize(canvas);
}

}  // namespace qv::assetgen
