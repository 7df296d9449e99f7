// Keyed pictures of space and of the star map: every shape sits on pure
// black, which the game's colour key makes transparent.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Keeps a lit colour clear of the 16-bit black inside a shape.
Rgb Lit(Rgb c, double f) {
    const Rgb s = Shade(c, f);
    return {static_cast<uint8_t>(std::max<int>(s.r, 16)), static_cast<uint8_t>(std::max<int>(s.g, 16)),
            static_cast<uint8_t>(std::max<int>(s.b, 16))};
}

// A shaded sphere lit from the upper left, with a surface mark that turns
// with `turn` (0..1) so the animation can be seen.
void Sphere(View& f, double cx, double cy, double r, Rgb c, double turn, bool bands) {
    const double spotLon = turn * kTau;
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const double dz = std::sqrt(1 - d2);
            const double light = std::max(0.0, -0.5 * dx - 0.5 * dy + 0.7 * dz);
            Rgb base = c;
            // Longitude of this point on the turning globe.
            const double lon = std::atan2(dx, dz) + spotLon;
            if (bands) {
                if (std::sin(dy * 9 + std::sin(lon) * 0.6) > 0.3) base = Mix(c, kWhite, 0.25);
            } else {
                // Patches that repeat round the globe, so some always face the viewer.
                const double lat = std::asin(std::clamp(dy, -1.0, 1.0));
                const double land = std::sin(3 * lon + 2 * lat) * std::cos(4 * lat - lon) + 0.3 * std::sin(5 * lon);
                if (land > 0.35) base = Mix(c, {30, 30, 30}, 0.4);
                else if (land < -0.6) base = Mix(c, kWhite, 0.3);
            }
            f.Plot(x, y, Lit(base, 0.35 + 0.75 * light));
        }
}

// Pirate hulls, whatever the band of their type number.
constexpr Rgb kPirateColour{255, 90, 200};

Rgb RaceColour(int race) {
    constexpr std::array<Rgb, 7> kRaces = {{{150, 150, 160}, {80, 140, 255}, {255, 150, 60}, {90, 220, 100},
                                           {190, 110, 255}, {240, 230, 80}, {255, 80, 80}}};
    return kRaces[static_cast<size_t>(std::clamp(race, 0, 6))];
}

// A dim, blobby cloud: a few soft lumps summed; the thin edge becomes black.
void Cloud(View& v, Rng& rng, Rgb c, int lumps, double scale, double strength) {
    struct Lump { double x, y, r, w; };
    std::vector<Lump> ls;
    for (int i = 0; i < lumps; ++i)
        ls.push_back({v.Width() * (0.2 + 0.6 * rng.Unit()), v.Height() * (0.2 + 0.6 * rng.Unit()),
                      scale * (0.5 + rng.Unit()), 0.5 + rng.Unit()});
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            double d = 0;
            for (const Lump& l : ls) {
                const double dx = (x - l.x) / l.r, dy = (y - l.y) / l.r;
                d += l.w * std::exp(-(dx * dx + dy * dy));
            }
            // Thinning out towards the picture's edges, so no straight cut shows.
            const double edge = std::min({x, y, v.Width() - 1 - x, v.Height() - 1 - y}) / 60.0;
            d *= strength * std::min(1.0, edge);
            if (d < 0.12) continue;
            v.Plot(x, y, Shade(c, std::min(1.0, d)));
        }
}

}  // namespace

void PaintStars(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    const int count = p.asset.variant == 1 ? 260 : 90;
    for (int i = 0; i < count; ++i) {
        const int x = rng.Below(v.Width()), y = rng.Below(v.Height());
        const Rgb c = Lit(p.asset.colour, 0.4 + 0.6 * rng.Unit());
        v.Plot(x, y, c);
        if (p.asset.variant == 2 && rng.Unit() < 0.2) {
            v.Plot(x + 1, y, Shade(c, 0.6));
            v.Plot(x - 1, y, Shade(c, 0.6));
            v.Plot(x, y + 1, Shade(c, 0.6));
            v.Plot(x, y - 1, Shade(c, 0.6));
        }
    }
}

