#pragma once
// A game folder of tiny pictures, one per file the new game and the bridge
// set load, each of its own width, so that a test can tell which file a
// picture field was loaded from. The loading picture and the bar are full
// size, in two plain colours, so that the loading screen can be read.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/picture_catalogue.h"
#include "platform/picture.h"
#include "tests/harness/scratch_dir.h"

namespace qv::test {

// Every slot a new game or the bridge set loads a picture into.
std::vector<PicSlot> AllPictureSlots();

class PictureFolder {
public:
    static constexpr uint16_t LoadingColour = Rgb565(0, 0, 248);
    static constexpr uint16_t DockingColour = Rgb565(0, 248, 0);
    static constexpr uint16_t BarColour = Rgb565(248, 0, 0);

    PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    std::string Dir() const { return dir_.str(); }
    // The file a picture was loaded from, as the game writes it
    // ("\gfx\ships\0.bmp"); "" for no picture, "?" for a picture of no file.
    std::string FileOf(const Picture* pic) const;
    std::string FileOf(const PicturePtr& pic) const { return FileOf(pic.get()); }

private:
    void Write(const std::string& gamePath, int width, int height, uint16_t colour);
    ScratchDir dir_{"resources"};
    std::map<int, std::string> byWidth_;
};

}  // namespace qv::test
