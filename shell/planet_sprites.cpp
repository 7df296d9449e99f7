/*
 * Loads the three marker sheets, then each planet and station sheet, into its numbered PlanPic
 * slot. Planet sheets also get their square size and the shared frame metrics; marker slots get
 * none.
 */
#include "shell/planet_sprites.h"

#include <string>

#include "state/loader.h"

namespace qv {

void DefinePlanetSprites(Game& g) {
    GameState& gs = g.gs;
    for (const MarkerSheet& m : MarkerSheets) gs.PlanPic(m.number) = LoadBitmapIntoDXS(g, std::string(m.file));
    for (const PlanetSprite& s : PlanetSprites) {
        gs.PlanPic(s.number) = LoadBitmapIntoDXS(g, std::string(s.file));
        // Width and height both come from size, as frames are square.
        gs.PlanPicWidth(s.number) = s.size;
        gs.PlanPicHeight(s.number) = s.size;
        gs.PlanPicFramesPerRow(s.number) = SpriteFramesPerRow;
        gs.PlanPicLastFrame(s.number) = SpriteLastFrame;
        gs.PlanPicFrameStep(s.number) = SpriteFrameStep;
    }
}

}  // namespace qv
