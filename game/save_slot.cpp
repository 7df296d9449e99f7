#include "game/save_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "game/save_files.h"
#include "game/slot_lock.h"
#include "platform/content_file.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

fs::path Sibling(const fs::path& slot, const char* suffix) {
    return slot.parent_path() / (slot.filename().string() + suffix);
}

// A slot that is a link is the folder it points to: the new set is written
// beside that folder, so that the swap stays on one file system.
fs::path RealSlot(const fs::path& slot) {
    std::error_code ec;
    if (!fs::is_symlink(slot, ec)) return slot;
    const fs::path target = fs::weakly_canonical(slot, ec);
    return ec ? slot : target;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

bool RemoveAll(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
    return !ec;
}

bool Sync(const fs::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool SyncFolder(const fs::path& dir) { return Sync(dir, O_RDONLY | O_DIRECTORY); }

// Writes a new file (never one that is already there, nor through a link)
// and flushes it to the disk.
bool WriteNewFile(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A fault at a file write leaves what a failing disk leaves: the first
// half of the file.
void WriteTornFile(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const ssize_t n = ::write(fd, bytes.data(), bytes.size() / 2);
    (void)n;
    ::close(fd);
}

bool Exchange(const fs::path& a, const fs::path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

bool Rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

// The most leftovers moved aside that are looked past for a free name.
constexpr int MaxLeftovers = 1000;

// Moves what the game cannot remove out of the slot's way, to
// "save.leftover1" and on, so that it never blocks a later save; those the
// game leaves to the player.
void MoveAside(const fs::path& slot, const fs::path& leftover) {
    for (int n = 1; n <= MaxLeftovers; ++n) {
        const fs::path aside = Sibling(slot, (".leftover" + std::to_string(n)).c_str());
        if (!Exists(aside)) {
            Rename(leftover, aside);
            return;
        }
    }
}

// Clears away a new set that never became the slot. What cannot be removed
// (another user's files in it, a folder inside it made read-only) is moved
// aside.
void ClearAway(const fs::path& slot, const fs::path& leftover) {
    if (Exists(leftover) && !RemoveAll(leftover)) MoveAside(slot, leftover);
}

bool IsSaveFile(const fs::path& name) {
    for (const SaveFileDef& file : SaveFiles())
        if (name == file.name) return true;
    return false;
}

// Moves a file or folder of the player's into the slot under its own name,
// never over one that is there. Moving a folder rewrites its link to its
// parent: a read-only folder of the player's own is lent the right to write
// for the move and then given its mode back.
bool MoveInto(const fs::path& entry, const fs::path& slot) {
    const fs::path to = slot / entry.filename();
    if (Exists(to)) return false;
    if (Rename(entry, to)) return true;
    struct stat st{};
    if (errno != EACCES || ::lstat(entry.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if (::chmod(entry.c_str(), st.st_mode | S_IWUSR) != 0) return false;
    const bool moved = Rename(entry, to);
    ::chmod((moved ? to : entry).c_str(), st.st_mode & 07777);
    return moved;
}

// Settles a set that has left the slot: the old set after a save, or what
// an interrupted save left beside the slot. Everything in it that is not
// one of the sixteen files is the player's own and goes into the slot; the
// sixteen files go, and so does the folder. What can be neither moved nor
// removed is moved aside, never lost.
void SettleFormerSet(const fs::path& slot, const fs::path& set) {
    if (!Exists(set)) return;
    if (!IsFolder(set)) return ClearAway(slot, set);
    std::vector<fs::path> entries;
    std::error_code ec;
    for (auto it = fs::directory_iterator(set, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    for (const fs::path& entry : entries) {
        if (!IsSaveFile(entry.filename())) {
            MoveInto(entry, slot);
        } else if (!IsFolder(entry)) {
            ::unlink(entry.c_str());
        }
    }
    if (::rmdir(set.c_str()) != 0) MoveAside(slot, set);
}

// Puts the slot back in order after an interrupted save: a slot that is
// missing while the old set lies aside gets that set back; whatever else an
// unfinished save left beside the slot is settled (the player's own files
// into the slot, the rest gone). Returns the folder that holds the whole set
// now (the slot, or the set aside when it could not be put back), empty
// when there is none. Without the slot's lock nothing is changed, since
// another copy may be saving: the set is only looked for.
fs::path Recover(const fs::path& slot, bool locked) {
    const fs::path newSet = NewSetFolder(slot), oldSet = OldSetFolder(slot);
    if (!locked) return Exists(slot) ? slot : IsFolder(oldSet) ? oldSet : fs::path();
    if (!Exists(slot) && IsFolder(oldSet) && !Rename(oldSet, slot)) return oldSet;
    if (!Exists(slot)) {
        ClearAway(slot, newSet);  // a first save that never got in: there is no old set
        return {};
    }
    // With the slot in place, what lies beside it is either a new set that
    // was never moved in or an old set, with the player's files, that was
    // swapped out.
    SettleFormerSet(slot, newSet);
    SettleFormerSet(slot, oldSet);
    return slot;
}

// Whether this copy may empty the slot's folder, as replacing the set
// means: list it, to carry the player's files over, and take its entries
// out. A folder the player made read-only to keep a game, or another
// user's, is left as it is: swapping it away would lift the protection
// and leave an old set that cannot be removed.
bool MayEmpty(const fs::path& dir) {
    return ::faccessat(AT_FDCWD, dir.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) == 0;
}

// The new set's folder is about to become the save folder, so it takes the
// rights the player gave the old one (kept private, or shared with a group
// and handed down to what is made in it) rather than the default, which
// would let every user list the player's files. Its owner and group too,
// where this copy may set them: a save by a copy run as root leaves the
// folder its player's. Done before the files are written, so that a group
// the folder hands down reaches them as well.
void TakeRightsOf(const fs::path& folder, const struct stat& old) {
    if (::lchown(folder.c_str(), old.st_uid, old.st_gid) != 0) ::lchown(folder.c_str(), uid_t(-1), old.st_gid);
    ::chmod(folder.c_str(), old.st_mode & 07777);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

class SlotWriter {
public:
    SlotWriter(const fs::path& slot, std::span<const std::string> files, const SlotFaultHook& faults)
        : slot_(slot), newSet_(NewSetFolder(slot)), oldSet_(OldSetFolder(slot)), files_(files), faults_(faults) {}

    bool Write() {
        if (files_.size() != SaveFiles().size()) return false;
        std::error_code ec;
        if (Exists(slot_) && !fs::is_directory(slot_, ec)) return false;  // a file of the player's stands there
        // An interrupted save is finished first: its old set back in the
        // slot when it lay aside, nothing else of it left.
        if (!Step(SlotStep::ClearLeftovers)) return false;
        const fs::path whole = Recover(slot_, true);
        if ((!whole.empty() && whole != slot_) || Exists(newSet_) || Exists(oldSet_)) return false;
        const bool hadSet = Exists(slot_);
        if (hadSet && !MayEmpty(slot_)) return false;
        struct stat old{};
        const bool hadRights = hadSet && ::stat(slot_.c_str(), &old) == 0;

        if (!Step(SlotStep::MakeFolder) || !fs::create_directory(newSet_, ec) || ec) return Abandon();
        if (hadRights) TakeRightsOf(newSet_, old);
        if (::lstat(newSet_.c_str(), &made_) != 0) return Abandon();
        for (size_t i = 0; i < files_.size(); ++i) {
            const fs::path file = newSet_ / SaveFiles()[i].name;
            if (!Step(SlotStep::WriteFile, static_cast<int>(i))) {
                WriteTornFile(file, files_[i]);
                return Abandon();
            }
            if (!WriteNewFile(file, files_[i])) return Abandon();
        }
        if (!Step(SlotStep::SyncFolder) || !SyncFolder(newSet_)) return Abandon();
        if (!Step(SlotStep::CheckNewSet) || !NewSetWhole()) return Abandon();

        if (hadSet ? !SwapIn() : !(Step(SlotStep::MoveIn) && Rename(newSet_, slot_))) return Abandon();

        // The slot holds the new set from here on: what follows only tidies.
        if (Step(SlotStep::SyncParent)) SyncFolder(slot_.parent_path());
        if (Step(SlotStep::SettleOld)) {
            SettleFormerSet(slot_, newSet_);  // the old set, when it was exchanged
            SettleFormerSet(slot_, oldSet_);  // the old set, when it was set aside
        }
        return true;
    }

private:
    bool Step(SlotStep step, int n = 0) const { return !faults_ || faults_(step, n); }

    // The new set takes the slot's place; false with the old set still (or
    // again) in the slot.
    bool SwapIn() {
        if (Step(SlotStep::Exchange) && Exchange(newSet_, slot_)) return true;
        // No exchange here: the old set steps aside, the new one moves in.
        // Between the two renames the slot is missing and a load finds the
        // old set aside.
        if (!Step(SlotStep::SetAside) || !Rename(slot_, oldSet_)) return false;
        if (Step(SlotStep::MoveIn) && Rename(newSet_, slot_)) return true;
        Rename(oldSet_, slot_);
        return false;
    }

    // The folder about to become the slot is the one this save made, and
    // holds the sixteen files at the sizes written: nothing missing, cut
    // short or added since, whoever else reached into it.
    bool NewSetWhole() const {
        struct stat st{};
        if (::lstat(newSet_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !SameFile(st, made_)) return false;
        std::error_code ec;
        size_t entries = 0;
        for (auto it = fs::directory_iterator(newSet_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            ++entries;
        if (ec || entries != files_.size()) return false;
        for (size_t i = 0; i < files_.size(); ++i) {
            const fs::path file = newSet_ / SaveFiles()[i].name;
            if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != off_t(files_[i].size()))
                return false;
        }
        return true;
    }

    // A failed save leaves the slot as it was and nothing beside it.
    bool Abandon() {
        ClearAway(slot_, newSet_);
        return false;
    }

    fs::path slot_, newSet_, oldSet_;
    struct stat made_{};  // the new set's folder, as this save made it
    std::span<const std::string> files_;
    const SlotFaultHook& faults_;
};

}  // namespace

fs::path NewSetFolder(const fs::path& slot) { return Sibling(slot, ".saving"); }
fs::path OldSetFolder(const fs::path& slot) { return Sibling(slot, ".replaced"); }

// A save or a load waits its turn while another copy of the game works on
// the slot, and gives up when that copy keeps it past the wait. A save
// never runs without its turn: where no lock can be had at all, it is not
// made. A load there reads without tidying.
bool WriteSlot(const fs::path& slot, std::span<const std::string> files, const SlotFaultHook& faults) {
    const fs::path real = RealSlot(slot);
    const SlotLock lock(real);
    if (!lock.Held()) return false;
    return SlotWriter(real, files, faults).Write();
}

// The sixteen files are read through one open handle of the set's folder:
// a save never writes into a folder once it is the slot, so whatever is
// renamed meanwhile, what is read is one save's set (or fails to read).
// The handle is only passed through, never listed: the sixteen names are
// known, so a save folder its player may enter but not list still loads.
bool ReadSlot(const fs::path& slot, std::vector<std::string>& files) {
    files.clear();
    const fs::path real = RealSlot(slot);
    const SlotLock lock(real);
    if (lock.state() == SlotLock::State::Busy) return false;
    const fs::path from = Recover(real, lock.Held());
    if (from.empty()) return false;
    const int dir = ::open(from.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool whole = true;
    for (const SaveFileDef& file : SaveFiles()) {
        files.emplace_back();
        whole = whole && ReadWholeFile(dir, std::string(file.name), MaxSaveFileBytes, files.back());
    }
    ::close(dir);
    return whole;
}

}  // namespace qv
