// The fight's short animations, advanced and drawn once a frame: the
// flashes of both ships' shields, the impact on the opponent, the player's
// missile and beam (whose hits are resolved at a fixed frame), and the
// opponent's explosion, which first draws the ships apart and at its end
// ends the fight.
#include "combat/combat.h"
#include "shell/sound.h"

namespace qv {

namespace {

struct Animation {
    int frameW, frameH;
    int x, y;
};

constexpr Animation OppShieldFlash{230, 120, 208, 116};
constexpr Animation Impact{60, 60, 288, 146};
constexpr Animation Missile{270, 170, 118, 126};
constexpr Animation Explosion{200, 195, 218, 78};
constexpr Animation Beam{200, 140, 318, 156};
constexpr Animation ShipShieldFlash{400, 240, 118, 56};

constexpr double FlashEnd = 24, ImpactEnd = 14, MissileArrives = 49, BeamEnd = 24, BeamHits = 14;
constexpr double ExplosionStep = 0.65, ExplosionShownTo = 49, ExplosionEnd = 110;
constexpr int ExplosionChannel = 5;
constexpr int MissileHit = 1, BeamHit = 2;

void DrawFrame(Game& g, const Animation& a, const Picture* pic, double counter) {
    const int k = static_cast<int>(IntPart(counter));
    BltFast(g.platform.BackBuffer(), a.x, a.y, pic, SrcRect{k * a.frameW, 0, (k + 1) * a.frameW, a.frameH},
            BlitMode::Keyed);
}

// A plain animation: shown frame by frame until its last.
void Flash(Game& g, double& counter, const Animation& a, const Picture* pic, double end) {
    if (counter == -1) return;
    DrawFrame(g, a, pic, counter);
    counter += 1;
    if (counter >= end) counter = -1;
}

void MissileFlight(Game& g) {
    GameState& gs = g.gs;
    double& v = gs.MissileShotFrame;
    if (v == -1) return;
    const double frame = v;
    v += 1;
    if (v >= MissileArrives) {
        v = -1;
        d_CheckWeaponHit(g, MissileHit);
        // A one-shot missile is spent once it has struck.
        int16_t& code = gs.WeaponList(gs.SelectedWeapon);
        if (code == RapierMissileCode || code == ShrikeMissileCode) code = 0;
    }
    if (v != -1) DrawFrame(g, Missile, gs.FightWeaponPic(gs.SelectedWeapon).get(), frame);
}

// The explosion waits until the ships have drawn apart to the far end.
void Explode(Game& g) {
    GameState& gs = g.gs;
    double& v = gs.OppExploFrame;
    if (v == -1) return;
    const double frame = v;
    gs.ShipApproach = gs.OppApproach = 0;
    if (gs.FightApproach != 0) return;
    if (v == 0) PlaySoundEffect(g, SndExplosion, ExplosionChannel);
    v += ExplosionStep;
    if (v >= ExplosionEnd) {
        v = -1;
        gs.FightLoopOn = false;
    }
    if (v != -1 && v <= ExplosionShownTo) DrawFrame(g, Explosion, gs.FightExploPic.get(), frame);
}

void BeamFlight(Game& g) {
    GameState& gs = g.gs;
    double& v = gs.BeamShotFrame;
    if (v == -1) return;
    const double frame = v;
    v += 1;
    if (v >= BeamEnd) v = -1;
    if (v == BeamHits) d_CheckWeaponHit(g, BeamHit);
    if (v != -1) DrawFrame(g, Beam, gs.FightWeaponPic(gs.SelectedWeapon).get(), frame);
}

}  // namespace

void d_DrawWeapon(Game& g) {
    GameState& gs = g.gs;
    Flash(g, gs.OppShieldFrame, OppShieldFlash, gs.OppShieldPic.get(), FlashEnd);
    Flash(g, gs.ImpactFrame, Impact, gs.ImpactPic.get(), ImpactEnd);
    MissileFlight(g);
    Explode(g);
    BeamFlight(g);
    Flash(g, gs.ShipShieldFrame, ShipShieldFlash, gs.ShipShieldPic.get(), FlashEnd);
}

}  // namespace qv
