#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace qv {

// Reads a RIFF/WAVE file held in memory into `out`: its `fmt ` chunk (plain
// PCM, 8 or 16 bits, mono or stereo) and the samples of its `data` chunk.
// Every read stays inside the bytes given. A file without a proper `fmt `
// chunk followed by a `data` chunk, or with a compressed format, is refused
// (false). Sample data that the file cuts short plays as far as it goes.
bool ReadWav(const uint8_t* data, size_t size, SoundData& out);

}  // namespace qv
