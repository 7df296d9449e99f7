/*
 * Draws each ship panel into the screen and reads it back with ReadPanel, cell by cell, or
 * compares pixels with ShowsPicture, so the tests pin exact positions and colour rows. Text cells
 * are 6 pixels wide, and the last argument of DrawPanelText and ReadPanel picks the colour row.
 * Each test clears the screen before drawing so that leftover output cannot match. Click tests
 * first set a ButtState to open the panel, then use PanelClick or CheckShipPanels.
 */
#include "ship/panel.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

using Panels = ShipTest;

TEST_F(Panels, TextStartsOneCellRightOfItsOriginAndKeepsEveryCell) {
    ClearScreen();
    DrawPanelText(g(), "NAV:GOOD", 389, 300, 0);
    // Drawn from origin 389, the text reads from 395, one cell right; the eighth character sits at
    // 395 + 7 × 6 = 437.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 300, 8), "NAV:GOOD");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 437, 300, 1), "D");
    DrawPanelText(g(), " 15", 389, 310, 1);  // the signed form's blank takes a cell
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 310, 3, 1), " 15");
    DrawPanelText(g(), "AbC", 389, 320, 2);  // lower case has no glyph
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 320, 3, 2), "A C");
    DrawPanelText(g(), std::string(1, CreditsSign) + "500", 389, 330, 0);
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 330, 4), std::string(1, CreditsSign) + "500");
}

TEST_F(Panels, BarsFillFromTheLeft) {
    const Picture& fill = *gs().MaintSliderPic;
    const Picture& empty = *gs().MaintSlider2Pic;
    ClearScreen();
    // A bar starts at column 385 and a value n fills its first n columns: 0 fills none, 21 fills
    // 385 to 405, and 105 reaches 489.
    DrawPanelBar(g(), 300, 0);
    EXPECT_EQ(Screen().At(385, 302), empty.At(0, 2));
    DrawPanelBar(g(), 310, 21);
    EXPECT_EQ(Screen().At(405, 312), fill.At(20, 2));
    EXPECT_EQ(Screen().At(406, 312), empty.At(21, 2));
    DrawPanelBar(g(), 320, 105);
    EXPECT_EQ(Screen().At(489, 322), fill.At(104, 2));
}

TEST_F(Panels, MaintenanceListsEachFittedHardpointInItsOwnRow) {
    // Rows lie 8 pixels apart from 296, one per hardpoint in order, so the empty drive leaves row
    // 304 blank.
    gs().HardpointComp(2, 1) = 0;  // the drive's row stays empty
    SetSkill(PostEng, 1);
    gs().HardpointCond(3) = 104.0;  // the scanner at 80 %: within a VERY POOR engineer's skill
    gs().HardpointCond(4) = 71.0;   // the computer at 78 %: beyond it
    // The TIME:100 footer is 8 cells, 48 pixels, centred on 440: drawn from 416 and read from 422.
    gs().HardpointRepair(1) = 20;
    gs().RepairPool = 100;
    ClearScreen();
    DrawMaintnanceList(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 296, 7), "D-12 RA");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 304, 6), "      ");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 312, 6), "APG-12");
    // Percentages end at x 510, three cells from 492 or four from 486; the one beyond the
    // engineer's skill is drawn in colour row 2.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 492, 312, 3), "80%");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 492, 320, 3, 2), "78%");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 486, 296, 4), "100%");
    // 21 pixels of fill, seen in the bar's last row below the text.
    EXPECT_TRUE(ShowsPicture(Screen(), gs().MaintSliderPic.get(), 20, 3, 1, 1, 405, 302));
    EXPECT_FALSE(ShowsPicture(Screen(), gs().MaintSliderPic.get(), 21, 3, 1, 1, 406, 302));
    // Centred on 440.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 422, 395, 8), "TIME:100");
}

