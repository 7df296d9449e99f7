#include "shell/wav_reader.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/content_file.h"

namespace qv {

namespace {

constexpr uint16_t WaveFormatPcm = 1;
constexpr size_t RiffHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr size_t ChunkHeaderSize = 8;  // identifier, size
constexpr size_t PcmFormatSize = 16;   // the format record up to bits per sample

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool IdIs(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The format record of a `fmt ` chunk; false when it is not one the
// sound channels can play.
bool ReadFormat(const uint8_t* p, uint32_t size, SoundData& out) {
    if (size < PcmFormatSize) return false;
    out.formatTag = U16(p);
    out.channels = U16(p + 2);
    out.samplesPerSec = U32(p + 4);
    out.avgBytesPerSec = U32(p + 8);
    out.blockAlign = U16(p + 12);
    out.bitsPerSample = U16(p + 14);
    return out.formatTag == WaveFormatPcm && (out.channels == 1 || out.channels == 2) &&
           (out.bitsPerSample == 8 || out.bitsPerSample == 16) && out.samplesPerSec > 0 &&
           out.blockAlign == out.channels * out.bitsPerSample / 8;
}

}  // namespace

bool ReadWav(const uint8_t* data, size_t size, SoundData& out) {
    if (size < RiffHeaderSize || !IdIs(data, "RIFF") || !IdIs(data + 8, "WAVE")) return false;
    bool haveFormat = false;
    size_t at = RiffHeaderSize;
    while (size - at >= ChunkHeaderSize) {
        const uint8_t* chunk = data + at;
        const uint32_t declared = U32(chunk + 4);
        const size_t room = size - at - ChunkHeaderSize;
        if (IdIs(chunk, "fmt ")) {
            if (declared > room || !ReadFormat(chunk + ChunkHeaderSize, declared, out)) return false;
            haveFormat = true;
        } else if (IdIs(chunk, "data")) {
            // Samples the file cuts short: the header claims more than the
            // file holds, and the file is refused like a missing one.
            if (!haveFormat || declared > room) return false;
            size_t length = declared;
            length -= length % out.blockAlign;  // whole sample frames only
            if (length == 0) return false;
            out.samples.assign(chunk + ChunkHeaderSize, chunk + ChunkHeaderSize + length);
            return true;
        }
        if (declared > room) return false;
        at += ChunkHeaderSize + declared + (declared & 1u);  // chunks are padded to even sizes
        if (at > size) return false;
    }
    return false;
}

bool ReadWavFile(const std::string& path, SoundData& out) {
    try {
        std::vector<uint8_t> bytes;
        return ReadWholeFile(path, MaxSoundFileBytes, bytes) && ReadWav(bytes.data(), bytes.size(), out);
    } catch (const std::bad_alloc&) {
        out.samples.clear();
        return false;
    }
}

}  // namespace qv
