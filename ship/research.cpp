// Research and upgrades: the science officer works on one fitted component
// at a time; past 100 % one roll against his skill decides the outcome.
#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cursor_pos.h"
#include "shell/sound.h"
#include "ship/components.h"
#include "ship/crew.h"
#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "world/catalogue.h"

namespace qv {

namespace {

// Rows sit by hardpoint number, 8 pixels apart.
int RowY(int i) { return 288 + 8 * i; }
constexpr int ButtonX = 493, ButtonW = 15, ButtonH = 7;
constexpr int SkillY = 395, SkillCentre = 440;

// Cells of the upgrade button picture.
enum ButtonCell : int { CellIdle = 0, CellHover = 15, CellLocked = 30, CellUpgraded = 45 };

// This panel calls skill 4 VERY GOOD.
constexpr std::array<std::string_view, 6> SkillWord = {"", " VERY POOR", " POOR", " AVERAGE", " VERY GOOD", " EXCELLENT"};

double& Progress(GameState& gs, int i) {
    VarNum& p = gs.HardpointUpgrade(i).Progress;
    if (!p) p = 0.0;
    return *p;
}

bool Researchable(int group) {
    return group == CompWeapon || group == CompPowerPlant || group == CompDrive || group == CompShield;
}

bool InButton(int x, int y, int i) { return x > ButtonX && x < ButtonX + ButtonW && y > RowY(i) && y < RowY(i) + 8; }

void Report(GameState& gs, std::string text) { PostPage(gs, PostEng, "", std::move(text), ""); }

// Past 100 %: success upgrades the component for good, failure throws the
// progress away.
void Roll(Game& g, int i, int skill) {
    GameState& gs = g.gs;
    UpgradeRec& u = gs.HardpointUpgrade(i);
    u.Progress = 100.0;
    if (Rnd(g) < skill / 6.0) {
        u.Upgraded = true;
        u.Bonus = skill / 8.0;  // recorded and saved; no rule reads it
        Report(gs, HardpointName(gs, i) + " HAS BEEN SUCCESSFULLY UPGRADED!");
    } else {
        u.Upgraded = u.Researching = false;
        u.Progress = 0.0;
        Report(gs, "CAPTAIN, I HAVE FAILED IN ATTEMPT TO UPGRADE THE " + HardpointName(gs, i));
    }
}

int ButtonCellOf(Game& g, int i) {
    const GameState& gs = g.gs;
    const UpgradeRec& u = gs.HardpointUpgrade(i);
    if (u.Upgraded) return CellUpgraded;
    if (!Researchable(gs.HardpointComp(i, 1))) return CellLocked;
    const Point at = GetCursorPos(g);
    return InButton(at.x, at.y, i) ? CellHover : CellIdle;
}

int NameRow(const GameState& gs, int i) {
    const UpgradeRec& u = gs.HardpointUpgrade(i);
    if (u.Upgraded || !Researchable(gs.HardpointComp(i, 1))) return RowWarning;
    return u.Researching ? RowMarked : RowText;
}

}  // namespace

void UpdateUpgrade(Game& g) {
    GameState& gs = g.gs;
    const int skill = PostSkill(gs, PostSci);
    const double rate = skill / 30.0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        // A component lost while under research takes its research along:
        // nothing is worked on, or reported, on an empty hardpoint.
        if (gs.HardpointComp(i, 1) == 0) continue;
        UpgradeRec& u = gs.HardpointUpgrade(i);
        if (u.Researching && !u.Upgraded) Progress(gs, i) += rate;
        if (u.Progress.value_or(0) > 100 && !u.Upgraded) Roll(g, i, skill);
    }
}

void CheckResearchMouseDown(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (!InButton(at.x, at.y, i)) continue;
        const int group = gs.HardpointComp(i, 1);
        UpgradeRec& u = gs.HardpointUpgrade(i);
        if (group == 0 || u.Upgraded || !Researchable(group)) continue;
        PlaySoundEffect(g, SndReport, 1);
        if (u.Researching) {
            u.Researching = false;
            continue;
        }
        // One component at a time; progress stays with each hardpoint.
        for (int j = 1; j <= gs.ShipHardpoints; ++j) gs.HardpointUpgrade(j).Researching = false;
        u.Researching = true;
    }
}

void DrawResearchList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, BackResearch);
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (gs.HardpointComp(i, 1) == 0) continue;
        const double progress = gs.HardpointUpgrade(i).Progress.value_or(0);
        DrawPanelBar(g, RowY(i) + 3, progress > 0 ? static_cast<int>(IntPart(progress * 1.05)) : 0);
        DrawPanelText(g, HardpointName(gs, i), PanelBarX, RowY(i), NameRow(gs, i));
        const int cell = ButtonCellOf(g, i);
        BltFast(g.platform.BackBuffer(), ButtonX, RowY(i), gs.UpgradePic.get(),
                SrcRect{cell, 0, cell + ButtonW, ButtonH}, BlitMode::Keyed);
    }
    const int skill = PostSkill(gs, PostSci);
    const std::string line =
        "SCI SKILL:" + std::string(skill >= 0 && skill < static_cast<int>(SkillWord.size()) ? SkillWord[skill] : "");
    DrawPanelText(g, line, CentredX0(SkillCentre, line), SkillY, RowText);
}

}  // namespace qv
