// The catalogue as DefineShipSpecs leaves it in the game state: hulls,
// components and other-ship templates, with the readers' conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "tests/world/world_game.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"
#include "world/templates.h"

namespace qv::test {
namespace {

// Each test gets a world built from seed 51 with the catalogue defined once in the constructor
// body; w is constructed before that body runs, and gs is a reference into w's state, so it must
// stay declared after w.
struct Catalogue : ::testing::Test {
    Catalogue() { DefineShipSpecs(w.game); }
    WorldGame w{51};
    GameState& gs = w.gs;
};

// Spot checks per race and class. Rows with an empty name expect every stat to be zero, e.g. race
// 2 class 2 and race 0 class 0 have no hull.
TEST_F(Catalogue, Hulls) {
    struct Hull {
        int race, cls;
        const char* name;
        int cost, points, carry, hardpoints, cargo;
    } hulls[] = {
        {1, 1, "EXPLORER", 20000, 500, 1000, 8, 1500},  {1, 4, "KNOX", 65000, 3500, 2700, 13, 1200},
        {3, 4, "GOLEM", 60000, 3000, 2300, 11, 1300},   {4, 4, "JAYSOON", 75000, 4000, 3000, 16, 1300},
        {6, 2, "WOOT-RABA", 40000, 1700, 2200, 10, 7000}, {7, 5, "ONE-EYE", 320, 2500, 2500, 10, 3000},
        {2, 2, "", 0, 0, 0, 0, 0},                      {0, 0, "", 0, 0, 0, 0, 0},
    };
    // The trace labels a failure with "race,cls" so a bad row can be found among the eight.
    for (const Hull& h : hulls) {
        SCOPED_TRACE(std::to_string(h.race) + "," + std::to_string(h.cls));
        EXPECT_EQ(gs.HullName(h.race, h.cls), h.name);
        EXPECT_EQ(gs.HullCost(h.race, h.cls), h.cost);
        EXPECT_EQ(gs.HullPoints(h.race, h.cls), h.points);
        EXPECT_EQ(gs.HullCarry(h.race, h.cls), h.carry);
        EXPECT_EQ(gs.HullHardpoints(h.race, h.cls), h.hardpoints);
        EXPECT_EQ(gs.HullCargo(h.race, h.cls), h.cargo);
    }
    EXPECT_EQ(gs.HullClassName(0), "");
    EXPECT_EQ(gs.HullClassName(4), "DESTROYER");
    EXPECT_EQ(gs.HullClassName(5), "PIRATE");

    // Nineteen hulls; class 5 only for the pirates; every hull has 500 points or more.
    int hullsFound = 0;
    // Every race 0 to 10 and class 0 to 5 is scanned, and a non-empty name is what counts as a
    // hull.
    for (int race = 0; race <= 10; ++race)
        for (int cls = 0; cls <= 5; ++cls)
            if (!gs.HullName(race, cls).empty()) {
                ++hullsFound;
                EXPECT_GE(gs.HullPoints(race, cls), 500);
                EXPECT_TRUE(cls != 5 || race == 7);
            }
    EXPECT_EQ(hullsFound, 19);

    // What a HUMAN dealer lists: classes 1 to 4 in order.
    std::vector<std::string> human;
    // An unnamed class would be skipped here, so the equality also proves all four human classes
    // exist and are in this order.
    for (int cls = 1; cls <= 4; ++cls)
        if (!gs.HullName(1, cls).empty()) human.push_back(gs.HullName(1, cls));
    EXPECT_EQ(human, (std::vector<std::string>{"EXPLORER", "MERCHANT", "WARRIOR", "KNOX"}));
}

TEST_F(Catalogue, ComponentsAsStoredAndAsRead) {
    // CompSpec(group, item, field) returns the stored text. Past the last item or field, and in
    // group 0, it returns an empty string, e.g. group 2 item 7 or field 8.
    EXPECT_EQ(gs.CompSpec(3, 9, 1), "JX-3 weasel");
    EXPECT_EQ(gs.CompSpec(2, 6, 2), "Woot-Am Biotronic Computr");
    EXPECT_EQ(gs.CompSpec(1, 1, 1), "M-207 Phalanx");
    EXPECT_EQ(gs.CompSpec(4, 7, 2), "Woot-Am Quorvane Matrix");
    EXPECT_EQ(gs.CompSpec(7, 10, 3), "8000");
    EXPECT_EQ(gs.CompSpec(2, 1, 8), "");
    EXPECT_EQ(gs.CompSpec(2, 7, 1), "");
    EXPECT_EQ(gs.CompSpec(0, 0, 1), "");
    // CompSpecValue reads a field as a number, and an empty field reads as 0 (group 2 item 1 field
    // 8). The weight and maximum-condition fields differ by group, so they are looked up rather
    // than hard-coded.
    EXPECT_DOUBLE_EQ(CompSpecValue(gs, 4, 1, 6), 0.06);
    EXPECT_EQ(CompSpecValue(gs, 1, 8, 7), 620);
    EXPECT_EQ(CompSpecValue(gs, 2, 1, 8), 0);
    EXPECT_EQ(CompSpecValue(gs, 6, 1, CompWeightField(6)), 70) << "scanners weigh field 4";
    EXPECT_EQ(CompSpecValue(gs, 7, 5, CompWeightField(7)), 300) << "shields weigh field 7";
    EXPECT_EQ(CompSpecValue(gs, 5, 3, CompMaxCondField(5)), 330);
    EXPECT_EQ(CompSpecValue(gs, 3, 6, CompMaxCondField(3)), 220);

    // Items and fields per group; numbers written as plain digits; costs in
    // tens; descriptions short enough for the dealer's panel.
    const int items[] = {0, 11, 6, 11, 7, 8, 5, 10};
    const int fields[] = {0, 10, 7, 11, 8, 9, 7, 8};
    // These are the only characters allowed in names and descriptions once upper-cased: a space,
    // ten digits, 26 letters and twelve marks, 49 in all.
    const std::string glyphs = " 1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.,?!:-()%+&/";
    for (int group = 1; group <= 7; ++group) {
        // The last item has a name and the next one is empty, which pins the item count exactly
        // rather than giving only a minimum.
        EXPECT_EQ(gs.CompSpec(group, items[group], 1).empty(), false);
        EXPECT_EQ(gs.CompSpec(group, items[group] + 1, 1), "");
        for (int item = 1; item <= items[group]; ++item) {
            SCOPED_TRACE(std::to_string(group) + "/" + std::to_string(item));
            EXPECT_FALSE(gs.CompSpec(group, item, fields[group]).empty());
            EXPECT_EQ(gs.CompSpec(group, item, fields[group] + 1), "");
            // The cost is truncated to an int before the test, so only whole tens are checked and
            // any fraction below one passes.
            EXPECT_EQ(static_cast<int>(CompSpecValue(gs, group, item, 3)) % 10, 0);
            // The description in field 2 may be at most 37 characters long.
            EXPECT_LE(gs.CompSpec(group, item, 2).size(), 37u);
            for (int f = 3; f <= fields[group]; ++f) {
                const std::string& v = gs.CompSpec(group, item, f);
                // Numeric fields must start with a digit, so a sign, a leading point or a space
                // fails.
                EXPECT_TRUE(!v.empty() && std::isdigit(static_cast<unsigned char>(v[0]))) << f << ": " << v;
            }
            for (int f = 1; f <= 2; ++f)
                for (char c : gs.CompSpec(group, item, f))
                    EXPECT_NE(glyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c)))),
                              std::string::npos)
                        << "no glyph for '" << c << "'";
        }
    }
}

