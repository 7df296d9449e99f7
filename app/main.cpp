// Quorvane: runs the game on the SDL platform, from the folder that holds
// the executable and its content.
#include <cstdio>
#include <memory>

#include "app/main_loop.h"
#include "platform/sdl/sdl_platform.h"
#include "state/game.h"

int main() {
    qv::SdlPlatform platform(qv::SdlPlatform::ExecutableDir());
    // Without a screen the game would run blind: say so and stop.
    if (!platform.OpenDisplay()) {
        std::fprintf(stderr, "quorvane: no display available (%s)\n", platform.LastError().c_str());
        return 1;
    }
    auto game = std::make_unique<qv::Game>(platform);
    qv::RunGame(*game);
    return 0;
}
