// The generator writes every file the game loads, under its exact name, and
// never touches a file that is already there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/picture.h"
#include "tests/assetgen/generated_folder.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/generate.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Every file the game loads, written out here apart from the generator's own
// table so that a misspelt or forgotten row shows. '#' runs from first to last.
struct GameFile {
    const char* pattern;
    int first = 0, last = 0;
};

constexpr GameFile kGameFiles[] = {
    {"gfx/cursor.bmp"}, {"gfx/main/#.bmp", 0, 6}, {"gfx/credits/story_#.bmp", 0, 5}, {"gfx/credits/death.bmp"},
    {"gfx/loading/loadingpic.bmp"}, {"gfx/loading/docking.bmp"}, {"gfx/loading/fight.bmp"},
    {"gfx/loading/progressbar.bmp"}, {"gfx/static/static_big_#.bmp", 1, 5}, {"gfx/static/static_big2_#.bmp", 1, 5},
    {"gfx/misc/heart.bmp"}, {"gfx/misc/rcross.bmp"}, {"gfx/misc/icon_#.bmp", 1, 4}, {"gfx/misc/debris.bmp"},
    {"gfx/misc/cargo.bmp"}, {"gfx/misc/quarantine_up.bmp"}, {"gfx/misc/quarantine_down.bmp"},
    {"gfx/misc/treatment_up.bmp"}, {"gfx/misc/treatment_down.bmp"}, {"gfx/misc/a_j_#.bmp", 1, 4},
    {"gfx/misc/a_e_#.bmp", 1, 2}, {"gfx/misc/maint_slider.bmp"}, {"gfx/misc/maint_slider2.bmp"},
    {"gfx/misc/hero_pod.bmp"}, {"gfx/misc/upgrade.bmp"},
    {"gfx/backs/apilot.bmp"}, {"gfx/backs/hail.bmp"}, {"gfx/backs/diplomacy.bmp"}, {"gfx/backs/maint.bmp"},
    {"gfx/backs/energy.bmp"}, {"gfx/backs/cargo.bmp"}, {"gfx/backs/crew.bmp"}, {"gfx/backs/medical.bmp"},
    {"gfx/backs/medical2.bmp"}, {"gfx/backs/status.bmp"}, {"gfx/backs/trade.bmp"}, {"gfx/backs/guilds.bmp"},
    {"gfx/backs/mission.bmp"}, {"gfx/backs/research.bmp"}, {"gfx/backs/software.bmp"}, {"gfx/backs/special.bmp"},
    {"gfx/backs/unfitted.bmp"},
    {"gfx/faces/0_#.bmp", 1, 6}, {"gfx/faces/lik#.bmp", 1, 6}, {"gfx/faces/lik#b.bmp", 1, 6}, {"gfx/faces/#.bmp", 1, 144},
    {"gfx/ships/sel.bmp"}, {"gfx/ships/0.bmp"}, {"gfx/ships/1_#.bmp", 1, 5}, {"gfx/ships/2_1.bmp"}, {"gfx/ships/2_3.bmp"},
    {"gfx/ships/2_5.bmp"}, {"gfx/ships/3_1.bmp"}, {"gfx/ships/3_2.bmp"}, {"gfx/ships/3_4.bmp"}, {"gfx/ships/4_3.bmp"},
    {"gfx/ships/4_4.bmp"}, {"gfx/ships/5_#.bmp", 1, 3}, {"gfx/ships/6_1.bmp"}, {"gfx/ships/6_4.bmp"},
    {"gfx/ships/shp_#.bmp", 0, 3},
    {"gfx/health.bmp"}, {"gfx/health2.bmp"}, {"gfx/small_slider.bmp"}, {"gfx/slider.bmp"}, {"gfx/yes.bmp"},
    {"gfx/no.bmp"}, {"gfx/mask.bmp"}, {"gfx/scroll_up.bmp"}, {"gfx/scroll_down.bmp"}, {"gfx/dest.bmp"},
    {"gfx/buttstate.bmp"}, {"gfx/back.bmp"}, {"gfx/back2.bmp"}, {"gfx/grid.bmp"}, {"gfx/ukn.bmp"},
    {"gfx/uknfade.bmp"}, {"gfx/sl.bmp"},
    {"gfx/planets/barren_icon.bmp"}, {"gfx/planets/tundra_icon.bmp"}, {"gfx/planets/desert_icon.bmp"},
    {"gfx/planets/terran_icon.bmp"}, {"gfx/planets/swamp_icon.bmp"}, {"gfx/planets/gasgiant_icon.bmp"},
    {"gfx/planets/genesis_icon.bmp"}, {"gfx/planets/ocean_icon.bmp"}, {"gfx/planets/radiated_icon.bmp"},
    {"gfx/planets/toxic_icon.bmp"}, {"gfx/planets/station_icon.bmp"}, {"gfx/planets/station.bmp"},
    {"gfx/planets/landing.bmp"},
    {"gfx/planets/barren_vsmall.bmp"}, {"gfx/planets/barren_small.bmp"}, {"gfx/planets/desert_small.bmp"},
    {"gfx/planets/desert_vsmall.bmp"}, {"gfx/planets/gasgiant.bmp"}, {"gfx/planets/genesis_medium.bmp"},
    {"gfx/planets/genesis_small.bmp"}, {"gfx/planets/ocean_medium.bmp"}, {"gfx/planets/ocean_small.bmp"},
    {"gfx/planets/radiated_medium.bmp"}, {"gfx/planets/radiated_small.bmp"}, {"gfx/planets/radiated_vsmall.bmp"},
    {"gfx/planets/swamp_medium.bmp"}, {"gfx/planets/swamp_small.bmp"}, {"gfx/planets/tundra_large.bmp"},
    {"gfx/planets/terran_large.bmp"}, {"gfx/planets/terran_medium.bmp"}, {"gfx/planets/terran_small.bmp"},
    {"gfx/planets/toxic_medium.bmp"}, {"gfx/planets/toxic_small.bmp"}, {"gfx/planets/toxic_vsmall.bmp"},
    {"gfx/planets/tundra_medium.bmp"}, {"gfx/planets/station_#.bmp", 1, 4},
    {"gfx/fonts/add_font.bmp"}, {"gfx/fonts/font_sml.bmp"}, {"gfx/fonts/font_vsml.bmp"}, {"gfx/fonts/led.bmp"},
    {"gfx/stars/star_#.bmp", 1, 2}, {"gfx/nebulas/nebula_#.bmp", 1, 4}, {"gfx/nebulas/ast_field.bmp"},
    {"gfx/srange_vsmall.bmp"}, {"gfx/srange_small.bmp"}, {"gfx/srange_medium.bmp"}, {"gfx/srange_large.bmp"},
    {"gfx/srange_huge.bmp"},
    {"gfx/nav/0#.bmp", 1, 9}, {"gfx/comm/0#.bmp", 1, 6}, {"gfx/comm/08.bmp"}, {"gfx/tac/0#.bmp", 1, 4},
    {"gfx/tac/06.bmp"}, {"gfx/med/01.bmp"}, {"gfx/med/02.bmp"}, {"gfx/med/04.bmp"}, {"gfx/sci/0#.bmp", 1, 8},
    {"gfx/eng/0#.bmp", 1, 4}, {"gfx/bb.bmp"},
    {"gfx/station/a_fonts/ocr.bmp"}, {"gfx/station/a_fonts/stat_font_imp.bmp"},
    {"gfx/station/a_backs/terminal_#.bmp", 1, 4}, {"gfx/station/a_backs/bar.bmp"},
    {"gfx/station/a_backs/commodity.bmp"}, {"gfx/station/a_backs/ship_dealer.bmp"},
    {"gfx/station/a_backs/fleet_office.bmp"}, {"gfx/station/a_backs/exploration.bmp"},
    {"gfx/station/a_backs/merchant.bmp"}, {"gfx/station/a_backs/mercenary.bmp"},
    {"gfx/station/small/_denied.bmp"}, {"gfx/station/small/_bar.bmp"}, {"gfx/station/small/_commodity.bmp"},
    {"gfx/station/small/_dealer.bmp"}, {"gfx/station/small/_explor.bmp"}, {"gfx/station/small/_fed.bmp"},
    {"gfx/station/small/_mercenary.bmp"}, {"gfx/station/small/_merchant.bmp"},
    {"gfx/station/a_misc/marker.bmp"}, {"gfx/station/a_misc/marker2.bmp"}, {"gfx/station/a_misc/yes.bmp"},
    {"gfx/station/a_misc/yes2.bmp"}, {"gfx/station/a_misc/yes3.bmp"}, {"gfx/station/a_misc/no.bmp"},
    {"gfx/station/a_misc/dealer_butts.bmp"}, {"gfx/station/a_misc/guilds.bmp"},
    {"gfx/station/a_misc/select.bmp"}, {"gfx/station/a_misc/news.bmp"},
    // The dealer's items: components by group, hulls by race and class.
    {"gfx/station/comps/1_#.bmp", 1, 11}, {"gfx/station/comps/2_#.bmp", 1, 6}, {"gfx/station/comps/3_#.bmp", 1, 11},
    {"gfx/station/comps/4_#.bmp", 1, 7}, {"gfx/station/comps/5_#.bmp", 1, 8}, {"gfx/station/comps/6_#.bmp", 1, 5},
    {"gfx/station/comps/7_#.bmp", 1, 10}, {"gfx/station/comps/10_1_#.bmp", 1, 4}, {"gfx/station/comps/10_2_1.bmp"},
    {"gfx/station/comps/10_2_3.bmp"}, {"gfx/station/comps/10_3_#.bmp", 1, 2}, {"gfx/station/comps/10_3_4.bmp"},
    {"gfx/station/comps/10_4_#.bmp", 3, 4}, {"gfx/station/comps/10_5_#.bmp", 1, 3}, {"gfx/station/comps/10_6_2.bmp"},
    {"gfx/station/comps/10_6_4.bmp"},
    {"sounds/#.wav", 1, 33}, {"music/track0#.wav", 2, 5},
    {"anim/morvath.mpg"}, {"anim/intro.mpg"}, {"anim/credits.mpg"},
    {"anim/star_lane.mpg"}, {"anim/dees.mpg"}, {"anim/artefact.mpg"}, {"anim/end.mpg"},
    {"gfx/orbits/1_#.bmp", 1, 3}, {"gfx/orbits/1_0_#.bmp", 1, 4},
    {"gfx/orbits/2_#.bmp", 1, 3}, {"gfx/orbits/2_0_#.bmp", 1, 4},
    {"gfx/orbits/3_#.bmp", 1, 3}, {"gfx/orbits/3_0_#.bmp", 1, 4},
    {"gfx/orbits/4_#.bmp", 1, 3}, {"gfx/orbits/4_0_#.bmp", 1, 4},
    {"gfx/orbits/5_#.bmp", 1, 3}, {"gfx/orbits/5_0_#.bmp", 1, 4},
    {"gfx/orbits/6_#.bmp", 1, 3}, {"gfx/orbits/6_0_#.bmp", 1, 4},
    {"gfx/orbits/7_#.bmp", 1, 3}, {"gfx/orbits/7_0_#.bmp", 1, 4},
    {"gfx/orbits/8_#.bmp", 1, 3}, {"gfx/orbits/8_0_#.bmp", 1, 4},
    {"gfx/orbits/9_#.bmp", 1, 3}, {"gfx/orbits/9_0_#.bmp", 1, 4},
    {"gfx/orbits/10_#.bmp", 1, 3}, {"gfx/orbits/10_0_#.bmp", 1, 4},
    {"gfx/hail/oship_1_#.bmp", 1, 5},
    {"gfx/hail/oship_2_#.bmp", 1, 5},
    {"gfx/hail/oship_3_#.bmp", 1, 5},
    {"gfx/hail/oship_4_#.bmp", 1, 5},
    {"gfx/hail/oship_5_#.bmp", 1, 5},
    {"gfx/hail/oship_6_#.bmp", 1, 5},
    {"gfx/hail/oship_7_#.bmp", 1, 5},
    {"gfx/hail/oship_8_#.bmp", 1, 5},
    {"gfx/hail/oship_9_#.bmp", 1, 5},
    {"gfx/hail/oship_10_#.bmp", 1, 5},
    {"gfx/hail/oship_11_#.bmp", 1, 5},
    {"gfx/hail/oship_12_#.bmp", 1, 5},
    {"gfx/hail/oship_13_#.bmp", 1, 5},
    {"gfx/hail/oship_14_#.bmp", 1, 5},
    {"gfx/hail/oship_15_#.bmp", 1, 5},
    {"gfx/hail/oship_16_#.bmp", 1, 5},
    {"gfx/hail/oship_17_#.bmp", 1, 5},
    {"gfx/hail/oship_18_#.bmp", 1, 5},
    {"gfx/hail/oship_19_#.bmp", 1, 5},
    // The encounter screen: its frame, the stages of the eighteen events, the hero's portraits.
    {"gfx/events/back.bmp"},
    {"gfx/events/1/#.bmp", 1, 10}, {"gfx/events/1/#.bmp", 12, 14}, {"gfx/events/2/#.bmp", 1, 17},
    {"gfx/events/3/#.bmp", 1, 9}, {"gfx/events/4/#.bmp", 1, 13}, {"gfx/events/5/#.bmp", 1, 10},
    {"gfx/events/6/#.bmp", 1, 7}, {"gfx/events/7/#.bmp", 1, 9}, {"gfx/events/8/#.bmp", 1, 8},
    {"gfx/events/9/#.bmp", 1, 11}, {"gfx/events/10/#.bmp", 1, 19}, {"gfx/events/11/#.bmp", 1, 11},
    {"gfx/events/12/#.bmp", 1, 4}, {"gfx/events/13/#.bmp", 1, 8}, {"gfx/events/14/#.bmp", 1, 5},
    {"gfx/events/15/#.bmp", 1, 3}, {"gfx/events/16/#.bmp", 1, 6}, {"gfx/events/17/#.bmp", 1, 3},
    {"gfx/events/18/#.bmp", 1, 4}, {"gfx/faces/hero_#.bmp", 1, 2},
    // The fight screen: its fixed pictures, the opponent by race and class,
    // and the player's shots by weapon.
    {"gfx/fight/surrender.bmp"}, {"gfx/fight/warnings.bmp"}, {"gfx/fight/target_butt.bmp"},
    {"gfx/fight/enemy_icon.bmp"}, {"gfx/fight/impact.bmp"}, {"gfx/fight/fight_back.bmp"}, {"gfx/fight/energy.bmp"},
    {"gfx/fight/energy_marker.bmp"}, {"gfx/fight/indi_small.bmp"}, {"gfx/fight/indi_large.bmp"},
    {"gfx/fight/comps.bmp"}, {"gfx/fight/ready_button.bmp"}, {"gfx/fight/specs.bmp"}, {"gfx/fight/explo.bmp"},
    {"gfx/fight/oshield.bmp"}, {"gfx/fight/shield.bmp"},
    {"gfx/fight/oship/1_#.bmp", 1, 4}, {"gfx/fight/oship/2_1.bmp"}, {"gfx/fight/oship/2_3.bmp"},
    {"gfx/fight/oship/3_1.bmp"}, {"gfx/fight/oship/3_2.bmp"}, {"gfx/fight/oship/3_4.bmp"},
    {"gfx/fight/oship/4_3.bmp"}, {"gfx/fight/oship/4_4.bmp"}, {"gfx/fight/oship/5_#.bmp", 1, 3},
    {"gfx/fight/oship/6_2.bmp"}, {"gfx/fight/oship/6_4.bmp"}, {"gfx/fight/oship/7_5.bmp"},
    {"gfx/fight/wpns/l_#.bmp", 1, 11}, {"gfx/fight/wpns/r_#.bmp", 1, 11}, {"gfx/fight/wpns/dragon.bmp"},
    {"gfx/fight/wpns/rapier.bmp"}, {"gfx/fight/wpns/shrike.bmp"},
};

