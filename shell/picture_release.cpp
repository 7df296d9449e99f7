/*
 * Releases loaded pictures by resetting the pointers that hold them, either one screen's set or
 * every screen's at shutdown. The two Release overloads handle a single PicturePtr field or any
 * range of them, and ReleaseAll applies the matching overload to each of its arguments, so one
 * call can mix single fields and picture tables. Kraj hands the fight pictures to
 * UnloadFightBitmaps rather than listing them again.
 */
#include "shell/picture_release.h"

namespace qv {

namespace {

// The non-template overload wins for a single field, since it is an exact match and preferred over
// the template.
void Release(PicturePtr& pic) { pic.reset(); }

template <class PictureTable>
void Release(PictureTable& table) {
    // Each entry is reset in turn; an empty table releases nothing.
    for (PicturePtr& pic : table) pic.reset();
}

// The comma fold releases the fields left to right, in argument order.
template <class... Fields>
void ReleaseAll(Fields&... fields) {
    (Release(fields), ...);
}

}  // namespace

void UnloadStationBitmaps(Game& g) {
    GameState& s = g.gs;
    ReleaseAll(s.LoadingPic, s.TermFontPic, s.StationFontPic, s.StationBackPic);
    // Only icon entries 1..7 and marker entries 1..2 are reset here, by index; Kraj passes both
    // tables to ReleaseAll and resets every entry.
    for (int i = 1; i <= 7; ++i) s.StationIconPic(i).reset();
    for (int i = 1; i <= 2; ++i) s.StationMarkerPic(i).reset();
}

void UnloadFightBitmaps(Game& g) {
    GameState& s = g.gs;
    ReleaseAll(s.SurrenderPic, s.WarningsPic, s.TargetButtPic, s.EnemyIconPic, s.ImpactPic, s.FightBackPic,
               s.FightEnergyPic, s.EnergyMarkerPic, s.IndiSmallPic, s.IndiLargePic, s.FightCompsPic, s.FightFontPic,
               s.ReadyButtonPic, s.SpecsPic, s.FightExploPic, s.OppShieldPic, s.ShipShieldPic, s.OppShipPic,
               s.FightWeaponPic);
}

void Kraj(Game& g) {
    GameState& s = g.gs;
    // Start-up and the loading screen.
    ReleaseAll(s.CursorPic, s.MenuPic, s.StoryPic, s.LoadingPic, s.ProgressBarPic);
    // Bridge and space.
    ReleaseAll(s.BridgeBackPic, s.QuadBackPic, s.GridPic, s.MaskPic, s.UpgradePic, s.PlanPic, s.PlanIconPic,
               s.StationMarkPic, s.LandingPic, s.ShipPic, s.OShipPic, s.SelPic, s.StarPic1, s.StarPic2,
               s.SensorRangePic, s.StaticPic, s.DebrisPic, s.PodPic, s.PodMarkerPic, s.OrbitPic, s.HailPic,
               s.SmallDoorPic, s.BigDoorPic, s.ButtStatePic, s.ButtPic, s.OfficerFacePic, s.OfficerSmallFacePic,
               s.OfficerVacantFacePic, s.HealthBarPic, s.HealthBarBackPic, s.HeartPic, s.RedCrossPic,
               s.QuarantinePic, s.TreatmentPic, s.ConsoleNoPic, s.ConsoleYesPic, s.ScrollDownPic, s.ScrollUpPic,
               s.ToolIconPic, s.PanelPic, s.ArrowPic, s.EnergyArrowPic, s.MaintSliderPic, s.MaintSlider2Pic,
               s.AddFontPic, s.ConsoleFontPic, s.SmallFontPic, s.LedFontPic, s.DestPic, s.NebPic, s.AstPic);
    // People.
    for (PersonRec& person : s.Person) person.FacePic.reset();
    // Station.
    ReleaseAll(s.StationBackPic, s.StationIconPic, s.StationMarkerPic, s.TermFontPic, s.StationFontPic,
               s.TermNoPic, s.TermYesPic, s.TermContinuePic, s.TermConfirmPic, s.GuildsPic, s.DealerButtsPic,
               s.DealerSelectPic, s.CompPic, s.NewsPic);
    // Encounter.
    ReleaseAll(s.EventBackPic, s.EventPic);
    // Releases the fight set through the same routine a fight's end uses, so that list is kept in
    // one place.
    UnloadFightBitmaps(g);
}

}  // namespace qv
