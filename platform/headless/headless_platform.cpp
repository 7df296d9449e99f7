/*
 * Implements the headless backend, where nothing is shown or heard and everything is driven and
 * recorded for tests. Time moves only when a paced flip, AdvanceTime or PlayClip adds to the
 * virtual clock, and sound channels count as playing until a virtual end time. Input waits in a
 * queue until PollEvent takes it, and the sound, music and clip calls are appended to `calls` with
 * the virtual time of each. SavePng writes a frame as an uncompressed PNG.
 */
#include "platform/headless/headless_platform.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "platform/content_file.h"

namespace qv {

HeadlessPlatform::HeadlessPlatform(std::string gameDir, uint64_t seed)
    : gameDir_(std::move(gameDir)), seed_(seed) {}

bool HeadlessPlatform::Flip(bool paced) {
    // The counter is reset by each event PollEvent delivers, and a Quit is queued only when the
    // queue is empty; with idleQuitAfter_ at 3, the third flip with no event taken queues it, and
    // the count starts again from 0.
    if (idleQuitAfter_ > 0 && ++idleFlips_ >= idleQuitAfter_ && events_.empty()) {
        idleFlips_ = 0;
        QueueQuit();
    }
    if (paced) {
        now_ += 1.0 / 60.0;
        ++pacedFlips_;
    }
    // A failed flip still clears the back buffer, but leaves lastFrame_ and flips_ as they were; a
    // paced one has already advanced the clock.
    if (failFlips_ > 0) {
        --failFlips_;
        FillColour(backBuffer_, 0);
        return false;
    }
    ++flips_;
    // Swapping keeps both buffers at 640 x 480: lastFrame_ takes the drawn frame, and the back
    // buffer reuses the old frame's memory, cleared black.
    lastFrame_.pixels.swap(backBuffer_.pixels);
    FillColour(backBuffer_, 0);
    return true;
}

bool HeadlessPlatform::PollEvent(InputEvent& ev) {
    if (events_.empty()) return false;
    idleFlips_ = 0;
    ev = events_.front().ev;
    // QueueClick has moved the cursor for every later click, so each press puts it back where that
    // press was queued.
    if (ev.kind == InputEvent::Kind::MouseDown) cursor_ = events_.front().at;
    events_.pop_front();
    return true;
}

void HeadlessPlatform::QueueClick(int x, int y, int button) {
    cursor_ = {x, y};
    InputEvent ev;
    ev.kind = InputEvent::Kind::MouseDown;
    ev.button = button;
    events_.push_back({ev, cursor_});
}

void HeadlessPlatform::QueueKey(int key) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = key;
    events_.push_back({ev, cursor_});
}

void HeadlessPlatform::QueueQuit() {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Quit;
    events_.push_back({ev, cursor_});
}

bool HeadlessPlatform::SoundLoad(int channel, const SoundData& sound) {
    if (channel < 0 || channel >= SoundChannels || !soundOpen_) return false;
    Channel& c = channels_[channel];
    c.loaded = true;
    // Loading resets the end time, so a reloaded channel is not playing until SoundPlay is called.
    c.endsAt = -1;
    // Length in seconds is bytes over the byte rate, so 44100 bytes at 22050 a second give 2 s; a
    // zero rate gives 0, and such a sound never counts as playing.
    c.length = sound.avgBytesPerSec ? static_cast<double>(sound.samples.size()) / sound.avgBytesPerSec : 0;
    calls.push_back({RecordedCall::Kind::SoundLoad, channel, sound.name, now_});
    return true;
}

void HeadlessPlatform::SoundPlay(int channel) {
    if (channel < 0 || channel >= SoundChannels || !channels_[channel].loaded) return;
    channels_[channel].endsAt = now_ + channels_[channel].length;
    calls.push_back({RecordedCall::Kind::SoundPlay, channel, {}, now_});
}

void HeadlessPlatform::SoundStop(int channel) {
    if (channel < 0 || channel >= SoundChannels) return;
    channels_[channel].endsAt = -1;
    calls.push_back({RecordedCall::Kind::SoundStop, channel, {}, now_});
}

void HeadlessPlatform::SoundRelease(int channel) {
    if (channel < 0 || channel >= SoundChannels) return;
    // Releasing empties the channel, so SoundPlay on it does nothing until a sound is loaded
    // again.
    channels_[channel] = Channel{};
    calls.push_back({RecordedCall::Kind::SoundRelease, channel, {}, now_});
}

bool HeadlessPlatform::SoundIsPlaying(int channel) const {
    if (channel < 0 || channel >= SoundChannels) return false;
    return channels_[channel].loaded && now_ < channels_[channel].endsAt;
}

int HeadlessPlatform::LoadedChannels() const {
    int n = 0;
    for (const Channel& c : channels_) n += c.loaded;
    return n;
}

void HeadlessPlatform::MusicPlay(int track) { calls.push_back({RecordedCall::Kind::MusicPlay, track, {}, now_}); }

void HeadlessPlatform::MusicStop() { calls.push_back({RecordedCall::Kind::MusicStop, 0, {}, now_}); }

bool HeadlessPlatform::PlayClip(const std::string& path) {
    calls.push_back({RecordedCall::Kind::Clip, 0, path, now_});
    // Only a regular file plays; a folder or a FIFO is a missing clip.
    const ContentFile file(path, MaxClipFileBytes);
    // An empty regular file counts as a missing clip too.
    const bool plays = file.Ok() && file.Size() > 0;
    now_ += plays ? 3.0 : 0.1;  // a clip takes a few seconds; a missing one a moment of black
    return plays;
}

// --- PNG writer: stored (uncompressed) deflate blocks, enough for a look. ---
namespace {

// Table-driven CRC-32 over the reflected polynomial; Chunk starts it at all ones and inverts the
// result.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length field counts only the body, while the CRC covers the type and the body.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Be32(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Be32(out, Crc(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

bool SavePng(const Picture& pic, const std::string& path) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(pic.height) * (pic.width * 3 + 1));
    for (int y = 0; y < pic.height; ++y) {
        // Each row starts with filter byte 0, then 565 channels are scaled to 8 bits, so 5-bit 31
        // gives 255 and 16 gives 131.
        raw.push_back(0);
        for (int x = 0; x < pic.width; ++x) {
            const uint16_t c = pic.At(x, y);
            raw.push_back(static_cast<uint8_t>(((c >> 11) & 31) * 255 / 31));
            raw.push_back(static_cast<uint8_t>(((c >> 5) & 63) * 255 / 63));
            raw.push_back(static_cast<uint8_t>((c & 31) * 255 / 31));
        }
    }
    // zlib header, then stored deflate blocks, then the Adler-32 of the raw bytes, big-endian.
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) { a = (a + v) % 65521; b = (b + a) % 65521; }
    // Blocks hold at most 65535 bytes; 100000 raw bytes give one of 65535 and a final one of
    // 34465. Empty data still gets one empty final block.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(n & 0xFF); z.push_back(n >> 8);
        z.push_back(~n & 0xFF); z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        if (raw.empty()) break;
    }
    Be32(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, pic.width);
    Be32(ihdr, pic.height);
    // Bit depth 8, colour type 2 (RGB), then default compression, filter and no interlace.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // False when the file could not be opened or the write failed.
    return static_cast<bool>(f);
}

}  // namespace qv