TEST_F(Panels, ThePowerPanelShowsLevelsStatesAndTheGenerators) {
    gs().EnergyShieldsLevel = 37.9;
    gs().EnergyPropulsionLevel = 132.9;
    gs().GeneratorHeat = 12.6;
    gs().EnergySpare = 120.0;  // of 1200: 90 % used, not yet marked
    ClearScreen();
    DrawEnergyList(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 296, 7), "WEAPONS");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 492, 302, 3), "OFF");
    // Shields at 37.9 read 37 and heat 12.6 reads 12: the values are cut, not rounded.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 486, 318, 4), " 37%");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 492, 334, 3), "LOW");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 492, 350, 3), " ON");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 360, 12), "LIFE SUPPORT");
    // USED:90%  HEAT:12% is 18 characters, GEN:1  SPARE.:120 is 17.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 392, 387, 18), "USED:90%  HEAT:12%");
    // Used is (1200 − spare) / 1200, so 1080 of 1200 gives 90 %, still in colour row 0.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 395, 17), "GEN:1  SPARE.:120");
    // The allotment marks: sensors at 100 % one pixel right of the 100 % mark.
    EXPECT_TRUE(ShowsPicture(Screen(), gs().EnergyArrowPic(1).get(), 0, 0, 3, 2, 437, 305));
    EXPECT_TRUE(ShowsPicture(Screen(), gs().EnergyArrowPic(2).get(), 0, 0, 3, 2, 385, 305));

    gs().EnergySpare = 108.0;  // 91 %: the line turns to colour row 1
    ClearScreen();
    DrawEnergyList(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 392, 387, 18, 1), "USED:91%  HEAT:12%");
}

TEST_F(Panels, TheCargoHoldListsTheGoodsAndThrowsThemOverboard) {
    gs().CargoFood = 5;
    gs().CargoGems = 12;
    gs().CargoFree = 0;
    ClearScreen();
    DrawCargoList(g());
    // Goods rows lie 7 pixels apart from 286, with counts right-aligned in three cells from 468.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 399, 286, 4), "FOOD");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 399, 293, 4), "GEMS");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 468, 293, 3), " 12");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 421, 395, 8), "SPACE  0");

    gs().ButtState(6, 2) = 1;
    // On the food row, the button near 492 drops one unit. On the gems row, the one near 502 drops
    // ten but never more than is held: 12 goes to 2, then to 0. Each unit frees one space, so 0 +
    // 1 + 12 = 13.
    PanelClick(492, 290);
    EXPECT_EQ(gs().CargoFood, 4);
    EXPECT_EQ(gs().CargoFree, 1);
    EXPECT_EQ(LastSound(h), std::make_pair(5, 1));  // the last listed row's sound
    PanelClick(502, 295);
    EXPECT_EQ(gs().CargoGems, 2);
    PanelClick(502, 295);
    EXPECT_EQ(gs().CargoGems, 0);
    EXPECT_EQ(gs().CargoFree, 13);
    // Each of these points lies on a button's edge or outside it, so no food is dropped.
    for (auto [x, y] : {std::pair{489, 290}, {498, 290}, {499, 290}, {507, 290}, {492, 286}, {492, 292}})
        PanelClick(x, y);
    EXPECT_EQ(gs().CargoFood, 4);

    // A current mission whose spec has type 3 adds MISSION CARGO on the next row, at 300.
    gs().MissSpec(9).Type = 3;
    gs().MissCurrent(2) = 9;
    ClearScreen();
    DrawCargoList(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 399, 300, 13), "MISSION CARGO");
}

TEST_F(Panels, SparesComeFromDebrisAndGoWithTheirWeight) {
    gs().Unfitted(1, 1) = CompWeapon, gs().Unfitted(1, 2) = 1;
    gs().ShipCarryFree = 1000;
    // With store slot 1 full, the debris goes to slot 2 as one item of group 1 to 7.
    AddDebris(g());
    const int group = gs().Unfitted(2, 1);
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 7);
    EXPECT_EQ(gs().Unfitted(2, 2), 1);
    const int16_t carry = gs().ShipCarryFree;
    ClearScreen();
    DrawUnfitted(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 293, 13), "M-207 PHALANX");
    EXPECT_TRUE(ShowsPicture(Screen(), gs().ArrowPic(2).get(), 0, 0, 6, 6, 499, 300));

    gs().ButtState(6, 4) = 1;
    PanelClick(502, 293);  // the zone's edge
    EXPECT_EQ(gs().Unfitted(1, 1), CompWeapon);
    PanelClick(502, 296);
    // Dropping slot 1's weapon frees its 100 units of carry.
    EXPECT_EQ(gs().Unfitted(1, 1), 0);
    EXPECT_EQ(gs().ShipCarryFree, carry + 100);
    EXPECT_EQ(LastSound(h), std::make_pair(5, 1));

    // Too little room for anything: the store stays as it is.
    gs().ShipCarryFree = 10;
    // With only 10 units free, AddDebris adds nothing, and the emptied slot 1 stays empty.
    AddDebris(g());
    EXPECT_EQ(gs().Unfitted(1, 1), 0);
    EXPECT_EQ(gs().ShipCarryFree, 10);
}

