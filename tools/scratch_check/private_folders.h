// A /tmp and a /dev/shm of the run's own: fresh, empty tmpfs mounts in a
// mount namespace of this process, so that the watch sees only what the run
// makes, and nothing another process on the machine does.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::scratch {

// A step of the set-up that this machine refuses; what() says which and why,
// e.g. "unshare: Operation not permitted".
struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A shared temporary folder as the run sees it.
struct SharedFolder {
    std::string path;            // "/tmp" or "/dev/shm"
    std::set<std::string> kept;  // names bound back in from the machine's folder
};

// Moves this process into a mount namespace of its own (inside a user
// namespace of its own too, when not root) and lays a fresh tmpfs over /tmp
// and over /dev/shm, where that is a folder. Each of `keep_paths` stays
// reachable at its own path: the entry of a shared folder that leads to it
// is bound back in. Returns the folders replaced; throws SetupError.
std::vector<SharedFolder> MakePrivateFolders(const std::vector<std::string>& keep_paths);

}  // namespace qv::scratch
