#pragma once
// A docked ship in the hand-made quadrant of the station tests, with
// missions written into the table by hand where a test needs exact values.
#include <string>

#include "missions/mission_specs.h"
#include "missions/missions.h"
#include "missions/station_missions.h"
#include "tests/station/docked.h"

namespace qv::test {

// Screen points of the mission pages.
inline Point HallOffer(int s) { return ListRow(2 + s); }
inline constexpr Point DeclineSlot1{440, 332}, DeclineSlot2{440, 392};

struct MissionDock : Docked {
    explicit MissionDock(int planet = HomeStation) : Docked(planet) {
        FitToFly();
        ToWelcome();
    }

    // Record r of the table, of `type` on `board` at `level`.
    MissRec& Put(int r, int type, int board = 1, int level = 1) {
        MissRec& m = gs.MissSpec(r);
        m = MissRec{};
        m.Type = static_cast<int16_t>(type);
        m.Board = static_cast<int16_t>(board);
        m.Level = static_cast<int16_t>(level);
        m.Name = "MISS: TEST " + std::to_string(type);
        return m;
    }
    // A trade mission of `amount` units to `station`, paying `reward`.
    MissRec& Trade(int r, int amount, int station, int reward, int exp) {
        MissRec& m = Put(r, 1);
        m.Amount = static_cast<int16_t>(amount);
        m.TargetStation = static_cast<int16_t>(station);
        m.Reward = reward;
        m.Exp = static_cast<int16_t>(exp);
        return m;
    }
    void Offer(int board, int slot, int r) { gs.MissOffers(board, slot) = static_cast<int16_t>(r); }
    void Hold(int slot, int r, int status = 0) {
        gs.MissCurrent(slot) = static_cast<int16_t>(r);
        gs.MissStatus(slot) = static_cast<int16_t>(status);
    }
    double Xp() const { return gs.Experience.value_or(0); }
};

}  // namespace qv::test
