// Every stage of every script laid out as the encounter screen shows it once
// all its letters are in: description lines above the picture, answer lines
// below it, one terminal-font cell per character, six pixels apart. Nothing
// may run past the screen's right edge or into the picture.
//
// Set QV_TEST_PICTURES to a folder to have every stage written there as a
// PNG (script_e01_s01.png ...), to look at them as a player would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "events/scripts/event_script.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture.h"
#include "shell/text.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

constexpr int kRevealedRow = 2;     // the font rows of a letter fully in: 16..23
constexpr int kHighlightRow = 8;    // the answer under the cursor: 64..71
constexpr int kDescTop = 15, kRespTop = 410, kLineStep = 9, kFirstX = 31, kAdvance = 6;
constexpr int kPicTop = 80, kPicBottom = 400;

PicturePtr LoadGame(const std::string& rel) { return LoadBmpFile(BuiltGameDir() + "/" + rel); }

// The stage as it stands on the screen: the ore line of event 13's landing
// is the engine's, written with the haul before the stage is shown.
ScriptStage AsShown(int event, const ScriptStage& s, std::string_view oreLine) {
    ScriptStage shown = s;
    if (event == 13 && s.stage == 2) shown.desc[1] = oreLine;
    return shown;
}

// Draws stage `s` of `event` into `dst`, answer `lit` (0: none) highlighted.
void DrawStage(Picture& dst, const Picture& font, const ScriptStage& s, int lit) {
    const FontSheet sheet{&font, 8, 8};
    for (int n = 1; n <= 6; ++n)
        DrawGlyphs(dst, sheet, kRevealedRow, kFirstX, kDescTop + kLineStep * (n - 1), s.desc[n - 1], kAdvance);
    for (int n = 1; n <= 6; ++n) {
        const bool inLit = lit > 0 && s.respStart[lit - 1] <= n && n < s.respStart[lit];
        DrawGlyphs(dst, sheet, inLit ? kHighlightRow : kRevealedRow, kFirstX, kRespTop + kLineStep * (n - 1),
                   s.resp[n - 1], kAdvance);
    }
}

// What a player sees: the encounter background and the stage picture where
// the content has them, plain stand-ins where it does not yet.
Picture Frame(int event, const ScriptStage& s, const Picture& font, int lit) {
    Picture frame(640, 480);
    if (PicturePtr back = LoadGame("gfx/events/back.bmp")) {
        BltFast(frame, 0, 0, back.get(), {0, 0, 640, 480}, BlitMode::Opaque);
    } else {
        FillColour(frame, Rgb565(16, 20, 32));
    }
    const std::string picPath = "gfx/events/" + std::to_string(event) + "/" + std::to_string(s.stage) + ".bmp";
    if (PicturePtr pic = LoadGame(picPath)) {
        BltFast(frame, 0, kPicTop, pic.get(), {0, 0, 640, 320}, BlitMode::Opaque);
    } else {
        for (int y = kPicTop; y < kPicBottom; ++y)
            for (int x = 0; x < 640; ++x) frame.At(x, y) = Rgb565(48, 56, 72);
    }
    DrawStage(frame, font, s, lit);
    return frame;
}

TEST(EncounterScriptScreen, EveryStageFitsTheScreenAndKeepsClearOfThePicture) {
    const PicturePtr font = LoadGame("gfx/station/a_fonts/ocr.bmp");
    ASSERT_TRUE(font);
    for (int e = 1; e <= EventCount; ++e)
        for (const ScriptStage& s : EventScript(e)) {
            // Drawn on a screen wider than the real one, the text must leave
            // every column from 640 on untouched; on black, every lit pixel
            // must lie in the two text bands.
            Picture wide(720, 480);
            DrawStage(wide, *font, AsShown(e, s, "RESULTED IN EXTRACTION OF 99999 OF ORE."), 1);
            int lit = 0;
            for (int y = 0; y < wide.height; ++y)
                for (int x = 0; x < wide.width; ++x) {
                    if (!wide.At(x, y)) continue;
                    ++lit;
                    const bool inDesc = y >= kDescTop && y < kDescTop + 6 * kLineStep - 1;
                    const bool inResp = y >= kRespTop && y < kRespTop + 6 * kLineStep - 1;
                    ASSERT_TRUE(x >= kFirstX && x < 640) << "event " << e << " stage " << s.stage << " x " << x;
                    ASSERT_TRUE(inDesc || inResp) << "event " << e << " stage " << s.stage << " y " << y;
                    ASSERT_TRUE(y < kPicTop || y >= kPicBottom) << "event " << e << " stage " << s.stage;
                }
            EXPECT_GT(lit, 0) << "event " << e << " stage " << s.stage;
        }
}

// The answer under the cursor lights up on every line of its zone, and only
// there: the lit look of event 13's two-line tribute covers both lines.
TEST(EncounterScriptScreen, AHighlightedAnswerLightsItsWholeZone) {
    const PicturePtr font = LoadGame("gfx/station/a_fonts/ocr.bmp");
    ASSERT_TRUE(font);
    const ScriptStage* tribute = nullptr;
    for (const ScriptStage& s : EventScript(13))
        if (s.stage == 5) tribute = &s;
    ASSERT_NE(tribute, nullptr);
    Picture plain(640, 480), lit(640, 480);
    DrawStage(plain, *font, *tribute, 0);
    DrawStage(lit, *font, *tribute, 1);
    auto rowsDiffer = [&](int line) {
        for (int y = kRespTop + kLineStep * (line - 1); y < kRespTop + kLineStep * (line - 1) + 8; ++y)
            for (int x = 0; x < 640; ++x)
                if (plain.At(x, y) != lit.At(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(rowsDiffer(1));
    EXPECT_TRUE(rowsDiffer(2));
    for (int y = 0; y < kRespTop; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(plain.At(x, y), lit.At(x, y));
}

TEST(EncounterScriptScreen, FramesForLookingAt) {
    if (!PicturesFolder()) GTEST_SKIP() << "set QV_TEST_PICTURES to a folder to write the frames";
    const PicturePtr font = LoadGame("gfx/station/a_fonts/ocr.bmp");
    ASSERT_TRUE(font);
    for (int e = 1; e <= EventCount; ++e)
        for (const ScriptStage& s : EventScript(e)) {
            char name[32];
            std::snprintf(name, sizeof name, "script_e%02d_s%02d", e, s.stage);
            // The last answer under the cursor, so that a zone wider than its
            // text shows how far it reaches.
            int answers = 0;
            while (answers < 6 && s.respStart[answers] != 0) ++answers;
            const ScriptStage shown = AsShown(e, s, "RESULTED IN EXTRACTION OF 42 OF ORE.");
            KeepPicture(Frame(e, shown, *font, answers - 1), name);
        }
}

}  // namespace
}  // namespace qv::test
