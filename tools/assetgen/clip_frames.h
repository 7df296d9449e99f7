#pragma once
// The picture of one frame of a placeholder clip.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/text.h"

namespace qv::assetgen {

constexpr int kClipFrames = 62;  // two and a half seconds at 25 frames a second

void PaintClipFrame(Canvas& frame, const Asset& clip, int index, int count, TextRenderer& text);

}  // namespace qv::assetgen
