/*
 * Shows the windows of figures for an entry, a branch and the drive, and turns raw counts into
 * their rows. Properties of a directory and the branch statistics go through RunWithCount, which
 * starts a background count and has the open dialog poll it. Each poll takes one progress
 * snapshot, from which the row functions and CountProgressLine make the text. Files and drive
 * figures need no count, so their rows are set once before the dialog opens.
 */
#include "shell/FigureDialogs.h"

#include <cstring>
#include <thread>

#include "platform/core/DrivePath.h"
#include "platform/core/PathTransfer.h"
#include "platform/docview/Resources.h"
#include "platform/frames/FactsDialog.h"

namespace {

// How often an open window shows the count's figures again.
constexpr UINT kPollMs = 100;

// The singular is used for exactly 1: "1 file", but "0 files" and "2 files".
std::string Count(ULONGLONG count, const char* one, const char* many)
{
    return std::to_string(count) + " " + AfxTranslateText(count == 1 ? one : many);
}

// The text in the user's language with the figures in its %s places.
std::string Translated(const char* format, const std::string& figures)
{
    return static_cast<LPCTSTR>(AfxFormatTranslated(format, figures.c_str()));
}

// A count's row: its value, or (when the directory itself cannot be
// read) a blank with the reason.
EntryFact CountFact(const BranchProgress& progress, const char* label, std::string value)
{
    // The error replaces the value once the count has finished; until then the figure so far is
    // shown.
    if (progress.error != 0 && progress.finished)
        return {label, std::string(), std::strerror(progress.error)};
    return {label, std::move(value), std::string()};
}

std::string UnreadableReason(const BranchFigures& figures)
{
    if (figures.unreadable == 0)
        return std::string();
    return Translated("%s below could not be read", Count(figures.unreadable, "directory", "directories"));
}

// Adds three rows with the bytes last; BranchStatsFacts relies on that order when it puts a reason
// on the last row.
void AppendFigures(std::vector<EntryFact>& facts, const BranchProgress& progress, const BranchFigures& figures,
                   const char* directoriesLabel, const char* filesLabel, const char* bytesLabel)
{
    facts.push_back(CountFact(progress, directoriesLabel, std::to_string(figures.directories)));
    facts.push_back(CountFact(progress, filesLabel, std::to_string(figures.files)));
    facts.push_back(CountFact(progress, bytesLabel, BytesWithUnits(figures.bytes)));
}

// Runs the window with a count below linuxDir; facts(progress) gives its
// rows, refreshed while the count goes on.
void RunWithCount(CFactsDialog& dialog, const std::string& linuxDir,
                  const std::function<std::vector<EntryFact>(const BranchProgress&)>& facts)
{
    // The count and the functions given to the dialog live on this stack frame and refer to one
    // another, which holds because DoModal returns after the window has closed.
    CBranchCount count;
    const auto show = [&dialog, &count, &facts] {
        // Rows and progress line come from the same snapshot, so their figures agree. The result
        // tells the dialog whether to go on polling.
        const BranchProgress progress = count.Progress();
        dialog.SetFacts(facts(progress));
        dialog.SetProgress(CountProgressLine(progress).c_str());
        return !progress.finished;
    };
    count.Start(linuxDir);
    // Fills the rows before the window opens, so that it does not start empty until the first
    // poll.
    show();
    dialog.SetWork(
        kPollMs, [&show] { return show() ? TRUE : FALSE; },
        [&count, &show] {
            // After the stop request the loop goes on showing snapshots until one is finished. The
            // last figures on screen are therefore the final ones, and the line no longer says
            // that the count is running.
            count.Stop();
            while (show())
                std::this_thread::yield();
        });
    dialog.DoModal();
}

// An empty result means that the directory did not resolve on drive C:, which the callers test
// before counting or reading figures.
std::string LinuxDirectoryOf(const CText& dirPath)
{
    std::string linuxPath;
    if (!DrivePath::ResolveDirectory(dirPath.GetText(), linuxPath))
        return std::string();
    return AbsolutePath(linuxPath);
}

void AppendDrive(std::vector<EntryFact>& facts, const char* heading, const std::string& linuxPath,
                 const DriveFacts& drive)
{
    // The heading row carries the path and separates this drive's facts from those of another.
    facts.push_back({heading, linuxPath, std::string()});
    facts.insert(facts.end(), drive.facts.begin(), drive.facts.end());
}

} // namespace

