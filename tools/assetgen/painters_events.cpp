// The encounter screen's pictures: the frame around the stage and, for
// every stage of every encounter, a scene of what the stage tells. Each
// event has its own motif; its stages show it from other angles and at
// other moments, so that a new stage is seen to be new.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

void Space(View& v, Rng& rng, Rgb tint) {
    v.Gradient(0, 0, v.Width(), v.Height(), OpaqueColour(Shade(tint, 0.22)), OpaqueColour(Shade(tint, 0.08)));
    for (int i = 0; i < 260; ++i) {
        const double b = 0.3 + 0.7 * rng.Unit();
        v.Plot(rng.Below(v.Width()), rng.Below(v.Height()), Shade({230, 230, 255}, b));
    }
}

// A soft glow: colour blended in, strongest at the centre.
void Glow(View& v, double cx, double cy, double r, Rgb c, double strength = 0.8) {
    for (int y = std::max(0, static_cast<int>(cy - r)); y < std::min(v.Height(), static_cast<int>(cy + r)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r)); x < std::min(v.Width(), static_cast<int>(cx + r)); ++x) {
            const double d = std::hypot(x - cx, y - cy) / r;
            if (d < 1) v.Blend(x, y, c, strength * (1 - d) * (1 - d));
        }
}

// A lit globe; its lower part may run off the picture as a horizon.
void Globe(View& v, double cx, double cy, double r, Rgb c) {
    for (int y = std::max(0, static_cast<int>(cy - r)); y < std::min(v.Height(), static_cast<int>(cy + r) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r)); x < std::min(v.Width(), static_cast<int>(cx + r) + 1);
             ++x) {
            const double dx = (x - cx) / r, dy = (y - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const double light = std::max(0.0, -0.5 * dx - 0.5 * dy + 0.7 * std::sqrt(1 - d2));
            const double patch = std::sin(dx * 9 + dy * 4) * std::cos(dy * 7 - dx * 3);
            v.Plot(x, y, OpaqueColour(Shade(patch > 0.35 ? Mix(c, kBlack, 0.3) : c, 0.2 + 0.9 * light)));
        }
}

// A ship seen from the side, nose to the right (or left), with its drive lit.
void Ship(View& v, double cx, double cy, double len, Rgb c, bool right = true, bool drive = true) {
    const double s = right ? 1 : -1, h = len * 0.28;
    const Rgb hull = OpaqueColour(c), dark = OpaqueColour(Shade(c, 0.55));
    v.Triangle(cx - s * len / 2, cy - h / 2, cx - s * len / 2, cy + h / 2, cx + s * len / 2, cy, hull);
    v.Triangle(cx - s * len * 0.3, cy - h / 2, cx + s * len * 0.05, cy - h * 1.1, cx + s * len * 0.1, cy - h / 3, dark);
    v.Triangle(cx - s * len * 0.3, cy + h / 2, cx + s * len * 0.05, cy + h * 1.1, cx + s * len * 0.1, cy + h / 3, dark);
    for (int w = 0; w < 4; ++w) v.Disc(cx - s * len * (0.25 - 0.1 * w), cy - 1, 1.6, {255, 250, 200});
    if (drive) Glow(v, cx - s * len / 2 - s * 4, cy, h * 0.9, {255, 190, 110}, 0.9);
}

// A ring station with its spokes and lights.
void Station(View& v, double cx, double cy, double s, Rgb lights) {
    const Rgb hull{190, 195, 210};
    v.Ring(cx, cy, s, s * 0.16, hull);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kTau / 4 + 0.4;
        v.Line(cx, cy, cx + s * std::cos(a), cy + s * std::sin(a), hull);
    }
    v.Disc(cx, cy, s * 0.3, Shade(hull, 0.8));
    for (int k = 0; k < 10; ++k) {
        const double a = k * kTau / 10;
        v.Disc(cx + s * std::cos(a), cy + s * std::sin(a), 2, lights);
    }
}

void Pod(View& v, double cx, double cy, double r) {
    v.Disc(cx, cy, r, {200, 200, 210});
    v.Disc(cx - r * 0.2, cy - r * 0.2, r * 0.45, {120, 200, 255});
    Glow(v, cx + r * 1.3, cy, r, {255, 120, 80}, 0.7);
}

