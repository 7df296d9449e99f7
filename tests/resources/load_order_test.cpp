#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/bridge_pictures.h"
#include "state/game.h"
#include "tests/resources/picture_folder.h"

namespace qv::test {
namespace {

// Follows a batch on a fresh game through its loading screen. The loader
// shows a frame after every load from the sixth on, before its caller
// stores the picture, so each frame reveals the pictures stored since the
// frame before: the files in the order they were loaded. The first five
// loads arrive together, before the first frame.
class BatchWatch : public HeadlessPlatform {
public:
    explicit BatchWatch(const PictureFolder& folder) : HeadlessPlatform(folder.Dir()), folder_(folder) {}

    bool Flip(bool paced) override {
        if (gs) Note();
        return HeadlessPlatform::Flip(paced);
    }
    void Note() {
        for (size_t k = 0; k < slots_.size(); ++k) {
            const PicturePtr& pic = SlotOf(*gs, slots_[k]);
            if (seen_[k] || !pic) continue;
            seen_[k] = true;
            files.push_back(folder_.FileOf(pic));
        }
    }

    GameState* gs = nullptr;
    std::vector<std::string> files;

private:
    const PictureFolder& folder_;
    const std::vector<PicSlot> slots_ = AllPictureSlots();
    std::vector<bool> seen_ = std::vector<bool>(slots_.size());
};

// The first five loads only as a set, every later one in its place.
void ExpectLoadOrder(std::vector<std::string> loaded, std::vector<std::string> expected) {
    ASSERT_EQ(loaded.size(), expected.size());
    std::sort(loaded.begin(), loaded.begin() + 5);
    std::sort(expected.begin(), expected.begin() + 5);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(loaded[i], expected[i]) << "load " << i + 1;
}

TEST(LoadOrder, NewGameLoadsItsPicturesThenTheQuadrantBackdrop) {
    PictureFolder folder;
    BatchWatch platform(folder);
    Game game(platform);
    game.gs.QuadNum = 1;
    platform.gs = &game.gs;
    RandomGame(game);
    platform.Note();
    ExpectLoadOrder(platform.files, {
#include "tests/resources/data/new_game_loads.inc"
                                    });
}

TEST(LoadOrder, BridgeSetLoadsInItsOwnOrder) {
    PictureFolder folder;
    BatchWatch platform(folder);
    Game game(platform);
    platform.gs = &game.gs;
    game.gs.LoadCount = 0;
    game.gs.LoadMode = 1;
    LoadMainBitmaps(game);
    platform.Note();
    ExpectLoadOrder(platform.files, {
#include "tests/resources/data/bridge_set_loads.inc"
                                    });
}

}  // namespace
}  // namespace qv::test
