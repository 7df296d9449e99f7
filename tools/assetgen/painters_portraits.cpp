// Portraits: the faces of the characters, the officers of the six posts
// and, for an empty seat, the ship's computer that runs the post. Every
// seat is told apart by colour and by the emblem of its post, never by
// words written over the picture.
#include <array>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

// Each post's colour: the backdrop of its officer and of its computer.
constexpr std::array<Rgb, 7> kPostColours = {{{90, 110, 80},
                                              {60, 100, 160},    // navigation
                                              {150, 130, 50},    // communications
                                              {150, 60, 55},     // tactical
                                              {70, 140, 140},    // medical
                                              {110, 80, 150},    // science
                                              {160, 100, 45}}};  // engineering

Rgb PostColour(int post) { return kPostColours[static_cast<size_t>(post >= 1 && post <= 6 ? post : 0)]; }

// A face: skin, hair, eyes and uniform vary with the number, so that no
// two neighbours look alike.
void PaintFace(View& f, int number, double lift) {
    constexpr std::array<Rgb, 6> kSkins = {
        {{238, 200, 170}, {210, 160, 120}, {170, 120, 85}, {120, 85, 60}, {225, 185, 140}, {150, 190, 160}}};
    constexpr std::array<Rgb, 7> kHair = {
        {{40, 30, 25}, {110, 70, 35}, {200, 170, 90}, {150, 150, 155}, {170, 60, 30}, {60, 60, 70}, {230, 230, 235}}};
    constexpr std::array<Rgb, 5> kUniforms = {
        {{60, 80, 150}, {140, 40, 40}, {50, 110, 70}, {110, 110, 120}, {150, 110, 40}}};
    constexpr std::array<Rgb, 4> kEyes = {{{60, 110, 180}, {80, 60, 40}, {60, 130, 70}, {40, 40, 45}}};
    const auto pick = [&](auto& table, int salt) {
        return table[static_cast<size_t>((number * salt + salt / 3) % static_cast<int>(table.size()))];
    };
    const Rgb skin = OpaqueColour(Mix(pick(kSkins, 5), kWhite, lift * 0.3));
    const Rgb hair = OpaqueColour(Mix(pick(kHair, 3), kWhite, lift * 0.3));
    const Rgb uniform = OpaqueColour(Mix(pick(kUniforms, 7), kWhite, lift * 0.3));
    const Rgb eye = pick(kEyes, 11);
    const int style = number % 4;  // short, long, bald, crest

    // Shoulders and collar, then the neck.
    f.Triangle(4, 100, 76, 100, 40, 62, uniform);
    f.FillRect(6, 82, 68, 18, uniform);
    f.Disc(14, 86, 10, uniform);
    f.Disc(66, 86, 10, uniform);
    f.Triangle(32, 70, 48, 70, 40, 86, OpaqueColour(Mix(uniform, kWhite, 0.35)));
    f.FillRect(34, 56, 12, 14, OpaqueColour(Shade(skin, 0.85)));
    // Hair behind the head.
    if (style == 1) {
        f.Disc(40, 38, 23, hair);
        f.FillRect(17, 38, 46, 24, hair);
    } else if (style != 2) {
        f.Disc(40, 34, 21, hair);
    }
    // Head and ears.
    f.Disc(19, 42, 4, OpaqueColour(Shade(skin, 0.9)));
    f.Disc(61, 42, 4, OpaqueColour(Shade(skin, 0.9)));
    f.Disc(40, 42, 19, skin);
    f.Disc(40, 50, 15, skin);
    // Hair over the forehead.
    if (style == 0 || style == 1) {
        f.FillRect(23, 22, 34, 7, hair);
        f.Disc(26, 27, 5, hair);
        f.Disc(54, 27, 5, hair);
    } else if (style == 3) {
        f.FillRect(34, 18, 12, 10, hair);
    }
    // Eyes, brows, nose and mouth.
    for (int side : {-1, 1}) {
        const int ex = 40 + side * 8;
        f.Disc(ex, 40, 3.2, {245, 245, 240});
        f.Disc(ex, 40, 1.8, eye);
        f.FillRect(ex - 4, 34, 8, 2, OpaqueColour(Shade(hair, 0.8)));
    }
    f.Line(40, 42, 38, 50, OpaqueColour(Shade(skin, 0.7)));
    f.Line(38, 50, 41, 50, OpaqueColour(Shade(skin, 0.7)));
    const int mouthW = 6 + number % 3 * 2;
    f.FillRect(40 - mouthW / 2, 56, mouthW, 2, OpaqueColour(Mix(Shade(skin, 0.6), {160, 60, 60}, 0.5)));
}

