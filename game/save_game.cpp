#include "game/save_game.h"

namespace qv {

void SaveGame(Game&) {}

bool LoadGame(Game&) { return false; }

}  // namespace qv
