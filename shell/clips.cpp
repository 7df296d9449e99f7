#include "shell/clips.h"

namespace qv {

namespace {

// A clip plays at 320 x 240 to its end and the game's display comes back
// with its pictures intact (they are plain memory). A missing clip is a
// moment of black, then the game goes on.
void PlayVideo(Game& g, const char* clip) { g.platform.PlayClip(g.Path(clip)); }

}  // namespace

void Tessivar(Game& g) { PlayVideo(g, "\\anim\\morvath.mpg"); }
void PlayIntro(Game& g) { PlayVideo(g, "\\anim\\intro.mpg"); }
void PlayCredits(Game& g) { PlayVideo(g, "\\anim\\credits.mpg"); }

}  // namespace qv
