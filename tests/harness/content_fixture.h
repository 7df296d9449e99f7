#pragma once
// A small game folder written on the spot: the start-up pictures, the
// loading pictures and the 33 sounds, each picture a flat colour that a
// test can look for on the screen. For cases that need content of a known
// look, or files that are missing or broken on purpose.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "tests/harness/scratch_dir.h"

namespace qv::test {

struct Rgb {
    int r, g, b;
    constexpr uint16_t Pixel() const { return Rgb565(r, g, b); }
};

// Colours that survive the 16-bit conversion unchanged.
namespace fixture {
constexpr Rgb Title{200, 40, 40};
constexpr Rgb ButtonNormal(int i) { return {0, 32 * i, 200}; }
constexpr Rgb ButtonLit(int i) { return {248, 32 * i, 0}; }
constexpr Rgb Cursor{248, 248, 248};
constexpr Rgb Story(int k) { return {16 * k, 100, 16}; }  // StoryPic(k)
constexpr Rgb LoadingScreen{0, 128, 248};
constexpr Rgb DockingScreen{128, 0, 248};
constexpr Rgb FightScreen{248, 0, 128};
constexpr Rgb Bar{248, 200, 0};
constexpr int BarWidth = 620;
}  // namespace fixture

// A folder of its own under the system's temporary folder, removed with its
// contents.
class TempGameDir {
public:
    const std::string& path() const { return path_; }
    std::string File(const std::string& rel) const { return path_ + "/" + rel; }
    void Remove(const std::string& rel) const { std::filesystem::remove(File(rel)); }
    void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path p = File(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    ScratchDir scratch_{"game"};
    std::string path_ = scratch_.str();
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 24-bit bottom-up BMP whose rows above `split` have one colour and the
// rest another.
inline std::vector<uint8_t> TwoToneBmp(int w, int h, Rgb upper, Rgb lower, int split) {
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    std::vector<uint8_t> out = {'B', 'M'};
    PutLe(out, 54 + stride * h, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, w, 4);
    PutLe(out, h, 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    for (int i = 0; i < 6; ++i) PutLe(out, 0, 4);
    auto rowOf = [&](Rgb c) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = uint8_t(c.b);
            row[3 * x + 1] = uint8_t(c.g);
            row[3 * x + 2] = uint8_t(c.r);
        }
        return row;
    };
    const std::vector<uint8_t> upperRow = rowOf(upper), lowerRow = rowOf(lower);
    for (int row = h - 1; row >= 0; --row) {
        const std::vector<uint8_t>& bytes = row < split ? upperRow : lowerRow;
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

inline std::vector<uint8_t> FlatBmp(int w, int h, Rgb c) { return TwoToneBmp(w, h, c, c, h); }

// A plain PCM wave: RIFF header, a 16-byte `fmt ` chunk, then `data`.
inline std::vector<uint8_t> PcmWav(uint32_t sampleBytes, uint16_t bits = 8, uint16_t channels = 1,
                                   uint32_t rate = 22050) {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    PutLe(out, 36 + sampleBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * bits / 8, 4);
    PutLe(out, channels * bits / 8, 2);
    PutLe(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, sampleBytes, 4);
    for (uint32_t i = 0; i < sampleBytes; ++i) out.push_back(static_cast<uint8_t>(128 + (i % 32)));
    return out;
}

// The pictures of the start-up and the loading screens, and the 33 sounds
// (each 0.5 s long).
inline void WriteShellContent(const TempGameDir& dir) {
    using namespace fixture;
    dir.WriteBytes("gfx/cursor.bmp", FlatBmp(23, 23, Cursor));
    dir.WriteBytes("gfx/main/0.bmp", FlatBmp(640, 120, Title));
    for (int i = 1; i <= 6; ++i)
        dir.WriteBytes("gfx/main/" + std::to_string(i) + ".bmp", TwoToneBmp(640, 120, ButtonNormal(i), ButtonLit(i), 60));
    for (int k = 0; k <= 5; ++k)
        dir.WriteBytes("gfx/credits/story_" + std::to_string(k) + ".bmp", FlatBmp(640, 480, Story(k + 2)));
    dir.WriteBytes("gfx/credits/death.bmp", FlatBmp(640, 480, Story(8)));
    dir.WriteBytes("gfx/loading/loadingpic.bmp", FlatBmp(640, 480, LoadingScreen));
    dir.WriteBytes("gfx/loading/docking.bmp", FlatBmp(640, 480, DockingScreen));
    dir.WriteBytes("gfx/loading/fight.bmp", FlatBmp(640, 480, FightScreen));
    dir.WriteBytes("gfx/loading/progressbar.bmp", FlatBmp(BarWidth, 46, Bar));
    for (int i = 1; i <= 33; ++i) dir.WriteBytes("sounds/" + std::to_string(i) + ".wav", PcmWav(11025));
}

}  // namespace qv::test