// The far sky behind the map: faint stars and a few small distant
// galaxies on black, which stays see-through, since the nebulas and
// asteroid fields drawn before the backdrop show only where it is black.
void PaintBackdrop(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    for (int i = 0; i < 1500; ++i) v.Plot(rng.Below(v.Width()), rng.Below(v.Height()), Lit({200, 200, 220}, 0.2 + 0.5 * rng.Unit()));
    for (int g = 0; g < 14; ++g) {
        const double cx = v.Width() * rng.Unit(), cy = v.Height() * rng.Unit();
        const double r = 10 + 22 * rng.Unit(), tilt = kTau * rng.Unit(), flat = 0.3 + 0.5 * rng.Unit();
        const Rgb c = Mix(p.asset.colour, {200, 190, 160}, rng.Unit());
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
                const double dx = x - cx, dy = y - cy;
                const double u = (dx * std::cos(tilt) + dy * std::sin(tilt)) / r;
                const double w = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / (r * flat);
                const double d = u * u + w * w;
                if (d < 1) v.Plot(x, y, Lit(c, 0.15 + 0.55 * (1 - d) * (1 - d)));
            }
    }
}

void PaintGrid(Canvas& canvas, const Paint& p) {
    View v(canvas);
    // The map shows the picture wrapped at 399 × 239 pixels: lines spread
    // evenly over that period join up across the seam instead of doubling
    // at it, about every 80 pixels as the grid's shift repeats every 79.
    constexpr int WrapW = 399, WrapH = 239, Across = 5, Down = 3;
    for (int i = 0; i < Across; ++i) v.FillRect(static_cast<int>(std::lround(WrapW * i / double(Across))), 0, 1, v.Height(), p.asset.colour);
    for (int i = 0; i < Down; ++i) v.FillRect(0, static_cast<int>(std::lround(WrapH * i / double(Down))), v.Width(), 1, p.asset.colour);
}

void PaintNebula(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    Cloud(v, rng, p.asset.colour, 7, 70, 0.9);
}

void PaintAsteroids(Canvas& canvas, const Paint& p) {
    Rng rng(p.seed);
    struct Rock { double orbit, angle, r, speed; };
    std::vector<Rock> rocks;
    for (int i = 0; i < 9; ++i) rocks.push_back({20 + 70 * rng.Unit(), kTau * rng.Unit(), 5 + 9 * rng.Unit(),
                                                 rng.Unit() < 0.5 ? 1.0 : -1.0});
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double turn = double(k) / p.asset.frames;
        for (const Rock& r : rocks) {
            const double a = r.angle + r.speed * turn * kTau;
            const double cx = 100 + r.orbit * std::cos(a), cy = 100 + r.orbit * std::sin(a);
            Sphere(f, cx, cy, r.r, p.asset.colour, turn * 3, false);
        }
    });
}

void PaintPlanet(Canvas& canvas, const Paint& p) {
    const bool bands = p.label == "GAS";
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double c = f.Width() / 2.0;
        Sphere(f, c, c, f.Width() * 0.4, p.asset.colour, double(k) / p.asset.frames, bands);
    });
}

void PaintStation(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double c = f.Width() / 2.0, turn = double(k) / p.asset.frames * kTau;
        f.Ring(c, c, f.Width() * 0.34, 4, p.asset.colour);
        for (int s = 0; s < 4; ++s) {
            const double a = turn + s * kTau / 4;
            f.Line(c, c, c + f.Width() * 0.34 * std::cos(a), c + f.Width() * 0.34 * std::sin(a), Lit(p.asset.colour, 0.8));
        }
        f.Disc(c, c, 7, {255, 90, 70});
    });
}

void PaintBlip(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double phase = (k % 30) / 30.0;
        f.Ring(32, 32, 6 + 22 * phase, 2, Lit(p.asset.colour, 1.0 - 0.6 * phase));
        f.Disc(32, 32, 3, p.asset.colour);
        p.text.DrawCentred(f, 32, 20, p.label, 10, kWhite, true);
    });
}

