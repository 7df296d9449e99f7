#include "tests/harness/scratch_dir.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace qv::test {

namespace fs = std::filesystem;

namespace {

fs::path BaseOf(SharedFolder where) {
    std::error_code ec;
    if (where == SharedFolder::Memory && fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

// A test may leave folders inside that their owner may not write into (a
// read-only save folder): opened again, they can be emptied. Links are not
// followed, and the folder is ours alone, so nothing outside it is touched.
void OpenEveryFolderIn(const fs::path& top) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(top, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
    }
}

}  // namespace

ScratchDir::ScratchDir(std::string_view tag, SharedFolder where) {
    std::string pattern = (BaseOf(where) / ("qv-" + std::string(tag) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (fs::remove_all(path_, ec); !ec) return;
    ::chmod(path_.c_str(), 0700);
    OpenEveryFolderIn(path_);
    fs::remove_all(path_, ec);
}

void ScratchDir::LetOthersPassThrough() const {
    if (::chmod(path_.c_str(), 0711) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + str() + " to other users");
}

}  // namespace qv::test