void Debris(View& v, Rng& rng, double cx, double cy, double spread, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = cx + (rng.Unit() - 0.5) * spread, y = cy + (rng.Unit() - 0.5) * spread * 0.6;
        const double s = 4 + rng.Unit() * 12;
        v.Triangle(x, y, x + s, y + s * 0.3, x + s * 0.4, y + s, OpaqueColour(Shade({150, 140, 130}, 0.5 + rng.Unit() * 0.5)));
    }
}

// Rings of coloured light around a centre: anomalies and fields.
void Swirl(View& v, double cx, double cy, double r, double hue, int rings) {
    for (int i = 0; i < rings; ++i) {
        const double rr = r * (0.3 + 0.7 * i / rings);
        v.Ring(cx, cy, rr, 2.5, Hue(hue + 0.08 * i, 0.9));
    }
    Glow(v, cx, cy, r * 1.2, Hue(hue, 1), 0.5);
}

// A ribbon of energy across the picture.
void Ribbon(View& v, double y0, double amp, double phase, Rgb c) {
    for (int x = 0; x < v.Width(); ++x) {
        const double y = y0 + amp * std::sin(x / 70.0 + phase);
        for (int t = -10; t <= 10; ++t) v.Blend(x, static_cast<int>(y) + t, c, 0.9 - std::abs(t) * 0.08);
    }
}

// The lit ground of a planet seen from close above, with hills.
void Ground(View& v, double level, Rgb c, uint32_t seed) {
    for (int x = 0; x < v.Width(); ++x) {
        const double h = level + 18 * std::sin(x / 60.0 + seed % 7) + 9 * std::sin(x / 23.0 + seed % 5);
        for (int y = std::max(0, static_cast<int>(h)); y < v.Height(); ++y)
            v.Plot(x, y, OpaqueColour(Shade(c, 0.35 + 0.5 * (y - h) / (v.Height() - h + 1))));
    }
}

void Bolt(View& v, double x0, double y0, double x1, double y1, Rgb c) {
    for (int t = -1; t <= 1; ++t) v.Line(x0, y0 + t, x1, y1 + t, c);
    Glow(v, x1, y1, 18, c, 0.8);
}

