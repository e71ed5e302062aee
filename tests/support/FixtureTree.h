#pragma once

#include <optional>
#include <string>

#include "tests/support/ScopedEnv.h"

// A temporary directory tree for file-system tests. It is removed (after
// restoring permissions) when the object goes away. While Activate() is in
// force, SKYLARK_DRIVE_C points at the tree's root, so drive C: is the tree.
class FixtureTree
{
public:
    FixtureTree();
    ~FixtureTree();
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    const std::string& Root() const { return m_root; }
    std::string PathOf(const std::string& relative) const;

    // Each creates missing parent directories; relative paths use '/'.
    void Dir(const std::string& relative);
    void File(const std::string& relative, const std::string& content = "");
    void SparseFile(const std::string& relative, long long size);
    void Fifo(const std::string& relative);
    void Symlink(const std::string& relative, const std::string& target);
    void SetMTime(const std::string& relative, long long secondsSinceEpoch, long nanoseconds = 0);
    void Chmod(const std::string& relative, unsigned mode);
    // A Unix-domain socket bound at the path (its descriptor is closed; the
    // name stays in the directory).
    void Socket(const std::string& relative);
    // Removes the entry and everything below it; nothing when it is gone.
    void Remove(const std::string& relative);

    // Points drive C: at this tree (and back at the previous value on destruction).
    void Activate();

private:
    // The path of an entry about to be made, its parent directories made.
    std::string NewPath(const std::string& relative) const;
    // A new (or emptied) regular file open for writing.
    int OpenNewFile(const std::string& relative) const;

    std::string m_root;
    std::optional<ScopedEnv> m_drive; // while Activate() is in force
};
