// The character roster: portraits, names, roles by race block, skills and
// salaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/harness/scratch_dir.h"
#include "tests/world/world_game.h"
#include "world/roster.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// A plain 24-bit bitmap of the portrait's size, two 80 x 100 frames.
void WritePortrait(const fs::path& file) {
    // Each row is 160 * 3 = 480 bytes, a multiple of 4, so rows need no padding. The file is 54 +
    // 48000 bytes, and every pixel byte is 0x40 from the vector's fill.
    const int w = 160, h = 100, row = w * 3;
    std::vector<uint8_t> b(54 + row * h, 0x40);
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // The file header gives the signature, the total size, and pixel data at offset 54: a 14-byte
    // file header plus a 40-byte info header.
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(6, 0);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    // A positive height marks a bottom-up bitmap. Then come 1 plane and 24 bits per pixel.
    put32(22, h);
    b[26] = 1;
    b[27] = 0;
    b[28] = 24;
    b[29] = 0;
    // No compression, and the remaining info fields stay zero.
    for (int i = 30; i < 54; ++i) b[i] = 0;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Skill (lo, hi) by race and role.
constexpr int skillRange[7][7][2] = {
    {},
    {{}, {2, 4}, {3, 5}, {1, 3}, {1, 3}, {2, 4}, {2, 4}},
    {{}, {3, 5}, {1, 3}, {2, 3}, {1, 3}, {2, 3}, {2, 4}},
    {{}, {2, 3}, {2, 4}, {1, 3}, {2, 4}, {4, 5}, {3, 4}},
    {{}, {1, 2}, {1, 2}, {3, 5}, {1, 2}, {1, 2}, {2, 3}},
    {{}, {2, 3}, {2, 3}, {1, 2}, {4, 5}, {2, 4}, {1, 3}},
    {{}, {3, 4}, {2, 4}, {2, 4}, {3, 4}, {1, 2}, {3, 5}},
};

// Only portraits 1 and 144 exist. LoadCount is reset so that exactly the 144 portrait steps are
// counted. Person 2 gets no picture but still a name and a skill, and record 0 stays empty.
TEST(Roster, PortraitsAreLoadedByNumberAndMissingOnesLeaveAFullRecord) {
    const ScratchDir dir("roster");
    WritePortrait(dir / "gfx/faces/1.bmp");
    WritePortrait(dir / "gfx/faces/144.bmp");
    WorldGame w(61, dir.str());
    w.gs.LoadCount = 0;
    RandomizeCharacters(w.game);
    EXPECT_EQ(w.gs.LoadCount, 144) << "every portrait counts on the loading bar, found or not";
    ASSERT_NE(w.gs.Person(1).FacePic, nullptr);
    EXPECT_EQ(w.gs.Person(1).FacePic->width, 160);
    EXPECT_EQ(w.gs.Person(1).FacePic->height, 100);
    EXPECT_NE(w.gs.Person(144).FacePic, nullptr);
    EXPECT_EQ(w.gs.Person(2).FacePic, nullptr);
    EXPECT_EQ(w.gs.Person(2).Name, "ELENA VOSS");
    EXPECT_GT(w.gs.Person(2).Skill, 0);
    EXPECT_EQ(w.gs.Person(0).FacePic, nullptr);
    EXPECT_EQ(w.gs.Person(0).Name, "");
    EXPECT_EQ(w.gs.Person(0).Skill, 0);
}

// People come in blocks of 24 per race: 1..24 race 1 up to 121..144 race 6. Races 2..6 hold four
// of each role. Race 1 is uneven: 1..4 have role 1, 5 alone has role 2, 6..12 have role 3, and
// role 4 starts at 13. Salary is 100 * skill, shifted by -20..19.
TEST(Roster, RolesSkillsAndSalariesByRaceBlock) {
    for (uint64_t seed : {62u, 63u, 64u}) {
        WorldGame w(seed);
        RandomizeCharacters(w.game);
        std::map<std::pair<int, int>, int> perRaceRole;
        for (int i = 1; i <= 144; ++i) {
            SCOPED_TRACE("character " + std::to_string(i));
            const PersonRec& p = w.gs.Person(i);
            const int race = PersonRace(i);
            ++perRaceRole[{race, p.Role}];
            EXPECT_GE(p.Skill, skillRange[race][p.Role][0]);
            EXPECT_LE(p.Skill, skillRange[race][p.Role][1]);
            EXPECT_GE(p.Salary, 100 * p.Skill - 20);
            EXPECT_LE(p.Salary, 100 * p.Skill + 19);
        }
        for (int race = 2; race <= 6; ++race)
            for (int role = 1; role <= 6; ++role) EXPECT_EQ((perRaceRole[{race, role}]), 4);
        EXPECT_EQ((perRaceRole[{1, 2}]), 1);
        EXPECT_EQ((perRaceRole[{1, 3}]), 7);
    }
    struct Case {
        int who, race, role;
    } cases[] = {{5, 1, 2}, {6, 1, 3}, {12, 1, 3}, {13, 1, 4}, {24, 1, 6}, {25, 2, 1},
                 {28, 2, 1}, {120, 5, 6}, {121, 6, 1}, {141, 6, 6}, {144, 6, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(PersonRace(c.who), c.race) << c.who;
        EXPECT_EQ(PersonRole(c.who), c.role) << c.who;
    }
}

// The seed changes only the drawn values. Names and roles are fixed, so at least one salary must
// differ between seeds. Race 1 names are two words of capitals, 9..16 characters long.
TEST(Roster, NamesStayAndSkillsAreDrawnAnewTwoDrawsEach) {
    WorldGame first(65), second(66);
    RandomizeCharacters(first.game);
    RandomizeCharacters(second.game);
    int sameSkill = 0;
    for (int i = 1; i <= 144; ++i) {
        EXPECT_EQ(first.gs.Person(i).Name, second.gs.Person(i).Name);
        EXPECT_EQ(first.gs.Person(i).Role, second.gs.Person(i).Role);
        sameSkill += first.gs.Person(i).Salary == second.gs.Person(i).Salary;
    }
    EXPECT_LT(sameSkill, 144);
    EXPECT_EQ(first.gs.Person(25).Name, "ABETH DO");
    EXPECT_EQ(first.gs.Person(144).Name, "WLAN KHAN GO");
    for (int i = 1; i <= 24; ++i) {
        const std::string& n = first.gs.Person(i).Name;
        EXPECT_TRUE(n.size() >= 9 && n.size() <= 16) << n;
        EXPECT_EQ(std::count(n.begin(), n.end(), ' '), 1) << n;
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); })) << n;
    }

    // The build draws exactly two values a character.
    WorldGame reference(65);
    // 144 characters times 2 draws is 288. The next draw after building must match the reference's
    // 289th.
    for (int i = 0; i < 288; ++i) Rnd(reference.game);
    EXPECT_EQ(Rnd(first.game), Rnd(reference.game));
}

