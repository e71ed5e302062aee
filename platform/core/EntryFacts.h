#pragma once

// What the Properties of an entry and the figures of a drive show, read
// from the Linux file system and put into words. Nothing here writes.
// Each figure is a value and, when it could not be read, a blank value
// with the reason beside it.

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct EntryFact {
    std::string label;
    std::string value;
    std::string reason; // empty when the value could be read
};

// A count of bytes in binary units with one decimal ("1.5 KiB"); below
// 1024 bytes, "512 bytes".
std::string ReadableBytes(ULONGLONG bytes);
// "4096 bytes (4.0 KiB)": the exact count, then the readable one.
std::string BytesWithUnits(ULONGLONG bytes);
// "rwxr-x---" from a mode's permission bits, with s, S, t and T where the
// set-id and sticky bits stand.
std::string PermissionLetters(unsigned mode);
// The permission bits in octal, four digits ("0750").
std::string PermissionOctal(unsigned mode);
// A time in the user's locale (the C library's date and time format).
std::string LocalTimeText(std::time_t seconds);

// The facts of one entry, as Properties shows them: path, type (a symbolic
// link with its target), size, owner, group, permissions and the three
// times. The entry itself is never followed when it is a link.
struct EntryFacts {
    std::string linuxPath;
    bool isDirectory = false; // a real directory, not a link to one
    std::vector<EntryFact> facts;
};
EntryFacts ReadEntryFacts(const std::string& linuxPath);

// The figures of the file system a path lies on: total, used and free
// space, its type, mount point and device, whether it is read-only.
struct DriveFacts {
    std::string mountPoint; // empty when the mount could not be found
    std::vector<EntryFact> facts;
};
DriveFacts ReadDriveFacts(const std::string& linuxPath);

// One mount of /proc/self/mountinfo.
struct MountEntry {
    unsigned major = 0, minor = 0;
    std::string mountPoint;
    std::string fsType;
    std::string device;
};
// The mount a path lies on, from mountinfo text: of the mounts of the
// path's device (major:minor), the one whose mount point is the longest
// leading part of the path. False when no mount matches.
bool FindMount(const std::string& mountInfo, unsigned major, unsigned minor, const std::string& path,
               MountEntry& mount);
