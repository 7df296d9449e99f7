// The main viewer's pictures, each a whole 400 x 240 view: the planet seen
// from orbit (with the station for a planet that has one) and the ship on
// the other end of a hail. Shown without the colour key.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

Rgb Opaque(Rgb c) {
    return {static_cast<uint8_t>(std::max<int>(c.r, 16)), static_cast<uint8_t>(std::max<int>(c.g, 16)),
            static_cast<uint8_t>(std::max<int>(c.b, 16))};
}

void Starfield(View& v, Rng& rng, int count) {
    v.Gradient(0, 0, v.Width(), v.Height(), {18, 18, 34}, {22, 16, 30});
    for (int i = 0; i < count; ++i) {
        const double b = 0.3 + 0.7 * rng.Unit();
        v.Plot(rng.Below(v.Width()), rng.Below(v.Height()), Shade({230, 230, 255}, b));
    }
}

// A large globe lit from the upper left, its surface in patches or, for a
// gas giant, in bands; its limb glows faintly.
void Globe(View& v, double cx, double cy, double r, Rgb c, bool bands, uint32_t seed) {
    const double phase = (seed % 1000) / 1000.0 * kTau;
    for (int y = std::max(0, static_cast<int>(cy - r - 3)); y < std::min(v.Height(), static_cast<int>(cy + r + 3)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r - 3)); x < std::min(v.Width(), static_cast<int>(cx + r + 3));
             ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.03) continue;
            if (d2 > 1) {
                v.Blend(x, y, Mix(c, kWhite, 0.5), 0.5);
                continue;
            }
            const double dz = std::sqrt(1 - d2);
            const double light = std::max(0.0, -0.55 * dx - 0.45 * dy + 0.7 * dz);
            const double lon = std::atan2(dx, dz) + phase, lat = std::asin(std::clamp(dy, -1.0, 1.0));
            Rgb base = c;
            if (bands) {
                if (std::sin(lat * 14 + std::sin(lon * 2) * 0.8) > 0.2) base = Mix(c, kWhite, 0.25);
            } else {
                const double land = std::sin(3 * lon + 2 * lat) * std::cos(5 * lat - lon) + 0.3 * std::sin(7 * lon + lat);
                if (land > 0.3) base = Mix(c, {40, 40, 40}, 0.35);
                else if (land < -0.65) base = Mix(c, kWhite, 0.35);
            }
            v.Plot(x, y, Opaque(Shade(base, 0.15 + 0.95 * light)));
        }
}

// A ring station in a high orbit above the planet.
void Station(View& v, double cx, double cy, double s) {
    const Rgb hull{190, 195, 210}, lit{255, 220, 120};
    v.Ring(cx, cy, s, s * 0.18, hull);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kTau / 4 + 0.4;
        v.Line(cx, cy, cx + s * std::cos(a), cy + s * std::sin(a) * 0.999, hull);
    }
    v.Disc(cx, cy, s * 0.28, Shade(hull, 0.8));
    for (int k = 0; k < 8; ++k) {
        const double a = k * kTau / 8;
        v.Disc(cx + s * std::cos(a), cy + s * std::sin(a), 1.2, lit);
    }
}


}  // namespace

// The orbit of a planet: the globe fills the lower viewer, seen a little
// differently in each variant; a planet with a station shows it above.
void PaintOrbit(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    Starfield(v, rng, 220);
    const bool station = p.asset.look == Look::OrbitStation;
    const int variant = station ? 1 : p.number;
    const double r = 150 + 25 * variant;
    const double cx = 120 + 70 * variant + 30 * rng.Unit();
    Globe(v, cx, 230 + r * 0.5, r, p.asset.colour, p.asset.variant == 6, p.seed);
    if (station) Station(v, 110 + 30 * p.number, 70, 34);
}

// The ship at the other end of a hail, its hull in its race's colour and
// its length by its class, on a dim screen with scan lines.
void PaintHail(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    const int race = p.asset.variant / 10, hullClass = p.asset.variant % 10;
    const Rgb c = kRaceColours[static_cast<size_t>(std::clamp(race, 0, 7))];
    v.Gradient(0, 0, v.Width(), v.Height(), Opaque(Shade(c, 0.18)), Opaque(Shade(c, 0.05)));
    for (int i = 0; i < 80; ++i) v.Plot(rng.Below(v.Width()), rng.Below(v.Height()), Shade(kWhite, 0.5));

    const double len = 150 + 35 * hullClass, h = 26 + 10 * hullClass;
    const double cx = 200 + 20 * std::sin(p.number * 1.7), cy = 118 + 10 * std::cos(p.number * 2.3);
    const double x0 = cx - len / 2, x1 = cx + len / 2;
    const Rgb hull = Opaque(c), dark = Opaque(Shade(c, 0.55)), glow{255, 200, 120};
    v.Triangle(x0, cy - h / 2, x0, cy + h / 2, x1, cy, hull);                // the hull
    v.Triangle(x0 + len * 0.15, cy - h / 2, x0 + len * 0.5, cy - h * 1.2, x0 + len * 0.6, cy - h / 2 + 2, dark);
    v.Triangle(x0 + len * 0.15, cy + h / 2, x0 + len * 0.5, cy + h * 1.2, x0 + len * 0.6, cy + h / 2 - 2, dark);
    v.FillRect(static_cast<int>(x0 - 8), static_cast<int>(cy - h / 4), 8, static_cast<int>(h / 2), glow);  // drive
    for (int w = 0; w < hullClass + 2; ++w) v.Disc(x0 + len * (0.2 + 0.1 * w), cy - 2, 2.5, {255, 255, 200});
    if (race == 7) v.Disc(x0 + len * 0.35, cy + 6, 7, {30, 30, 30});  // the pirates' black mark

    // Scan lines of the communication screen.
    for (int y = 0; y < v.Height(); y += 3)
        for (int x = 0; x < v.Width(); ++x) v.Plot(x, y, Opaque(Shade(v.Get(x, y), 0.7)));
}

}  // namespace qv::assetgen