void PaintBlipFade(Canvas& canvas, const Paint& p) {
    // Cell 0 is the plain blip; cells 1 to 7 fade as the planet lies further out.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double bright = 1.0 - k / 9.0;
        f.Ring(32, 32, 14, 2, Lit(p.asset.colour, bright));
        f.Disc(32, 32, 3, Lit(p.asset.colour, bright));
        p.text.DrawCentred(f, 32, 20, p.label, 10, Lit(kWhite, bright), true);
    });
}

void PaintStarlane(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double turn = double(k) / p.asset.frames * kTau;
        for (int arm = 0; arm < 3; ++arm)
            for (double t = 0; t < 1; t += 0.02) {
                const double a = turn + arm * kTau / 3 + t * 4;
                f.Disc(32 + 28 * t * std::cos(a), 32 + 28 * t * std::sin(a), 1.6 * (1 - t) + 0.6,
                       Lit(p.asset.colour, 1 - 0.6 * t));
            }
    });
}

void PaintSensorRing(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double c = f.Width() / 2.0, r = c - 2;
        // Dashes that creep round the circle from frame to frame.
        const int dashes = 24;
        for (int d = 0; d < dashes; ++d) {
            const double a0 = (d + double(k) / p.asset.frames) * kTau / dashes;
            for (double a = a0; a < a0 + kTau / dashes * 0.6; a += 0.5 / r)
                f.Plot(static_cast<int>(c + r * std::cos(a)), static_cast<int>(c + r * std::sin(a)), p.asset.colour);
        }
    });
}

void PaintPlayerShip(Canvas& canvas, const Paint& p) {
    const bool weapons = p.asset.variant & 1, shields = p.asset.variant & 2;
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        f.Triangle(17.5, 4, 7, 28, 28, 28, p.asset.colour);
        f.Triangle(17.5, 10, 12, 26, 23, 26, Lit(p.asset.colour, 0.6));
        // The engine flickers through the frames.
        const double flame = 3 + 3 * (0.5 + 0.5 * std::sin(k * kTau / 6));
        f.Triangle(13, 29, 22, 29, 17.5, 29 + flame, {255, 170, 60});
        if (weapons) {
            f.Disc(8, 27, 2, {255, 60, 60});
            f.Disc(27, 27, 2, {255, 60, 60});
        }
        if (shields) f.Ring(17.5, 17.5, 16, 1.5, Lit({90, 160, 255}, 0.6 + 0.4 * std::sin(k * kTau / 24)));
    });
}

void PaintOtherShip(Canvas& canvas, const Paint& p) {
    // A wedge centred on the ship's point, longer and broader by hull class,
    // in its race's colour; pirate hulls (class 5) in the pirates' own. The
    // unidentified ship is a grey wedge marked "?".
    View v(canvas);
    const bool unknown = p.asset.variant == 0;
    const int race = p.asset.variant / 10, hullClass = unknown ? 2 : p.asset.variant % 10;
    const Rgb c = unknown ? p.asset.colour : hullClass == 5 ? kPirateColour : RaceColour(race);
    const double len = 12 + 2.5 * hullClass, half = 3 + hullClass;
    const double cx = v.Width() / 2.0 - (unknown ? 3 : 0), cy = v.Height() / 2.0;
    v.Triangle(cx - len / 2, cy - half, cx - len / 2, cy + half, cx + len / 2, cy, c);
    v.FillRect(static_cast<int>(cx - len / 2), static_cast<int>(cy) - 1, static_cast<int>(len / 3), 3, Lit(c, 0.6));
    if (!p.label.empty())
        p.text.DrawCentred(v, static_cast<int>(cx + len / 2) + 4, static_cast<int>(cy), p.label, 9, kWhite, true);
}

