// The offers of a docked station's boards, drawn anew at every docking
// from the mission table by the captain's level. Every draw is bounded: a
// draw that finds no record leaves its slot empty, and the boards go on.
// A mission the player holds is never offered again while it is held.
#include <array>
#include <vector>

#include "missions/mission_rules.h"
#include "missions/station_missions.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;
constexpr int OfferTries = 500;  // the 500th try is never made
constexpr int DrawnFrom = 500, PirateDrawnFrom = 380;
constexpr int PirateOffers = 3;
constexpr int LocatePlanets = 20;

// A level test: the offer's level equals (or is at most) L + value, or the
// value itself when not relative.
struct LevelTest {
    bool relative;
    int value;
    bool atMost = false;
    bool Passes(int level, int L) const {
        const int want = relative ? L + value : value;
        return atMost ? level <= want : level == want;
    }
};

// A board's rule: while lo <= L <= hi it draws `count` offers by `test`;
// otherwise `fallback` draws one offer, where the rule has one.
struct OfferRule {
    int lo, hi, count;
    LevelTest test;
    bool hasFallback = false;
    LevelTest fallback{false, 0};
};

constexpr std::array<std::array<OfferRule, 3>, 5> BoardRules = {{
    {},
    {{{2, 6, 1, {true, -1}}, {1, 5, 2, {true, 0}}, {1, 4, 1, {true, 1}, true, {false, 5}}}},
    {{{2, 3, 1, {false, 2}}, {1, 1, 1, {false, 2}}, {3, 3, 2, {false, 3, true}}}},
    {{{5, 7, 1, {true, -1}, true, {false, 4}}, {4, 6, 2, {true, 0}}, {4, 5, 1, {true, 1}, true, {false, 6}}}},
    {{{7, 9, 1, {true, -1}, true, {false, 6}}, {6, 8, 2, {true, 0}}, {6, 7, 1, {true, 1}, true, {false, 8}}}},
}};

bool Held(const GameState& gs, int r) { return r != 0 && (gs.MissCurrent(1) == r || gs.MissCurrent(2) == r); }

int R(Game& g, int n) { return static_cast<int>(IntPart(n * Rnd(g))); }

// One offer for board b: up to 499 tries of a record 1..500.
int DrawOffer(Game& g, int b, const LevelTest& test, int L) {
    const GameState& gs = g.gs;
    for (int tries = 1; tries < OfferTries; ++tries) {
        const int r = R(g, DrawnFrom) + 1;
        const MissRec& m = gs.MissSpec(r);
        if (m.Board == b && test.Passes(m.Level, L) && !Held(gs, r)) return r;
    }
    return 0;
}

// One of the records that pass `wanted`, picked evenly; 0 when none does.
template <class Wanted>
int PickRecord(Game& g, int last, Wanted wanted) {
    std::vector<int> records;
    for (int r = 1; r <= last; ++r)
        if (wanted(g.gs.MissSpec(r)) && !Held(g.gs, r)) records.push_back(r);
    return records.empty() ? 0 : records[static_cast<size_t>(R(g, static_cast<int>(records.size())))];
}

void DrawBoard(Game& g, int b, int L) {
    int n = 0;
    auto offer = [&](const LevelTest& test) {
        if (const int r = DrawOffer(g, b, test, L)) g.gs.MissOffers(b, ++n) = static_cast<int16_t>(r);
    };
    for (const OfferRule& rule : BoardRules[static_cast<size_t>(b)]) {
        if (L >= rule.lo && L <= rule.hi)
            for (int k = 0; k < rule.count; ++k) offer(rule.test);
        else if (rule.hasFallback)
            offer(rule.fallback);
    }
}

}  // namespace

void a_StationMissionRandomize(Game& g) {
    GameState& gs = g.gs;
    for (int b = BoardLounge; b <= BoardMercenary; ++b)
        for (int s = 1; s <= 10; ++s) gs.MissOffers(b, s) = 0;
    if (gs.PlanRace(DockedPlanet(gs)) == PirateRace) {
        for (int s = 1; s <= PirateOffers; ++s)
            gs.MissOffers(BoardPirate, s) = static_cast<int16_t>(
                PickRecord(g, PirateDrawnFrom, [](const MissRec& m) { return m.Type >= 100 && m.Board != 0; }));
    } else {
        const int L = PlayerLevel(gs);
        for (int b = BoardLounge; b <= BoardMercenary; ++b) DrawBoard(g, b, L);
    }
    // The exploration guild always has its planet-locating survey first.
    gs.MissOffers(BoardExploration, 1) = static_cast<int16_t>(
        PickRecord(g, DrawnFrom, [](const MissRec& m) { return m.Type == LocatePlanets && m.Board != 0; }));
}

}  // namespace qv
