/*
 * Passes track play and stop straight through to the platform's music.
 */
#include "shell/music.h"

namespace qv {

void PlayTrack(Game& g, int Track) { g.platform.MusicPlay(Track); }

void StopTrack(Game& g) { g.platform.MusicStop(); }

}  // namespace qv
