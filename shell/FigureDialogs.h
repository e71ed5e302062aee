#pragma once

#include <string>
#include <vector>

#include "model/CText.h"
#include "platform/core/BranchCount.h"
#include "platform/core/EntryFacts.h"

class CWnd;

// The windows of figures about what is on the disk. Each is read-only and
// modal; the counts below a directory run in the background (the window
// stays responsive, shows the count so far, and Cancel or closing it
// stops the count).

// Properties of an entry (a Linux path): its path, type, size, owner,
// group, permissions and times; for a directory also what lies below it.
void ShowProperties(CWnd* pParent, const std::string& linuxPath);
// The figures of a directory of drive C: (dirPath as "C:\dir"): its own
// subdirectories, files and bytes, and the same for its whole branch.
void ShowBranchStats(CWnd* pParent, const CText& dirPath);
// The figures of drive C:'s file system and, where it is another, of the
// one the directory (dirPath as "C:\dir") lies on.
void ShowDriveFigures(CWnd* pParent, const CText& dirPath);

// What the windows show of a count, for the windows and their tests.
// Properties' rows: the files and directories below, and their bytes.
std::vector<EntryFact> ContentsFacts(const BranchProgress& progress);
// The statistics' rows: the directory's own figures, then the branch's.
std::vector<EntryFact> BranchStatsFacts(const BranchProgress& progress);
// The line under the rows: counting so far, counted, or stopped.
std::string CountProgressLine(const BranchProgress& progress);
