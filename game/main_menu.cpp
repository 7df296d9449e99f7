#include "game/main_menu.h"

#include "shell/main_loop.h"

namespace qv {

void b_MainMenuPass(Game& g) {
    DoEvents(g);
    if (g.gs.MainMenuOn) g.platform.Flip(true);
}

void CheckMenuMouseDown(Game&) {}

}  // namespace qv