// Replays the generator: each character takes the first of its two values
// for the skill and the second for the salary, in character order, and the
// build leaves record 0 (nobody) as it found it.
TEST(Roster, SkillThenSalaryFromEachCharactersTwoDraws) {
    // Both games share a seed, so replay's draws reproduce the build's. Skill is lo + floor(u *
    // (hi - lo + 1)): for range 2..4 and u = 0.7 that gives 2 + 2 = 4. The salary offset floor(v *
    // 40) - 20 runs from -20 to 19.
    WorldGame w(67), replay(67);
    w.gs.Person(0).Name = "NOBODY";
    w.gs.Person(0).Skill = 9;
    RandomizeCharacters(w.game);
    for (int i = 1; i <= 144; ++i) {
        SCOPED_TRACE("character " + std::to_string(i));
        const PersonRec& p = w.gs.Person(i);
        const auto [lo, hi] = skillRange[PersonRace(i)][p.Role];
        const double u = Rnd(replay.game), v = Rnd(replay.game);
        EXPECT_EQ(p.Skill, lo + static_cast<int>(u * (hi - lo + 1)));
        EXPECT_EQ(p.Salary, p.Skill * 100 + static_cast<int>(v * 40) - 20);
    }
    // Record 0 was preset to nonzero values so that any write to it would show.
    EXPECT_EQ(w.gs.Person(0).Name, "NOBODY");
    EXPECT_EQ(w.gs.Person(0).Skill, 9);
}

}  // namespace
}  // namespace qv::test