TEST_F(Catalogue, ShipTemplates) {
    // Lists the names (field 1) of the components in slots 1 to 16 of a template. Index 1 of a
    // slot holds the group and index 2 the item; a group of 0 marks an empty slot, which is
    // skipped.
    auto loadout = [&](int type) {
        std::vector<std::string> names;
        for (int s = 1; s <= 16; ++s)
            if (gs.OShipSpec(type, s, 1) != 0)
                names.push_back(gs.CompSpec(gs.OShipSpec(type, s, 1), gs.OShipSpec(type, s, 2), 1));
        return names;
    };
    // Order matters: repeated components such as the two D-12 Ra appear once per slot.
    const std::vector<std::string> knox = {"M-406 Ambrams", "E2000",          "AIM-48B Sparrow",
                                           "B-12A Tomahawk", "D-12 Ra",       "D-12 Ra",
                                           "IPS Ion Propulsion System", "APG-12", "ALS-80 Guardian",
                                           "ALS-80 Guardian"};
    EXPECT_EQ(loadout(4), knox);
    EXPECT_EQ(loadout(19), (std::vector<std::string>{"JY9X Blade", "Woot-CR", "JX-3 weasel", "W-X-AP", "Woot-Ie",
                                                     "Woot-Sen", "LA-4-B LaFal"}));
    EXPECT_EQ(loadout(11), (std::vector<std::string>{"LA-5-B TigerShark", "LA-5-B TigerShark", "LaM", "Mark 12",
                                                     "L-F-100G", "Gravity Control Propulsion", "LaNeu",
                                                     "LA-5-B LaGot"}));
    EXPECT_EQ(loadout(9).size(), 6u);
    // Vector inequality compares order as well, so two templates with the same parts in different
    // slots would still pass.
    EXPECT_NE(loadout(5), loadout(8));
    EXPECT_NE(loadout(8), loadout(19));

    // True if any slot of the template holds a component of the given group.
    auto has = [&](int type, int group) {
        for (int s = 1; s <= 16; ++s)
            if (gs.OShipSpec(type, s, 1) == group) return true;
        return false;
    };
    // Templates 12 and 13 must carry neither a computer nor a scanner, and those in the next line
    // carry no launcher.
    for (int type : {12, 13}) EXPECT_FALSE(has(type, CompComputer) || has(type, CompScanner)) << type;
    for (int type : {9, 10, 14, 15, 17}) EXPECT_FALSE(has(type, CompLauncher)) << type;

    // The expected hull class of each template type, indexed by type; entry 0 is unused.
    const int classes[] = {0, 1, 2, 3, 4, 5, 1, 3, 5, 1, 2, 4, 3, 4, 1, 2, 3, 2, 4, 5};
    for (int type = 1; type <= 19; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        // Slot 0 of a template stores its class, and OShipClass must agree with that stored value.
        EXPECT_EQ(gs.OShipSpec(type, 0, 1), classes[type]);
        EXPECT_EQ(OShipClass(type), classes[type]);
        // OShipRace and the class together must name a real hull, or the ship could not be built.
        EXPECT_FALSE(gs.HullName(OShipRace(type), classes[type]).empty()) << "every type has a hull";
        // Slot 11 is empty in every template.
        EXPECT_EQ(gs.OShipSpec(type, 11, 1), 0);
        int drives = 0;
        // Each template has exactly one drive, counted over all 16 slots.
        for (int s = 1; s <= 16; ++s) drives += gs.OShipSpec(type, s, 1) == CompDrive;
        EXPECT_EQ(drives, 1);
    }
    EXPECT_EQ(gs.HullName(OShipRace(11), OShipClass(11)), "GOLEM");
    EXPECT_EQ(gs.HullPoints(OShipRace(11), OShipClass(11)), 3000);
    // Template 0 is all zeros across every slot and index.
    for (int s = 0; s <= 16; ++s)
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(gs.OShipSpec(0, s, k), 0);
}

