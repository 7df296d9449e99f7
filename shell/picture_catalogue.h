/*
 * Ties each bridge and space picture to the GameState slot it fills and the file it comes from.
 * PicField names a field, and PicSlot adds up to two indexes. SlotOf turns a slot into a reference
 * to live state, and FileOf finds its file in the new-game list, the grid entry, the borrowed
 * pictures, the planet sheets and sprites, or the button table. Loaders pair the two as SlotOf(gs,
 * s) = load(FileOf(s)). Because FileOf is constexpr, a batch list can be checked at compile time
 * to make sure every slot has a file.
 */
#pragma once
// The pictures of the bridge and of space: which field or array entry each
// one goes into and which file it comes from. A new game loads them all;
// the bridge set reloads most of them from the same files after every
// station visit and fight.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/button_table.h"
#include "shell/planet_sprites.h"
#include "state/game_state.h"

namespace qv {

// The picture fields, by name, so that what a batch loads or releases can
// be written as plain lists.
enum class PicField : uint8_t {
    // SlotOf's switch names every enumerator. A new one needs its own case there, or SlotOf hands
    // back the scratch entry after the switch; it also needs a catalogue file if any batch loads
    // it.
    LoadingPic, ProgressBarPic, QuadBackPic, CursorPic, GridPic, BridgeBackPic,
    StaticPic, HeartPic, RedCrossPic, ToolIconPic, DebrisPic, PodPic, QuarantinePic, TreatmentPic,
    ArrowPic, EnergyArrowPic, PanelPic, MaintSliderPic, MaintSlider2Pic, OfficerVacantFacePic,
    PodMarkerPic, SelPic, OShipPic, HealthBarPic, HealthBarBackPic, SmallDoorPic, BigDoorPic,
    ConsoleYesPic, ConsoleNoPic, MaskPic, PlanIconPic, UpgradePic, ScrollUpPic, ScrollDownPic,
    StationMarkPic, LandingPic, OfficerFacePic, OfficerSmallFacePic, DestPic, ShipPic, ButtStatePic,
    AddFontPic, ConsoleFontPic, SmallFontPic, LedFontPic, StarPic1, StarPic2, NebPic, AstPic,
    SensorRangePic, PlanPic, ButtPic,
};

// A single field, an entry i of a picture array, or the entry (i, j) of a
// two-dimensional one (StaticPic, ButtPic).
struct PicSlot {
    PicField field;
    // This is the array index for one-dimensional fields and the first index (row or officer) for
    // StaticPic and ButtPic. It stays 0 for single fields.
    int i = 0;
    // This is the second index of StaticPic and ButtPic, and 0 for every other field.
    int j = 0;
    // Equality compares field, i and j, so a single field matches only with both indexes 0, as
    // {PicField::HeartPic} gives. A slot such as {HeartPic, 1} matches no catalogue entry, and
    // FileOf returns empty for it.
    friend constexpr bool operator==(const PicSlot&, const PicSlot&) = default;
};

// The reference stays valid as long as gs does. Assigning to it replaces the slot's picture, and
// reset() releases it.
PicturePtr& SlotOf(GameState& gs, PicSlot s);

// One catalogue row: a slot and the path its picture is loaded from.
struct PicFile {
    PicSlot slot;
    // The path uses the game's backslash form, which LoadBitmapIntoDXS passes through g.Path.
    std::string_view file;
};

// The new game's own pictures in its load order, the first 134 loads: the
// loading screen first, so that it is in place when the bar is first drawn.
inline constexpr std::array<PicFile, 134> NewGamePictures = {{
    {{PicField::LoadingPic}, "\\gfx\\loading\\loadingpic.bmp"},
    {{PicField::ProgressBarPic}, "\\gfx\\loading\\progressbar.bmp"},
    {{PicField::StaticPic, 1, 1}, "\\gfx\\static\\static_big_1.bmp"},
    {{PicField::StaticPic, 1, 2}, "\\gfx\\static\\static_big_2.bmp"},
    {{PicField::StaticPic, 1, 3}, "\\gfx\\static\\static_big_3.bmp"},
    {{PicField::StaticPic, 1, 4}, "\\gfx\\static\\static_big_4.bmp"},
    {{PicField::StaticPic, 1, 5}, "\\gfx\\static\\static_big_5.bmp"},
    {{PicField::StaticPic, 3, 1}, "\\gfx\\static\\static_big2_1.bmp"},
    {{PicField::StaticPic, 3, 2}, "\\gfx\\static\\static_big2_2.bmp"},
    {{PicField::StaticPic, 3, 3}, "\\gfx\\static\\static_big2_3.bmp"},
    {{PicField::StaticPic, 3, 4}, "\\gfx\\static\\static_big2_4.bmp"},
    {{PicField::StaticPic, 3, 5}, "\\gfx\\static\\static_big2_5.bmp"},
    {{PicField::HeartPic}, "\\gfx\\misc\\heart.bmp"},
    {{PicField::RedCrossPic}, "\\gfx\\misc\\rcross.bmp"},
    {{PicField::ToolIconPic, 1}, "\\gfx\\misc\\icon_1.bmp"},
    {{PicField::ToolIconPic, 2}, "\\gfx\\misc\\icon_2.bmp"},
    {{PicField::ToolIconPic, 3}, "\\gfx\\misc\\icon_3.bmp"},
    {{PicField::ToolIconPic, 4}, "\\gfx\\misc\\icon_4.bmp"},
    {{PicField::DebrisPic}, "\\gfx\\misc\\debris.bmp"},
    {{PicField::PodPic}, "\\gfx\\misc\\cargo.bmp"},
    {{PicField::QuarantinePic, 1}, "\\gfx\\misc\\quarantine_up.bmp"},
    {{PicField::QuarantinePic, 2}, "\\gfx\\misc\\quarantine_down.bmp"},
    {{PicField::TreatmentPic, 1}, "\\gfx\\misc\\treatment_up.bmp"},
    {{PicField::TreatmentPic, 2}, "\\gfx\\misc\\treatment_down.bmp"},
    {{PicField::ArrowPic, 1}, "\\gfx\\misc\\a_j_1.bmp"},
    {{PicField::ArrowPic, 2}, "\\gfx\\misc\\a_j_2.bmp"},
    {{PicField::ArrowPic, 3}, "\\gfx\\misc\\a_j_3.bmp"},
    {{PicField::ArrowPic, 4}, "\\gfx\\misc\\a_j_4.bmp"},
    {{PicField::EnergyArrowPic, 1}, "\\gfx\\misc\\a_e_1.bmp"},
    {{PicField::EnergyArrowPic, 2}, "\\gfx\\misc\\a_e_2.bmp"},
    {{PicField::PanelPic, 1}, "\\gfx\\backs\\apilot.bmp"},
    {{PicField::PanelPic, 2}, "\\gfx\\backs\\hail.bmp"},
    {{PicField::PanelPic, 3}, "\\gfx\\backs\\diplomacy.bmp"},
    {{PicField::PanelPic, 4}, "\\gfx\\backs\\maint.bmp"},
    {{PicField::PanelPic, 5}, "\\gfx\\backs\\energy.bmp"},
    {{PicField::PanelPic, 6}, "\\gfx\\backs\\cargo.bmp"},
    {{PicField::PanelPic, 7}, "\\gfx\\backs\\crew.bmp"},
    {{PicField::PanelPic, 8}, "\\gfx\\backs\\medical.bmp"},
    {{PicField::PanelPic, 9}, "\\gfx\\backs\\medical2.bmp"},
    {{PicField::PanelPic, 10}, "\\gfx\\backs\\status.bmp"},
    {{PicField::PanelPic, 11}, "\\gfx\\backs\\trade.bmp"},
    {{PicField::PanelPic, 12}, "\\gfx\\backs\\guilds.bmp"},
    {{PicField::PanelPic, 13}, "\\gfx\\backs\\mission.bmp"},
    {{PicField::PanelPic, 14}, "\\gfx\\backs\\research.bmp"},
    {{PicField::PanelPic, 15}, "\\gfx\\backs\\software.bmp"},
    {{PicField::PanelPic, 16}, "\\gfx\\backs\\special.bmp"},
    {{PicField::PanelPic, 17}, "\\gfx\\backs\\unfitted.bmp"},
    {{PicField::MaintSliderPic}, "\\gfx\\misc\\maint_slider.bmp"},
    {{PicField::MaintSlider2Pic}, "\\gfx\\misc\\maint_slider2.bmp"},
    {{PicField::OfficerVacantFacePic, 1}, "\\gfx\\faces\\0_1.bmp"},
    {{PicField::OfficerVacantFacePic, 2}, "\\gfx\\faces\\0_2.bmp"},
    {{PicField::OfficerVacantFacePic, 3}, "\\gfx\\faces\\0_3.bmp"},
    {{PicField::OfficerVacantFacePic, 4}, "\\gfx\\faces\\0_4.bmp"},
    {{PicField::OfficerVacantFacePic, 5}, "\\gfx\\faces\\0_5.bmp"},
    {{PicField::OfficerVacantFacePic, 6}, "\\gfx\\faces\\0_6.bmp"},
    {{PicField::PodMarkerPic}, "\\gfx\\misc\\hero_pod.bmp"},
    {{PicField::SelPic}, "\\gfx\\ships\\sel.bmp"},
    {{PicField::OShipPic, 1}, "\\gfx\\ships\\1_1.bmp"},
    {{PicField::OShipPic, 2}, "\\gfx\\ships\\1_2.bmp"},
    {{PicField::OShipPic, 3}, "\\gfx\\ships\\1_3.bmp"},
    {{PicField::OShipPic, 4}, "\\gfx\\ships\\1_4.bmp"},
    {{PicField::OShipPic, 5}, "\\gfx\\ships\\1_5.bmp"},
    {{PicField::OShipPic, 6}, "\\gfx\\ships\\2_1.bmp"},
    {{PicField::OShipPic, 7}, "\\gfx\\ships\\2_3.bmp"},
    {{PicField::OShipPic, 8}, "\\gfx\\ships\\2_5.bmp"},
    {{PicField::OShipPic, 9}, "\\gfx\\ships\\3_1.bmp"},
    {{PicField::OShipPic, 10}, "\\gfx\\ships\\3_2.bmp"},
    {{PicField::OShipPic, 11}, "\\gfx\\ships\\3_4.bmp"},
    {{PicField::OShipPic, 12}, "\\gfx\\ships\\4_3.bmp"},
    {{PicField::OShipPic, 13}, "\\gfx\\ships\\4_4.bmp"},
    {{PicField::OShipPic, 14}, "\\gfx\\ships\\5_1.bmp"},
    {{PicField::OShipPic, 15}, "\\gfx\\ships\\5_2.bmp"},
    {{PicField::OShipPic, 16}, "\\gfx\\ships\\5_3.bmp"},
    {{PicField::OShipPic, 17}, "\\gfx\\ships\\6_1.bmp"},
    {{PicField::OShipPic, 18}, "\\gfx\\ships\\6_4.bmp"},
    {{PicField::OShipPic, 0}, "\\gfx\\ships\\0.bmp"},
    {{PicField::HealthBarPic}, "\\gfx\\health.bmp"},
    {{PicField::HealthBarBackPic}, "\\gfx\\health2.bmp"},
    {{PicField::SmallDoorPic}, "\\gfx\\small_slider.bmp"},
    {{PicField::BigDoorPic}, "\\gfx\\slider.bmp"},
    {{PicField::ConsoleYesPic}, "\\gfx\\yes.bmp"},
    {{PicField::ConsoleNoPic}, "\\gfx\\no.bmp"},
    {{PicField::MaskPic}, "\\gfx\\mask.bmp"},
    {{PicField::PlanIconPic, 1}, "\\gfx\\planets\\barren_icon.bmp"},
    {{PicField::PlanIconPic, 2}, "\\gfx\\planets\\tundra_icon.bmp"},
    {{PicField::PlanIconPic, 3}, "\\gfx\\planets\\desert_icon.bmp"},
    {{PicField::PlanIconPic, 4}, "\\gfx\\planets\\terran_icon.bmp"},
    {{PicField::PlanIconPic, 5}, "\\gfx\\planets\\swamp_icon.bmp"},
    {{PicField::PlanIconPic, 6}, "\\gfx\\planets\\gasgiant_icon.bmp"},
    {{PicField::PlanIconPic, 7}, "\\gfx\\planets\\genesis_icon.bmp"},
    {{PicField::PlanIconPic, 8}, "\\gfx\\planets\\ocean_icon.bmp"},
    {{PicField::PlanIconPic, 9}, "\\gfx\\planets\\radiated_icon.bmp"},
    {{PicField::PlanIconPic, 10}, "\\gfx\\planets\\toxic_icon.bmp"},
    {{PicField::PlanIconPic, 11}, "\\gfx\\planets\\station_icon.bmp"},
    {{PicField::UpgradePic}, "\\gfx\\misc\\upgrade.bmp"},
    {{PicField::ScrollUpPic}, "\\gfx\\scroll_up.bmp"},
    {{PicField::ScrollDownPic}, "\\gfx\\scroll_down.bmp"},
    {{PicField::StationMarkPic}, "\\gfx\\planets\\station.bmp"},
    {{PicField::LandingPic}, "\\gfx\\planets\\landing.bmp"},
    {{PicField::OfficerFacePic, 1}, "\\gfx\\faces\\lik1.bmp"},
    {{PicField::OfficerSmallFacePic, 1}, "\\gfx\\faces\\lik1b.bmp"},
    {{PicField::OfficerFacePic, 2}, "\\gfx\\faces\\lik2.bmp"},
    {{PicField::OfficerSmallFacePic, 2}, "\\gfx\\faces\\lik2b.bmp"},
    {{PicField::OfficerFacePic, 3}, "\\gfx\\faces\\lik3.bmp"},
    {{PicField::OfficerSmallFacePic, 3}, "\\gfx\\faces\\lik3b.bmp"},
    {{PicField::OfficerFacePic, 4}, "\\gfx\\faces\\lik4.bmp"},
    {{PicField::OfficerSmallFacePic, 4}, "\\gfx\\faces\\lik4b.bmp"},
    {{PicField::OfficerFacePic, 5}, "\\gfx\\faces\\lik5.bmp"},
    {{PicField::OfficerSmallFacePic, 5}, "\\gfx\\faces\\lik5b.bmp"},
    {{PicField::OfficerFacePic, 6}, "\\gfx\\faces\\lik6.bmp"},
    {{PicField::OfficerSmallFacePic, 6}, "\\gfx\\faces\\lik6b.bmp"},
    {{PicField::DestPic}, "\\gfx\\dest.bmp"},
    {{PicField::ShipPic, 0}, "\\gfx\\ships\\shp_0.bmp"},
    {{PicField::ShipPic, 1}, "\\gfx\\ships\\shp_1.bmp"},
    {{PicField::ShipPic, 2}, "\\gfx\\ships\\shp_2.bmp"},
    {{PicField::ShipPic, 3}, "\\gfx\\ships\\shp_3.bmp"},
    {{PicField::ButtStatePic}, "\\gfx\\buttstate.bmp"},
    {{PicField::AddFontPic}, "\\gfx\\fonts\\add_font.bmp"},
    {{PicField::ConsoleFontPic}, "\\gfx\\fonts\\font_sml.bmp"},
    {{PicField::SmallFontPic}, "\\gfx\\fonts\\font_vsml.bmp"},
    {{PicField::LedFontPic}, "\\gfx\\fonts\\led.bmp"},
    {{PicField::StarPic1}, "\\gfx\\stars\\star_1.bmp"},
    {{PicField::StarPic2}, "\\gfx\\stars\\star_2.bmp"},
    {{PicField::BridgeBackPic}, "\\gfx\\back.bmp"},
    {{PicField::NebPic, 1}, "\\gfx\\nebulas\\nebula_1.bmp"},
    {{PicField::NebPic, 2}, "\\gfx\\nebulas\\nebula_2.bmp"},
    {{PicField::NebPic, 3}, "\\gfx\\nebulas\\nebula_3.bmp"},
    {{PicField::NebPic, 4}, "\\gfx\\nebulas\\nebula_4.bmp"},
    {{PicField::AstPic}, "\\gfx\\nebulas\\ast_field.bmp"},
    {{PicField::SensorRangePic, 1}, "\\gfx\\srange_vsmall.bmp"},
    {{PicField::SensorRangePic, 2}, "\\gfx\\srange_small.bmp"},
    {{PicField::SensorRangePic, 3}, "\\gfx\\srange_medium.bmp"},
    {{PicField::SensorRangePic, 4}, "\\gfx\\srange_large.bmp"},
    {{PicField::SensorRangePic, 5}, "\\gfx\\srange_huge.bmp"},
}};

// The grid overlay of the star map: the new game's last own load, after the
// planet sheets and the button strips.
inline constexpr PicFile GridPicture = {{PicField::GridPic}, "\\gfx\\grid.bmp"};

// Pictures of the bridge set that other set-ups load first: the quadrant
// backdrop (the quadrant generation) and the cursor (the start-up).
inline constexpr std::array<PicFile, 2> BorrowedPictures = {{
    {{PicField::QuadBackPic}, "\\gfx\\back2.bmp"},
    {{PicField::CursorPic}, "\\gfx\\cursor.bmp"},
}};

// The file a slot is loaded from; empty for a slot no set-up loads.
constexpr std::string_view FileOf(PicSlot s) {
    // The lists are searched in this order and the first match wins, so a slot listed twice takes
    // its file from the earlier list. The search is linear and constexpr, which lets static_assert
    // run it over a whole batch at compile time.
    for (const PicFile& p : NewGamePictures)
        if (p.slot == s) return p.file;
    // The grid is checked after the new-game list, though it loads last among the new game's own
    // pictures.
    if (s == GridPicture.slot) return GridPicture.file;
    // The quadrant backdrop and the cursor are found only here.
    for (const PicFile& p : BorrowedPictures)
        if (p.slot == s) return p.file;
    // Planet slots match on i alone, and j is never looked at. Marker sheets are searched before
    // planet sprites, so a number present in both gets the marker sheet's file.
    if (s.field == PicField::PlanPic) {
        for (const MarkerSheet& m : MarkerSheets)
            if (m.number == s.i) return m.file;
        for (const PlanetSprite& p : PlanetSprites)
            if (p.number == s.i) return p.file;
    }
    // The slot {ButtPic, 3, 8} finds tac\\06.bmp. The slot (3, 6) has no row in BridgeButtons and
    // gets empty, which is why the bridge set splits row 3 into 1..5 and 8..10.
    if (s.field == PicField::ButtPic)
        for (const BridgeButton& b : BridgeButtons)
            if (b.officer == s.i && b.button == s.j) return b.file;
    // An empty view means no set-up loads the slot, and EveryLoadHasAFile counts that as a
    // failure.
    return {};
}

}  // namespace qv
