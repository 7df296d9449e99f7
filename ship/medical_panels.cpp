// The medical officer's two panels: each post's health and treatment time,
// and the infected officers with their quarantine and cure buttons.
#include <string>

#include "ship/allotment.h"
#include "ship/crew.h"
#include "ship/health.h"
#include "ship/panel.h"
#include "ship/panel_clicks.h"
#include "ship/ship_systems.h"
#include "shell/text.h"

namespace qv {

namespace {

// MEDICAL STATUS rows, 16 pixels apart: the name at 277 + 16i, the health
// bar 3 below it, the treatment bar 10 below it.
int StatusY(int post) { return 277 + 16 * post; }
// The heart and red-cross icons are 6 x 6 cuts drawn at x 496.
constexpr int IconX = 496, IconSize = 6;
constexpr int PoolY = 395, PoolCentre = 440;

// MEDICAL TREATMENT rows, 17 pixels apart.
int TreatmentY(int post) { return 302 + 17 * (post - 1); }
// The Cure button starts where the Quarantine button's 65 columns end: 381 + 65 = 446.
constexpr int QuarantineX = 381, CureX = 446, ButtonW = 65, ButtonH = 8;
constexpr int NameCentre = 446;

// Scales 0..100 to bar pixels, so health 100 fills all 105 and 50 fills 52; zero or less draws no
// fill.
int Fill(double v) { return v > 0 ? static_cast<int>(IntPart(v * 1.05)) : 0; }

}  // namespace

void DrawMedicalList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackMedical);
    Picture& dst = g.platform.BackBuffer();
    for (int p = 1; p <= PostCount; ++p) {
        const int y = StatusY(p);
        // A vacant post shows an empty health bar but keeps its treatment bar, since its time
        // waits for the next officer.
        DrawPanelBar(g, y + 3, Occupied(gs, p) ? Fill(Health(gs, p)) : 0);
        DrawPanelBar(g, y + 10, Fill(gs.OfficerTreatment(p).value_or(0)));
        DrawPanelText(g, Occupied(gs, p) ? PostName(gs, p) : "COMPUTER CONTROL", PanelBarX, y, RowText);
        // Each post gets a heart beside its health bar and a red cross beside its treatment bar, 7
        // pixels lower.
        BltFast(dst, IconX, y, gs.HeartPic.get(), SrcRect{0, 0, IconSize, IconSize}, BlitMode::Keyed);
        BltFast(dst, IconX, y + 7, gs.RedCrossPic.get(), SrcRect{0, 0, IconSize, IconSize}, BlitMode::Keyed);
    }
    // Str is used here for the pool, while the maintenance panel uses PlainNum for its pool.
    const std::string pool = "TIME LEFT:" + Str(gs.MedicalPool);
    DrawPanelText(g, pool, CentredX0(PoolCentre, pool), PoolY, RowText);
}

void DrawQuarantineList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackTreatment);
    Picture& dst = g.platform.BackBuffer();
    const int skill = PostSkill(gs, PostMed);
    for (int p = 1; p <= PostCount; ++p) {
        // Only occupied, infected posts are listed, each on its own row by post number.
        if (!Occupied(gs, p) || !gs.Officer(p).Infected) continue;
        const int y = TreatmentY(p);
        const SrcRect button{0, 0, ButtonW, ButtonH};
        // These skill tests match CanQuarantine and CanCure, so a button is drawn exactly where a
        // click on it can act. The health limit above 2 is not checked here.
        if (skill > 1)
            BltFast(dst, QuarantineX, y, gs.QuarantinePic(gs.Officer(p).Quarantined ? 2 : 1).get(), button,
                    BlitMode::Keyed);
        // The cure button has a single picture, cell 1, while quarantine swaps pictures by state.
        if (skill > 3) BltFast(dst, CureX, y, gs.TreatmentPic(1).get(), button, BlitMode::Keyed);
        const std::string& name = PostName(gs, p);
        // The name is centred 8 pixels above the row's buttons.
        DrawPanelText(g, name, CentredX0(NameCentre, name), y - 8, RowText);
    }
}

void ClickMedicalStatus(Game& g) {
    GameState& gs = g.gs;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    if (!OnBar(x)) return;
    for (int p = 1; p <= PostCount; ++p)
        if (y >= StatusY(p) + 7 && y <= StatusY(p) + 14) AllotTreatment(g, p, x);
}

void ClickTreatmentButtons(Game& g) {
    GameState& gs = g.gs;
    const int x = gs.CursorPos.X, y = gs.CursorPos.Y;
    for (int p = 1; p <= PostCount; ++p) {
        // The row band runs from +1 to +7 below TreatmentY.
        if (y < TreatmentY(p) + 1 || y > TreatmentY(p) + 7) continue;
        // Quarantine takes x 382..445 and Cure takes x 447..510, so one click reaches at most one
        // button. Posts whose button is not live are refused inside the called action.
        if (x > QuarantineX && x <= QuarantineX + ButtonW - 1) SwitchQuarantine(g, p);
        if (x > CureX && x <= CureX + ButtonW - 1) CureInfection(g, p);
    }
}

}  // namespace qv
