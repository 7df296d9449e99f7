#include "shell/bridge_pictures.h"

namespace qv {

void LoadMainBitmaps(Game&) {}
void UnloadMainBitmaps(Game&) {}

}  // namespace qv
