/*
 * Copies the static ship tables into the game state: hull class names and per-race hull figures,
 * every component field as text, and each other-ship type's hull class and loadout.
 * DefineShipSpecs runs the three steps in turn, and CompSpecValue turns a stored component field
 * back into a number with CompNumber.
 */
#include "world/ship_specs.h"

#include "world/catalogue.h"
#include "world/hulls.h"
#include "world/templates.h"

namespace qv {

namespace {

void DefineHulls(GameState& gs) {
    for (int c = 1; c <= 5; ++c) gs.HullClassName(c) = std::string(HullClassNames[c]);
    for (const HullRow& h : Hulls) {
        gs.HullCost(h.Race, h.Class) = h.Cost;
        gs.HullName(h.Race, h.Class) = std::string(h.Name);
        gs.HullPoints(h.Race, h.Class) = h.Points;
        gs.HullCarry(h.Race, h.Class) = h.Carry;
        gs.HullHardpoints(h.Race, h.Class) = h.Hardpoints;
        gs.HullCargo(h.Race, h.Class) = h.Cargo;
    }
}

void DefineComponents(GameState& gs) {
    for (int group = CompWeapon; group <= CompShield; ++group) {
        const auto rows = CompGroupRows(group);
        // Items are numbered from 1 in the state, while rows starts at 0, so item 1 reads rows[0].
        for (int item = 1; item <= static_cast<int>(rows.size()); ++item)
            for (int field = 1; field <= 11; ++field)
                gs.CompSpec(group, item, field) = std::string(rows[static_cast<size_t>(item - 1)].Field[field]);
    }
}

void DefineTemplates(GameState& gs) {
    for (const ShipTemplate& t : ShipTemplates) {
        // Slot 0 keeps the hull class. Slots 1..10 keep the group in field 1 and the item in field
        // 2. Template slots left unlisted are zero-initialised, so they are written as group 0,
        // item 0.
        gs.OShipSpec(t.Type, 0, 1) = t.Class;
        for (int s = 0; s < 10; ++s) {
            gs.OShipSpec(t.Type, s + 1, 1) = t.Slots[s].Group;
            gs.OShipSpec(t.Type, s + 1, 2) = t.Slots[s].Item;
        }
    }
}

}  // namespace

void DefineShipSpecs(Game& g) {
    DefineHulls(g.gs);
    DefineComponents(g.gs);
    DefineTemplates(g.gs);
}

double CompSpecValue(const GameState& gs, int group, int item, int field) {
    return CompNumber(gs.CompSpec(group, item, field));
}

}  // namespace qv
