// The station's whole screens: the lobby of each quadrant and the section
// backgrounds. Their panels lie where the station draws its texts, lists,
// cards and buttons, and the exits are painted where the clicks are taken.
#include <array>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

struct Rect {
    int x, y, w, h;
};

// A recessed panel for text, with a small caption above it.
void Well(View& v, TextRenderer& text, Rect r, Rgb c, std::string_view caption = {}) {
    v.FillRect(r.x, r.y, r.w, r.h, OpaqueColour(Shade(c, 0.25)));
    v.FrameRect(r.x - 2, r.y - 2, r.w + 4, r.h + 4, 2, OpaqueColour(Mix(c, kWhite, 0.35)));
    v.FrameRect(r.x, r.y, r.w, r.h, 1, OpaqueColour(Shade(c, 0.5)));
    if (!caption.empty()) text.Draw(v, r.x, r.y - 14, caption, 9, OpaqueColour(Mix(c, kWhite, 0.6)), true);
}

// A raised button with its words in the middle.
void RaisedButton(View& v, TextRenderer& text, Rect r, Rgb c, std::string_view label) {
    v.Gradient(r.x, r.y, r.w, r.h, OpaqueColour(Mix(c, kWhite, 0.35)), OpaqueColour(Shade(c, 0.7)));
    v.FillRect(r.x, r.y, r.w, 2, OpaqueColour(Mix(c, kWhite, 0.7)));
    v.FillRect(r.x, r.y, 2, r.h, OpaqueColour(Mix(c, kWhite, 0.7)));
    v.FillRect(r.x, r.y + r.h - 2, r.w, 2, OpaqueColour(Shade(c, 0.4)));
    v.FillRect(r.x + r.w - 2, r.y, 2, r.h, OpaqueColour(Shade(c, 0.4)));
    const int px = text.FitSize(label, r.w - 12, r.h - 6, 18);
    text.DrawCentred(v, r.x + r.w / 2, r.y + r.h / 2, label, px, kWhite);
}

void Backdrop(View& v, Rgb c) {
    v.Gradient(0, 0, v.Width(), v.Height(), OpaqueColour(Mix(c, kWhite, 0.12)), OpaqueColour(Shade(c, 0.35)));
    // Hull plating: faint seams and rivets.
    for (int y = 0; y < v.Height(); y += 48) v.FillRect(0, y, v.Width(), 1, OpaqueColour(Shade(c, 0.55)));
    for (int x = 0; x < v.Width(); x += 80)
        for (int y = 24; y < v.Height(); y += 48) v.Disc(x + 6, y, 1.5, OpaqueColour(Mix(c, kWhite, 0.25)));
    v.FrameRect(0, 0, v.Width(), v.Height(), 3, OpaqueColour(Mix(c, kWhite, 0.4)));
}

// The lobby: where each facility stands on the picture of each quadrant
// (the marker's top-left corner and size), as the lobby marks it.
struct Place {
    const char* name;
    Rgb colour;
    bool large;
    std::array<std::array<int, 2>, 4> at;
};
constexpr std::array<Place, 7> kPlaces = {{
    {"BAR", {220, 150, 90}, false, {{{62, 140}, {110, 160}, {30, 220}, {70, 200}}}},
    {"TRADE", {90, 200, 120}, true, {{{140, 117}, {180, 170}, {70, 240}, {130, 260}}}},
    {"SHIPS", {130, 160, 230}, true, {{{250, 144}, {150, 230}, {150, 230}, {40, 140}}}},
    {"FLEET", {120, 150, 255}, false, {{{143, 100}, {70, 240}, {230, 230}, {230, 220}}}},
    {"MERCH", {230, 200, 90}, false, {{{210, 240}, {150, 300}, {200, 160}, {130, 150}}}},
    {"EXPL", {90, 200, 220}, false, {{{90, 260}, {100, 280}, {100, 160}, {160, 190}}}},
    {"MERC", {230, 90, 80}, false, {{{148, 264}, {200, 250}, {150, 290}, {240, 290}}}},
}};

void Concourse(View& v, TextRenderer& text, int quadrant, Rgb c) {
    // The station's hall seen from above: a floor with its grid, and the
    // facilities' kiosks standing on it.
    const Rect floor{14, 92, 328, 296};
    v.Gradient(floor.x, floor.y, floor.w, floor.h, OpaqueColour(Shade(c, 0.55)), OpaqueColour(Shade(c, 0.3)));
    for (int x = floor.x; x < floor.x + floor.w; x += 24) v.FillRect(x, floor.y, 1, floor.h, OpaqueColour(Shade(c, 0.7)));
    for (int y = floor.y; y < floor.y + floor.h; y += 24) v.FillRect(floor.x, y, floor.w, 1, OpaqueColour(Shade(c, 0.7)));
    v.FrameRect(floor.x, floor.y, floor.w, floor.h, 2, OpaqueColour(Mix(c, kWhite, 0.4)));
    for (const Place& p : kPlaces) {
        const int w = p.large ? 60 : 40, h = p.large ? 45 : 30;
        const auto [mx, my] = p.at[static_cast<size_t>(quadrant - 1)];
        // The kiosk fills the middle of the marker's frame, so that kiosks
        // whose frames touch stay apart; a small one takes more of its
        // frame's width, so that a five-letter name stays legible.
        const int kw = p.large ? w * 3 / 5 : w * 4 / 5;
        const Rect k{mx + (w - kw) / 2, my + h / 5, kw, h * 3 / 5};
        v.FillRect(k.x, k.y, k.w, k.h, OpaqueColour(Shade(p.colour, 0.55)));
        v.FrameRect(k.x, k.y, k.w, k.h, 1, OpaqueColour(p.colour));
        const int px = text.FitSize(p.name, k.w - 2, k.h - 2, 10);
        text.DrawCentred(v, k.x + k.w / 2, k.y + k.h / 2, p.name, px, kWhite, true);
    }
}

