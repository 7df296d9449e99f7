#include "shell/sound.h"

namespace qv {

bool PlaySoundEffect(Game&, int, int) { return false; }

}  // namespace qv
