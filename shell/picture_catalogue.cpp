/*
 * Maps a PicSlot to the GameState member or array entry it names and returns a reference to it.
 * Loaders assign a fresh picture through that reference, and releases call reset() on it. The
 * bridge load and release lists go through this one switch, so each field has one spelling here.
 * Each case uses only the indexes its field has: single fields ignore i and j, one-dimensional
 * arrays use i, and StaticPic and ButtPic use both.
 */
#include "shell/picture_catalogue.h"

namespace qv {

PicturePtr& SlotOf(GameState& gs, PicSlot s) {
    switch (s.field) {
        case PicField::LoadingPic: return gs.LoadingPic;
        case PicField::ProgressBarPic: return gs.ProgressBarPic;
        case PicField::QuadBackPic: return gs.QuadBackPic;
        case PicField::CursorPic: return gs.CursorPic;
        case PicField::GridPic: return gs.GridPic;
        case PicField::BridgeBackPic: return gs.BridgeBackPic;
        // The first index is the row. The bridge set loads rows 1 and 3, columns 1..5.
        case PicField::StaticPic: return gs.StaticPic(s.i, s.j);
        case PicField::HeartPic: return gs.HeartPic;
        case PicField::RedCrossPic: return gs.RedCrossPic;
        case PicField::ToolIconPic: return gs.ToolIconPic(s.i);
        case PicField::DebrisPic: return gs.DebrisPic;
        case PicField::PodPic: return gs.PodPic;
        case PicField::QuarantinePic: return gs.QuarantinePic(s.i);
        case PicField::TreatmentPic: return gs.TreatmentPic(s.i);
        case PicField::ArrowPic: return gs.ArrowPic(s.i);
        case PicField::EnergyArrowPic: return gs.EnergyArrowPic(s.i);
        case PicField::PanelPic: return gs.PanelPic(s.i);
        case PicField::MaintSliderPic: return gs.MaintSliderPic;
        case PicField::MaintSlider2Pic: return gs.MaintSlider2Pic;
        case PicField::OfficerVacantFacePic: return gs.OfficerVacantFacePic(s.i);
        case PicField::PodMarkerPic: return gs.PodMarkerPic;
        case PicField::SelPic: return gs.SelPic;
        // Entry 0 is a slot of its own. The bridge set loads 1..18 and then 0, and the release
        // list resets none of them.
        case PicField::OShipPic: return gs.OShipPic(s.i);
        case PicField::HealthBarPic: return gs.HealthBarPic;
        case PicField::HealthBarBackPic: return gs.HealthBarBackPic;
        case PicField::SmallDoorPic: return gs.SmallDoorPic;
        case PicField::BigDoorPic: return gs.BigDoorPic;
        case PicField::ConsoleYesPic: return gs.ConsoleYesPic;
        case PicField::ConsoleNoPic: return gs.ConsoleNoPic;
        case PicField::MaskPic: return gs.MaskPic;
        case PicField::PlanIconPic: return gs.PlanIconPic(s.i);
        case PicField::UpgradePic: return gs.UpgradePic;
        case PicField::ScrollUpPic: return gs.ScrollUpPic;
        case PicField::ScrollDownPic: return gs.ScrollDownPic;
        case PicField::StationMarkPic: return gs.StationMarkPic;
        case PicField::LandingPic: return gs.LandingPic;
        case PicField::OfficerFacePic: return gs.OfficerFacePic(s.i);
        case PicField::OfficerSmallFacePic: return gs.OfficerSmallFacePic(s.i);
        case PicField::DestPic: return gs.DestPic;
        case PicField::ShipPic: return gs.ShipPic(s.i);
        case PicField::ButtStatePic: return gs.ButtStatePic;
        case PicField::AddFontPic: return gs.AddFontPic;
        case PicField::ConsoleFontPic: return gs.ConsoleFontPic;
        case PicField::SmallFontPic: return gs.SmallFontPic;
        case PicField::LedFontPic: return gs.LedFontPic;
        case PicField::StarPic1: return gs.StarPic1;
        case PicField::StarPic2: return gs.StarPic2;
        case PicField::NebPic: return gs.NebPic(s.i);
        case PicField::AstPic: return gs.AstPic;
        case PicField::SensorRangePic: return gs.SensorRangePic(s.i);
        // PlanPic is indexed by number alone. The bridge set loads 0, 100 and 1..26, while the
        // release list resets the whole run 0..100.
        case PicField::PlanPic: return gs.PlanPic(s.i);
        // The (i, j) pair is (officer, button), the same pair DefineButtons writes through
        // gs.ButtPic(c, n).
        case PicField::ButtPic: return gs.ButtPic(s.i, s.j);
    }
    // Not reached: every field is listed above. A checked table hands out
    // its scratch entry for a slot outside it, and so does this.
    return gs.PlanPic(-1);
}

}  // namespace qv