TEST_F(Panels, TheCrewPanelNamesTheOfficersAndTheirPay) {
    double total = 0;
    for (int p = 1; p <= 6; ++p) total += gs().Person(gs().Officer(p).PersonId).Salary;
    SetSkill(3, 5);
    gs().Officer(4).Quarantined = true;
    total -= gs().Person(gs().Officer(6).PersonId).Salary;
    gs().Officer(6).PersonId = 0;
    ClearScreen();
    DrawCrewInfo(g());
    const std::string& nav = gs().Person(gs().Officer(1).PersonId).Name;
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 286, static_cast<int>(nav.size())), nav);
    // Skill lines use colour row 1; quarantined post 4 and vacant post 6 both read COMPUTER
    // CONTROLLED.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 327, 11, 1), "TAC:EXCELL.");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 337, 19), "COMPUTER CONTROLLED");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 371, 19), "COMPUTER CONTROLLED");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 395, 378, 13, 1), "ENG:VERY POOR");
    // The salary line is centred on 440 like the other footers: drawn from 440 − 3 × length and
    // read one cell later.
    const std::string line = "SALLARY:" + std::to_string(static_cast<int>(total));
    EXPECT_EQ(ReadPanel(Screen(), gs(), 446 - 3 * static_cast<int>(line.size()), 395, static_cast<int>(line.size())),
              line);
}

TEST_F(Panels, TheStatusPanelSumsUpTheShipAndTheRank) {
    gs().Experience = 13000.0;
    gs().ShipHull = gs().ShipHullMax * 0.85;
    ClearScreen();
    DrawShipStatus(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 431, 299, 5), "CASH:");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 404, 354, 14), "6/8  HULL: 85%");
    // 28 characters from x 362: left of the panel area, not clipped.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 362, 378, 28), "LIEUTENANT-COMMANDER (13000)");
    // 13000 gives LIEUTENANT-COMMANDER and 999 gives SEAMAN; both centre on 440, the 28 cells from
    // 356 and the 12 from 404.
    gs().Experience = 999.0;
    ClearScreen();
    DrawShipStatus(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 410, 378, 12), "SEAMAN (999)");
}

TEST_F(Panels, SoftwareSpecialItemsAndGuildsListWhatIsOwned) {
    ClearScreen();
    DrawSoftwareOnBoard(g());  // a new game's human translator; the pirates' is never listed
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 293, 16), "HUMAN TRANSLATOR");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 300, 8), "        ");
    gs().LaneKnown = true;
    // Starlane coordinates show cut to hundreds, so (2350, 4120) reads (23,41).
    gs().LaneX = 2350, gs().LaneY = 4120;
    ClearScreen();
    DrawSoftwareOnBoard(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 300, 16), "STARLANE (23,41)");

    gs().HasBlackDecoder = gs().HasTargetComp = true;
    ClearScreen();
    DrawEngineerAdd(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 293, 13), "BLACK DECODER");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 300, 15), "TARGETING COMP.");

    // Guild rows lie 11 apart: the first, EXPLORATION, reads NONE, and guild 2 on the next row
    // reads MEMBER.
    gs().GuildMember(2) = true;
    ClearScreen();
    DrawGuildMembership(g());
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 297, 11), "EXPLORATION");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 482, 297, 4), "NONE");
    EXPECT_EQ(ReadPanel(Screen(), gs(), 470, 308, 6), "MEMBER");
}

