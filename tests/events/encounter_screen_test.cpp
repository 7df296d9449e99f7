// The encounter screen as the player sees it: the stage types out letter by
// letter, the answer under the mouse is lit, and Escape and Resume keep the
// encounter where it was.
#include "events/event_rules.h"
#include "terminal/terminal.h"
#include "tests/events/encounter_scene.h"

namespace qv::test {
namespace {

// Whether any pixel of the 8 x 8 cell at (x, y) differs from `before`.
bool CellChanged(const Picture& now, const Picture& before, int x, int y) {
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            if (now.At(x + dx, y + dy) != before.At(x + dx, y + dy)) return true;
    return false;
}

// The first four passes after the entry show background and picture only;
// the first letter of every line shows in the fifth, one more letter a
// pass after that, description and answer lines in step.
TEST(EncounterScreen, LettersTypeOutOneAPassAfterFourBlankPasses) {
    EncounterScene s;
    s.Enter(1);
    s.h.platform.SetCursorPos(320, 300);  // over the picture: nothing lit
    const Picture blank = [&] {
        Picture p(640, 480);
        BltFast(p, 0, 0, s.gs.EventBackPic.get(), {0, 0, 640, 480}, BlitMode::Opaque);
        BltFast(p, 0, 80, s.gs.EventPic.get(), {0, 0, 640, 320}, BlitMode::Opaque);
        return p;
    }();
    for (int pass = 1; pass <= 7; ++pass) {
        SCOPED_TRACE(pass);
        s.h.Pass(1);
        const Picture& shown = s.h.platform.LastFrame();
        // Letter c of description line 1 and of answer line 1 (a blank
        // shows nothing).
        const EventRec& rec = s.gs.EventDef(1);
        for (int c = 1; c <= 3; ++c) {
            const bool due = pass >= c + 4;
            EXPECT_EQ(CellChanged(shown, blank, 25 + 6 * c, 15), due && rec.Desc(1, 1)[c - 1] != ' ')
                << "description letter " << c;
            EXPECT_EQ(CellChanged(shown, blank, 25 + 6 * c, 410), due && rec.Resp(1, 1)[c - 1] != ' ')
                << "answer letter " << c;
        }
    }
}

// The band of an answer: strictly between the top of its first line and
// the top of the line after it, at any x; entries past the last answer
// give no band.
TEST(EncounterScreen, AnswerBands) {
    EventRec rec;
    rec.RespStart(1, 1) = 1, rec.RespStart(1, 2) = 2, rec.RespStart(1, 3) = 3;  // two one-line answers
    rec.RespStart(2, 1) = 1, rec.RespStart(2, 2) = 4, rec.RespStart(2, 3) = 7;  // 1-3 and 4-6
    for (int k = 1; k <= 6; ++k) rec.RespStart(3, k) = static_cast<int16_t>(k);  // five answers: a sixth has no end
    rec.RespStart(3, 7) = 7;                                                      // beyond the table: reads as 0
    const struct {
        int stage, y, answer;
    } cases[] = {
        {1, 410, 0}, {1, 411, 1}, {1, 418, 1}, {1, 419, 0}, {1, 420, 2}, {1, 427, 2}, {1, 428, 0}, {1, 300, 0},
        {2, 420, 1}, {2, 436, 1}, {2, 437, 0}, {2, 438, 2}, {2, 463, 2}, {2, 464, 0},
        {3, 446, 0}, {3, 447, 5}, {3, 454, 5}, {3, 455, 0}, {3, 460, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerAt(rec, c.stage, c.y), c.answer) << c.stage << " y " << c.y;
}

// Under the mouse every line of the answer's band is lit, at any x; the
// others keep their reveal look. Clicks on the first row of a band, or
// below the last band, choose nothing.
TEST(EncounterScreen, TheAnswerUnderTheMouseIsLitAndClicksChooseByBand) {
    EncounterScene s;
    s.Enter(1);  // stage 1: answers on lines 1-3 and 4-6
    s.h.Pass(120);  // every letter in
    const auto lineLook = [&](int line) {
        s.h.Pass(1);
        const Picture& f = s.h.platform.LastFrame();
        std::vector<uint16_t> px;
        for (int x = 31; x < 31 + 6 * 12; ++x)
            for (int y = AnswerLineTop(line); y < AnswerLineTop(line) + 8; ++y) px.push_back(f.At(x, y));
        return px;
    };
    s.h.platform.SetCursorPos(320, 300);
    const auto plain1 = lineLook(1), plain4 = lineLook(4);
    s.h.platform.SetCursorPos(0, 430);  // line 3, inside answer 1's band
    EXPECT_NE(lineLook(1), plain1);
    EXPECT_EQ(lineLook(4), plain4);
    s.h.platform.SetCursorPos(639, 460);  // line 6, answer 2's band
    EXPECT_EQ(lineLook(1), plain1);
    EXPECT_NE(lineLook(4), plain4);

    s.h.Click(320, AnswerLineTop(4));  // the top row of answer 2's band
    EXPECT_EQ(s.Stage(1), 1);
    s.h.Click(320, 300);  // the picture
    EXPECT_EQ(s.Stage(1), 1);
    s.h.Click(639, AnswerLineTop(2) + 1);  // answer 1's empty second line, far right
    EXPECT_EQ(s.Stage(1), 2);
    EXPECT_EQ(s.gs.LetterCount(1, 1), 0.3) << "the new stage types out afresh";
    s.h.Click(320, OnAnswerLine(5));  // stage 2 has four answers: line 5 is none
    EXPECT_EQ(s.Stage(1), 2);
}

// Escape opens the menu over the encounter; Resume goes back to the same
// stage, the same pictures and the letters where they stood.
TEST(EncounterScreen, EscapeAndResumeKeepTheEncounter) {
    EncounterScene s;
    s.Enter(9);
    s.Answer(1);
    ASSERT_EQ(s.Stage(9), 2);
    s.h.Pass(6);
    const Picture* pic = s.gs.EventPic.get();
    const double typed = s.gs.LetterCount(1, 5);
    ASSERT_GT(typed, 0);
    s.h.Key(27, 3);
    ASSERT_TRUE(s.gs.MainMenuOn);
    EXPECT_EQ(s.gs.LetterCount(1, 5), typed);
    s.h.MenuClick(2, 1);  // Resume
    EXPECT_FALSE(s.gs.MainMenuOn);
    EXPECT_TRUE(s.gs.EventLoopOn);
    EXPECT_EQ(s.Stage(9), 2);
    EXPECT_EQ(s.gs.EventPic.get(), pic);
    EXPECT_EQ(s.gs.LetterCount(1, 5), typed);
    s.Answer(2);  // and the encounter goes on from there
    EXPECT_EQ(s.Stage(9), 5);
}

}  // namespace
}  // namespace qv::test