TEST_F(Catalogue, BuildingTwiceChangesNothing) {
    // A second world with a different seed, built twice, must match the fixture's single build. So
    // the catalogue depends neither on the seed nor on repeated calls.
    WorldGame again(52);
    DefineShipSpecs(again.game);
    DefineShipSpecs(again.game);
    // The ranges run past the used groups, items and fields, so stray entries in the empty border
    // would also show.
    for (int g = 0; g <= 10; ++g)
        for (int i = 0; i <= 12; ++i)
            for (int f = 0; f <= 15; ++f) ASSERT_EQ(again.gs.CompSpec(g, i, f), gs.CompSpec(g, i, f));
    for (int t = 0; t <= 19; ++t)
        for (int s = 0; s <= 16; ++s)
            for (int k = 0; k <= 2; ++k) ASSERT_EQ(again.gs.OShipSpec(t, s, k), gs.OShipSpec(t, s, k));
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c <= 5; ++c) ASSERT_EQ(again.gs.HullName(r, c), gs.HullName(r, c));
}

// Every entry of the catalogue, hashed: the tables were checked entry by
// entry when this digest was taken, so any later edit to a hull, a component
// text or a loadout shows here even where no spot check above looks.
TEST_F(Catalogue, WholeCatalogueIsPinned) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    // Each entry is hashed followed by '|', so neighbours cannot run together: "AB" then "C"
    // hashes differently from "A" then "BC".
    auto mix = [&h](const std::string& item) {
        for (char c : item + '|') h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    };
    // The order is class names, hull stats, components, then templates. Reordering any loop
    // changes the digest even if no entry changes.
    for (int c = 0; c <= 5; ++c) mix(gs.HullClassName(c));
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c <= 5; ++c)
            for (const std::string& v :
                 {gs.HullName(r, c), std::to_string(gs.HullCost(r, c)), std::to_string(gs.HullPoints(r, c)),
                  std::to_string(gs.HullCarry(r, c)), std::to_string(gs.HullHardpoints(r, c)),
                  std::to_string(gs.HullCargo(r, c))})
                mix(v);
    for (int g = 0; g <= 10; ++g)
        for (int i = 0; i <= 12; ++i)
            for (int f = 0; f <= 15; ++f) mix(gs.CompSpec(g, i, f));
    for (int t = 0; t <= 19; ++t)
        for (int s = 0; s <= 16; ++s)
            for (int k = 0; k <= 2; ++k) mix(std::to_string(gs.OShipSpec(t, s, k)));
    // Any intended change to a table requires recomputing and replacing this value.
    EXPECT_EQ(h, 6003154860249029621ull);
}

}  // namespace
}  // namespace qv::test
