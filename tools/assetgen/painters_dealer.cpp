// The ship dealer's pictures: its screen (the item's showcase, the tabs
// with their captions, the hardpoint list, the stock list, the item's data,
// the strips' slots, cash and carry, the exit) and the turning strips of
// the items for sale, one model per kind of component and per hull, shown
// from 36 sides as on a turntable.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// ---- A small model renderer: convex parts made of flat faces, turned
// about the upright axis, tilted towards the viewer, lit from the upper
// left and drawn back to front in a few flat shades.

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

enum Material { Body, Trim };

struct Face {
    std::vector<V3> corners;
    V3 partCentre;  // the face's normal points away from it
    Material material;
};

// The axis a round part runs along.
enum Axis { AlongX, AlongY, AlongZ };

class Model {
public:
    void Box(V3 c, V3 size, Material m) {
        const V3 h = size * 0.5;
        auto p = [&](int sx, int sy, int sz) { return V3{c.x + sx * h.x, c.y + sy * h.y, c.z + sz * h.z}; };
        Add({p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1)}, c, m);
        Add({p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)}, c, m);
        Add({p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1)}, c, m);
        Add({p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1)}, c, m);
        Add({p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)}, c, m);
        Add({p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1)}, c, m);
    }

    // A round part from `a` to `b` along an axis, radius r0 at a and r1 at
    // b (a cone when one is 0), with `sides` flat sides.
    void Round(V3 a, V3 b, double r0, double r1, int sides, Axis axis, Material m) {
        const V3 centre = (a + b) * 0.5;
        auto ring = [&](V3 at, double r, int k) {
            const double t = 2 * kPi * k / sides, u = r * std::cos(t), v = r * std::sin(t);
            switch (axis) {
                case AlongX: return at + V3{0, u, v};
                case AlongY: return at + V3{u, 0, v};
                default: return at + V3{u, v, 0};
            }
        };
        std::vector<V3> capA, capB;
        for (int k = 0; k < sides; ++k) {
            const V3 a0 = ring(a, r0, k), a1 = ring(a, r0, k + 1), b0 = ring(b, r1, k), b1 = ring(b, r1, k + 1);
            if (r0 <= 0) Add({a0, b0, b1}, centre, m);
            else if (r1 <= 0) Add({a0, a1, b0}, centre, m);
            else Add({a0, a1, b1, b0}, centre, m);
            capA.push_back(a0);
            capB.push_back(b0);
        }
        if (r0 > 0) Add(capA, centre, m);
        if (r1 > 0) Add(capB, centre, m);
    }

    // A flat plate: a convex outline of points in one plane, given its
    // thickness by `depth` across that plane.
    void Plate(std::vector<V3> outline, V3 depth, Material m) {
        V3 centre;
        for (const V3& p : outline) centre = centre + p * (1.0 / outline.size());
        std::vector<V3> top, bottom;
        for (const V3& p : outline) {
            top.push_back(p + depth * 0.5);
            bottom.push_back(p - depth * 0.5);
        }
        for (size_t i = 0; i < outline.size(); ++i) {
            const size_t j = (i + 1) % outline.size();
            Add({bottom[i], bottom[j], top[j], top[i]}, centre, m);
        }
        Add(top, centre, m);
        Add(bottom, centre, m);
    }

    const std::vector<Face>& Faces() const { return faces_; }

    // The middle of the model's extent, and its reach from there: the
    // turntable turns it about that middle, and it is drawn to fit.
    V3 Middle() const {
        V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
        for (const Face& f : faces_)
            for (const V3& p : f.corners) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        return (lo + hi) * 0.5;
    }
    double Reach(V3 middle) const {
        double r = 0;
        for (const Face& f : faces_)
            for (const V3& p : f.corners) r = std::max(r, std::sqrt(Dot(p - middle, p - middle)));
        return r;
    }

private:
    void Add(std::vector<V3> corners, V3 centre, Material m) { faces_.push_back({std::move(corners), centre, m}); }
    std::vector<Face> faces_;
};

// The colours of one picture: black, the stand, and five shades of body
// and trim, so that a strip needs no more than sixteen colours.
struct Palette {
    Rgb body, trim;
    static constexpr int Shades = 5;
    Rgb Of(Material m, int shade) const {
        const double f = 0.3 + 0.7 * shade / (Shades - 1);
        return OpaqueColour(Shade(m == Body ? body : trim, f));
    }
};

