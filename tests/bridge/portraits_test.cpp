#include <algorithm>
#include <set>

#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

// A 160 x 100 portrait strip: the normal cell and the highlighted one.
PicturePtr Strip(uint16_t normal, uint16_t lit) {
    auto pic = std::make_unique<Picture>(160, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x) pic->At(x, y) = x < 80 ? normal : lit;
    return pic;
}

PicturePtr Flat(int w, int h, uint16_t colour) {
    auto pic = std::make_unique<Picture>(w, h);
    std::fill(pic->pixels.begin(), pic->pixels.end(), colour);
    return pic;
}

constexpr uint16_t Vacant = Rgb565(0, 0, 248), VacantLit = Rgb565(0, 248, 248);
constexpr uint16_t Face = Rgb565(248, 0, 0), FaceLit = Rgb565(248, 248, 0);
constexpr uint16_t BarBack = Rgb565(64, 64, 64), Bar = Rgb565(0, 248, 0);

struct PortraitBridge : Bridge {
    PortraitBridge() {
        OfficerConsole();
        for (int post = 1; post <= 6; ++post) {
            gs.OfficerVacantFacePic(post) = Strip(Vacant, VacantLit);
            gs.Person(post).FacePic = Strip(Face, FaceLit);
        }
        gs.HealthBarBackPic = Flat(80, 10, BarBack);
        gs.HealthBarPic = Flat(80, 10, Bar);
    }
    uint16_t Shown(int x, int y) { return g.platform.BackBuffer().At(x, y); }
    // The middle of post's portrait on the back buffer.
    uint16_t FaceShown(int post) { return Shown(gs.OfficerFaceX(post) + 40, gs.OfficerFaceY(post) + 50); }
    // Filled pixels of post's health bar.
    int BarWidth(int post) {
        int w = 0;
        for (int x = 0; x < 80; ++x) w += Shown(gs.OfficerFaceX(post) + x, gs.OfficerFaceY(post) + 110) == Bar;
        return w;
    }
    void Click(int x, int y) {
        h.platform.MoveMouse(x, y);
        CheckFace(g);
    }
};

TEST(Portraits, ShowTheOfficerOrTheComputerAtHisPost) {
    PortraitBridge b;
    b.gs.Officer(2).PersonId = 0;               // vacant
    b.gs.Officer(3).Health = 2.0;               // too weak for the post
    b.gs.Officer(4).Quarantined = true;         // in quarantine
    b.gs.Person(0).Skill = 0;
    b.gs.OfficerFaceOpen(5) = 1;
    DrawFaces(b.g);
    EXPECT_EQ(b.FaceShown(1), Face);
    EXPECT_EQ(b.FaceShown(2), Vacant);
    EXPECT_EQ(b.FaceShown(3), Vacant);
    EXPECT_EQ(b.FaceShown(4), Vacant);
    EXPECT_EQ(b.FaceShown(5), FaceLit);
    EXPECT_EQ(b.FaceShown(6), Face);
    // The computer of a vacant post, and the weakened officer, work at the
    // lowest skill; the quarantined officer keeps his.
    EXPECT_EQ(b.gs.Person(0).Skill, 1);
    EXPECT_EQ(b.gs.Person(3).Skill, 1);
    EXPECT_EQ(b.gs.Person(4).Skill, 3);
    // Healed, the officer is back but his skill is not.
    b.gs.Officer(3).Health = 80.0;
    DrawFaces(b.g);
    EXPECT_EQ(b.FaceShown(3), Face);
    EXPECT_EQ(b.gs.Person(3).Skill, 1);
}

TEST(Portraits, HealthBarsFollowHealthAndFlickerByAPixel) {
    PortraitBridge b;
    b.gs.Officer(1).Health = 100.0;
    b.gs.Officer(2).Health = 0.0;
    b.gs.Officer(3).PersonId = 0;
    b.gs.Officer(4).Health = 2.0;
    b.gs.Officer(5).Health = 50.0;  // 39.5 rounds to 40 (halves to even)
    std::set<int> full, half;
    for (int pass = 0; pass < 40; ++pass) {
        std::fill(b.g.platform.BackBuffer().pixels.begin(), b.g.platform.BackBuffer().pixels.end(), 0);
        DrawHealth(b.g);
        full.insert(b.BarWidth(1));
        half.insert(b.BarWidth(5));
        EXPECT_EQ(b.BarWidth(2), 2);
        EXPECT_EQ(b.BarWidth(3), 0);
        EXPECT_EQ(b.Shown(b.gs.OfficerFaceX(3) + 40, b.gs.OfficerFaceY(3) + 110), BarBack);
        EXPECT_EQ(b.BarWidth(4), 2);
    }
    EXPECT_EQ(full, (std::set<int>{78, 79}));
    EXPECT_EQ(half, (std::set<int>{39, 40}));
}

TEST(Portraits, AClickOpensOneBarWithAGreetingAndASecondClosesIt) {
    PortraitBridge b;
    b.gs.SmallDoorPos = 0;
    b.Click(24, 79);   // the portrait's edge
    b.Click(104, 79);
    b.Click(110, 79);  // beside the portraits
    EXPECT_EQ(b.gs.OfficerFaceOpen(1), 0);
    EXPECT_TRUE(b.Sounds().empty());

    b.Click(64, 79);
    EXPECT_EQ(b.gs.OfficerFaceOpen(1), 1);
    EXPECT_EQ(b.Sounds(), (SoundList{{4, 1}}));
    EXPECT_EQ(b.gs.Speaker, 1);
    const std::set<std::string> officerLines = {"NAVIGATOR REPORTING!", "AWAITING ORDERS, SIR.", "CAPTAIN?"};
    EXPECT_TRUE(officerLines.count(b.gs.ConsoleLine(2))) << b.gs.ConsoleLine(2);
    EXPECT_EQ(b.gs.ConsoleTimer, 0);
    EXPECT_EQ(b.gs.SmallDoorMove, 1);
    // Only the present button of a shared cell is made visible.
    EXPECT_TRUE(b.gs.ButtVisible(1, 3));
    EXPECT_FALSE(b.gs.ButtVisible(1, 4));

    // Another portrait: the vacant post's computer greets, the first bar closes.
    b.gs.Officer(5).PersonId = 0;
    b.Click(578, 205);
    EXPECT_EQ(b.gs.OfficerFaceOpen(5), 1);
    EXPECT_EQ(b.gs.OfficerFaceOpen(1), 0);
    EXPECT_EQ(b.gs.ConsoleLine(2), "SCIENCE COMPUTER ONLINE.");

    // Again: the bar closes, hiding its buttons, with no greeting.
    b.gs.ConsoleLine(2) = "";
    b.gs.ScreenMode = 3;
    b.gs.SmallDoorMove = 0;
    b.Click(578, 205);
    EXPECT_EQ(b.gs.OfficerFaceOpen(5), 0);
    EXPECT_FALSE(b.gs.ButtVisible(5, 1));
    EXPECT_EQ(b.gs.ConsoleLine(2), "");
    EXPECT_EQ(b.gs.SmallDoorMove, 0);  // in orbit the doors stay as they are
}

}  // namespace
}  // namespace qv::test
