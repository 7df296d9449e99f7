#pragma once
// The save slot on disk: one folder of the sixteen files, and of whatever
// else the player keeps there. A save writes the new set into a folder
// beside the slot, flushes it, and makes it the slot in one step the file
// system does atomically, so that at every moment the slot holds the whole
// old set or the whole new one; the player's own files and folders then
// move over from the old set. A load reads one whole set, never a mix. One
// copy of the game at a time works on the slot (see slot_lock.h); a slot
// folder the game may not empty is never replaced.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qv {

// The steps of a save, in the order they happen.
enum class SlotStep {
    ClearLeftovers,  // what an interrupted save left beside the slot goes
    MakeFolder,      // the folder of the new set, beside the slot
    WriteFile,       // one of the sixteen files, written and flushed (n: its place)
    SyncFolder,      // the new folder's entries flushed
    CheckNewSet,     // the new folder still the one made, with the whole set as written
    Exchange,        // the new folder and the slot swap places in one step
    SetAside,        // where no exchange is offered: the old set renamed aside...
    MoveIn,          // ...and the new folder renamed to the slot
    SyncParent,      // the renames flushed
    SettleOld,       // the old set, now beside the slot: the player's own files
                     // in it moved into the slot, the rest removed
};

// Asked before each step of a save; false makes the step fail as the file
// system could. Lets a test fault (or end the process at) every step.
using SlotFaultHook = std::function<bool(SlotStep step, int n)>;

// Replaces the slot's set with `files` (named after SaveFiles(), in its
// order). False when the slot still holds the old set: a step failed, the
// slot's folder may not be emptied, or the slot's lock could not be had
// (another copy of the game kept the slot busy past the wait).
bool WriteSlot(const std::filesystem::path& slot, std::span<const std::string> files,
               const SlotFaultHook& faults = {});

// Reads the sixteen files of the slot's set, in slot order, first putting
// back the previous set when an interrupted save left the slot missing.
// False when there is no whole set to read, or another copy of the game
// kept the slot busy past the wait.
bool ReadSlot(const std::filesystem::path& slot, std::vector<std::string>& files);

// The names an unfinished save uses beside the slot: the new set while it is
// written ("save.saving"), and the old set while it is set aside
// ("save.replaced"). Names a player would not give a copy of their own, since
// what lies there is cleared away (but for the player's files of an old set,
// which go into the slot).
std::filesystem::path NewSetFolder(const std::filesystem::path& slot);
std::filesystem::path OldSetFolder(const std::filesystem::path& slot);

}  // namespace qv
