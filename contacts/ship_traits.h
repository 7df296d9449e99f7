#pragma once
// The fixed traits of the other-ship types 1..19: how a ship behaves, whether
// it is hostile, how fast it flies and whether it offers trade. The race
// comes from the type number (world/templates.h).
#include <array>

#include "world/templates.h"

namespace qv {

enum class ShipGroup { None, Scout, Trader, Warship, Pirate };

struct OShipTraits {
    ShipGroup Group = ShipGroup::None;
    bool Hostile = false;
    double SpeedDivisor = 1;  // a ship's main axis moves 2 / divisor units a pass
    bool OffersTrade = false;
};

inline constexpr std::array<OShipTraits, 20> OShipTypeTraits = {{
    {},                                         // no type
    {ShipGroup::Scout, false, 1, false},        // 1 HUMAN scout
    {ShipGroup::Trader, false, 2.2, true},      // 2 HUMAN trader
    {ShipGroup::Warship, true, 1.7, false},     // 3 HUMAN frigate
    {ShipGroup::Warship, true, 1.9, false},     // 4 HUMAN destroyer
    {ShipGroup::Pirate, true, 1, false},        // 5 pirate
    {ShipGroup::Scout, false, 1, false},        // 6 HAGEL scout
    {ShipGroup::Warship, true, 1.7, false},     // 7 HAGEL frigate
    {ShipGroup::Pirate, true, 1, false},        // 8 pirate
    {ShipGroup::Scout, false, 1, false},        // 9 LAGEW scout
    {ShipGroup::Trader, false, 2.2, false},     // 10 LAGEW trader
    {ShipGroup::Warship, true, 1.9, false},     // 11 LAGEW destroyer
    {ShipGroup::Warship, true, 1.7, false},     // 12 JAYTEES frigate
    {ShipGroup::Warship, true, 1.9, false},     // 13 JAYTEES destroyer
    {ShipGroup::Scout, false, 1, false},        // 14 MARKEEN scout
    {ShipGroup::Trader, false, 2.2, false},     // 15 MARKEEN trader
    {ShipGroup::Warship, true, 1.7, false},     // 16 MARKEEN frigate
    {ShipGroup::Trader, false, 2.2, false},     // 17 WOOT-AM trader
    {ShipGroup::Warship, true, 1.9, false},     // 18 WOOT-AM destroyer
    {ShipGroup::Pirate, true, 1, false},        // 19 pirate
}};

// The traits of a type; a number that is no type has none of them.
constexpr const OShipTraits& TraitsOf(int type) {
    return (type >= 1 && type <= 19) ? OShipTypeTraits[static_cast<size_t>(type)] : OShipTypeTraits[0];
}

}  // namespace qv
