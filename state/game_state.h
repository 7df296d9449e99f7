#pragma once
// The one game-state object. Every field keeps the game's own name and is
// declared next to its subsystem; GameState puts them together so that code
// reads them flat (gs.Cash, gs.PlanX(i)).
#include "state/bridge_fields.h"
#include "state/combat_fields.h"
#include "state/contacts_fields.h"
#include "state/events_fields.h"
#include "state/flight_fields.h"
#include "state/game_fields.h"
#include "state/missions_fields.h"
#include "state/ship_fields.h"
#include "state/shell_fields.h"
#include "state/station_fields.h"
#include "state/trade_fields.h"
#include "state/world_fields.h"

namespace qv {

struct GameState : ShellFields,
                   GameFields,
                   WorldFields,
                   FlightFields,
                   BridgeFields,
                   ShipFields,
                   ContactsFields,
                   CombatFields,
                   StationFields,
                   TradeFields,
                   MissionsFields,
                   EventsFields {};

}  // namespace qv