std::string Fill(const char* pattern, int n) {
    std::string out;
    for (const char* c = pattern; *c; ++c) out += *c == '#' ? std::to_string(n) : std::string(1, *c);
    return out;
}

// Every file under a folder with its bytes: for the small folders a test fills itself.
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    return files;
}

// Every file under a folder with its size and its last write. A file written
// again, in place or under a new name, gets a new write time, so this shows a
// rewrite of the whole folder without reading its hundreds of megabytes.
struct Stamp {
    uintmax_t size;
    fs::file_time_type written;
    bool operator==(const Stamp&) const = default;
};

std::map<std::string, Stamp> Stamps(const fs::path& root) {
    std::map<std::string, Stamp> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

// A folder that holds a link to each file of `from`: a run over it finds the
// whole catalogue in place, and a file it wrote anew (under a temporary name,
// then renamed) would replace the link, never the shared file.
void LinkEveryFile(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(target);
        else fs::create_symlink(entry.path(), target);
    }
}

size_t CatalogueFilesIn(std::string_view folder) {
    size_t count = 0;
    for (const std::string& path : assetgen::CataloguePaths()) count += path.starts_with(std::string(folder) + "/");
    return count;
}

TEST(AssetgenFiles, EveryFileTheGameLoadsIsWrittenAndNothingElse) {
    const fs::path& root = GeneratedFolder();
    size_t expected = 0;
    for (const GameFile& f : kGameFiles)
        for (int n = f.first; n <= f.last; ++n, ++expected)
            EXPECT_TRUE(fs::is_regular_file(root / Fill(f.pattern, n))) << Fill(f.pattern, n);
    // No stray or half-written file beside them.
    EXPECT_EQ(Stamps(root).size(), expected);
}