// Fills a convex polygon given in screen coordinates.
void FillConvex(View& v, const std::vector<std::array<double, 2>>& pts, Rgb c) {
    double top = pts[0][1], bottom = pts[0][1];
    for (const auto& p : pts) top = std::min(top, p[1]), bottom = std::max(bottom, p[1]);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        double left = 1e9, right = -1e9;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            if ((a[1] <= sy && b[1] > sy) || (b[1] <= sy && a[1] > sy)) {
                const double x = a[0] + (sy - a[1]) / (b[1] - a[1]) * (b[0] - a[0]);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const int x0 = static_cast<int>(std::ceil(left - 0.5)), x1 = static_cast<int>(std::floor(right - 0.5));
        if (x1 >= x0) v.FillRect(x0, y, x1 - x0 + 1, 1, c);
    }
}

// The stand under the item: a flat disc seen from above.
void Stand(View& v, double cx, double cy, double rx, double ry, Rgb rim, Rgb top) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        const double t = (y + 0.5 - cy) / ry;
        if (std::abs(t) > 1) continue;
        const double w = rx * std::sqrt(1 - t * t);
        v.FillRect(static_cast<int>(std::lround(cx - w)), y, static_cast<int>(std::lround(2 * w)), 1, rim);
        if (std::abs(t) < 0.8) {
            const double inner = w - 4;
            if (inner > 0) v.FillRect(static_cast<int>(std::lround(cx - inner)), y, static_cast<int>(std::lround(2 * inner)), 1, top);
        }
    }
}

void Render(View& v, const Model& model, double turn, const Palette& palette) {
    constexpr double tilt = 0.42;  // the viewer looks down on the stand
    const double ct = std::cos(turn), st = std::sin(turn), cp = std::cos(tilt), sp = std::sin(tilt);
    const V3 middle = model.Middle();
    const double scale = 84 / std::max(0.1, model.Reach(middle));
    auto view = [&](V3 p) {
        p = p - middle;
        const V3 r{p.x * ct + p.z * st, p.y, -p.x * st + p.z * ct};
        return V3{r.x, r.y * cp - r.z * sp, r.y * sp + r.z * cp};  // z towards the viewer
    };
    const V3 light = V3{-0.45, 0.7, 0.55} * (1 / std::sqrt(0.45 * 0.45 + 0.7 * 0.7 + 0.55 * 0.55));
    struct Drawn {
        double depth;
        std::vector<std::array<double, 2>> pts;
        Rgb colour;
    };
    std::vector<Drawn> drawn;
    const double cx = v.Width() / 2.0, cy = v.Height() * 0.47;
    for (const Face& f : model.Faces()) {
        std::vector<V3> p;
        V3 mid;
        for (const V3& c : f.corners) {
            p.push_back(view(c));
            mid = mid + p.back() * (1.0 / f.corners.size());
        }
        V3 n = Cross(p[1] - p[0], p[2] - p[0]);
        const double len = std::sqrt(Dot(n, n));
        if (len == 0) continue;
        n = n * (1 / len);
        if (Dot(n, mid - view(f.partCentre)) < 0) n = n * -1;
        if (n.z <= 0) continue;  // facing away
        const double lit = std::max(0.0, Dot(n, light));
        const int shade = std::clamp(static_cast<int>(lit * Palette::Shades), 0, Palette::Shades - 1);
        Drawn d{mid.z, {}, palette.Of(f.material, shade)};
        for (const V3& q : p) d.pts.push_back({cx + q.x * scale, cy - q.y * scale});
        drawn.push_back(std::move(d));
    }
    std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
    for (const Drawn& d : drawn) FillConvex(v, d.pts, d.colour);
}

// ---- The models. Items of one group share a shape; the item number
// changes its proportions and colours so that no two look alike.

Model WeaponModel(int item) {
    Model m;
    const double length = 0.9 + 0.08 * (item % 4);
    m.Box({-0.2, -0.35, 0}, {0.9, 0.3, 0.8}, Trim);
    m.Box({-0.15, -0.05, 0}, {0.7, 0.35, 0.6}, Body);
    const int barrels = 1 + item % 2;
    for (int b = 0; b < barrels; ++b) {
        const double z = barrels == 1 ? 0 : (b ? 0.16 : -0.16);
        m.Round({0.15, 0, z}, {0.15 + length, 0, z}, 0.09, 0.07, 8, AlongX, Body);
        m.Round({0.15 + length - 0.05, 0, z}, {0.15 + length + 0.1, 0, z}, 0.12, 0.12, 8, AlongX, Trim);
    }
    return m;
}

