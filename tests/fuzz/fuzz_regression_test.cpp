// The fuzz targets' entries run over their corpus (the seeds, and every
// input that once tripped a target) and over inputs on their edges: in
// every build, whether or not libFuzzer is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/save_files.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/harness/build_paths.h"

namespace qv::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path Corpus = fs::path(test::TestDataDir()) / ".." / "fuzz" / "corpus";

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string GoldenSlot() {
    std::string slot;
    for (const SaveFileDef& file : SaveFiles()) {
        if (!slot.empty()) slot += FileSeparator;
        slot += Bytes(fs::path(test::TestDataDir()) / "save" / "golden" / file.name);
    }
    return slot;
}

template <typename Entry>
bool Feed(Entry entry, const std::string& s) {
    return entry(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Runs an entry over every file of a target's corpus; the number of files
// it took.
template <typename Entry>
int FeedCorpus(const char* target, Entry entry) {
    int taken = 0;
    for (const auto& f : fs::directory_iterator(Corpus / target)) taken += Feed(entry, Bytes(f.path()));
    return taken;
}

TEST(FuzzRegression, TheSaveCorpusIsTheGoldenSlotAndLoads) {
    const std::string golden = GoldenSlot();
    EXPECT_TRUE(Bytes(Corpus / "load" / "golden_slot") == golden) << "the seed no longer matches the golden save";
    EXPECT_TRUE(Feed(LoadSlot, golden));
    EXPECT_GE(FeedCorpus("load", LoadSlot), 1);

    const std::string edges[] = {
        "",
        std::string(15, FileSeparator),
        std::string(40, FileSeparator),
        "\"",
        "1E999",
        golden.substr(0, golden.size() / 2),
        golden.substr(0, golden.rfind(FileSeparator)),
    };
    for (const std::string& input : edges) EXPECT_FALSE(Feed(LoadSlot, input)) << input.size();

    // Cuts through the last file stay in bounds; the game loads again after each.
    const size_t lastFile = golden.rfind(FileSeparator) + 1;
    for (size_t cut = lastFile; cut < golden.size(); cut += 97) Feed(LoadSlot, golden.substr(0, cut));
    EXPECT_TRUE(Feed(LoadSlot, golden));
}

TEST(FuzzRegression, PictureAndSoundCorporaDecode) {
    auto files = [](const char* target) {
        return static_cast<int>(std::distance(fs::directory_iterator(Corpus / target), fs::directory_iterator()));
    };
    EXPECT_EQ(FeedCorpus("picture", DecodePicture), files("picture")) << "every seed is a picture";
    EXPECT_EQ(FeedCorpus("sound", ReadSound), files("sound")) << "every seed is a sound";
    for (const std::string junk : {"", "BM", "RIFF", "RIFF\xff\xff\xff\xffWAVEdata"}) {
        EXPECT_FALSE(Feed(DecodePicture, junk));
        EXPECT_FALSE(Feed(ReadSound, junk));
    }
}

}  // namespace
}  // namespace qv::fuzz