TEST(AssetgenFiles, FilesAlreadyThereAreKeptAndASecondRunChangesNothing) {
    // The player's art among missing files. One folder of the catalogue shows
    // it: every file, whatever its kind, passes the same check before it is made.
    ScratchDir folder{"assetgen"};
    const fs::path art = folder.path() / "gfx/main/0.bmp";
    fs::create_directories(art.parent_path());
    { std::ofstream(art, std::ios::binary) << "real title art"; }

    const assetgen::Report first = assetgen::GenerateContentPart(folder.path(), "gfx/main");
    EXPECT_TRUE(first.errors.empty());
    EXPECT_EQ(first.kept, 1);
    EXPECT_EQ(first.written + first.kept, static_cast<int>(CatalogueFilesIn("gfx/main")));
    const std::vector<uint8_t> kept = ReadBytes(art);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "real title art");
    // And the files it made are the whole run's, byte for byte.
    for (int i = 1; i <= 6; ++i) {
        const std::string made = "gfx/main/" + std::to_string(i) + ".bmp";
        EXPECT_TRUE(ReadBytes(folder.path() / made) == ReadBytes(GeneratedFolder() / made)) << made;
    }

    const auto before = Snapshot(folder.path());
    const assetgen::Report second = assetgen::GenerateContentPart(folder.path(), "gfx/main");
    EXPECT_EQ(second.written, 0);
    EXPECT_TRUE(second.errors.empty());
    EXPECT_TRUE(Snapshot(folder.path()) == before);

    // A second run over the whole catalogue, on the shared run's files: it
    // keeps them all and writes nothing, compared by size and write time.
    ScratchDir whole{"assetgen"};
    LinkEveryFile(GeneratedFolder(), whole.path());
    const auto stamps = Stamps(whole.path());
    const assetgen::Report again = assetgen::GenerateContent(whole.path());
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.kept, static_cast<int>(assetgen::CataloguePaths().size()));
    EXPECT_TRUE(again.errors.empty());
    EXPECT_TRUE(Stamps(whole.path()) == stamps);
}