// Part of a circle, from angle a0 to a1 (radians, 0 to the right, growing
// downwards as the screen does).
void Arc(View& f, double cx, double cy, double r, double a0, double a1, Rgb c) {
    for (double a = a0; a <= a1; a += 0.05) f.Disc(cx + r * std::cos(a), cy + r * std::sin(a), 1.0, c);
}

// The emblem of a post, about 2r across: a compass, a mast sending, a
// gunsight, a cross, a flask and a gear.
void PaintEmblem(View& f, int post, double cx, double cy, double r, Rgb ink, Rgb screen) {
    switch (post) {
        case 1:
            f.Ring(cx, cy, r, 1.5, ink);
            f.Triangle(cx - 4, cy, cx + 4, cy, cx, cy - r + 2, ink);
            f.Triangle(cx - 4, cy, cx + 4, cy, cx, cy + r - 2, OpaqueColour(Shade(ink, 0.55)));
            f.Disc(cx, cy, 1.5, screen);
            break;
        case 2:
            f.Line(cx, cy + r, cx, cy - 2, ink);
            f.Line(cx - 5, cy + r, cx, cy + 4, ink);
            f.Line(cx + 5, cy + r, cx, cy + 4, ink);
            f.Disc(cx, cy - 3, 2.2, ink);
            for (double rr : {6.0, 10.5}) Arc(f, cx, cy - 3, rr, -kPi * 0.85, -kPi * 0.15, ink);
            break;
        case 3:
            f.Ring(cx, cy, r - 2, 1.5, {240, 110, 90});
            f.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy - r), 2, static_cast<int>(r) - 3, ink);
            f.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) + 4, 2, static_cast<int>(r) - 3, ink);
            f.FillRect(static_cast<int>(cx - r), static_cast<int>(cy) - 1, static_cast<int>(r) - 3, 2, ink);
            f.FillRect(static_cast<int>(cx) + 4, static_cast<int>(cy) - 1, static_cast<int>(r) - 3, 2, ink);
            f.Disc(cx, cy, 1.5, {240, 110, 90});
            break;
        case 4: {
            const int a = static_cast<int>(r) - 2, w = 8;
            f.FillRect(static_cast<int>(cx) - w / 2, static_cast<int>(cy) - a, w, 2 * a, {220, 60, 60});
            f.FillRect(static_cast<int>(cx) - a, static_cast<int>(cy) - w / 2, 2 * a, w, {220, 60, 60});
            break;
        }
        case 5: {
            // Neck, glass and the liquid filling the lower part of it.
            const double top = cy - r, base = cy + r - 1, neck = cy - r + 8;
            f.FillRect(static_cast<int>(cx) - 3, static_cast<int>(top), 6, 9, ink);
            f.Triangle(cx - r + 1, base, cx + r - 1, base, cx, neck - 6, ink);
            f.Triangle(cx - r + 4, base - 2, cx + r - 4, base - 2, cx, neck - 2, {120, 230, 140});
            const double level = cy + 2, k = (level - (neck - 2)) / (base - 2 - (neck - 2));
            f.Triangle(cx - (r - 4) * k, level, cx + (r - 4) * k, level, cx, neck - 2, screen);
            f.FillRect(static_cast<int>(cx) - 1, static_cast<int>(top) + 1, 2, 9, screen);
            break;
        }
        case 6:
            for (int t = 0; t < 8; ++t) {
                const double a = t * kPi / 4;
                f.Disc(cx + (r - 2) * std::cos(a), cy + (r - 2) * std::sin(a), 3, ink);
            }
            f.Disc(cx, cy, r - 3, ink);
            f.Disc(cx, cy, r / 3, screen);
            break;
        default:
            break;
    }
}