TEST_F(Panels, TheResearchListMarksEachComponentsState) {
    SetSkill(PostSci, 4);
    gs().HardpointUpgrade(1).Researching = true;
    gs().HardpointUpgrade(1).Progress = 20.0;
    gs().HardpointUpgrade(6).Upgraded = true;
    h.platform.MoveMouse(500, 332);  // over the weapon's button
    ClearScreen();
    DrawResearchList(g());
    const Picture* cells = gs().UpgradePic.get();
    // UpgradePic holds 15-pixel cells: 0 for researching, 15 under the cursor, 30 for cannot be
    // researched, 45 for upgraded. Row i lies at 288 + 8i, so the cursor at y 332 is on row 5.
    const auto cell = [&](int i, int left) { return ShowsPicture(Screen(), cells, left, 0, 15, 7, 493, 288 + 8 * i); };
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 296, 7, 1), "D-12 RA");  // being researched
    EXPECT_TRUE(cell(1, 0));
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 312, 6, 2), "APG-12");  // scanners cannot be
    EXPECT_TRUE(cell(3, 30));
    EXPECT_TRUE(cell(5, 15));  // under the cursor
    EXPECT_TRUE(cell(6, 45));  // upgraded
    EXPECT_EQ(ReadPanel(Screen(), gs(), 386, 395, 20), "SCI SKILL: VERY GOOD");
}

TEST_F(Panels, ToolIconsLightForTheSwitchesAndUnderTheCursor) {
    gs().GridOn = true;
    gs().SensorRangeOn = false;
    // Icons are 12 by 15 at y 4, 29 pixels apart from 375; icon 2 lights for the grid, and icon 1
    // stays dark with the sensor range off.
    const auto lit = [&](int index, int x) {
        return ShowsPicture(Screen(), gs().ToolIconPic(index).get(), 0, 0, 12, 15, x, 4);
    };
    // Icon 3 covers x 433 to 444 and y 4 to 18: its corners light it, and one pixel beyond does
    // not.
    for (auto [cursor, ship] : {std::pair{CursorPoint{444, 18}, true}, {CursorPoint{433, 4}, true},
                                {CursorPoint{445, 18}, false}, {CursorPoint{444, 19}, false}}) {
        ClearScreen();
        gs().CursorPos = cursor;
        DrawToolsIcons(g());
        EXPECT_EQ(lit(3, 433), ship) << cursor.X << "," << cursor.Y;
        EXPECT_TRUE(lit(2, 404));
        EXPECT_FALSE(lit(1, 375));
        EXPECT_FALSE(lit(4, 462));
    }
}

TEST_F(Panels, TheMedicalPanelsShowHealthTimeAndTheInfected) {
    gs().Officer(2).Health = 0.5;  // rounds to an empty bar
    gs().Officer(5).PersonId = 0;
    gs().OfficerTreatment(5) = 20.0;
    gs().MedicalPool = 0;
    ClearScreen();
    DrawMedicalList(g());
    // Vacant post 5 reads COMPUTER CONTROL, yet its bar still shows 20 units of time.
    EXPECT_EQ(ReadPanel(Screen(), gs(), 391, 357, 16), "COMPUTER CONTROL");
    EXPECT_FALSE(ShowsPicture(Screen(), gs().MaintSliderPic.get(), 0, 0, 1, 4, 385, 312));
    EXPECT_TRUE(ShowsPicture(Screen(), gs().MaintSliderPic.get(), 0, 0, 21, 4, 385, 367));  // its time stays
    EXPECT_EQ(ReadPanel(Screen(), gs(), 410, 395, 12), "TIME LEFT: 0");

    SetSkill(PostMed, 2);
    gs().Officer(3).Infected = gs().Officer(3).Quarantined = true;
    gs().Officer(5).Infected = true;  // vacant: not listed
    ClearScreen();
    DrawQuarantineList(g());
    // At medic skill 2, post 3, infected and quarantined, shows quarantine picture 2 and no
    // treatment picture 1; vacant post 5's row at 370 stays empty.
    EXPECT_TRUE(ShowsPicture(Screen(), gs().QuarantinePic(2).get(), 0, 0, 65, 8, 381, 336));
    EXPECT_FALSE(ShowsPicture(Screen(), gs().TreatmentPic(1).get(), 0, 0, 65, 8, 446, 336));
    EXPECT_FALSE(ShowsPicture(Screen(), gs().QuarantinePic(1).get(), 0, 0, 65, 8, 381, 370));
}

}  // namespace
}  // namespace qv::test
