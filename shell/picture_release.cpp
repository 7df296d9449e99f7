#include "shell/picture_release.h"

namespace qv {

void Kraj(Game&) {}

}  // namespace qv
