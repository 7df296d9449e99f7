// The scripts against the roads through each encounter: every stage a script
// writes has one answer for each way on, every way on leads to a stage the
// script writes or to an ending, and every stage is reached from stage 1,
// but for the few that are written for roads not taken yet.
//
// The ways on are the encounters' own rules, written out here from the
// game's description of each event, so that the scripts, and the engine's
// outcome tables, can each be held against them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "events/scripts/event_outcome.h"
#include "events/scripts/event_script.h"

namespace qv::test {
namespace {

constexpr int End = 100, Death = 101, Rescue = 102, Fight = 103;

// One stage: for each answer, the stages or endings it can lead to (more
// than one where a skill test or chance decides).
struct Flow {
    int event, stage;
    std::vector<std::vector<int>> answers;
};

const std::vector<Flow> kFlows = {
    {1, 1, {{2}, {End}}}, {1, 2, {{3}, {4}, {5}, {End}}}, {1, 3, {{4}, {5}, {End}}}, {1, 4, {{6}, {7}, {End}}},
    {1, 5, {{Death}, {3}}}, {1, 6, {{8, 9}}}, {1, 7, {{6}, {End}}}, {1, 8, {{10}, {End}}}, {1, 9, {{14}, {End}}},
    {1, 10, {{12, 13}}}, {1, 12, {{End}}}, {1, 13, {{Death}}}, {1, 14, {{End}}},

    {2, 1, {{2}, {3}, {4}}}, {2, 2, {{End}}}, {2, 3, {{4}, {2}}}, {2, 4, {{5}, {6}}}, {2, 5, {{7, 10}}},
    {2, 6, {{5}, {2}}}, {2, 7, {{8, 9}}}, {2, 8, {{End}}}, {2, 9, {{End}}}, {2, 10, {{11}, {12}, {13}}},
    {2, 11, {{14, 15}}}, {2, 12, {{16, 17}}}, {2, 13, {{End}}}, {2, 14, {{End}}}, {2, 15, {{Death}}},
    {2, 16, {{End}}}, {2, 17, {{End}}},

    // Stage 7's second answer gives in to the crew and goes back to the approach.
    {3, 1, {{2}, {3}}}, {3, 2, {{4}, {5}, {6}}}, {3, 3, {{End}}}, {3, 4, {{5}, {6}, {3}}}, {3, 5, {{8}, {9}}},
    {3, 6, {{5}, {7}}}, {3, 7, {{End}, {4}}}, {3, 8, {{End}}}, {3, 9, {{End}}},

    {4, 1, {{2}, {3}, {4}}}, {4, 2, {{5}, {6}, {7}, {4}}}, {4, 3, {{2}, {4}}}, {4, 4, {{End}}},
    {4, 5, {{6}, {7}, {8}, {4}}}, {4, 6, {{7}, {8}, {4}}}, {4, 7, {{Fight}}}, {4, 8, {{9}, {10}, {11}, {12}}},
    {4, 9, {{10}, {12}, {13}}}, {4, 10, {{Fight}}}, {4, 11, {{10}, {12}, {13}}}, {4, 12, {{Fight}}},
    {4, 13, {{End}}},

    {5, 1, {{2}, {3}, {4}}}, {5, 2, {{5}, {6}, {7}}}, {5, 3, {{4}, {8}, {9}}}, {5, 4, {{8}, {9}}},
    {5, 5, {{8}, {9}}}, {5, 6, {{Death}}}, {5, 7, {{End}}}, {5, 8, {{End}}}, {5, 9, {{10}, {End}}},
    {5, 10, {{End}}},

    {6, 1, {{2}, {3}, {4}}}, {6, 2, {{5}, {6}}}, {6, 3, {{End}}}, {6, 4, {{5}, {6}}}, {6, 5, {{6}, {7}}},
    {6, 6, {{End}}}, {6, 7, {{End}}},

    {7, 1, {{2}, {3}, {4}, {5}}}, {7, 2, {{3}, {4}, {5}}}, {7, 3, {{Death}}}, {7, 4, {{6, 7}}}, {7, 5, {{3}, {4}}},
    {7, 6, {{8}, {9}}}, {7, 7, {{End}}}, {7, 8, {{9}}}, {7, 9, {{Death}}},

    {8, 1, {{2}, {3}}}, {8, 2, {{4}, {5}}}, {8, 3, {{End}}}, {8, 4, {{6}, {7}, {8}}}, {8, 5, {{End}}},
    {8, 6, {{End}}}, {8, 7, {{6}, {8}}}, {8, 8, {{End}}},

    {9, 1, {{2}, {3}}}, {9, 2, {{4}, {5}}}, {9, 3, {{End}}}, {9, 4, {{End}}}, {9, 5, {{6}, {7}}},
    {9, 6, {{11}, {8}}}, {9, 7, {{9}, {10}}}, {9, 8, {{End}}}, {9, 9, {{End}}}, {9, 10, {{End}}},
    {9, 11, {{End}}},

    {10, 1, {{2}, {3}, {4}, {5}}}, {10, 2, {{6}}}, {10, 3, {{7}, {8}, {10}, {5}}}, {10, 4, {{2}, {3}}},
    {10, 5, {{End}}}, {10, 6, {{10}, {5}}}, {10, 7, {{6}, {5}}}, {10, 8, {{7}, {10}, {5}}},
    {10, 9, {{12}, {13}, {11}}}, {10, 10, {{12}, {13}, {11}}}, {10, 11, {{End}}}, {10, 12, {{14}, {11}}},
    {10, 13, {{15}, {11}}}, {10, 14, {{13}, {11}}}, {10, 15, {{16}, {17}}}, {10, 16, {{End}}},
    {10, 17, {{18}, {19}}}, {10, 18, {{End}}}, {10, 19, {{End}}},

    {11, 1, {{2}, {3}}}, {11, 2, {{4}, {5}, {3}}}, {11, 3, {{End}}}, {11, 4, {{5}, {3}}}, {11, 5, {{6}, {10}}},
    {11, 6, {{11}, {7}}}, {11, 7, {{8}, {9}}}, {11, 8, {{End}}}, {11, 9, {{Death}}}, {11, 10, {{End}}},
    {11, 11, {{8}, {9}}},

    {12, 1, {{2}, {End}}}, {12, 2, {{4}, {End}}}, {12, 3, {{Death}}}, {12, 4, {{Rescue}}},

    {13, 1, {{2, 3, 6, 7}, {End}}}, {13, 2, {{End}}}, {13, 3, {{4, 5}}}, {13, 4, {{2}}}, {13, 5, {{End}}},
    {13, 6, {{End}}}, {13, 7, {{End}}}, {13, 8, {{End}}},

    {14, 1, {{2}, {3}, {4}}}, {14, 2, {{5}, {4}}}, {14, 3, {{5}, {4}}}, {14, 4, {{End}}}, {14, 5, {{End}}},

    {15, 1, {{2}}}, {15, 2, {{3}}}, {15, 3, {{End}}},

    {16, 1, {{2}}}, {16, 2, {{3}}}, {16, 3, {{5, 6}}}, {16, 4, {{Fight}}}, {16, 5, {{End}}}, {16, 6, {{Fight}}},

    {17, 1, {{2}}}, {17, 2, {{3}}}, {17, 3, {{End}}},

    {18, 1, {{2}, {3}}}, {18, 2, {{4}}}, {18, 3, {{End}}}, {18, 4, {{Fight}}},
};

// Stages the scripts hold that no answer leads to.
const std::set<std::pair<int, int>> kWrittenButUnreached = {{10, 9}, {12, 3}, {13, 8}, {16, 4}};

int Answers(const ScriptStage& s) {
    int a = 0;
    while (a < 6 && s.respStart[a] != 0) ++a;
    return a - 1;
}

// Stages and answer zones of each event. Event 2 has seventeen: the stage its
// doctor is called back to is written too, so that its answer can be taken.
TEST(EncounterScriptFlow, EachEventHasItsStagesAndZones) {
    const std::map<int, std::pair<int, int>> counts = {
        {1, {13, 25}}, {2, {17, 24}}, {3, {9, 17}},  {4, {13, 31}},  {5, {10, 19}}, {6, {7, 12}},
        {7, {9, 16}},  {8, {8, 13}},  {9, {11, 16}}, {10, {19, 39}}, {11, {11, 19}}, {12, {4, 6}},
        {13, {8, 9}},  {14, {5, 9}},  {15, {3, 3}},  {16, {6, 6}},   {17, {3, 3}},   {18, {4, 5}},
    };
    int stages = 0, zones = 0;
    for (const auto& [e, want] : counts) {
        int z = 0;
        for (const ScriptStage& s : EventScript(e)) z += Answers(s);
        EXPECT_EQ(static_cast<int>(EventScript(e).size()), want.first) << "event " << e;
        EXPECT_EQ(z, want.second) << "event " << e;
        stages += static_cast<int>(EventScript(e).size());
        zones += z;
    }
    EXPECT_EQ(stages, 160);
    EXPECT_EQ(zones, 272);
    // Event 1 has no stage 11: nothing leads there.
    for (const ScriptStage& s : EventScript(1)) EXPECT_NE(s.stage, 11);
}

TEST(EncounterScriptFlow, EveryAnswerLeadsToAWrittenStageOrAnEnding) {
    std::map<std::pair<int, int>, const Flow*> flows;
    for (const Flow& f : kFlows) flows[{f.event, f.stage}] = &f;
    for (int e = 1; e <= EventCount; ++e) {
        std::set<int> written;
        for (const ScriptStage& s : EventScript(e)) written.insert(s.stage);
        for (const ScriptStage& s : EventScript(e)) {
            const auto it = flows.find({e, s.stage});
            ASSERT_NE(it, flows.end()) << "event " << e << " stage " << s.stage << " leads nowhere";
            const Flow& f = *it->second;
            EXPECT_EQ(Answers(s), static_cast<int>(f.answers.size())) << "event " << e << " stage " << s.stage;
            for (const auto& ways : f.answers)
                for (int next : ways)
                    EXPECT_TRUE(next >= End || written.count(next)) << "event " << e << " stage " << s.stage << " -> " << next;
        }
        // Every written stage is reached from stage 1, but those few.
        std::set<int> reached = {1};
        std::vector<int> todo = {1};
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const auto it = flows.find({e, at});
            if (it == flows.end()) continue;
            for (const auto& ways : it->second->answers)
                for (int next : ways)
                    if (next < End && reached.insert(next).second) todo.push_back(next);
        }
        for (int s : written)
            EXPECT_EQ(reached.count(s) == 1, kWrittenButUnreached.count({e, s}) == 0) << "event " << e << " stage " << s;
    }
    // Every road the flows name belongs to a stage that is written.
    for (const Flow& f : kFlows) {
        bool found = false;
        for (const ScriptStage& s : EventScript(f.event)) found |= s.stage == f.stage;
        EXPECT_TRUE(found) << "event " << f.event << " stage " << f.stage;
    }
}

// The engine's outcome tables take every answer where the events say it
// goes: for each zone of each script, the stages and endings its cases can
// lead to are the ones written out above.
TEST(EncounterScriptFlow, TheEngineMovesEachAnswerWhereTheEventSays) {
    for (const Flow& f : kFlows)
        for (size_t k = 1; k <= f.answers.size(); ++k) {
            const Outcome* row = FindOutcome(f.event, f.stage, static_cast<int>(k));
            ASSERT_NE(row, nullptr) << "event " << f.event << " stage " << f.stage << " answer " << k;
            std::set<int> leads;
            for (int c = 0; c < row->caseCount; ++c) {
                const Next& next = row->cases[static_cast<size_t>(c)].move.next;
                switch (next.kind) {
                    case NextKind::Stage: leads.insert(next.stage); break;
                    case NextKind::End: leads.insert(End); break;
                    case NextKind::Death: leads.insert(Death); break;
                    case NextKind::Rescue: leads.insert(Rescue); break;
                    case NextKind::Fight: leads.insert(Fight); break;
                    case NextKind::None: break;
                }
            }
            const std::set<int> want(f.answers[k - 1].begin(), f.answers[k - 1].end());
            EXPECT_EQ(leads, want) << "event " << f.event << " stage " << f.stage << " answer " << k;
        }
}

}  // namespace
}  // namespace qv::test
