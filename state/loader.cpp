#include "state/loader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

namespace {

// Loads a batch makes, by LoadMode: 1 the bridge set, 2 the station set,
// 3 a new game, 4 a fight. Some batches load more or fewer pictures than
// their total: a station exit makes 192 of 191, and a fight makes one load
// for each of the player's weapon rows, more than its total with many.
constexpr std::array<int, 5> BatchTotal = {0, 191, 21, 360, 35};

// The first loads of a batch show nothing: the loading picture and the bar
// are among them.
constexpr int SilentLoads = 5;

constexpr int BarLength = 611;
constexpr int BarHeight = 46;
constexpr int BarX = 10;
constexpr int BarY = 396;

bool IsBatch(int LoadMode) { return LoadMode >= 1 && LoadMode < static_cast<int>(BatchTotal.size()); }

}  // namespace

int ProgressBarWidth(int LoadMode, int LoadCount) {
    if (!IsBatch(LoadMode)) return 0;
    const int w = static_cast<int>(IntPart(static_cast<double>(BarLength) / BatchTotal[LoadMode] * LoadCount));
    // A batch that loads past its total keeps a full bar: wider, it would
    // reach past the bar picture and not be drawn at all.
    return std::clamp(w, 1, BarLength);
}

void DrawProgressBar(Game& g) {
    GameState& gs = g.gs;
    if (!IsBatch(gs.LoadMode)) return;
    const int w = ProgressBarWidth(gs.LoadMode, gs.LoadCount);
    Picture& back = g.platform.BackBuffer();
    BltFast(back, 0, 0, gs.LoadingPic.get(), SrcRect{0, 0, ScreenWidth, ScreenHeight}, BlitMode::Opaque);
    BltFast(back, BarX, BarY, gs.ProgressBarPic.get(), SrcRect{0, 0, w, BarHeight}, BlitMode::Opaque);
    // A batch takes the time its loads take: this flip does not wait.
    g.platform.Flip(false);
}

PicturePtr LoadBitmapIntoDXS(Game& g, const std::string& BMPFile) {
    PicturePtr pic = LoadBmpFile(g.Path(BMPFile));
    Add(g.gs.LoadCount, 1);  // stops at 32767
    if (g.gs.LoadMode != 0 && g.gs.LoadCount > SilentLoads) DrawProgressBar(g);
    return pic;
}

}  // namespace qv
