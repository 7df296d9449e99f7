// The six officer portraits beside the star map, their health bars, and the
// click on a portrait that opens or closes the officer's button bar.
#include <algorithm>
#include <cmath>

#include "bridge/bridge_rules.h"
#include "bridge/officer_console.h"
#include "console/console.h"
#include "console/cursor_pos.h"
#include "shell/sound.h"

namespace qv {

namespace {

constexpr int FaceW = 80, FaceH = 100;
constexpr int HealthBarGap = 5, HealthBarW = 80, HealthBarH = 10;
// The filled bar: 0.79 pixels a health point, never narrower than 2.
constexpr double HealthBarScale = 0.79;
constexpr int HealthBarMin = 2, HealthBarMax = 100;
// Officers this weak cannot man their post: the seat shows the computer.
constexpr double UnfitHealth = 2;
constexpr int ComputerGreeting = 0, OfficerGreetings = 3;

bool Manned(const GameState& gs, int post) {
    const OfficerRec& o = gs.Officer(post);
    return o.Health.value_or(0) > UnfitHealth && o.PersonId != 0;
}

// The portrait columns, left of the map and right of it.
bool InFaceColumns(int x) { return (x > 0 && x < 120) || (x > 520 && x < 640); }

bool FaceHit(const GameState& gs, int post, Point at) {
    return at.x > gs.OfficerFaceX(post) && at.x < gs.OfficerFaceX(post) + gs.OfficerFaceW(post) &&
           at.y > gs.OfficerFaceY(post) && at.y < gs.OfficerFaceY(post) + gs.OfficerFaceH(post);
}

void CloseBar(GameState& gs, int post) {
    gs.OfficerFaceOpen(post) = 0;
    for (int b = 1; b <= BarButtons; ++b) gs.ButtVisible(post, b) = false;
}

void OpenBar(Game& g, int post) {
    GameState& gs = g.gs;
    gs.OfficerFaceOpen(post) = 1;
    for (int b = 1; b <= BarButtons; ++b)
        if (gs.ButtExists(post, b)) gs.ButtVisible(post, b) = true;
    const int k =
        gs.Officer(post).PersonId == 0 ? ComputerGreeting : static_cast<int>(Rnd(g) * OfficerGreetings) + 1;
    PostShortMessage(gs, post, "", gs.OfficerGreeting(post, k), "");
}

}  // namespace

void DrawFaces(Game& g) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    for (int post = 1; post <= OfficerPosts; ++post) {
        const int left = gs.OfficerFaceOpen(post) * FaceW;
        const OfficerRec& o = gs.Officer(post);
        const Picture* pic = gs.OfficerVacantFacePic(post).get();
        if (Manned(gs, post)) {
            if (!o.Quarantined) pic = gs.Person(o.PersonId).FacePic.get();
        } else {
            // The computer runs the post at the lowest skill; an officer
            // this badly hurt loses his skill for good.
            gs.Person(o.PersonId).Skill = 1;
        }
        BltFast(back, gs.OfficerFaceX(post), gs.OfficerFaceY(post), pic, SrcRect{left, 0, left + FaceW, FaceH},
                BlitMode::Opaque);
    }
}

void DrawHealth(Game& g) {
    GameState& gs = g.gs;
    Picture& back = g.platform.BackBuffer();
    for (int post = 1; post <= OfficerPosts; ++post) {
        const int x = gs.OfficerFaceX(post), y = gs.OfficerFaceY(post) + FaceH + HealthBarGap;
        BltFast(back, x, y, gs.HealthBarBackPic.get(), SrcRect{0, 0, HealthBarW, HealthBarH}, BlitMode::Keyed);
        if (gs.Officer(post).PersonId == 0) continue;
        // The bar flickers by a pixel from pass to pass.
        double width = std::rint(gs.Officer(post).Health.value_or(0) * HealthBarScale);
        width = width - 1 + std::floor(2 * Rnd(g));
        const int w = static_cast<int>(std::clamp(width, double{HealthBarMin}, double{HealthBarMax}));
        BltFast(back, x, y, gs.HealthBarPic.get(), SrcRect{0, 0, w, HealthBarH}, BlitMode::Keyed);
    }
}

void CheckFace(Game& g) {
    GameState& gs = g.gs;
    const Point at = GetCursorPos(g);
    if (!InFaceColumns(at.x)) return;
    int clicked = 0;
    for (int post = 1; post <= OfficerPosts; ++post) {
        if (!FaceHit(gs, post, at)) continue;
        PlaySoundEffect(g, SndClick, 1);
        if (gs.OfficerFaceOpen(post) == 1) CloseBar(gs, post);
        else OpenBar(g, post);
        // Opening or closing a bar closes the small doors over the map view.
        if ((gs.ScreenMode == ViewSpace || gs.ScreenMode == ViewNearPlanet) &&
            (gs.SmallDoorMove == -1 || gs.SmallDoorPos == 0))
            gs.SmallDoorMove = 1;
        clicked = post;
    }
    if (clicked == 0) return;
    // One bar at a time. The others' buttons keep their visibility: nothing
    // looks at the buttons of a closed bar.
    for (int post = 1; post <= OfficerPosts; ++post)
        if (post != clicked) gs.OfficerFaceOpen(post) = 0;
}

}  // namespace qv
