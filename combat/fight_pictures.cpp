// The fight's own pictures, loaded behind the fight's loading screen when a
// fight starts (the shell releases them when it ends). Besides the fixed set, the
// opponent's picture follows its race and class, and each of the player's
// weapon rows has the picture of its shot.
#include <algorithm>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "state/loader.h"
#include "world/catalogue.h"
#include "world/templates.h"

namespace qv {

namespace {

struct FightPicture {
    PicturePtr CombatFields::*field;
    std::string_view file;
};

// The fixed pictures in their load order (after the loading picture and the
// static band).
constexpr FightPicture FixedPictures[] = {
    {&CombatFields::SurrenderPic, "\\gfx\\fight\\surrender.bmp"},
    {&CombatFields::WarningsPic, "\\gfx\\fight\\warnings.bmp"},
    {&CombatFields::TargetButtPic, "\\gfx\\fight\\target_butt.bmp"},
    {&CombatFields::EnemyIconPic, "\\gfx\\fight\\enemy_icon.bmp"},
    {&CombatFields::ImpactPic, "\\gfx\\fight\\impact.bmp"},
    {&CombatFields::FightBackPic, "\\gfx\\fight\\fight_back.bmp"},
    {&CombatFields::FightEnergyPic, "\\gfx\\fight\\energy.bmp"},
    {&CombatFields::EnergyMarkerPic, "\\gfx\\fight\\energy_marker.bmp"},
    {&CombatFields::IndiSmallPic, "\\gfx\\fight\\indi_small.bmp"},
    {&CombatFields::IndiLargePic, "\\gfx\\fight\\indi_large.bmp"},
    {&CombatFields::FightCompsPic, "\\gfx\\fight\\comps.bmp"},
    {&CombatFields::FightFontPic, "\\gfx\\fonts\\font_vsml.bmp"},
    {&CombatFields::ReadyButtonPic, "\\gfx\\fight\\ready_button.bmp"},
    {&CombatFields::SpecsPic, "\\gfx\\fight\\specs.bmp"},
    {&CombatFields::FightExploPic, "\\gfx\\fight\\explo.bmp"},
    {&CombatFields::OppShieldPic, "\\gfx\\fight\\oshield.bmp"},
    {&CombatFields::ShipShieldPic, "\\gfx\\fight\\shield.bmp"},
};

constexpr int StaticFrames = 5;
constexpr int RelationLossPerFight = 20;

// The picture of the shot a weapon row fires; empty for a row that has none.
std::string ShotPictureFile(const GameState& gs, int row) {
    const int code = gs.WeaponList(row);
    switch (code) {
        case DragonBeamCode: return "\\gfx\\fight\\wpns\\dragon.bmp";
        case RapierMissileCode: return "\\gfx\\fight\\wpns\\rapier.bmp";
        case ShrikeMissileCode: return "\\gfx\\fight\\wpns\\shrike.bmp";
        default: break;
    }
    if (code < 1 || code >= DragonBeamCode) return {};
    const std::string item = std::to_string(gs.HardpointComp(code, 2));
    switch (gs.HardpointComp(code, 1)) {
        case CompWeapon: return "\\gfx\\fight\\wpns\\l_" + item + ".bmp";
        case CompLauncher: return "\\gfx\\fight\\wpns\\r_" + item + ".bmp";
        default: return {};
    }
}

}  // namespace

void d_LoadFightGfx(Game& g) {
    GameState& gs = g.gs;
    // The loading screen's own picture comes first: the bar is drawn over
    // it from the sixth load on.
    gs.LoadingPic = LoadBitmapIntoDXS(g, "\\gfx\\loading\\fight.bmp");
    for (int k = 1; k <= StaticFrames; ++k)
        gs.StaticPic(1, k) = LoadBitmapIntoDXS(g, "\\gfx\\static\\static_big_" + std::to_string(k) + ".bmp");
    for (const FightPicture& p : FixedPictures) gs.*p.field = LoadBitmapIntoDXS(g, std::string(p.file));

    // The opponent's race takes the attack badly, whoever attacked.
    const int type = gs.OShipType(gs.OppShip);
    const int race = OShipRace(type);
    gs.RaceRelation(race) = static_cast<int16_t>(std::max(gs.RaceRelation(race) - RelationLossPerFight, 0));

    gs.OppShipPic = LoadBitmapIntoDXS(
        g, "\\gfx\\fight\\oship\\" + std::to_string(race) + "_" + std::to_string(OShipClass(type)) + ".bmp");
    for (int row = 1; row <= gs.WeaponList(0); ++row) {
        const std::string file = ShotPictureFile(gs, row);
        gs.FightWeaponPic(row) = file.empty() ? nullptr : LoadBitmapIntoDXS(g, file);
    }
    gs.LoadMode = 0;
    gs.LoadCount = 0;
}

}  // namespace qv
