#pragma once

// What the proofs compare the program against: their own reading of the
// fixture drive (opendir/readdir/stat, nothing of the platform's), the
// browser's invariants, and a watchdog that turns a hang into a failure.

#include <string>
#include <vector>

#include "tests/support/LinuxListing.h"

class CSkylarkView;

// The Linux path of a browser path (C: or C:\a\b) on a drive rooted at
// `root`: each component is a Linux name in which '/' stands for '\'.
std::string LinuxPathOf(const std::string& root, const std::string& browserPath);

// A Linux name as the program must report it: '\' becomes '/', every other
// byte stays.
std::string ReportedNameOf(const std::string& linuxName);

// A directory's entries as ListLinuxDirectory reads them, each name as
// reported.
LinuxListing ListDirectory(const std::string& linuxPath);

// Empty when the browser's levels keep their invariants: the current path
// is the parent path, a backslash and the name of the parent level's
// current entry (yellow, state 2), or C: at the drive level, where the
// drive entry C: is current. Otherwise what is wrong.
std::string BrowserInvariantFault(const CSkylarkView& view);

// Whether the directories of the browser's paths still exist on the drive.
bool BrowserPathsExist(const std::string& root, const CSkylarkView& view);

// While one exists, a process that has not destroyed it within `seconds`
// is ended with a message: a hang becomes a failure.
class Watchdog
{
public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

// The invalid UTF-8 bytes of a text: each is one U+FFFD where it is shown.
int InvalidUtf8Bytes(const std::string& text);
// What a control shows for a name: UTF-8 as it is, each byte that is not
// part of a valid sequence as U+FFFD, each control or bidirectional
// formatting character as U+2B1A.
std::string ShownFormOf(const std::string& bytes);
// How many U+FFFD a UTF-8 text holds.
int ReplacementCharacters(const std::string& utf8);
