#pragma once
// The other-ship types 1..19: hull class and component loadout. Saved games
// keep only the type number of each ship, so the numbering is fixed.
#include <cstdint>

namespace qv {

struct TemplateSlot {
    int16_t Group;
    int16_t Item;
};

struct ShipTemplate {
    int16_t Type;
    int16_t Class;
    TemplateSlot Slots[10];  // filled from the first, the rest empty
};

// The race of a type follows from its number (bands 1..5 HUMAN, 6..8 HAGEL,
// 9..11 LAGEW, 12..13 JAYTEES, 14..16 MARKEEN, 17..19 WOOT-AM), except the
// pirate types 5, 8 and 19.
inline constexpr ShipTemplate ShipTemplates[] = {
    {1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},  // EXPLORER
    {2, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 1}}},  // MERCHANT
    {3, 3, {{1, 2}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 2}}},  // WARRIOR
    {4, 4, {{1, 2}, {2, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 2}, {7, 2}}},  // KNOX
    {5, 5, {{1, 8}, {1, 1}, {2, 1}, {3, 9}, {4, 7}, {5, 8}, {6, 1}, {7, 6}}},  // ONE-EYE
    {6, 1, {{1, 3}, {2, 2}, {3, 4}, {4, 2}, {5, 3}, {6, 2}, {7, 3}}},  // HOREN
    {7, 3, {{1, 4}, {2, 2}, {3, 4}, {3, 5}, {4, 3}, {5, 4}, {6, 2}, {7, 3}, {7, 3}}},  // HOWRAD
    {8, 5, {{1, 8}, {2, 2}, {3, 9}, {3, 5}, {4, 7}, {5, 8}, {6, 2}, {7, 6}}},  // ONE-EYE
    {9, 1, {{1, 5}, {2, 3}, {4, 4}, {5, 5}, {6, 3}, {7, 4}}},  // ANTILOPE
    {10, 2, {{1, 5}, {2, 3}, {4, 4}, {5, 5}, {6, 3}, {7, 5}}},  // TATRA
    {11, 4, {{1, 5}, {1, 5}, {2, 4}, {3, 6}, {4, 4}, {5, 5}, {6, 3}, {7, 5}}},  // GOLEM
    {12, 3, {{1, 6}, {3, 7}, {3, 8}, {4, 6}, {5, 6}, {7, 7}}},  // JAYCOON
    {13, 4, {{1, 6}, {1, 7}, {3, 7}, {3, 8}, {4, 5}, {5, 6}, {7, 7}}},  // JAYSOON
    {14, 1, {{1, 9}, {2, 5}, {4, 1}, {5, 1}, {6, 4}, {7, 8}}},  // CATALINA
    {15, 2, {{1, 9}, {2, 5}, {4, 1}, {5, 2}, {6, 4}, {7, 8}}},  // ELEPHANT
    {16, 3, {{1, 9}, {1, 9}, {2, 5}, {3, 2}, {4, 1}, {5, 2}, {6, 4}, {7, 8}}},  // KOBRA
    {17, 2, {{1, 10}, {2, 6}, {4, 6}, {5, 2}, {6, 5}, {7, 9}}},  // WOOT-RABA
    {18, 4, {{1, 11}, {2, 6}, {3, 10}, {3, 11}, {4, 6}, {5, 7}, {6, 5}, {7, 10}}},  // WOOT-LIE
    {19, 5, {{1, 8}, {2, 6}, {3, 9}, {4, 7}, {5, 8}, {6, 5}, {7, 4}}},  // ONE-EYE
};

// Race 1..7 of an other-ship type, 0 for a number that is no type.
constexpr int OShipRace(int type) {
    if (type == 5 || type == 8 || type == 19) return 7;
    if (type >= 1 && type <= 4) return 1;
    if (type >= 6 && type <= 7) return 2;
    if (type >= 9 && type <= 11) return 3;
    if (type >= 12 && type <= 13) return 4;
    if (type >= 14 && type <= 16) return 5;
    if (type >= 17 && type <= 18) return 6;
    return 0;
}

// Hull class 1..5 of an other-ship type, 0 for a number that is no type.
constexpr int OShipClass(int type) {
    for (const auto& t : ShipTemplates)
        if (t.Type == type) return t.Class;
    return 0;
}

}  // namespace qv