Model ComputerModel(int item) {
    Model m;
    const double h = 0.8 + 0.1 * (item % 3);
    m.Box({0, 0, 0}, {1.1, h, 0.7}, Body);
    m.Box({0, h / 2 + 0.04, 0}, {0.9, 0.08, 0.5}, Trim);
    for (int k = 0; k < 3; ++k) m.Box({-0.3 + 0.3 * k, 0.1, 0.37}, {0.18, 0.12, 0.06}, Trim);
    m.Box({0, -0.2, 0.37}, {0.8, 0.1, 0.05}, Trim);
    return m;
}

Model LauncherModel(int item) {
    Model m;
    m.Box({-0.3, -0.05, 0}, {0.9, 0.6, 0.9}, Body);
    const int rows = 1 + item % 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            const V3 at{0.15, rows == 1 ? 0.0 : (r ? 0.15 : -0.15), c ? 0.2 : -0.2};
            m.Round(at, at + V3{0.6, 0, 0}, 0.11, 0.11, 8, AlongX, Body);
            m.Round(at + V3{0.6, 0, 0}, at + V3{0.85, 0, 0}, 0.09, 0, 8, AlongX, Trim);
        }
    return m;
}

Model PowerPlantModel(int item) {
    Model m;
    const double r = 0.45 + 0.04 * (item % 3);
    m.Box({0, -0.65, 0}, {1.2, 0.15, 1.2}, Trim);
    m.Round({0, -0.6, 0}, {0, 0.55, 0}, r, r * 0.8, 12, AlongY, Body);
    for (int k = 0; k < 2; ++k) {
        const double y = -0.25 + 0.45 * k;
        m.Round({0, y, 0}, {0, y + 0.1, 0}, r + 0.12, r + 0.12, 12, AlongY, Trim);
    }
    m.Round({0, 0.55, 0}, {0, 0.75, 0}, r * 0.5, 0.1, 10, AlongY, Trim);
    return m;
}

Model DriveModel(int item) {
    Model m;
    const double length = 0.9 + 0.06 * (item % 4);
    m.Round({0.6, 0, 0}, {0.6 - length, 0, 0}, 0.25, 0.4, 10, AlongX, Body);
    m.Round({0.6 - length, 0, 0}, {0.25 - length, 0, 0}, 0.4, 0.55, 10, AlongX, Trim);
    m.Round({0.6, 0, 0}, {0.85, 0, 0}, 0.25, 0.05, 10, AlongX, Body);
    m.Box({0, -0.45, 0}, {0.6, 0.2, 0.3}, Trim);
    return m;
}

Model ScannerModel(int item) {
    Model m;
    m.Box({0, -0.6, 0}, {0.8, 0.2, 0.8}, Trim);
    m.Round({0, -0.5, 0}, {0, 0.15, 0}, 0.07, 0.07, 6, AlongY, Body);
    const double dish = 0.55 + 0.05 * (item % 3);
    m.Round({0, 0.1, 0}, {0, 0.45, 0}, 0.12, dish, 14, AlongY, Body);
    m.Round({0, 0.4, 0}, {0, 0.75, 0}, 0.04, 0.0, 6, AlongY, Trim);
    return m;
}

Model ShieldModel(int item) {
    Model m;
    m.Round({0, -0.55, 0}, {0, -0.35, 0}, 0.45, 0.45, 12, AlongY, Trim);
    m.Round({0, -0.35, 0}, {0, 0.2, 0}, 0.2, 0.12, 10, AlongY, Body);
    const int segments = 12;
    const double r = 0.65 + 0.04 * (item % 3);
    for (int k = 0; k < segments; ++k) {
        const double a = 2 * kPi * k / segments, b = 2 * kPi * (k + 0.8) / segments;
        const V3 p0{r * std::cos(a), 0.35, r * std::sin(a)}, p1{r * std::cos(b), 0.35, r * std::sin(b)};
        const V3 q0 = p0 * 0.8, q1 = p1 * 0.8;
        m.Plate({p0, p1, V3{q1.x, 0.35, q1.z}, V3{q0.x, 0.35, q0.z}}, {0, 0.12, 0}, k % 2 ? Trim : Body);
    }
    return m;
}

