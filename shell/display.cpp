#include "shell/display.h"

namespace qv {

void FlipBuffers(Game& g) { g.platform.Flip(true); }
void DrawSingle(Game&, int) {}

}  // namespace qv