// The scene of stage `stage` of event `ev`.
void Scene(View& v, Rng& rng, int ev, int stage, uint32_t seed) {
    const double w = v.Width(), h = v.Height();
    const double drift = std::sin(stage * 1.9) * 60, lift = std::cos(stage * 1.3) * 30;
    const bool late = stage % 3 == 0;
    switch (ev) {
        case 1:  // a transport caught in an anomaly
            Space(v, rng, {80, 40, 120});
            Swirl(v, w * 0.6 + drift, h / 2 + lift, 120, 0.75 + stage * 0.02, 7);
            Ship(v, w * 0.6 + drift, h / 2 + lift, 70, {180, 180, 200});
            if (stage >= 4) Ship(v, w * 0.2, h * 0.7, 90, {120, 150, 220}, true, stage != 13);
            break;
        case 2:  // a station under a biological hazard
            Space(v, rng, {40, 90, 50});
            Station(v, w / 2 + drift, h / 2 + lift, 90, {240, 220, 60});
            Glow(v, w / 2 + drift, h / 2 + lift, 150, {120, 255, 80}, late ? 0.6 : 0.35);
            if (stage >= 10) Ship(v, w * 0.2, h * 0.75, 80, {150, 170, 210});
            break;
        case 3:  // a life pod among a wreck's debris
            Space(v, rng, {50, 60, 90});
            Debris(v, rng, w / 2, h / 2, 500, 40);
            Pod(v, w * 0.55 + drift, h / 2 + lift, 18 + stage);
            break;
        case 4:  // a distress call: a wreck that is a hologram, and a pirate
            Space(v, rng, {90, 40, 40});
            Ship(v, w * 0.45 + drift * 0.5, h / 2, 140, {140, 200, 255}, false, false);
            if (stage >= 7) {
                for (int y = 0; y < v.Height(); y += 4) v.FillRect(0, y, v.Width(), 1, {20, 40, 60});
                Ship(v, w * 0.8, h * 0.3 + lift, 110, {220, 60, 60}, false);
            }
            if (stage == 10 || stage == 12) Bolt(v, w * 0.7, h * 0.33, w * 0.45, h / 2, {255, 90, 60});
            break;
        case 5:  // an energy life form
            Space(v, rng, {30, 50, 100});
            Glow(v, w / 2 + drift, h / 2 + lift, 140, Hue(0.5 + stage * 0.03, 1), 0.9);
            for (int k = 0; k < 9; ++k) {
                const double a = k * kTau / 9 + stage;
                v.Line(w / 2 + drift, h / 2 + lift, w / 2 + drift + 150 * std::cos(a), h / 2 + lift + 110 * std::sin(a),
                       Hue(0.55, 0.9));
            }
            Ship(v, w * 0.15, h * 0.8, 60, {170, 180, 200});
            if (stage == 6) Glow(v, w * 0.15, h * 0.8, 90, {255, 200, 120}, 1);
            break;
        case 6:  // a magnetic anomaly
            Space(v, rng, {60, 30, 90});
            for (int k = -6; k <= 6; ++k) {
                for (int x = 0; x < v.Width(); x += 2) {
                    const double y = h / 2 + k * 22 + 40 * std::sin((x - w / 2 - drift) / 90.0) * (k % 2 ? 1 : -1);
                    v.Blend(x, static_cast<int>(y), Hue(0.8 + k * 0.01, 1), 0.8);
                }
            }
            Ship(v, w * 0.3 + drift, h / 2 + lift, 70, {180, 180, 200}, true, stage < 5);
            break;
        case 7:  // an energy ribbon
            Space(v, rng, {90, 70, 20});
            Ribbon(v, h / 2 + lift, 50, stage * 0.7, {255, 200, 60});
            Ship(v, w * 0.45 + drift, h / 2 + lift, 80, {170, 180, 200}, true, stage == 7);
            if (stage == 3 || stage == 9) Glow(v, w * 0.45 + drift, h / 2 + lift, 120, {255, 140, 60}, 1);
            break;
        case 8:  // a small planet and a meteor
            Space(v, rng, {40, 40, 70});
            Globe(v, w * 0.75, h * 0.65, 110, {70, 140, 90});
            if (stage != 8) Globe(v, w * 0.25 + drift * 0.5, h * 0.3, 40, {120, 100, 80});
            else Debris(v, rng, w * 0.3, h * 0.3, 200, 30);
            if (stage == 6) Glow(v, w * 0.75, h * 0.65, 160, {255, 120, 40}, 0.8);
            break;
        case 9:  // a warship by a planet, the lander going down
            Space(v, rng, {40, 60, 90});
            Globe(v, w / 2, h + 300, 420, {120, 110, 80});
            Ship(v, w * 0.3 + drift, h * 0.3, 150, {120, 140, 200});
            if (stage >= 5) Ship(v, w * 0.6, h * 0.55 + lift, 30, {200, 200, 210});
            if (stage == 9 || stage == 10) Bolt(v, w * 0.3, h * 0.3, w * 0.55, h * 0.85, {255, 80, 60});
            break;
        case 10:  // a crashed ship on a stormy planet
            v.Gradient(0, 0, v.Width(), v.Height(), {60, 50, 80}, {30, 25, 40});
            for (int i = 0; i < 40; ++i) Glow(v, rng.Unit() * w, rng.Unit() * h * 0.6, 40, {140, 120, 200}, 0.3);
            Ground(v, h * 0.7, {140, 110, 80}, seed);
            Ship(v, w * 0.55 + drift, h * 0.72, 120, {120, 120, 130}, false, false);
            if (stage >= 10) Ship(v, w * 0.2, h * 0.68, 90, {170, 180, 210}, true, false);
            if (stage == 2) Bolt(v, w * 0.8, 0, w * 0.6, h * 0.5, {200, 200, 255});
            break;
        case 11:  // a ship no record knows
            Space(v, rng, {30, 80, 70});
            v.Disc(w * 0.6 + drift, h / 2 + lift, 45, OpaqueColour({60, 120, 100}));
            v.Ring(w * 0.6 + drift, h / 2 + lift, 70, 6, OpaqueColour({90, 200, 160}));
            Glow(v, w * 0.6 + drift, h / 2 + lift, 110, {80, 255, 200}, 0.4);
            Ship(v, w * 0.2, h * 0.6, 80, {170, 180, 200});
            if (stage == 8 || stage == 9) Glow(v, stage == 8 ? w * 0.6 : w * 0.2, h / 2, 120, {255, 160, 60}, 1);
            break;
        case 12:  // a distress call and a tow to the station
            Space(v, rng, {60, 50, 40});
            Ship(v, w * 0.5 + drift, h / 2 + lift, 90, {170, 180, 200}, true, false);
            if (stage >= 2) Ship(v, w * 0.8, h * 0.35, 80, {200, 170, 110}, false);
            if (stage == 4) {
                v.Line(w * 0.5 + drift + 45, h / 2 + lift, w * 0.8 - 40, h * 0.35, {120, 220, 255});
                Station(v, w * 0.15, h * 0.25, 40, {240, 220, 120});
            }
            break;
        case 13:  // the lander over the planet's surface
            v.Gradient(0, 0, v.Width(), v.Height(), {50, 80, 130}, {120, 140, 170});
            Ground(v, h * 0.65, {150, 120, 90}, seed);
            if (stage != 5) Ship(v, w * 0.35 + drift, h * 0.35 + lift, 40, {210, 210, 220}, true, stage != 6);
            if (stage == 5) Glow(v, w * 0.6, h * 0.75, 60, {255, 120, 40}, 0.9);
            break;
        case 14:  // a disabled freighter
            Space(v, rng, {50, 70, 60});
            Ship(v, w * 0.55 + drift, h / 2 + lift, 170, {160, 140, 100}, false, stage == 5);
            if (stage >= 2) Ship(v, w * 0.15, h * 0.7, 70, {170, 180, 210});
            break;
        case 15:
        case 17:  // a life pod with the mission's passenger
            Space(v, rng, ev == 15 ? Rgb{40, 60, 110} : Rgb{100, 40, 40});
            Pod(v, w * 0.5 + drift, h / 2 + lift, 24);
            if (stage >= 2) v.Line(w * 0.1, h * 0.8, w * 0.5 + drift, h / 2 + lift, {120, 220, 255});
            Ship(v, w * 0.85, h * 0.2, 50, ev == 15 ? Rgb{120, 150, 230} : Rgb{220, 70, 70}, false);
            break;
        case 16:  // a smugglers' convoy
            Space(v, rng, {70, 60, 30});
            for (int k = 0; k < 5; ++k) Ship(v, w * (0.35 + 0.12 * k) + drift * 0.3, h * (0.25 + 0.12 * k), 60, {190, 170, 90});
            if (stage == 5) Debris(v, rng, w * 0.6, h * 0.5, 200, 25);
            if (stage == 4 || stage == 6) Bolt(v, w * 0.55, h * 0.5, w * 0.15, h * 0.75, {255, 90, 60});
            Ship(v, w * 0.15, h * 0.75, 70, {170, 180, 210});
            break;
        case 18:  // a joint strike on a pirate band
            Space(v, rng, {80, 40, 50});
            Ship(v, w * 0.2, h * 0.6, 80, {170, 180, 210});
            Ship(v, w * 0.3, h * 0.35, 90, {110, 200, 140});
            for (int k = 0; k < (stage >= 4 ? 1 : 4); ++k) Ship(v, w * (0.75 + 0.05 * k), h * (0.3 + 0.13 * k), 55, {220, 60, 60}, false);
            break;
        default:
            Space(v, rng, {40, 40, 60});
            break;
    }
}

}  // namespace

