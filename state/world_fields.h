#pragma once
// Fields of the quadrant, the catalogue and the character roster.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// One station's stock: units of the fourteen commodities, in commodity order.
struct StockRec {
    int16_t Food = 0, Water = 0, Ore = 0, Slaves = 0, FireArms = 0, Radioactive = 0, Chemicals = 0,
            Computers = 0, Machinery = 0, Drugs = 0, Medical = 0, Gems = 0, Plastic = 0, Alcohol = 0;

    // Commodity k (1..14) by number; any other k reads 0 and writes nowhere.
    int16_t& Of(int k) {
        static constexpr int16_t StockRec::*f[] = {&StockRec::Food,      &StockRec::Water,     &StockRec::Ore,
                                                   &StockRec::Slaves,    &StockRec::FireArms,  &StockRec::Radioactive,
                                                   &StockRec::Chemicals, &StockRec::Computers, &StockRec::Machinery,
                                                   &StockRec::Drugs,     &StockRec::Medical,   &StockRec::Gems,
                                                   &StockRec::Plastic,   &StockRec::Alcohol};
        if (k < 1 || k > 14) return scratch_ = 0;
        return this->*f[k - 1];
    }
    int16_t Of(int k) const { return (k < 1 || k > 14) ? int16_t{0} : const_cast<StockRec*>(this)->Of(k); }

private:
    int16_t scratch_ = 0;
};

// The price a station pays for one unit of each commodity, in commodity order.
struct StationPriceRec {
    double Food = 0, Water = 0, Ore = 0, Slaves = 0, FireArms = 0, Radioactive = 0, Chemicals = 0,
           Computers = 0, Machinery = 0, Drugs = 0, Medical = 0, Gems = 0, Plastic = 0, Alcohol = 0;

    // Commodity k (1..14) by number; any other k reads 0 and writes nowhere.
    double& Of(int k) {
        static constexpr double StationPriceRec::*f[] = {
            &StationPriceRec::Food,      &StationPriceRec::Water,     &StationPriceRec::Ore,
            &StationPriceRec::Slaves,    &StationPriceRec::FireArms,  &StationPriceRec::Radioactive,
            &StationPriceRec::Chemicals, &StationPriceRec::Computers, &StationPriceRec::Machinery,
            &StationPriceRec::Drugs,     &StationPriceRec::Medical,   &StationPriceRec::Gems,
            &StationPriceRec::Plastic,   &StationPriceRec::Alcohol};
        if (k < 1 || k > 14) return scratch_ = 0;
        return this->*f[k - 1];
    }
    double Of(int k) const { return (k < 1 || k > 14) ? 0.0 : const_cast<StationPriceRec*>(this)->Of(k); }

private:
    double scratch_ = 0;
};

// One character of the roster. Record 0 stands for nobody.
struct PersonRec {
    PicturePtr FacePic;  // two 80 x 100 frames side by side: normal, highlighted
    std::string Name;
    int16_t Role = 0;    // officer post 1..6
    int16_t Skill = 0;   // 1 VERY POOR .. 5 EXCELLENT
    int16_t Salary = 0;  // credits a month
};

struct WorldFields {
    // Edge of a quadrant in world units (5000).
    int32_t QuadSize = 0;

    // Planets 1..PlanCount of the current quadrant.
    int16_t PlanCount = 0;
    Table<VarNum, 0, 250> PlanX, PlanY;
    Table<int16_t, 0, 250> PlanType;     // 1 barren .. 10 toxic
    Table<int16_t, 0, 250> PlanRace;     // 0 uninhabited, 1..6 races, 7 pirate base
    Table<VarNum, 0, 250> PlanStation;   // 1: a station orbits the planet
    Table<int16_t, 0, 250> PlanSize;     // 1 very small .. 5 huge
    Table<bool, 0, 250> PlanLandable;
    Table<int16_t, 0, 250> PlanSociety;  // 1..8, 9 pirate base
    Table<int16_t, 0, 250> PlanOre;
    Table<VarNum, 0, 250> PlanPicNo;
    Table<VarNum, 0, 250> PlanFrame;
    Table<VarNum, 0, 250> PlanWidth, PlanHeight;
    Table<VarNum, 0, 250> PlanLastFrame, PlanFrameStep, PlanFramesPerRow;
    Table<bool, 0, 250> PlanVirus, PlanEpidemic, PlanCharted;
    Table<int16_t, 0, 250> PlanLandings;
    Table<std::string, 0, 350> PlanName;
    Table<bool, 0, 250> PlanSpareFlag, PlanEvent3Flag;

    // Station stock and prices by planet; regenerated, never saved.
    Table<StockRec, 0, 250> StationStock;
    Table<StationPriceRec, 0, 250> StationPrice;

    // People present at each station: person indexes in slots 1..10, 0 nobody.
    Table2<int16_t, 0, 250, 0, 10> StationPeople;

    // Other ships: slots 1..OShipCount - 1; OShipCount is the next free slot.
    int16_t OShipCount = 0;
    Table<int16_t, 0, 500> OShipType;  // 1..19
    Table<VarNum, 0, 500> OShipX, OShipY;
    Table<bool, 0, 500> OShipState;    // -1 acts by its type, 0 hunts the player
    Table<int16_t, 0, 500> OShipDestX, OShipDestY;
    Table<int16_t, 0, 500> OShipHomeX, OShipHomeY;
    Table<VarNum, 0, 500> OShipVX, OShipVY;
    Table<bool, 0, 500> OShipUnused;
    Table<bool, 0, 500> OShipTradeOffer;
    Table<bool, 0, 500> OShipScanned;
    Table<bool, 0, 500> OShipGreeted, OShipDataSwapped, OShipTechHelped, OShipTipGiven;

    // Nebulas, 400 x 240 units from their top-left corner.
    VarNum NebCount;
    Table<VarNum, 0, 2000> NebX, NebY, NebType;
    Table<PicturePtr, 0, 4> NebPic;
    bool InNebula = false;

    // Asteroid fields, 200 x 200 units; placed once a game, shared by all quadrants.
    VarNum AstCount;
    Table<VarNum, 0, 2000> AstX, AstY;
    PicturePtr AstPic;
    double AstFrame = 0;
    bool InAsteroids = false;

    // Debris (shown only while DebrisActive) and cargo pods.
    Table<int16_t, 0, 50> DebrisX, DebrisY;
    Table<bool, 0, 50> DebrisActive, DebrisVirus;
    Table<int16_t, 0, 50> PodX, PodY;
    Table<bool, 0, 50> PodVirus;

    // The fleet office's star-chart offer: 1 BARREN, 2 TERRAN, 3 TUNDRA, 4 all stations.
    int16_t ChartOffer = 0;

    PicturePtr QuadBackPic;

    // The roster: characters 1..144; record 0 is nobody.
    Table<PersonRec, 0, 144> Person;

    // The catalogue, filled by DefineShipSpecs at every new game.
    Table<std::string, 0, 5> HullClassName;
    Table2<std::string, 0, 10, 0, 5> HullName;
    Table2<int32_t, 0, 10, 0, 5> HullCost;
    Table2<int16_t, 0, 10, 0, 5> HullPoints, HullCarry, HullHardpoints, HullCargo;
    Table3<std::string, 0, 10, 0, 12, 0, 15> CompSpec;  // (group, item, field), every value a text
    Table3<int16_t, 0, 19, 0, 16, 0, 2> OShipSpec;       // (type, slot, 1 group / 2 item); (t, 0, 1) class
};

}  // namespace qv