// Hulls: a fuselage with its nose to the right, wings and engines by class.
Model HullModel(int race, int cls) {
    Model m;
    const double length = 1.2 + 0.15 * cls;
    const double girth = cls == 2 ? 0.32 : 0.22 + 0.03 * cls;
    const int sides = race % 2 ? 6 : 8;
    const double nose = length / 2, tail = -length / 2;
    m.Round({tail, 0, 0}, {nose - 0.3, 0, 0}, girth, girth * 0.8, sides, AlongX, Body);
    m.Round({nose - 0.3, 0, 0}, {nose, 0, 0}, girth * 0.8, 0, sides, AlongX, Body);
    m.Box({nose - 0.45, girth * 0.7, 0}, {0.25, 0.12, 0.16}, Trim);  // the bridge
    const double span = 0.35 + 0.1 * cls;
    const double sweep = race == 4 || race == 6 ? 0.35 : 0.15;
    for (int s = -1; s <= 1; s += 2) {
        m.Plate({{tail + 0.2, -0.02, s * girth * 0.7},
                 {tail + 0.2 + length * 0.45, -0.02, s * girth * 0.7},
                 {tail + 0.1 + sweep, -0.02, s * (girth + span)},
                 {tail + sweep - 0.05, -0.02, s * (girth + span)}},
                {0, 0.05, 0}, Trim);
        if (cls == 2) m.Box({0, -girth * 0.2, s * (girth + 0.12)}, {length * 0.5, girth * 0.9, 0.22}, Body);
        if (cls >= 3) m.Round({tail + 0.05, 0, s * (girth + span * 0.6)}, {tail + 0.45, 0, s * (girth + span * 0.6)},
                              0.07, 0.07, 6, AlongX, Body);
    }
    const int engines = cls >= 4 ? 3 : 2;
    for (int e = 0; e < engines; ++e) {
        const double z = engines == 2 ? (e ? 0.1 : -0.1) : -0.14 + 0.14 * e;
        m.Round({tail, 0, z}, {tail - 0.18, 0, z}, 0.07, 0.09, 6, AlongX, Trim);
    }
    if (cls >= 3) m.Plate({{tail + 0.05, girth, 0}, {tail + 0.4, girth, 0}, {tail + 0.1, girth + 0.3, 0}}, {0, 0, 0.04}, Trim);
    return m;
}

// Colours by component group, and by the race that builds a hull.
constexpr std::array<Rgb, 8> kGroupBody = {{{150, 150, 160},
                                            {200, 90, 70},
                                            {90, 150, 200},
                                            {170, 160, 90},
                                            {220, 170, 60},
                                            {150, 190, 210},
                                            {120, 200, 140},
                                            {110, 170, 240}}};
constexpr std::array<Rgb, 8> kRaceBody = {{{150, 150, 160},
                                           {170, 180, 200},
                                           {200, 150, 90},
                                           {120, 190, 130},
                                           {190, 110, 210},
                                           {90, 170, 200},
                                           {210, 200, 120},
                                           {200, 70, 60}}};

Palette ItemPalette(Rgb base, int number) {
    // Each item of a group leans a little towards its own hue.
    const Rgb lean = Mix(base, Hue(0.13 * number), 0.25);
    return {lean, Mix(Shade(base, 0.6), kWhite, 0.35)};
}

void PaintModelStrip(Canvas& canvas, const Paint& p, const Model& model, const Palette& palette) {
    ForEachFrame(canvas, p.asset, [&](View& f, int k) {
        Stand(f, f.Width() / 2.0, f.Height() * 0.8, 84, 20, Rgb{60, 70, 90}, Rgb{34, 40, 54});
        Render(f, model, 2 * kPi * k / p.asset.frames, palette);
    });
}

// ---- The screen.

struct Rect {
    int x, y, w, h;
};

void Sunken(View& v, Rect r, Rgb c) {
    v.FillRect(r.x, r.y, r.w, r.h, OpaqueColour(Shade(c, 0.22)));
    v.FrameRect(r.x - 2, r.y - 2, r.w + 4, r.h + 4, 2, OpaqueColour(Mix(c, kWhite, 0.3)));
    v.FrameRect(r.x, r.y, r.w, r.h, 1, OpaqueColour(Shade(c, 0.45)));
}

void Caption(View& v, TextRenderer& text, int x, int y, std::string_view words, Rgb c) {
    text.Draw(v, x, y, words, 9, OpaqueColour(Mix(c, kWhite, 0.65)), true);
}