std::vector<EntryFact> ContentsFacts(const BranchProgress& progress)
{
    const BranchFigures& branch = progress.branch;
    std::vector<EntryFact> facts;
    EntryFact contents =
        CountFact(progress, "Contents",
                  Count(branch.files, "file", "files") + ", " + Count(branch.directories, "directory", "directories"));
    // A reason for the directory itself is kept; the note about unreadable directories below fills
    // the place when it is free.
    if (contents.reason.empty())
        contents.reason = UnreadableReason(branch);
    facts.push_back(std::move(contents));
    facts.push_back(CountFact(progress, "Total size", BytesWithUnits(branch.bytes)));
    return facts;
}

std::vector<EntryFact> BranchStatsFacts(const BranchProgress& progress)
{
    std::vector<EntryFact> facts;
    AppendFigures(facts, progress, progress.top, "Subdirectories", "Files", "Bytes");
    AppendFigures(facts, progress, progress.branch, "Branch subdirectories", "Branch files", "Branch bytes");
    // The last row is "Branch bytes". With 3 unreadable directories it gets "3 directories below
    // could not be read", which tells that the branch totals are incomplete.
    if (const std::string reason = UnreadableReason(progress.branch); !reason.empty())
        facts.back().reason = reason;
    return facts;
}

std::string CountProgressLine(const BranchProgress& progress)
{
    const std::string found = static_cast<LPCTSTR>(
        AfxFormatTranslated("%s and %s", Count(progress.branch.files, "file", "files").c_str(),
                            Count(progress.branch.directories, "directory", "directories").c_str()));
    // The order of the tests matters: an unfinished count is reported as running whatever else is
    // set, and a stopped one as stopped even if it has an error. With 12 files and 1 directory the
    // running text is "Counting... 12 files and 1 directory so far".
    if (!progress.finished)
        return Translated("Counting... %s so far", found);
    if (progress.stopped)
        return Translated("Stopped: %s counted before Cancel", found);
    if (progress.error != 0)
        return AfxTranslateText("The directory cannot be read");
    return Translated("Counted: %s", found);
}

void ShowProperties(CWnd* pParent, const std::string& linuxPath)
{
    const EntryFacts entry = ReadEntryFacts(AbsolutePath(linuxPath));
    CFactsDialog dialog(pParent, "Properties");
    if (!entry.isDirectory) {
        dialog.SetFacts(entry.facts);
        dialog.DoModal();
        return;
    }
    // The entry's own facts are read once, above; each refresh copies them and appends the current
    // count, so rows do not pile up.
    RunWithCount(dialog, entry.linuxPath, [&entry](const BranchProgress& progress) {
        std::vector<EntryFact> facts = entry.facts;
        const std::vector<EntryFact> contents = ContentsFacts(progress);
        facts.insert(facts.end(), contents.begin(), contents.end());
        return facts;
    });
}

void ShowBranchStats(CWnd* pParent, const CText& dirPath)
{
    const std::string linuxDir = LinuxDirectoryOf(dirPath);
    CFactsDialog dialog(pParent, "Directory Statistics");
    const EntryFact heading{"Directory", dirPath.GetText(),
                            linuxDir.empty() ? AfxTranslateText("not on drive C:") : ""};
    // With no directory to count below, the window shows the heading and its reason alone.
    if (linuxDir.empty()) {
        dialog.SetFacts({heading});
        dialog.DoModal();
        return;
    }
    RunWithCount(dialog, linuxDir, [&heading](const BranchProgress& progress) {
        std::vector<EntryFact> facts{heading};
        const std::vector<EntryFact> figures = BranchStatsFacts(progress);
        facts.insert(facts.end(), figures.begin(), figures.end());
        return facts;
    });
}

void ShowDriveFigures(CWnd* pParent, const CText& dirPath)
{
    const std::string driveRoot = AbsolutePath(DrivePath::DriveRoot());
    const DriveFacts drive = ReadDriveFacts(driveRoot);
    std::vector<EntryFact> facts;
    AppendDrive(facts, "Drive C:", driveRoot, drive);
    const std::string linuxDir = LinuxDirectoryOf(dirPath);
    if (!linuxDir.empty()) {
        const DriveFacts here = ReadDriveFacts(linuxDir);
        // Equal mount points mean the same file system, whose figures would merely be repeated.
        if (here.mountPoint != drive.mountPoint)
            AppendDrive(facts, "Current directory", linuxDir, here);
    }
    CFactsDialog dialog(pParent, "Drive Figures");
    dialog.SetFacts(facts);
    dialog.DoModal();
}
