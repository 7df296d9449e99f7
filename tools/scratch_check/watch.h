// The watch on the run's shared temporary folders and its rules: whatever a
// run makes directly in /tmp or /dev/shm must be a folder as mkdtemp makes
// one (new, private, under a name that cannot be guessed), and must be gone
// when the run ends.
//
// inotify tells of each entry made there, with its name and whether it is a
// folder: those two are judged for every entry, however soon it goes again.
// The event does not carry the folder's rights: they are read off the folder
// when the event is read, so a folder made and removed before then is
// counted, and its name judged, but its rights go unseen. A name is judged
// by its shape (a prefix, then '-' or '.' and six or more letters or digits),
// so a name picked by hand in that shape passes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/scratch_check/private_folders.h"
#include "tools/scratch_check/unique_fd.h"

struct inotify_event;

namespace qv::scratch {

class Watch {
public:
    // Watches each folder itself, not what lies below: what a private folder
    // holds is its maker's business. Throws SetupError.
    explicit Watch(std::vector<SharedFolder> folders);

    // Readable when events wait.
    int fd() const { return inotify_.get(); }
    // Reads and judges every event waiting, without blocking.
    void ReadEvents();
    // Once the run is over: each entry still there is a fault.
    void ListLeftovers();

    const std::vector<std::string>& faults() const { return faults_; }
    int folders_made() const { return folders_made_; }
    // Of those, the ones still there when their event was read, whose
    // rights were judged.
    int folders_looked_at() const { return folders_looked_at_; }
    // "/tmp and /dev/shm", or "/tmp" where there is no /dev/shm.
    std::string FolderNames() const;

private:
    void Judge(const inotify_event& event, const std::string& name);
    void JudgeNewEntry(const std::string& path, const std::string& name, bool is_folder);
    void JudgeChangedRights(const std::string& path);
    void Fault(const std::string& text);

    UniqueFd inotify_;
    std::vector<SharedFolder> folders_;
    std::vector<int> watches_;  // one per folder, in the same order
    int folders_made_ = 0;
    int folders_looked_at_ = 0;
    std::vector<std::string> faults_;
    std::set<std::string> faults_told_;  // a folder touched again is told once
};

}  // namespace qv::scratch
