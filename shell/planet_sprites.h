#pragma once
// The planet sprite table: the sheet of each sprite number and the frame
// metrics the quadrant generator copies into the planets it makes.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace qv {

// A planet or station sheet: square frames of `size` pixels.
struct PlanetSprite {
    int16_t number;
    std::string_view file;
    int16_t size;
};

// Every planet and station sheet lays its frames ten to a row, frames 0..89,
// and a planet moves half a frame each time the star map draws it.
inline constexpr int16_t SpriteFramesPerRow = 10;
inline constexpr int16_t SpriteLastFrame = 89;
inline constexpr double SpriteFrameStep = 0.5;

// Sprite numbers are stored in saved games: the numbering is fixed.
inline constexpr std::array<PlanetSprite, 26> PlanetSprites = {{
    {1, "\\gfx\\planets\\barren_vsmall.bmp", 45},
    {2, "\\gfx\\planets\\barren_small.bmp", 50},
    {3, "\\gfx\\planets\\desert_small.bmp", 50},
    {4, "\\gfx\\planets\\desert_vsmall.bmp", 45},
    {5, "\\gfx\\planets\\gasgiant.bmp", 64},
    {6, "\\gfx\\planets\\genesis_medium.bmp", 58},
    {7, "\\gfx\\planets\\genesis_small.bmp", 50},
    {8, "\\gfx\\planets\\ocean_medium.bmp", 58},
    {9, "\\gfx\\planets\\ocean_small.bmp", 50},
    {10, "\\gfx\\planets\\radiated_medium.bmp", 58},
    {11, "\\gfx\\planets\\radiated_small.bmp", 50},
    {12, "\\gfx\\planets\\radiated_vsmall.bmp", 45},
    {13, "\\gfx\\planets\\swamp_medium.bmp", 58},
    {14, "\\gfx\\planets\\swamp_small.bmp", 50},
    {15, "\\gfx\\planets\\tundra_large.bmp", 64},
    {16, "\\gfx\\planets\\terran_large.bmp", 64},
    {17, "\\gfx\\planets\\terran_medium.bmp", 58},
    {18, "\\gfx\\planets\\terran_small.bmp", 50},
    {19, "\\gfx\\planets\\toxic_medium.bmp", 58},
    {20, "\\gfx\\planets\\toxic_small.bmp", 50},
    {21, "\\gfx\\planets\\toxic_vsmall.bmp", 45},
    {22, "\\gfx\\planets\\tundra_medium.bmp", 58},
    {23, "\\gfx\\planets\\station_1.bmp", 64},
    {24, "\\gfx\\planets\\station_2.bmp", 64},
    {25, "\\gfx\\planets\\station_3.bmp", 64},
    {26, "\\gfx\\planets\\station_4.bmp", 64},
}};

// The marker sheets, in the order they are loaded: an uncharted planet in
// sensor range (0), the starlane entrance (101), an uncharted planet just
// beyond the range (100). The star map draws them with fixed 64 x 64 cells.
struct MarkerSheet {
    int16_t number;
    std::string_view file;
};
inline constexpr std::array<MarkerSheet, 3> MarkerSheets = {{
    {0, "\\gfx\\ukn.bmp"},
    {101, "\\gfx\\sl.bmp"},
    {100, "\\gfx\\uknfade.bmp"},
}};
inline constexpr int16_t MarkerCell = 64;

// Loads the 29 sheets (markers first) and sets the metrics of sprites 1..26.
void DefinePlanetSprites(Game& g);

}  // namespace qv
