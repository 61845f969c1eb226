#pragma once

#include "platform/fs/ScannedEntry.h"
#include "platform/fs/WalkPath.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class OpenFolder;

// A depth-first way through a folder and everything in it, without recursion, for a look
// through or a removal: the walk's stack of folders (WalkPath holds a budget of them open,
// reaches a closed one again through verified steps, and climbs back up through "..") and,
// for each folder on the way down, the subfolders still to go into, each with the identity
// it had when listed, which the folder opened must still have (as fts checks a folder after
// entering it). Memory grows with the depth and the names still to go through only.
class FolderDescent final {
public:
    struct Step {
        enum Kind { Entered, Refused, Left } kind;
        const char* name = nullptr; // the subfolder; nullptr when the top is left
        EntryIdentity identity;     // as listed
        int error = 0;              // Refused: why, as an error number
        bool whole = true;          // Left: nothing below it was kept
    };

    explicit FolderDescent(OpenFolder top);

    // 0 once the top is left.
    std::size_t depth() const { return m_walk.depth(); }
    // The deepest folder: open right after a step into it, or after reachDeepest().
    const OpenFolder& deepest() const { return m_walk.deepest(); }
    bool reachDeepest() { return m_walk.reachDeepest(); }

    // Notes a subfolder of the deepest folder (`name` ends in a NUL), to go into once the
    // deepest folder has been looked through.
    void addSubfolder(const char* name, const EntryIdentity& identity);
    // Something in the deepest folder stays, so the folder stays, and so do those above it.
    void keepDeepest();

    // Goes into the next subfolder of the deepest folder, or, when it has none left, up out
    // of it. The name of a subfolder stepped into or out of stays valid until its parent is
    // left. A subfolder that cannot be entered, or a deepest folder that cannot be reached
    // again as it was, is Refused, and its folder kept.
    Step next();

private:
    struct Subfolder {
        std::size_t nameStart;
        EntryIdentity identity;
    };
    struct Level {
        std::string names; // each followed by a NUL
        std::vector<Subfolder> subfolders;
        std::size_t next = 0;
        bool whole = true;
    };

    WalkPath m_walk;
    std::deque<Level> m_levels; // one per depth, kept to reuse their memory
};
