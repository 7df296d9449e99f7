/*
 * Builds a scratch game folder of BMP files in which a loaded picture shows which file it came
 * from. The loading and docking pictures are 640x480 and the bar is 620x46, each in its own
 * colour. Every other file the catalogue lists becomes a one-row grey strip with its own width,
 * counting up from 700. Write records each width against the game path in byWidth_, and FileOf
 * reverses that lookup. AllPictureSlots walks the same six catalogue lists in the same order as
 * the constructor.
 */
#include "tests/resources/picture_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace qv::test {

namespace {

constexpr std::string_view LoadingPicture = "\\gfx\\loading\\loadingpic.bmp";
constexpr std::string_view DockingPicture = "\\gfx\\loading\\docking.bmp";
constexpr std::string_view BarPicture = "\\gfx\\loading\\progressbar.bmp";
constexpr int FirstWidth = 700;  // wider than any full-size picture here

// Writes little-endian, as BMP headers need.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A 24-bit bottom-up bitmap of one colour.
std::vector<uint8_t> Bitmap(int w, int h, uint16_t rgb565) {
    // Widens each 5- or 6-bit channel to 8 bits by shifting it back, so a 5-bit red of 31 becomes
    // 248.
    const uint8_t r = static_cast<uint8_t>((rgb565 >> 11) << 3), g = static_cast<uint8_t>(((rgb565 >> 5) & 63) << 2),
                  bl = static_cast<uint8_t>((rgb565 & 31) << 3);
    // Each row is padded to a multiple of 4 bytes: a width of 700 needs 2100 bytes and no padding,
    // while 701 needs 2103 bytes and gets 1 pad byte.
    const int stride = (w * 3 + 3) & ~3;
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    // File size: the 54-byte headers plus the padded pixel rows.
    Put32(b, 54 + stride * h);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, w);
    // A positive height makes the rows bottom-up.
    Put32(b, h);
    Put16(b, 1);
    Put16(b, 24);
    // Compression, image size, both resolutions and both palette counts stay zero.
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // BMP stores each pixel as blue, green, red.
            b.push_back(bl);
            b.push_back(g);
            b.push_back(r);
        }
        for (int p = w * 3; p < stride; ++p) b.push_back(0);
    }
    return b;
}

}  // namespace

std::vector<PicSlot> AllPictureSlots() {
    std::vector<PicSlot> slots;
    for (const PicFile& p : NewGamePictures) slots.push_back(p.slot);
    // Marker sheets and planet sprites both fill PlanPic by their number, and bridge buttons fill
    // ButtPic by officer and button.
    for (const MarkerSheet& m : MarkerSheets) slots.push_back({PicField::PlanPic, m.number});
    for (const PlanetSprite& s : PlanetSprites) slots.push_back({PicField::PlanPic, s.number});
    for (const BridgeButton& b : BridgeButtons) slots.push_back({PicField::ButtPic, b.officer, b.button});
    slots.push_back(GridPicture.slot);
    for (const PicFile& p : BorrowedPictures) slots.push_back(p.slot);
    return slots;
}

PictureFolder::PictureFolder() {
    std::vector<std::string_view> files;
    for (const PicFile& p : NewGamePictures) files.push_back(p.file);
    for (const MarkerSheet& m : MarkerSheets) files.push_back(m.file);
    for (const PlanetSprite& s : PlanetSprites) files.push_back(s.file);
    for (const BridgeButton& b : BridgeButtons) files.push_back(b.file);
    files.push_back(GridPicture.file);
    for (const PicFile& p : BorrowedPictures) files.push_back(p.file);

    Write(std::string(LoadingPicture), 640, 480, LoadingColour);
    // Both pictures are 640 wide, so this call overwrites the loading entry in byWidth_ and FileOf
    // tells them apart by colour.
    Write(std::string(DockingPicture), 640, 480, DockingColour);
    Write(std::string(BarPicture), 620, 46, BarColour);
    int width = FirstWidth;
    for (std::string_view f : files) {
        const std::string file(f);
        // The loading picture is no longer in byWidth_, so only this test keeps the loop from
        // overwriting it with a strip. The docking picture is caught by the duplicate check below,
        // because it is still recorded under 640.
        if (f == LoadingPicture || f == BarPicture) continue;
        // A file named more than once gets one strip and one width, so every slot loaded from it
        // maps back to that same file.
        if (std::find_if(byWidth_.begin(), byWidth_.end(), [&](const auto& e) { return e.second == file; }) !=
            byWidth_.end())
            continue;  // the blank button strip serves fifteen buttons
        // Each new file takes the next width, 700, 701 and so on, so no two strips share a width.
        Write(file, width++, 1, Rgb565(200, 200, 200));
    }
}

// Turns the game path into a lower-case relative path under the folder and drops the leading
// separator, so "\gfx\loading\docking.bmp" becomes "gfx/loading/docking.bmp". A later write at the
// same width replaces the map entry.
void PictureFolder::Write(const std::string& gamePath, int width, int height, uint16_t colour) {
    std::string rel = gamePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::transform(rel.begin(), rel.end(), rel.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::filesystem::path path = dir_ / rel.substr(1);
    std::filesystem::create_directories(path.parent_path());
    const std::vector<uint8_t> bytes = Bitmap(width, height, colour);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    byWidth_[width] = gamePath;
}

std::string PictureFolder::FileOf(const Picture* pic) const {
    if (!pic) return "";
    // Tells the two 640-wide pictures apart by their top-left pixel.
    if (pic->width == 640) return std::string(pic->At(0, 0) == DockingColour ? DockingPicture : LoadingPicture);
    const auto it = byWidth_.find(pic->width);
    // "?" when no file was written at this width.
    return it == byWidth_.end() ? "?" : it->second;
}

}  // namespace qv::test
