#pragma once
// The lobby (station section 1): the quadrant's lobby picture with its
// welcome title, the menu of the station's facilities and the terminal.
#include <array>
#include <string>
#include <string_view>

#include "state/game.h"
#include "terminal/sections.h"

namespace qv {

// A facility of the lobby menu: the section it opens with its picture, the
// hover picture (StationIconPic slot), and the marker (1 large, 2 small)
// over its place on each quadrant's lobby picture.
struct Facility {
    std::string_view name;
    int section;
    std::string_view picture;
    int icon;
    int marker;
    std::array<Point, 4> place;  // quadrants 1..4
};

// In menu order; a pirate station offers the first three.
extern const std::array<Facility, 7> Facilities;
const Facility* FacilityNamed(std::string_view name);

// Once on docking: the facility list.
void a_DetermineStationComps(Game& g);
// Every frame of the lobby: the title, then the facility menu.
void a_DrawStationTitle(Game& g);
void a_DrawStationComps(Game& g);
// The lobby's click handler.
void a_CheckMouseDown1(Game& g);

}  // namespace qv
