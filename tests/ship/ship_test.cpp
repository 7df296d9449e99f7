/*
 * Builds the ShipRules fixture and reads text and pictures back from a frame by comparing pixels.
 * CellMatch tests one source cell against one screen position. ReadText tries every glyph of a
 * font in each cell and keeps the one with the most matched pixels, and ShowsPicture applies the
 * same test to one picture rectangle.
 */
#include "tests/ship/ship_test.h"

#include "shell/sound.h"
#include "world/roster.h"
#include "world/ship_specs.h"

namespace qv::test {

namespace {

// How many drawn pixels of the cell show on the screen; -1 when one of them does not.
int CellMatch(const Picture& screen, const Picture& pic, int sx, int sy, int w, int h, int x, int y) {
    // Pixel value 0 is the key colour: it is skipped and never counted.
    int drawn = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const uint16_t p = pic.At(sx + i, sy + j);
            if (p == 0) continue;
            // A drawn pixel that would land off the screen fails the whole cell.
            if (x + i < 0 || y + j < 0 || x + i >= screen.width || y + j >= screen.height) return -1;
            if (screen.At(x + i, y + j) != p) return -1;
            ++drawn;
        }
    return drawn;
}

}  // namespace

ShipRules::ShipRules() {
    // A fixed seed of 7 gives every test the same roster and rolls. Setting TimeStep to 0.1 and
    // RunLoopOn puts the game in flight at the open-space step.
    Randomize(g(), 7);
    LoadSoundBank(g());
    OpenSoundDevice(g());
    DefineShipSpecs(g());
    RandomizeCharacters(g());
    FitShip(g());
    HireCrew(g());
    gs().TimeStep = 0.1;
    gs().RunLoopOn = true;
}

std::string ReadText(const Picture& screen, const Picture& pic, int w, int h, std::string_view order, int row, int x,
                     int y, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        char best = ' ';
        int bestDrawn = 0;
        // order[0] is never tried, since the glyph order[at] sits in cell at - 1. Glyphs lying
        // past the picture's edge end the search, and ties keep the earlier glyph. A cell with no
        // match stays blank.
        for (size_t at = 1; at < order.size(); ++at) {
            const int cell = static_cast<int>(at) - 1;
            if ((cell + 1) * w > pic.width || (row + 1) * h > pic.height) break;
            const int drawn = CellMatch(screen, pic, cell * w, row * h, w, h, x + k * w, y);
            if (drawn > bestDrawn) best = order[at], bestDrawn = drawn;
        }
        text += best;
    }
    return text;
}

bool ShowsPicture(const Picture& screen, const Picture* pic, int sx, int sy, int w, int h, int x, int y) {
    // A null picture fails, and so does one whose rectangle has no drawn pixel, because the count
    // must be above 0.
    return pic && CellMatch(screen, *pic, sx, sy, w, h, x, y) > 0;
}

}  // namespace qv::test