// The ship's computer keeping an empty seat: its screen shows the post's
// emblem, with a row of lamps and a keyboard below.
void PaintSeatComputer(View& f, int post, Rgb c, double lift) {
    const Rgb screen = OpaqueColour(Shade(c, 0.3));
    const Rgb ink = OpaqueColour(Mix(c, kWhite, 0.55 + lift * 0.4));
    f.FillRect(12, 12, 56, 46, screen);
    f.FrameRect(12, 12, 56, 46, 2, OpaqueColour(Mix(c, kWhite, 0.3 + lift)));
    PaintEmblem(f, post, 40, 35, 14, ink, screen);
    // Scan lines across the glass.
    for (int y = 15; y < 56; y += 3)
        for (int x = 14; x < 66; ++x) f.Blend(x, y, kBlack, 0.18);
    f.FillRect(34, 58, 12, 6, OpaqueColour(Shade(c, 0.6)));
    f.FillRect(20, 64, 40, 4, OpaqueColour(Shade(c, 0.6)));
    for (int i = 0; i < 4; ++i) f.Disc(26 + 9 * i, 74, 2, i % 2 ? Rgb{90, 230, 120} : Rgb{240, 190, 70});
    f.FillRect(0, 82, 80, 18, OpaqueColour(Shade(c, 0.25)));
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 9; ++key)
            f.FillRect(5 + key * 8 + row * 3, 85 + row * 6, 6, 4, OpaqueColour(Mix(Shade(c, 0.5), kWhite, 0.2)));
}

void PaintBackdrop(View& f, Rgb back, double lift) {
    f.Gradient(0, 0, f.Width(), f.Height(), OpaqueColour(Mix(back, kWhite, lift + 0.1)),
               OpaqueColour(Mix(back, kWhite, lift)));
}

}  // namespace

void PaintPortrait(Canvas& canvas, const Paint& p) {
    // Two 80 × 100 cells: the face as shown, and lit while the post's bar is open.
    const bool vacant = p.label == "VACANT", seat = p.label == "SEAT", hero = p.label == "HERO";
    const Rgb back = vacant ? OpaqueColour(Shade(PostColour(p.number), 0.45))
                     : seat ? OpaqueColour(Shade(PostColour(p.number), 0.6))
                            : OpaqueColour(Hue(p.number * 0.137 + 0.5, 0.35));
    for (int cell = 0; cell < 2; ++cell) {
        View f(canvas, cell * 80, 0, 80, 100);
        const double lift = cell == 1 ? 0.3 : 0.0;
        PaintBackdrop(f, back, lift);
        if (vacant) PaintSeatComputer(f, p.number, PostColour(p.number), lift);
        // A seat's own officer, and the story's hero, wear faces none of the
        // 144 characters has.
        else PaintFace(f, seat ? 151 + 5 * p.number : hero ? 190 + 7 * p.number : p.number, lift);
        if (cell == 1) f.FrameRect(0, 0, 80, 100, 3, {255, 230, 90});
    }
}

void PaintSmallFace(Canvas& canvas, const Paint& p) {
    // The officer of the post who speaks on the console, half the size of a
    // seat portrait: the face is painted at full size and each 2 × 2 block
    // of it averaged into one pixel.
    Canvas big(80, 100);
    View bv(big);
    PaintBackdrop(bv, OpaqueColour(Shade(PostColour(p.number), 0.6)), 0.0);
    PaintFace(bv, 151 + 5 * p.number, 0.0);
    View v(canvas);
    constexpr int left = 6, top = 12;
    for (int y = 0; y < v.Height(); ++y)
        for (int x = 0; x < v.Width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgb c = big.Get(left + 2 * x + dx, top + 2 * y + dy);
                    r += c.r, g += c.g, b += c.b;
                }
            v.Plot(x, y, OpaqueColour({static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4),
                                       static_cast<uint8_t>(b / 4)}));
        }
    v.FrameRect(0, 0, v.Width(), v.Height(), 1, OpaqueColour(Mix(PostColour(p.number), kWhite, 0.5)));
}

}  // namespace qv::assetgen
