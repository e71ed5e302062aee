/*
 * Computes what the browser and file list should show, independently of the program, so that tests
 * can compare the two. Names pass through two conversions: between Linux and browser spelling,
 * where slash and backslash trade places, and from raw bytes to displayed text, which rests on one
 * UTF-8 scanner shared with the count of invalid bytes. The remaining helpers check the browser's
 * levels against each other and the disk, and end a hung test process by an alarm.
 */
#include "tests/proof/ProofChecks.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>

#include "browser/CSkylarkView.h"

std::string LinuxPathOf(const std::string& root, const std::string& browserPath)
{
    std::string path = root;
    if (browserPath.size() <= 2)
        return path;
    // For "C:\a\b" the loop takes "a" from 3 to 4, then "b" from 5 to the end at 6; start becomes
    // 7 and the loop stops.
    std::size_t start = 3; // after "C:\"
    while (start <= browserPath.size()) {
        std::size_t end = browserPath.find('\\', start);
        if (end == std::string::npos)
            end = browserPath.size();
        std::string name = browserPath.substr(start, end - start);
        // A Linux name cannot contain a slash, so one in a browser component stands for a
        // backslash. This undoes ReportedNameOf.
        std::replace(name.begin(), name.end(), '/', '\\');
        path += "/" + name;
        start = end + 1;
    }
    return path;
}

std::string ReportedNameOf(const std::string& linuxName)
{
    std::string reported = linuxName;
    std::replace(reported.begin(), reported.end(), '\\', '/');
    return reported;
}

LinuxListing ListDirectory(const std::string& linuxPath)
{
    LinuxListing listing = ListLinuxDirectory(linuxPath);
    for (std::vector<std::string>* names : {&listing.subdirectories, &listing.files})
        std::transform(names->begin(), names->end(), names->begin(), ReportedNameOf);
    return listing;
}

std::string BrowserInvariantFault(const CSkylarkView& view)
{
    const CDirLevel& parent = view.GetParentLevel();
    const std::string parentPath = parent.GetPath().GetText();
    const std::string currentPath = view.GetCurrentLevel().GetPath().GetText();
    const CDirEntry* pCurrent = parent.GetCurrentEntry();
    if (parentPath.empty()) {
        if (currentPath != "C:")
            return "drive level with current path " + currentPath;
        // Count and index are tested first, so the entry's name is read only when entry 0 is
        // current.
        if (parent.GetCount() != 1 || parent.GetCurrent() != 0 || std::string(pCurrent->GetName().GetText()) != "C:")
            return "drive level without the drive entry C: current";
        return "";
    }
    if (pCurrent == nullptr)
        return "no current entry in " + parentPath + " while in " + currentPath;
    const std::string expected = parentPath + "\\" + pCurrent->GetName().GetText();
    if (currentPath != expected)
        return "current path " + currentPath + " but the parent level's current entry makes " + expected;
    if (pCurrent->GetState() != 2 || pCurrent->GetColour() != RGB(255, 255, 0))
        return "current entry " + expected + " not drawn yellow in state 2";
    return "";
}

bool BrowserPathsExist(const std::string& root, const CSkylarkView& view)
{
    std::string path = view.GetCurrentLevel().GetPath().GetText();
    // Every directory from the current one up to the root.
    for (;;) {
        if (!IsLinuxDirectory(LinuxPathOf(root, path)))
            return false;
        // "C:\a\b" is cut to "C:\a", then to "C:", which has no backslash left and ends the loop
        // after the root itself was checked.
        const std::size_t cut = path.rfind('\\');
        if (cut == std::string::npos)
            return true;
        path.resize(cut);
    }
}

namespace {
void OnWatchdog(int)
{
    // A signal handler may interrupt anything, even an allocation, so it uses only write and
    // _exit, which are async-signal-safe.
    static const char message[] = "watchdog: the program did not answer in time (hang)\n";
    (void)!::write(2, message, sizeof message - 1);
    ::_exit(3);
}
} // namespace

Watchdog::Watchdog(unsigned seconds)
{
    // The handler must be in place before the alarm is armed. A process has a single alarm, so
    // overlapping watchdogs would replace each other's, and a forked child needs its own.
    std::signal(SIGALRM, OnWatchdog);
    ::alarm(seconds);
}

Watchdog::~Watchdog()
{
    ::alarm(0);
    // Restored only after the alarm is cancelled, since SIGALRM's default action ends the process.
    std::signal(SIGALRM, SIG_DFL);
}

namespace {
// The length of the valid UTF-8 sequence that starts at text[i]; 0 when the
// byte there starts none.
std::size_t ValidSequenceAt(const std::string& text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    // In "\xE9-m" the lead byte asks for three bytes, but "-" is no continuation byte, so the
    // result is 0.
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}
} // namespace

int InvalidUtf8Bytes(const std::string& text)
{
    int invalid = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ValidSequenceAt(text, i);
        invalid += length == 0 ? 1 : 0;
        // Stepping a single byte past an invalid one lets a valid character right behind it still
        // be recognised.
        i += length == 0 ? 1 : length;
    }
    return invalid;
}

namespace {
// Control characters (C0, DEL, C1) and the bidirectional formatting
// characters, by their UTF-8 sequences.
bool IsHiddenSequence(const std::string& sequence)
{
    static const std::set<std::string> kFormatting = {"\xE2\x80\x8E", "\xE2\x80\x8F", "\xD8\x9C",     "\xE2\x80\xAA",
                                                      "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",
                                                      "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return first < 0x20 || first == 0x7F;
    // C1 controls are encoded as C2 80 to C2 9F; C2 A0, the no-break space, stays visible.
    if (sequence.size() == 2 && first == 0xC2)
        return static_cast<unsigned char>(sequence[1]) < 0xA0;
    return kFormatting.count(sequence) != 0;
}
} // namespace

std::string ShownFormOf(const std::string& bytes)
{
    std::string shown;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = ValidSequenceAt(bytes, i);
        const std::string sequence = bytes.substr(i, length);
        // Length 0 leaves the sequence empty, so it must be handled before IsHiddenSequence reads
        // its first byte. A hidden sequence becomes one U+2B1A whatever its length.
        if (length == 0)
            shown += "\xEF\xBF\xBD";
        else
            shown += IsHiddenSequence(sequence) ? std::string("\xE2\xAC\x9A") : sequence;
        i += length == 0 ? 1 : length;
    }
    return shown;
}

int ReplacementCharacters(const std::string& utf8)
{
    int count = 0;
    // Also counts a U+FFFD already present in the name, so the result equals InvalidUtf8Bytes only
    // for names without one.
    for (std::size_t at = utf8.find("\xEF\xBF\xBD"); at != std::string::npos; at = utf8.find("\xEF\xBF\xBD", at + 3))
        ++count;
    return count;
}
