#pragma once
// Fields of the fight screen.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct CombatFields {
    bool FightLoopOn = false;
    int16_t OppShip = 0;  // the other-ship slot of the next fight's opponent
    // A bridge order or a ship opening fire asks for a fight against OppShip;
    // the bridge screen starts it in the same click or pass.
    bool FightRequested = false;

    // Pictures of the fight screen.
    PicturePtr FightBackPic, OppShipPic, FightExploPic, ImpactPic, OppShieldPic, ShipShieldPic;
    PicturePtr EnemyIconPic, SurrenderPic, WarningsPic, TargetButtPic, FightEnergyPic, EnergyMarkerPic;
    PicturePtr ReadyButtonPic, SpecsPic, IndiSmallPic, IndiLargePic, FightCompsPic, FightFontPic;
    Table<PicturePtr, 0, 15> FightWeaponPic;
    // Missiles left in the launcher on each hardpoint 1..20.
    Table<int16_t, 0, 20> HardpointAmmo;
};

}  // namespace qv