constexpr std::array<Rgb, 4> kQuadrantColours = {{{60, 85, 120}, {50, 105, 100}, {110, 85, 55}, {90, 65, 120}}};

}  // namespace

void PaintStationLobby(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const int q = p.number >= 1 && p.number <= 4 ? p.number : 1;
    const Rgb c = kQuadrantColours[static_cast<size_t>(q - 1)];
    Backdrop(v, c);
    Concourse(v, p.text, q, c);

    // The title banner (the station's name is written on it) and the terminal.
    Well(v, p.text, {86, 36, 268, 44}, c);
    Well(v, p.text, {360, 70, 243, 96}, {40, 110, 60}, "TERMINAL");
    // The terminal's buttons sit in a housing on its right.
    v.FillRect(603, 98, 37, 74, OpaqueColour(Shade(c, 0.4)));
    // The facility menu and the picture of the facility under the cursor.
    Well(v, p.text, {368, 204, 242, 128}, c, "FACILITIES");
    Well(v, p.text, {484, 338, 100, 100}, c);
    RaisedButton(v, p.text, {40, 397, 252, 42}, {150, 70, 60}, "LEAVE STATION");
}

void PaintStationSection(Canvas& canvas, const Paint& p) {
    View v(canvas);
    const Rgb c = p.asset.colour;
    Backdrop(v, c);
    p.text.DrawCentred(v, 320, 26, p.label, 22, OpaqueColour(Mix(c, kWhite, 0.8)));

    const int section = p.asset.variant;
    if (section == 3) {
        // The exchange: a header over the five columns and the trade buttons,
        // then fourteen rows with a sell pair at the left and a buy pair at
        // the right of the name.
        Well(v, p.text, {12, 112, 616, 268}, c);
        const Rgb head = OpaqueColour(Mix(c, kWhite, 0.75));
        p.text.DrawCentred(v, 52, 100, "STOCK", 11, head, true);
        p.text.DrawCentred(v, 118, 100, "SELL", 11, head, true);
        p.text.DrawCentred(v, 178, 100, "YOU GET", 11, head, true);
        p.text.DrawCentred(v, 314, 100, "COMMODITY", 11, head, true);
        p.text.DrawCentred(v, 436, 100, "YOU PAY", 11, head, true);
        p.text.DrawCentred(v, 515, 100, "BUY", 11, head, true);
        p.text.DrawCentred(v, 570, 100, "CARGO", 11, head, true);
        for (int k = 0; k < 14; ++k) {
            const int top = 114 + 19 * k;
            if (k % 2) v.FillRect(14, top, 612, 19, OpaqueColour(Shade(c, 0.32)));
            const Rgb button{90, 120, 160};
            // x zones: sell ten 99..116, sell one 126..138, buy one 495..507, buy ten 517..534.
            const std::array<std::array<int, 3>, 4> buttons = {{{99, 18, 0}, {126, 13, 1}, {495, 13, 2}, {517, 18, 3}}};
            for (const auto& [x, w, kind] : buttons) {
                v.FillRect(x, top + 2, w, 15, OpaqueColour(Shade(button, 0.7)));
                v.FrameRect(x, top + 2, w, 15, 1, OpaqueColour(Mix(button, kWhite, 0.5)));
                const Rgb arrow{230, 240, 255};
                const double cy = top + 9.5;
                if (kind < 2) {
                    v.Triangle(x + 2, cy, x + 8, cy - 4, x + 8, cy + 4, arrow);
                    if (kind == 0) v.Triangle(x + 9, cy, x + 15, cy - 4, x + 15, cy + 4, arrow);
                } else {
                    v.Triangle(x + w - 3, cy, x + w - 9, cy - 4, x + w - 9, cy + 4, arrow);
                    if (kind == 3) v.Triangle(x + w - 10, cy, x + w - 16, cy - 4, x + w - 16, cy + 4, arrow);
                }
            }
        }
        Well(v, p.text, {142, 430, 84, 24}, c, "FREE HOLD");
    } else if (section != 4) {
        // The lounge, the office and the guild halls: a list at the top
        // left, the officers at the top right (each with its dismissal mark
        // at the left), the portrait and the page below.
        const char* list = section == 2 ? "PEOPLE PRESENT" : section == 5 ? "SERVICES" : "NOTICE BOARD";
        Well(v, p.text, {248, 64, 156, section == 5 ? 84 : 158}, c, list);
        Well(v, p.text, {440, 64, 174, 142}, c, "YOUR OFFICERS");
        for (int post = 0; post < 6; ++post) {
            const int top = 70 + 24 * post;
            v.FillRect(432, top, 16, 9, OpaqueColour({120, 40, 40}));
            v.Line(435, top + 1, 444, top + 7, {255, 200, 200});
            v.Line(444, top + 1, 435, top + 7, {255, 200, 200});
        }
        Well(v, p.text, {58, 270, 80, 100}, c);
        Well(v, p.text, {152, 280, 462, 114}, c);
    } else {
        Well(v, p.text, {12, 60, 616, 350}, c);
    }
    Well(v, p.text, {12, 430, 92, 24}, c, "CREDITS");
    RaisedButton(v, p.text, {506, 425, 107, 32}, {150, 70, 60}, "EXIT");
}

}  // namespace qv::assetgen
