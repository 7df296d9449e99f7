/*
 * Paints one placeholder clip frame: over a gradient of the clip's colour, a moon arcs across, a
 * ring grows and a bottom bar fills as the frame number advances.
 */
#include "tools/assetgen/clip_frames.h"

#include <cmath>
#include <numbers>
#include <string>

namespace qv::assetgen {

void PaintClipFrame(Canvas& canvas, const Asset& clip, int index, int count, TextRenderer& text) {
    View v(canvas);
    const Rgb c = clip.colour;
    v.Gradient(0, 0, v.Width(), v.Height(), Mix(c, kWhite, 0.2), Shade(c, 0.5));
    // Progress runs from 0 to 1 across the frames; a one-frame clip stays at 0 instead of dividing
    // by zero.
    const double t = count > 1 ? double(index) / (count - 1) : 0;
    // A moon crosses the frame so the clip is visibly playing.
    const double x = -20 + t * (v.Width() + 40);
    const double y = 170 - 60 * std::sin(t * std::numbers::pi);
    v.Disc(x, y, 18, {240, 230, 200});
    v.Ring(v.Width() / 2.0, 100, 40 + 30 * t, 3, Mix(c, kWhite, 0.5));
    text.DrawCentred(v, v.Width() / 2, 100, clip.label, 40, kWhite);
    v.FillRect(0, v.Height() - 4, static_cast<int>(v.Width() * t), 4, {255, 220, 80});
}

}  // namespace qv::assetgen
