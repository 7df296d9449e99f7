#include "tools/scratch_check/private_folders.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "tools/scratch_check/unique_fd.h"

namespace qv::scratch {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) { throw SetupError(what + ": " + std::strerror(errno)); }

void Check(int result, const std::string& what) {
    if (result != 0) Fail(what);
}

void WriteProcFile(const std::string& file, const std::string& text) {
    const UniqueFd fd(open(file.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.valid()) Fail("open " + file);
    if (write(fd.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) Fail("write " + file);
}

// Root may make a mount namespace outright. Anyone else makes a user
// namespace first, which grants the right to mount in it, and maps the own
// uid and gid to themselves there: the command still runs as who it is, and
// a test that asks whether it runs as root gets the true answer.
void EnterNamespaceOfOurOwn() {
    if (geteuid() == 0) {
        Check(unshare(CLONE_NEWNS), "unshare");
    } else {
        const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
        Check(unshare(CLONE_NEWUSER | CLONE_NEWNS), "unshare");
        WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1\n");
        // The kernel takes a gid map from an unprivileged process only once
        // it may no longer drop groups with setgroups.
        WriteProcFile("/proc/self/setgroups", "deny");
        WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1\n");
    }
    // The mounts that follow must not spread back to the machine's namespace.
    Check(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), "making / private");
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `folder` through which `path` is reached, or "" when the
// path lies elsewhere.
std::string EntryLeadingTo(const fs::path& path, const std::string& folder) {
    const fs::path below = path.lexically_relative(folder);
    if (below.empty() || *below.begin() == "..") return "";
    if (below == ".") throw SetupError("cannot keep " + folder + " itself: it is the folder replaced");
    return below.begin()->string();
}

// A kept path is looked for under a shared folder both as written and with
// its links resolved: a tree reached through a link that leads into /tmp
// needs its entry there as much as one named under /tmp.
std::set<std::string> KeptEntries(const std::string& folder, const std::vector<std::string>& keep_paths) {
    std::set<std::string> kept;
    for (const std::string& keep : keep_paths) {
        std::error_code no_cwd, unresolvable;
        const fs::path written = fs::absolute(keep, no_cwd).lexically_normal();
        const fs::path resolved = fs::weakly_canonical(written, unresolvable);
        for (const fs::path& path : {written, resolved}) {
            const std::string entry = path.empty() ? "" : EntryLeadingTo(path, folder);
            if (!entry.empty()) kept.insert(entry);
        }
    }
    return kept;
}

// Lays a fresh, empty tmpfs over the folder, then binds each kept entry back
// in at its own name. The entries are opened before the tmpfs hides them:
// /proc/self/fd/N still leads to the machine's folder afterwards.
void ReplaceFolder(const SharedFolder& folder) {
    std::map<std::string, UniqueFd> held;
    for (const std::string& name : folder.kept) {
        const std::string path = folder.path + "/" + name;
        UniqueFd fd(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!fd.valid()) Fail("keep " + path);
        held.emplace(name, std::move(fd));
    }
    Check(mount("tmpfs", folder.path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777"),
          "mount a tmpfs on " + folder.path);
    for (const auto& [name, fd] : held) {
        const std::string path = folder.path + "/" + name;
        const std::string original = "/proc/self/fd/" + std::to_string(fd.get());
        Check(mkdir(path.c_str(), 0700), "mkdir " + path);
        Check(mount(original.c_str(), path.c_str(), nullptr, MS_BIND | MS_REC, nullptr), "bind " + path);
    }
}

}  // namespace

std::vector<SharedFolder> MakePrivateFolders(const std::vector<std::string>& keep_paths) {
    if (!IsFolder("/tmp")) throw SetupError("/tmp is not a folder");
    std::vector<SharedFolder> folders;
    for (const char* path : {"/tmp", "/dev/shm"}) {
        if (IsFolder(path)) folders.push_back({path, KeptEntries(path, keep_paths)});
    }
    EnterNamespaceOfOurOwn();
    for (const SharedFolder& folder : folders) ReplaceFolder(folder);
    return folders;
}

}  // namespace qv::scratch
