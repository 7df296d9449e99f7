#pragma once
// Fields of the ship's systems, crew and clock.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// Research state of one hardpoint.
struct UpgradeRec {
    bool Upgraded = false;
    VarNum Progress;  // 0..100
    VarNum Bonus;
    bool Researching = false;
};

struct ShipFields {
    // Research per hardpoint 1..20.
    Table<UpgradeRec, 0, 20> HardpointUpgrade;
    // Condition points of the component on each hardpoint, and the repair
    // time allotted to it.
    Table<VarNum, 0, 20> HardpointCond;
    Table<int16_t, 0, 20> HardpointRepair;
    // Repair and treatment time not allotted; treatment allotted per post 1..6.
    int16_t RepairPool = 0;
    int16_t MedicalPool = 0;
    Table<VarNum, 0, 6> OfficerTreatment;

    // The hold, commodities 1..14 in commodity order.
    int16_t CargoFood = 0, CargoWater = 0, CargoOre = 0, CargoSlaves = 0, CargoFireArms = 0,
            CargoRadioactive = 0, CargoChemicals = 0, CargoComputers = 0, CargoMachinery = 0, CargoDrugs = 0,
            CargoMedicals = 0, CargoGems = 0, CargoPlastics = 0, CargoAlcohol = 0;
    // Spare components 1..4: (k, 1) group, (k, 2) item.
    Table2<int16_t, 0, 4, 0, 2> Unfitted;

    // Actual and allotted power of the five energy systems, in percent of
    // nominal, and the generator power not allotted.
    VarNum EnergyWeaponsLevel, EnergyWeaponsAllot, EnergyShieldsLevel, EnergyShieldsAllot;
    VarNum EnergyPropulsionLevel, EnergyPropulsionAllot, EnergySensorLevel, EnergySensorAllot;
    VarNum EnergyLifeSupportLevel, EnergyLifeSupportAllot;
    VarNum EnergySpare;

    // The clock: game hours, and hours added per tick of the 100 ms timer.
    VarNum GameHours;
    VarNum TimeStep;
    VarNum Cash;
    VarNum Experience;
    bool LoanMonthFlag = false;  // month guard of the loan countdown

    // Not saved. The generators' common heat, 0..200 %, and whether the
    // warning at 150 has been given since the heat was last 100 or less.
    double GeneratorHeat = 0;
    bool OverheatWarned = false;
    // Not saved. The day of the month the news last moved on (0 before the
    // first), and a virus aboard that spreads on the next even day.
    int16_t NewsDay = 0;
    bool VirusAboard = false;

    // Carry nothing; kept in the save files in their places.
    int16_t ShipReserved1 = 0;
    std::string ShipReserved2;
};

}  // namespace qv