void PaintShipSelection(Canvas& canvas, const Paint& p) {
    // Cells 0 to 7 close in on the ship once; 8 to 23 pulse while it stays picked.
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const int in = k < 8 ? 8 - k : 0;
        const double bright = k < 8 ? 1.0 : 0.65 + 0.35 * std::cos((k - 8) * kTau / 16);
        const Rgb c = Lit(p.asset.colour, bright);
        const int x0 = 2 + in / 2, y0 = 1 + in / 4, x1 = 47 - in / 2, y1 = 28 - in / 4;
        for (const auto& [cx, cy, dx, dy] : {std::array{x0, y0, 1, 1}, std::array{x1, y0, -1, 1},
                                            std::array{x0, y1, 1, -1}, std::array{x1, y1, -1, -1}}) {
            f.Line(cx, cy, cx + 7 * dx, cy, c);
            f.Line(cx, cy, cx, cy + 5 * dy, c);
        }
    });
}

void PaintDestination(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double turn = double(k) / p.asset.frames * kTau;
        f.Ring(17, 17, 10 + 2 * std::sin(turn), 1.5, p.asset.colour);
        for (int t = 0; t < 4; ++t) {
            const double a = turn / 2 + t * kTau / 4;
            f.Line(17 + 10 * std::cos(a), 17 + 10 * std::sin(a), 17 + 16 * std::cos(a), 17 + 16 * std::sin(a),
                   p.asset.colour);
        }
        f.Disc(17, 17, 1.5, kWhite);
    });
}

void PaintDebris(Canvas& canvas, const Paint& p) {
    // A tumbling piece of wreck: a hull plate bent in two, a broken girder
    // sticking out of it, a scorch mark and a glint of torn metal.
    const Rgb hull = p.asset.colour, bent = Lit(hull, 0.65), girder = Mix(hull, kWhite, 0.45);
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double a = double(k) / p.asset.frames * kTau, c = std::cos(a), s = std::sin(a);
        auto at = [&](double x, double y) { return std::array{10 + x * c - y * s, 10 + x * s + y * c}; };
        auto quad = [&](std::array<double, 2> q0, std::array<double, 2> q1, std::array<double, 2> q2,
                        std::array<double, 2> q3, Rgb col) {
            f.Triangle(q0[0], q0[1], q1[0], q1[1], q2[0], q2[1], col);
            f.Triangle(q0[0], q0[1], q2[0], q2[1], q3[0], q3[1], col);
        };
        quad(at(-7, -3), at(1, -5), at(2, 2), at(-6, 4), hull);
        quad(at(1, -5), at(7, -2), at(5, 4), at(2, 2), bent);
        const auto g0 = at(-4, 2), g1 = at(-8, 8);
        f.Line(g0[0], g0[1], g1[0], g1[1], girder);
        const auto burn = at(-2, 0);
        f.Disc(burn[0], burn[1], 1.6, Lit(hull, 0.4));
        const auto glint = at(7, -2);
        if (k % 8 < 4) f.Plot(static_cast<int>(glint[0]), static_cast<int>(glint[1]), kWhite);
    });
}

void PaintPod(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        f.FillRect(4, 5, 12, 10, p.asset.colour);
        f.FrameRect(4, 5, 12, 10, 1, Lit(p.asset.colour, 0.6));
        // A blinking beacon on top of the pod.
        if (k % 6 < 3) f.FillRect(9, 2, 2, 2, {255, 80, 80});
        f.FillRect(4 + k % 12, 9, 1, 2, kWhite);
    });
}

void PaintPodMarker(Canvas& canvas, const Paint& p) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        const double s = 5 + 3 * (0.5 + 0.5 * std::sin(double(k) / p.asset.frames * kTau));
        f.Triangle(10, 10 - s, 10 + s, 10, 10, 10 + s, p.asset.colour);
        f.Triangle(10, 10 - s, 10 - s, 10, 10, 10 + s, p.asset.colour);
        f.Disc(10, 10, 1.5, kWhite);
    });
}

}  // namespace qv::assetgen
