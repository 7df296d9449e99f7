#pragma once
// What the dealer's screen, trades and panel share: the tabs and the
// selection codes, the catalogue values every trade reads, the station's
// hull list, and the way money changes hands.
#include <string>
#include <string_view>

#include "ship/components.h"
#include "state/game.h"

namespace qv {

// DealerGroup: 1..7 a component group, and the two tabs that are not.
inline constexpr int TabSpares = 9;
inline constexpr int TabHulls = 10;
// DealerSel: 1..15 a hardpoint, 21..30 a list row (20 + row), the own hull.
inline constexpr int SelListRow = 20;
inline constexpr int SelOwnHull = 99;
inline constexpr int HardpointRows = 15;
inline constexpr int SpareSlots = 4;
// Hardpoints any hull may have, and those the table holds.
inline constexpr int MostHardpoints = 16;

inline bool IsComponentTab(int tab) { return tab >= 1 && tab <= 7; }

// A component's catalogue values: cost and full condition, each from the
// field its group keeps it in (its weight: CompWeight of ship/components.h).
double CompCost(const GameState& gs, int group, int item);
double CompFullCondition(const GameState& gs, int group, int item);
// A missile launcher's load of missiles; other groups carry none.
double CompAmmo(const GameState& gs, int group, int item);

// The first free hardpoint of the hull, 0 when all are taken.
int FirstFreeHardpoint(const GameState& gs);
// Puts a component on hardpoint i as new to it: its condition, a launcher's
// full load, and no repair time or research carried over from whatever
// stood there before.
void FitFresh(GameState& gs, int i, int group, int item, double condition);

// Race of the docked station (0 when the ship is at none).
int StationRace(const GameState& gs);
// The class of the hull in row `row` of the docked station's hull list
// (the race's hulls of classes 1..4 in class order; none at a pirate
// base); 0 when the row is empty.
int OfferedHullClass(const GameState& gs, int row);

// The integer part of a price or a share whose exact value may be whole:
// a quotient that binary fractions leave a hair below its whole value
// counts as that value (740, not 739).
double WholePart(double v);
// Money changes hands: cash keeps fractions (repairs), but never a
// binary remainder that would show one credit short.
void AddToCash(GameState& gs, double amount);

// A catalogue name as the dealer writes it, in capitals.
std::string UpperCase(std::string_view text);

// The picture of the item in list row r of the open tab; empty when the
// row holds none.
std::string ListRowPicture(const GameState& gs, int r);
// The picture strips of the dealer's items.
std::string CompPicture(int group, int item);
std::string HullPicture(int race, int cls);

}  // namespace qv
