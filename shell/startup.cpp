#include "shell/startup.h"

namespace qv {

void Form_Load(Game& g) {
    g.platform.ShowSystemCursor(false);
    g.platform.OpenSound();
    g.platform.OpenDisplay();
    g.gs.MainMenuOn = true;
    g.gs.NoGameRunning = true;
}

void Form_KeyDown(Game& g, int keyCode) {
    if (keyCode == VkEscape) g.gs.MainMenuOn = true;
}

void Form_Unload(Game& g) {
    g.platform.CloseSound();
    g.platform.CloseDisplay();
    g.platform.ShowSystemCursor(true);
    g.quit = true;
}

}  // namespace qv
