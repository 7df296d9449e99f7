#include "flight/map_window.h"

namespace qv {

SrcRect SheetCell(double f, int n, int w, int h) {
    const int frame = Whole(f);
    const int left = (frame % n) * w, top = (frame / n) * h;
    return {left, top, left + w, top + h};
}

bool BlitToMap(Game& g, const Picture* pic, int x, int y, int w, int h, SrcRect src) {
    if (x + w <= MapLeft || x >= MapRight || y + h <= MapTop || y >= MapBottom) return false;
    // Each cut reads the corner as the cut before left it, and measures the
    // sprite at its full size.
    if (x < MapLeft) {
        src.Left += MapLeft - x;
        x = MapLeft;
    }
    if (x + w > MapRight) src.Right -= x + w - MapRight;
    if (y < MapTop) {
        src.Top += MapTop - y;
        y = MapTop;
    }
    if (y + h > MapBottom) src.Bottom -= y + h - MapBottom;
    BltFast(g.platform.BackBuffer(), x, y, pic, src, BlitMode::Keyed);
    return true;
}

}  // namespace qv
