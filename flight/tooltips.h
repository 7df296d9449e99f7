#pragma once
// Captions beside the cursor over the tool icons, the help switch, the
// officers' portraits (and, set by the button hover, the bridge buttons).
#include "state/game.h"

namespace qv {

// A click on the help switch turns the captions off and on.
void CheckToolTip(Game& g);
// Sets the caption of the tool icon or portrait under the cursor.
void CheckOverTool(Game& g);
// Draws the caption set this pass, over everything, the cursor included.
void DrawToolTip(Game& g);

}  // namespace qv