void TabButton(View& v, TextRenderer& text, Rect r, std::string_view label, Rgb c) {
    v.Gradient(r.x, r.y, r.w, r.h, OpaqueColour(Mix(c, kWhite, 0.3)), OpaqueColour(Shade(c, 0.6)));
    v.FrameRect(r.x, r.y, r.w, r.h, 1, OpaqueColour(Mix(c, kWhite, 0.55)));
    text.DrawCentred(v, r.x + r.w / 2, r.y + r.h / 2, label, 10, kWhite, true);
}

}  // namespace

void PaintItemStrip(Canvas& canvas, const Paint& p) {
    const int group = p.asset.variant, item = p.number;
    Model model;
    switch (group) {
        case 1: model = WeaponModel(item); break;
        case 2: model = ComputerModel(item); break;
        case 3: model = LauncherModel(item); break;
        case 4: model = PowerPlantModel(item); break;
        case 5: model = DriveModel(item); break;
        case 6: model = ScannerModel(item); break;
        default: model = ShieldModel(item); break;
    }
    PaintModelStrip(canvas, p, model, ItemPalette(kGroupBody[static_cast<size_t>(group & 7)], item));
}

void PaintHullStrip(Canvas& canvas, const Paint& p) {
    const int race = p.asset.variant, cls = p.number;
    PaintModelStrip(canvas, p, HullModel(race, cls), ItemPalette(kRaceBody[static_cast<size_t>(race & 7)], cls));
}

void PaintDealerScreen(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    v.Gradient(0, 0, 640, 480, OpaqueColour(Mix(c, kWhite, 0.1)), OpaqueColour(Shade(c, 0.35)));
    for (int y = 0; y < 480; y += 48) v.FillRect(0, y, 640, 1, OpaqueColour(Shade(c, 0.55)));
    v.FrameRect(0, 0, 640, 480, 3, OpaqueColour(Mix(c, kWhite, 0.4)));
    TextRenderer& text = p.text;

    // The showcase of the selected item, and the name of the place.
    Sunken(v, {14, 20, 200, 200}, c);
    text.DrawCentred(v, 430, 24, "SHIP DEALER", 20, OpaqueColour(Mix(c, kWhite, 0.8)));
    // The item's data.
    Sunken(v, {270, 50, 358, 100}, c);
    Caption(v, text, 272, 36, "ITEM DATA", c);

    // The tabs, as the highlight frames them.
    struct TabCaption {
        Rect r;
        std::string_view label;
    };
    const std::array<TabCaption, 9> tabs = {{{{236, 169, 122, 14}, "HULLS"},
                                             {{363, 169, 122, 14}, "SHIELDS"},
                                             {{489, 169, 122, 14}, "SCANNERS"},
                                             {{236, 192, 122, 14}, "WEAPONS"},
                                             {{363, 192, 122, 14}, "POWER PLANTS"},
                                             {{489, 192, 122, 14}, "COMPUTERS"},
                                             {{236, 217, 122, 14}, "MISSILES"},
                                             {{363, 217, 122, 14}, "DRIVES"},
                                             {{489, 217, 122, 14}, "SPARES"}}};
    for (const TabCaption& t : tabs) TabButton(v, text, t.r, t.label, {80, 100, 150});

    // The ship: the hull line and fifteen hardpoint rows.
    Sunken(v, {30, 244, 210, 150}, c);
    Caption(v, text, 32, 230, "YOUR SHIP", c);
    // The strips' slots beside the ship and beside the stock.
    for (int x : {252, 278, 554, 580}) v.FillRect(x - 2, 243, 24, 154, OpaqueColour(Shade(c, 0.3)));
    // The stock of the open tab, rows 27 pixels apart.
    Sunken(v, {346, 262, 196, 110}, c);
    Caption(v, text, 348, 248, "FOR SALE", c);
    for (int r = 1; r <= 4; ++r) v.FillRect(350, 248 + 27 * r + 11, 188, 1, OpaqueColour(Shade(c, 0.5)));

    // Cash and free carry, and the exit.
    Sunken(v, {26, 430, 78, 22}, c);
    Caption(v, text, 28, 416, "CREDITS", c);
    Sunken(v, {150, 430, 78, 22}, c);
    Caption(v, text, 152, 416, "FREE CARRY", c);
    v.Gradient(506, 425, 107, 32, OpaqueColour({190, 110, 100}), OpaqueColour({90, 40, 35}));
    v.FrameRect(506, 425, 107, 32, 2, OpaqueColour({230, 170, 160}));
    text.DrawCentred(v, 559, 441, "EXIT", 18, kWhite);
}

}  // namespace qv::assetgen
