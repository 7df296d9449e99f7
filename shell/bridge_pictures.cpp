#include "shell/bridge_pictures.h"

#include <array>
#include <string>

#include "shell/picture_catalogue.h"
#include "state/loader.h"

namespace qv {

namespace {

using F = PicField;

// Consecutive entries of one field: a single field, entries first..last of
// an array, or entries (row, first..last) of a two-dimensional one.
struct PicRun {
    F field;
    int first = 0;
    int last = 0;
    int row = -1;
};

constexpr int Count(const PicRun& r) { return r.last - r.first + 1; }

template <class Fn>
constexpr void ForEachSlot(const PicRun& r, Fn fn) {
    for (int k = r.first; k <= r.last; ++k) fn(r.row < 0 ? PicSlot{r.field, k, 0} : PicSlot{r.field, r.row, k});
}

// The bridge set, in its load order. The loading picture comes first: the
// loader draws the loading screen from the sixth load on, and by then it
// must hold this batch's own picture.
constexpr PicRun BridgeSet[] = {
    {F::LoadingPic},
    {F::QuadBackPic},
    {F::StaticPic, 1, 5, 1},
    {F::StaticPic, 1, 5, 3},
    {F::HeartPic},
    {F::RedCrossPic},
    {F::ToolIconPic, 1, 4},
    {F::DebrisPic},
    {F::PodPic},
    {F::QuarantinePic, 1, 2},
    {F::TreatmentPic, 1, 2},
    {F::ArrowPic, 1, 4},
    {F::EnergyArrowPic, 1, 2},
    {F::PanelPic, 1, 13},
    {F::MaintSliderPic},
    {F::MaintSlider2Pic},
    {F::OfficerVacantFacePic, 1, 6},
    {F::OShipPic, 1, 18},
    {F::OShipPic, 0, 0},
    {F::PodMarkerPic},
    {F::SelPic},
    {F::HealthBarPic},
    {F::HealthBarBackPic},
    {F::SmallDoorPic},
    {F::BigDoorPic},
    {F::MaskPic},
    {F::ScrollUpPic},
    {F::ScrollDownPic},
    {F::StationMarkPic},
    {F::LandingPic},
    {F::OfficerFacePic, 1, 1},
    {F::OfficerSmallFacePic, 1, 1},
    {F::OfficerFacePic, 2, 2},
    {F::OfficerSmallFacePic, 2, 2},
    {F::OfficerFacePic, 3, 3},
    {F::OfficerSmallFacePic, 3, 3},
    {F::OfficerFacePic, 4, 4},
    {F::OfficerSmallFacePic, 4, 4},
    {F::OfficerFacePic, 5, 5},
    {F::OfficerSmallFacePic, 5, 5},
    {F::OfficerFacePic, 6, 6},
    {F::OfficerSmallFacePic, 6, 6},
    {F::DestPic},
    {F::ShipPic, 0, 3},
    {F::ButtStatePic},
    {F::AddFontPic},
    {F::ConsoleFontPic},
    {F::SmallFontPic},
    {F::LedFontPic},
    {F::StarPic1},
    {F::StarPic2},
    {F::SensorRangePic, 1, 5},
    {F::PlanPic, 0, 0},
    {F::PlanPic, 100, 100},
    {F::PlanPic, 1, 26},
    {F::ButtPic, 1, 10, 1},
    {F::ButtPic, 1, 9, 2},
    {F::ButtPic, 1, 5, 3},
    {F::ButtPic, 8, 10, 3},
    {F::ButtPic, 1, 8, 4},
    {F::ButtPic, 1, 8, 5},
    {F::ButtPic, 1, 8, 6},
    {F::CursorPic},
    {F::GridPic},
};

// What leaving the bridge releases. It keeps the loading picture (the next
// batch replaces it), the guild and mission panels, the other ships'
// sprites and the cursor, which the station, fight and menu screens still
// draw, and the starlane marker, which only a new game loads. The pictures
// only a new game loads are not part of the set and stay too.
constexpr PicRun ReleaseList[] = {
    {F::QuadBackPic},
    {F::StaticPic, 1, 5, 1},
    {F::StaticPic, 1, 5, 3},
    {F::HeartPic},
    {F::RedCrossPic},
    {F::ToolIconPic, 1, 4},
    {F::DebrisPic},
    {F::PodPic},
    {F::QuarantinePic, 1, 2},
    {F::TreatmentPic, 1, 2},
    {F::ArrowPic, 1, 4},
    {F::EnergyArrowPic, 1, 2},
    {F::PanelPic, 1, 11},
    {F::MaintSliderPic},
    {F::MaintSlider2Pic},
    {F::OfficerVacantFacePic, 1, 6},
    {F::PodMarkerPic},
    {F::SelPic},
    {F::HealthBarPic},
    {F::HealthBarBackPic},
    {F::SmallDoorPic},
    {F::BigDoorPic},
    {F::MaskPic},
    {F::ScrollUpPic},
    {F::ScrollDownPic},
    {F::StationMarkPic},
    {F::LandingPic},
    {F::OfficerFacePic, 1, 6},
    {F::OfficerSmallFacePic, 1, 6},
    {F::DestPic},
    {F::ShipPic, 0, 3},
    {F::ButtStatePic},
    {F::AddFontPic},
    {F::ConsoleFontPic},
    {F::SmallFontPic},
    {F::LedFontPic},
    {F::StarPic1},
    {F::StarPic2},
    {F::SensorRangePic, 1, 5},
    {F::PlanPic, 0, 100},
    {F::ButtPic, 1, 10, 1},
    {F::ButtPic, 1, 10, 2},
    {F::ButtPic, 1, 10, 3},
    {F::ButtPic, 1, 10, 4},
    {F::ButtPic, 1, 10, 5},
    {F::ButtPic, 1, 10, 6},
    {F::GridPic},
};

constexpr int BridgeSetLoads() {
    int n = 0;
    for (const PicRun& r : BridgeSet) n += Count(r);
    return n;
}
static_assert(BridgeSetLoads() == BridgeSetSize, "the bridge set is 191 loads: the loading bar's total");

// Every picture of the set reloads from a file some set-up already loads
// into the same slot.
constexpr bool EveryLoadHasAFile() {
    bool ok = true;
    for (const PicRun& r : BridgeSet) ForEachSlot(r, [&](PicSlot s) { ok = ok && !FileOf(s).empty(); });
    return ok;
}
static_assert(EveryLoadHasAFile());

}  // namespace

void LoadMainBitmaps(Game& g) {
    for (const PicRun& r : BridgeSet)
        ForEachSlot(r, [&](PicSlot s) { SlotOf(g.gs, s) = LoadBitmapIntoDXS(g, std::string(FileOf(s))); });
}

void UnloadMainBitmaps(Game& g) {
    for (const PicRun& r : ReleaseList) ForEachSlot(r, [&](PicSlot s) { SlotOf(g.gs, s).reset(); });
}

}  // namespace qv