// The rows a missing font can change: each row with words of its own (a
// label, a font sheet, a clip's titles), and of the rows without, the smallest
// of each look. A painter that writes words of its own writes the same ones
// in each of its rows, so one row of it shows how it fares.
std::vector<const assetgen::Asset*> RowsTheFontReaches() {
    std::vector<const assetgen::Asset*> rows;
    std::map<std::pair<assetgen::Kind, assetgen::Look>, const assetgen::Asset*> wordless;
    for (const assetgen::Asset& asset : assetgen::Catalogue()) {
        if (!asset.label.empty() || asset.font) {
            rows.push_back(&asset);
            continue;
        }
        const assetgen::Asset*& smallest = wordless[{asset.kind, asset.look}];
        if (!smallest || asset.width * asset.height < smallest->width * smallest->height) smallest = &asset;
    }
    for (const auto& [look, asset] : wordless) rows.push_back(asset);
    return rows;
}

TEST(AssetgenFiles, AMissingFontStillGivesEveryPicture) {
    // Without the font the pictures lose their words but keep their sizes.
    // The first file of each row the font reaches shows it: the rest of a row
    // is painted the same way.
    ScratchDir folder{"assetgen"};
    for (const assetgen::Asset* asset : RowsTheFontReaches()) {
        const std::string path = assetgen::Expand(asset->path, asset->first);
        const assetgen::Report report = assetgen::GenerateContentPart(folder.path(), path, "/nonexistent/font.ttf");
        EXPECT_TRUE(report.errors.empty()) << path;
        EXPECT_EQ(report.written, 1) << path;
        if (asset->kind != assetgen::Kind::Picture) continue;
        const PicturePtr pic = LoadBmpFile((folder.path() / path).string());
        ASSERT_TRUE(pic) << path;
        EXPECT_EQ(pic->width, asset->width) << path;
        EXPECT_EQ(pic->height, asset->height) << path;
    }
}

}  // namespace
}  // namespace qv::test
