#pragma once
// Fields of the guilds and missions.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct PatrolPoint {
    int32_t X = 0, Y = 0;
};

// One mission of the mission table.
struct MissRec {
    Table<int16_t, 0, 2> PlanetClass;
    bool AuxFlag = false;
    std::string Name;
    int16_t TextVariant = 0;
    int16_t Type = 0;
    int16_t Level = 0;
    std::string AuxText;
    int16_t Board = 0;
    int16_t Commodity = 0;
    int16_t Amount = 0;
    int16_t Kind = 0;
    int32_t X = 0, Y = 0;
    int16_t TargetStation = 0;
    int32_t Reward = 0;
    int16_t AuxA = 0;
    int16_t Exp = 0;
    int16_t AuxB = 0;
    int16_t AuxC = 0;
    Table<PatrolPoint, 0, 3> Patrol;
};

struct MissionsFields {
    // The mission table; record 0 is never filled.
    Table<MissRec, 0, 500> MissSpec;
    // Accepted missions in slots 1..2 (0 none) and their progress 0..3.
    Table<int16_t, 0, 2> MissCurrent;
    Table<int16_t, 0, 2> MissStatus;
    // Member of guild 1 exploration, 2 merchant, 3 mercenary.
    Table<bool, 0, 3> GuildMember;
    // Offers of the station boards, drawn on docking: (board 1..5, slot
    // 1..10) an index into MissSpec, 0 none. Board 1 is the meeting lounge,
    // 2..4 the exploration, merchant and mercenary guilds, 5 a pirate lounge.
    Table2<int16_t, 0, 5, 0, 10> MissOffers;

    // A slot whose mission-point encounter has been requested: the point
    // asks again only once the ship has left it. Not saved: a loaded game
    // starts in flight with nothing pending.
    Table<bool, 0, 2> MissPointHeld;

    // Special items sold by the guilds.
    bool HasCmRack = false, HasCompVirus = false, HasExtraCargo = false, HasVirusProtect = false,
         HasAutoRepair = false, HasEcm = false, HasEccm = false, HasRapierMissile = false, HasDragonBeam = false,
         HasTargetComp = false;
};

// The missions whose goods travel in the hold: their amount is reserved in
// the hold while they are held, and given back when they end.
inline bool ReservesHold(int type) { return (type >= 1 && type <= 5) || type == 8 || type == 9 || (type >= 25 && type <= 28); }

// Hold units that the two held missions keep reserved.
template <class GS>
int MissionHoldReserved(const GS& gs) {
    int units = 0;
    for (int k = 1; k <= 2; ++k) {
        const MissRec& m = gs.MissSpec(gs.MissCurrent(k));
        if (gs.MissCurrent(k) != 0 && ReservesHold(m.Type)) units += m.Amount;
    }
    return units;
}

}  // namespace qv