// The frame around the stage: dark text bands above and below the picture,
// edged in the terminal's green so the typed lines read well on it.
void PaintEventBack(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb edge = OpaqueColour(p.asset.colour), band{16, 24, 32};
    v.Gradient(0, 0, v.Width(), 80, OpaqueColour({24, 34, 46}), OpaqueColour(band));
    v.Gradient(0, 400, v.Width(), 80, OpaqueColour(band), OpaqueColour({24, 34, 46}));
    v.FillRect(0, 80, v.Width(), 320, OpaqueColour({10, 12, 18}));
    for (int y : {4, 74, 405, 474}) v.FillRect(6, y, v.Width() - 12, 1, OpaqueColour(Shade(p.asset.colour, 0.5)));
    v.FrameRect(0, 0, v.Width(), v.Height(), 3, edge);
    for (int x : {12, v.Width() - 14})
        for (int y : {8, 68, 410, 468}) v.Disc(x, y, 2.5, OpaqueColour(Shade(p.asset.colour, 0.8)));
}

void PaintEventStage(Canvas& canvas, const Paint& p) {
    View v(canvas);
    Rng rng(p.seed);
    Scene(v, rng, p.asset.variant, p.number, p.seed);
    // Whatever the scene, no pixel may fall to the colour key: the picture
    // is drawn opaque, but a black stays black either way.
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) v.Plot(x, y, OpaqueColour(v.Get(x, y)));
}

}  // namespace qv::assetgen
