/*
 * Each call adds one to LoadCount, even when the load yields nothing.
 */
#include "shell/loader.h"

namespace qv {

PicturePtr LoadBitmapIntoDXS(Game& g, const std::string& BMPFile) {
    PicturePtr pic = LoadBmpFile(g.Path(BMPFile));
    Add(g.gs.LoadCount, 1);
    return pic;
}

}  // namespace qv
