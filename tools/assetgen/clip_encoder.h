#pragma once
// Short MPEG-1 clips in an MPEG program stream, painted frame by frame.
#include <functional>
#include <string>

#include "tools/assetgen/canvas.h"

namespace qv::assetgen {

constexpr int kClipWidth = 320;
constexpr int kClipHeight = 240;
constexpr int kClipFps = 25;

using FramePainter = std::function<void(Canvas& frame, int index, int count)>;

// Writes `count` frames of 320 × 240 at 25 frames a second to `path`.
// Returns false (with a reason in `error`) when the encoder fails.
bool EncodeClip(const std::string& path, int count, const FramePainter& paint, std::string& error);

}  // namespace qv::assetgen
