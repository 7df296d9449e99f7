// Where tests keep their scratch files: in folders of their own that
// mkdtemp makes in the shared temporary folders, private, and gone with
// everything in them afterwards; pictures only where a variable asks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/harness/pictures.h"
#include "tests/harness/scratch_dir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& p) {
    struct stat st{};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode;
}

// Sets an environment variable for the life of the object, then puts back
// what was there.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        Set(value);
    }
    ~Variable() { Set(was_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> was_;
};

TEST(ScratchDir, EachIsANewPrivateFolderInTheSharedFolderAsked) {
    const ScratchDir holder("holder");
    const Variable tmpdir("TMPDIR", holder.str());
    const ScratchDir first("same"), second("same");  // one tag, two folders
    for (const ScratchDir* dir : {&first, &second}) {
        EXPECT_EQ(dir->path().parent_path(), holder.path()) << "TMPDIR names the temporary folder";
        EXPECT_TRUE(S_ISDIR(ModeOf(dir->path())));
        EXPECT_EQ(ModeOf(dir->path()) & 07777, 0700u) << dir->str();
        EXPECT_EQ(dir->path().filename().string().rfind("qv-same-", 0), 0u) << dir->str();
    }
    EXPECT_NE(first.path(), second.path());

    const ScratchDir memory("memory", SharedFolder::Memory);
    EXPECT_EQ(memory.path().parent_path(), fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : holder.path());
    EXPECT_EQ(ModeOf(memory.path()) & 07777, 0700u);

    first.LetOthersPassThrough();
    EXPECT_EQ(ModeOf(first.path()) & 07777, 0711u) << "others may pass, not list or write";
}

TEST(ScratchDir, GoesWithAllItHoldsButNothingALinkInItLeadsTo) {
    const ScratchDir outside("outside");
    std::ofstream(outside / "kept.txt") << "kept";
    fs::path gone;
    {
        const ScratchDir dir("gone");
        gone = dir.path();
        fs::create_directories(dir / "save" / "inner");
        std::ofstream(dir / "save" / "inner" / "file.txt") << "x";
        fs::create_directory_symlink(outside.path(), dir / "link");
        // A folder its owner may neither write into nor list, as a test of
        // the save folder's rights leaves it.
        ASSERT_EQ(::chmod((dir / "save" / "inner").c_str(), 0500), 0);
        ASSERT_EQ(::chmod((dir / "save").c_str(), 0300), 0);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
    EXPECT_TRUE(fs::exists(outside / "kept.txt"));
}

TEST(Pictures, AreWrittenOnlyIntoTheFolderTheVariableNames) {
    const ScratchDir dir("pictures");
    Picture frame(8, 4);
    {
        const Variable unset("QV_TEST_PICTURES", std::nullopt);
        EXPECT_FALSE(PicturesFolder());
        KeepPicture(frame, "nowhere");
    }
    const Variable named("QV_TEST_PICTURES", (dir / "looked at").string());
    ASSERT_EQ(PicturesFolder(), dir / "looked at");
    KeepPicture(frame, "fight_start");
    EXPECT_TRUE(fs::is_regular_file(dir / "looked at" / "fight_start.png"));
    EXPECT_FALSE(fs::exists(dir / "looked at" / "nowhere.png"));
}

}  // namespace
}  // namespace qv::test
