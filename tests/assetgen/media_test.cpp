// Sounds and music are plain PCM WAV files the game's sound loader reads;
// clips are short MPEG-1 video at 320 × 240.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <set>
#include <string>

#include "shell/wav_reader.h"
#include "tests/assetgen/generated_folder.h"

namespace qv::test {
namespace {

// Little-endian header fields. The top byte is cast before its shift by 24 so the result stays
// unsigned. Callers must have checked that the bytes exist.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

struct Wav {
    double seconds = 0;
    std::vector<uint8_t> samples;
};

// Reads a WAV file as the game expects it: RIFF/WAVE, a 16-byte PCM format
// block (mono, 22050 Hz, 8 or 16 bits), then the data block to the file's end.
Wav ReadGeneratedWav(const std::string& path) {
    // A file shorter than the 44-byte header returns zero seconds and no samples, so the callers'
    // length checks fail instead of reading past the end.
    const std::vector<uint8_t> b = ReadBytes(GeneratedFolder() / path);
    Wav wav;
    EXPECT_GE(b.size(), 44u) << path;
    if (b.size() < 44) return wav;
    EXPECT_EQ(Tag(b, 0), "RIFF") << path;
    // The RIFF size counts everything after its first eight bytes: a 1044-byte file stores 1036.
    EXPECT_EQ(U32(b, 4), b.size() - 8) << path;
    EXPECT_EQ(Tag(b, 8), "WAVE") << path;
    EXPECT_EQ(Tag(b, 12), "fmt ") << path;
    EXPECT_EQ(U32(b, 16), 16u) << path;
    EXPECT_EQ(U16(b, 20), 1) << path;      // PCM
    EXPECT_EQ(U16(b, 22), 1) << path;      // mono
    EXPECT_EQ(U32(b, 24), 22050u) << path;
    const int bits = U16(b, 34);
    EXPECT_TRUE(bits == 8 || bits == 16) << path;
    // Byte rate and block size follow from the bit depth: 16 bits gives 44100 bytes a second and 2
    // bytes a sample.
    EXPECT_EQ(U32(b, 28), 22050u * bits / 8) << path;
    EXPECT_EQ(U16(b, 32), bits / 8) << path;
    EXPECT_EQ(Tag(b, 36), "data") << path;
    // The data size must reach exactly to the file's end, so nothing may follow the samples.
    EXPECT_EQ(U32(b, 40), b.size() - 44) << path;
    // And the game's own reader takes it.
    SoundData sound;
    EXPECT_TRUE(ReadWav(b.data(), b.size(), sound)) << path;
    EXPECT_EQ(sound.samples.size(), b.size() - 44) << path;
    wav.samples.assign(b.begin() + 44, b.end());
    // Duration is sample bytes over the byte rate: 11025 bytes of 8-bit sound make 0.5 seconds.
    wav.seconds = double(wav.samples.size()) / (22050.0 * bits / 8);
    return wav;
}

TEST(AssetgenMedia, ThirtyThreeShortDistinctSoundEffects) {
    std::set<std::vector<uint8_t>> distinct;
    for (int n = 1; n <= 33; ++n) {
        const Wav wav = ReadGeneratedWav("sounds/" + std::to_string(n) + ".wav");
        EXPECT_GE(wav.seconds, 0.1) << n;
        EXPECT_LE(wav.seconds, 0.6) << n;
        // Identical sample data collapses into one set entry, so a count below 33 means two
        // effects are the same sound.
        distinct.insert(wav.samples);
    }
    EXPECT_EQ(distinct.size(), 33u);
}

TEST(AssetgenMedia, FourDistinctMusicTracks) {
    std::set<std::vector<uint8_t>> distinct;
    for (int track = 2; track <= 5; ++track) {
        // Track numbers are written with two digits, 02 to 05.
        const Wav wav = ReadGeneratedWav("music/track0" + std::to_string(track) + ".wav");
        EXPECT_GE(wav.seconds, 3.0) << track;
        EXPECT_LE(wav.seconds, 20.0) << track;
        distinct.insert(wav.samples);
    }
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(AssetgenMedia, ClipsAreMpeg1At320x240ForAFewSeconds) {
    for (const char* clip : {"anim/morvath.mpg", "anim/intro.mpg", "anim/credits.mpg"}) {
        const std::string path = (GeneratedFolder() / clip).string();
        AVFormatContext* format = nullptr;
        ASSERT_EQ(avformat_open_input(&format, path.c_str(), nullptr, nullptr), 0) << clip;
        ASSERT_GE(avformat_find_stream_info(format, nullptr), 0) << clip;
        // A negative result means the file holds no video stream.
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        ASSERT_GE(video, 0) << clip;
        const AVCodecParameters* par = format->streams[video]->codecpar;
        EXPECT_EQ(par->codec_id, AV_CODEC_ID_MPEG1VIDEO) << clip;
        EXPECT_EQ(par->width, 320) << clip;
        EXPECT_EQ(par->height, 240) << clip;

        // Count the pictures: two to three seconds at 25 a second.
        AVPacket* packet = av_packet_alloc();
        int pictures = 0;
        // Each packet of the video stream counts as one picture, and packets of other streams add
        // zero. The packet is unreferenced before the next read so the one allocation is reused.
        while (av_read_frame(format, packet) >= 0) {
            pictures += packet->stream_index == video;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&format);
        EXPECT_GE(pictures, 50) << clip;
        EXPECT_LE(pictures, 75) << clip;
    }
}

}  // namespace
}  // namespace qv::test
