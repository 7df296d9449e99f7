#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace qv {

// Reads a RIFF/WAVE file held in memory into `out`: its `fmt ` chunk (plain
// PCM, 8 or 16 bits, mono or stereo) and the samples of its `data` chunk.
// Every read stays inside the bytes given. A file without a proper `fmt `
// chunk followed by a `data` chunk, with a compressed format, or whose
// samples it cuts short, is refused (false).
bool ReadWav(const uint8_t* data, size_t size, SoundData& out);

// Reads the WAV file at `path` into `out`: a regular file of at most
// MaxSoundFileBytes, in one read. False for anything else.
bool ReadWavFile(const std::string& path, SoundData& out);

}  // namespace qv
