#include "game/random_game.h"

#include <array>

#include "game/asteroids.h"
#include "game/button_texts.h"
#include "shell/button_table.h"
#include "shell/picture_catalogue.h"
#include "shell/planet_sprites.h"
#include "state/loader.h"
#include "terminal/news.h"
#include "world/quadrant.h"

namespace qv {

namespace {

// Where each post's portrait sits on the bridge: posts 1..3 down the left,
// 4..6 down the right; the rows are not evenly spaced.
struct FaceRect {
    int32_t x, y;
};
inline constexpr std::array<FaceRect, 6> OfficerFaces = {{
    {24, 29}, {24, 155}, {24, 289}, {538, 29}, {538, 155}, {538, 289},
}};
inline constexpr int32_t FaceWidth = 80;
inline constexpr int16_t FaceHeight = 100;

void SetOfficerFace(GameState& gs, int post) {
    const FaceRect& r = OfficerFaces[post - 1];
    gs.OfficerFaceW(post) = FaceWidth;
    gs.OfficerFaceH(post) = FaceHeight;
    gs.OfficerFaceOpen(post) = 0;  // every bar starts closed
    gs.OfficerFaceX(post) = r.x;
    gs.OfficerFaceY(post) = r.y;
}

inline constexpr int16_t NewGameSensorRange = 120;
inline constexpr int32_t NewGameQuadSize = 5000;
inline constexpr int16_t SmallDoorsAtRest = 65;
inline constexpr int16_t ViewerDoorsOpen = 200;
inline constexpr int16_t NewGameBatch = 3;

void SetStartValues(GameState& gs) {
    gs.SensorRange = NewGameSensorRange;
    gs.SensorRangeFrame = 0;
    gs.QuadSize = NewGameQuadSize;
    gs.SmallDoorPos = SmallDoorsAtRest;
    gs.SmallDoorMove = 0;
    gs.BigDoorPos = ViewerDoorsOpen;
    gs.OrbitOffer = true;
    gs.LoadCount = 0;
    gs.LoadMode = NewGameBatch;
}

void Load(Game& g, const PicFile& p) { SlotOf(g.gs, p.slot) = LoadBitmapIntoDXS(g, std::string(p.file)); }

void LoadNewGamePictures(Game& g) {
    for (const PicFile& p : NewGamePictures) {
        Load(g, p);
        // A post's rectangle follows the second of its two portraits.
        if (p.slot.field == PicField::OfficerSmallFacePic) SetOfficerFace(g.gs, p.slot.i);
    }
}

}  // namespace

void SetUpNewGameResources(Game& g) {
    a_ChangeNewsText(g);
    SetStartValues(g.gs);
    LoadNewGamePictures(g);
    DefinePlanetSprites(g);
    // The asteroid fields take the first draws after this reseed.
    Randomize(g);
    DefineButtons(g);
    PlaceAsteroidFields(g);
    ResetButtonStates(g);
    Load(g, GridPicture);
    DefineTooltips(g);
    DefineGreetings(g);
}

void RandomGame(Game& g) {
    SetUpNewGameResources(g);
    RandomizeQuad(g, g.gs.QuadNum);
}

}  // namespace qv
