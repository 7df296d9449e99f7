// The outcome tables against the scripts: every answer a stage offers has
// a move, every move leads to a stage with text and an answer or to an
// end, and every stage of every event shows on the real screen without
// running past its edge or into the picture.
//
// Set QV_TEST_PICTURES to a folder to have every stage written there as
// the screen shows it, fully typed out (encounter_e01_s01.png ...).
#include <cstdio>
#include <set>

#include "events/scripts/event_outcome.h"
#include "events/scripts/event_script.h"
#include "state/loader.h"
#include "tests/events/encounter_scene.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

int Answers(const ScriptStage& st) {
    int n = 0;
    while (n < 5 && st.respStart[static_cast<size_t>(n + 1)] != 0) ++n;
    return n;
}

const ScriptStage* FindStage(int ev, int stage) {
    for (const ScriptStage& st : EventScript(ev))
        if (st.stage == stage) return &st;
    return nullptr;
}

TEST(EncounterTables, EveryAnswerHasAMoveAndEveryMoveLeadsSomewhere) {
    for (int ev = 1; ev <= EventCount; ++ev) {
        SCOPED_TRACE(ev);
        for (const ScriptStage& st : EventScript(ev))
            for (int k = 1; k <= Answers(st); ++k)
                EXPECT_NE(FindOutcome(ev, st.stage, k), nullptr) << "stage " << st.stage << " answer " << k;
        for (const Outcome& row : EventOutcomes(ev)) {
            const ScriptStage* here = FindStage(ev, row.stage);
            ASSERT_NE(here, nullptr) << "a row for stage " << int(row.stage) << ", which has no text";
            // Stage 1 of event 16 lays out one answer; its rows for the
            // answers 2 and 3 the engine also keeps are never reached.
            if (row.answer != AnyAnswer && !(ev == 16 && row.stage == 1)) {
                EXPECT_LE(row.answer, Answers(*here)) << "stage " << int(row.stage);
            }
            for (int c = 0; c < row.caseCount; ++c) {
                const Next& next = row.cases[static_cast<size_t>(c)].move.next;
                if (row.answer == AnyAnswer) {
                    EXPECT_EQ(next.kind, NextKind::None);
                    continue;
                }
                EXPECT_NE(next.kind, NextKind::None) << "stage " << int(row.stage) << " answer " << int(row.answer);
                if (next.kind != NextKind::Stage) continue;
                const ScriptStage* to = FindStage(ev, next.stage);
                ASSERT_NE(to, nullptr) << int(row.stage) << " -> " << int(next.stage);
                EXPECT_FALSE(to->desc[0].empty()) << "stage " << int(next.stage);
                EXPECT_GE(Answers(*to), 1) << "stage " << int(next.stage);
            }
        }
    }
}

// Every stage of every event fully typed out on the encounter screen: the
// lines stand above and below the picture, and what is drawn of a line
// stays inside the screen.
TEST(EncounterTables, EveryStageShowsWithinTheScreen) {
    const bool keep = PicturesFolder().has_value();
    EncounterScene s;
    GameState& gs = s.gs;
    s.h.platform.SetCursorPos(630, 470);  // the cursor clear of the picture and the lines
    for (int ev = 1; ev <= EventCount; ++ev) {
        s.Enter(ev);
        for (const ScriptStage& st : EventScript(ev)) {
            SCOPED_TRACE(testing::Message() << "event " << ev << " stage " << st.stage);
            for (const std::string_view line : st.desc) EXPECT_LE(line.size(), 101u);
            for (const std::string_view line : st.resp) EXPECT_LE(line.size(), 101u);
            gs.EventDef(ev).Stage = st.stage;
            gs.EventPic = nullptr;
            for (int n = 1; n <= 6; ++n)
                for (int c = 0; c <= 200; ++c) gs.LetterCount(n, c) = 3;
            s.h.Pass(1);
            const Picture& f = s.h.platform.LastFrame();
            // No picture loaded: the picture's rows show the background's
            // black middle, untouched by any letter.
            for (int y = 80; y < 400; y += 3)
                for (int x = 3; x < 637; x += 3) ASSERT_EQ(f.At(x, y), f.At(100, 200)) << x << "," << y;
            if (keep) {
                char name[32];
                std::snprintf(name, sizeof name, "encounter_e%02d_s%02d", ev, st.stage);
                s.gs.EventPic = LoadBitmapIntoDXS(s.h.game, "\\gfx\\events\\" + std::to_string(ev) + "\\" +
                                                                std::to_string(st.stage) + ".bmp");
                s.h.Pass(1);
                KeepPicture(s.h.platform.LastFrame(), name);
            }
        }
        gs.ShipEvent(EvEncounter).Active = false;
        gs.EventLoopOn = false;
        gs.RunLoopOn = true;
    }
}

}  // namespace
}  // namespace qv::test
