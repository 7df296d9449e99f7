#include "tools/scratch_check/watch.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

namespace qv::scratch {
namespace {

constexpr uint32_t kWatchedEvents = IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR;

// mkdtemp and mktemp put letters and digits in place of a template's
// trailing X's: six at the least (mkdtemp asks for exactly six, mktemp -d
// gives ten). The templates our runs use set them off from a prefix with a
// '-' or a '.', as in "qv-<tag>-XXXXXX" and "tmp.XXXXXXXXXX"; a name with no
// such tail was picked by hand, and another user could have picked it first.
// The rule reads a template's shape, not whether its letters were drawn at
// random: a name picked by hand in that shape ("qv-fixed-pictures") passes.
bool NamedLikeMkdtemp(const std::string& name) {
    const size_t separator = name.find_last_of("-.");
    if (separator == std::string::npos || separator == 0) return false;
    const std::string_view tail = std::string_view(name).substr(separator + 1);
    return tail.size() >= 6 &&
           std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

Watch::Watch(std::vector<SharedFolder> folders) : folders_(std::move(folders)) {
    inotify_ = UniqueFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!inotify_.valid()) throw SetupError(std::string("inotify_init1: ") + std::strerror(errno));
    for (const SharedFolder& folder : folders_) {
        const int watch = inotify_add_watch(inotify_.get(), folder.path.c_str(), kWatchedEvents);
        if (watch < 0) throw SetupError("inotify_add_watch " + folder.path + ": " + std::strerror(errno));
        watches_.push_back(watch);
    }
}

void Watch::ReadEvents() {
    // inotify pads each name so that the next event is aligned in the buffer.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = read(inotify_.get(), buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) return;  // EAGAIN: nothing more waits
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            Judge(event, event.len > 0 ? std::string(name, strnlen(name, event.len)) : "");
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

void Watch::Judge(const inotify_event& event, const std::string& name) {
    if (event.mask & IN_Q_OVERFLOW) {
        Fault("events in " + FolderNames() + " were lost: the watch's queue overflowed");
        return;
    }
    const auto watch = std::find(watches_.begin(), watches_.end(), event.wd);
    if (watch == watches_.end() || name.empty()) return;
    const SharedFolder& folder = folders_[watch - watches_.begin()];
    if (folder.kept.count(name) != 0) return;
    const std::string path = folder.path + "/" + name;
    if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
        JudgeNewEntry(path, name, (event.mask & IN_ISDIR) != 0);
    } else if (event.mask & IN_ATTRIB) {
        JudgeChangedRights(path);
    }
}

// What the event says is judged whatever became of the entry since: whether
// it is a folder, and its name. Its rights can only be read off the folder
// itself, as soon as the event is read: the mode seen is the one it was made
// with, unless the run changed it in the meantime, and a folder the run has
// removed by then is counted as gone unseen.
void Watch::JudgeNewEntry(const std::string& path, const std::string& name, bool is_folder) {
    if (!is_folder) {
        Fault(path + ": a file made directly in a shared temporary folder");
        return;
    }
    ++folders_made_;
    if (!NamedLikeMkdtemp(name)) Fault(path + ": a folder under a name that can be guessed, not one made by mkdtemp");
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    ++folders_looked_at_;
    if (st.st_mode & 066) Fault(path + ": a folder others may read or write, not one made by mkdtemp");
}

// A private folder may be opened later for others to pass through, or even
// to read (a test handing its folder to an ordinary user does), but never
// for them to write in.
void Watch::JudgeChangedRights(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    if (st.st_mode & 022) Fault(path + ": a folder opened for others to write");
}

void Watch::ListLeftovers() {
    for (const SharedFolder& folder : folders_) {
        const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.path.c_str()), closedir);
        if (!dir) {
            Fault(folder.path + ": cannot be listed: " + std::strerror(errno));
            continue;
        }
        std::vector<std::string> left;
        while (const dirent* entry = readdir(dir.get())) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && folder.kept.count(name) == 0) left.push_back(folder.path + "/" + name);
        }
        std::sort(left.begin(), left.end());
        for (const std::string& path : left) Fault(path + ": left behind");
    }
}

std::string Watch::FolderNames() const {
    std::string names;
    for (const SharedFolder& folder : folders_) names += (names.empty() ? "" : " and ") + folder.path;
    return names;
}

void Watch::Fault(const std::string& text) {
    if (faults_told_.insert(text).second) faults_.push_back(text);
}

}  // namespace qv::scratch
