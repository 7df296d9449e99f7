#pragma once
// Hull classes and the hulls each race builds. Saved games hold the hull as
// the pair (race, class), so this numbering is fixed.
#include <cstdint>
#include <string_view>

namespace qv {

enum HullClass : int { ClassScout = 1, ClassTrader = 2, ClassFrigate = 3, ClassDestroyer = 4, ClassPirate = 5 };

inline constexpr std::string_view HullClassNames[6] = {"", "SCOUT", "TRADER", "FRIGATE", "DESTROYER", "PIRATE"};

struct HullRow {
    int16_t Race;
    int16_t Class;
    std::string_view Name;
    int32_t Cost;
    int16_t Points;
    int16_t Carry;
    int16_t Hardpoints;
    int16_t Cargo;
};

// Every (race, class) pair not listed has no hull. The pirate hulls are cheap
// because they are never for sale.
inline constexpr HullRow Hulls[] = {
    {1, 1, "EXPLORER", 20000, 500, 1000, 8, 1500},
    {1, 2, "MERCHANT", 35000, 1000, 1500, 8, 5000},
    {1, 3, "WARRIOR", 47000, 2500, 2500, 10, 1000},
    {1, 4, "KNOX", 65000, 3500, 2700, 13, 1200},
    {2, 1, "HOREN", 22000, 1200, 1000, 8, 1000},
    {2, 3, "HOWRAD", 40000, 2700, 2000, 11, 2000},
    {3, 1, "ANTILOPE", 23000, 1700, 1800, 9, 1700},
    {3, 2, "TATRA", 38000, 1200, 1900, 8, 6000},
    {3, 4, "GOLEM", 60000, 3000, 2300, 11, 1300},
    {4, 3, "JAYCOON", 52000, 2900, 2700, 13, 1000},
    {4, 4, "JAYSOON", 75000, 4000, 3000, 16, 1300},
    {5, 1, "CATALINA", 18000, 1000, 1000, 8, 1000},
    {5, 2, "ELEPHANT", 19000, 1200, 1200, 8, 4000},
    {5, 3, "KOBRA", 42000, 2200, 2000, 11, 1400},
    {6, 2, "WOOT-RABA", 40000, 1700, 2200, 10, 7000},
    {6, 4, "WOOT-LIE", 60000, 4000, 2500, 12, 1700},
    {7, 1, "TRINIDAD", 300, 2700, 2500, 12, 3500},
    {7, 2, "WOOT-HAR", 360, 3200, 2200, 11, 3800},
    {7, 5, "ONE-EYE", 320, 2500, 2500, 10, 3000},
};

}  // namespace qv
