/*
 * Turns a typed directory into a path on drive C: and offers completions for a half-typed one. The
 * text first becomes a Linux path, which is resolved with its links and "..", checked to be a
 * directory at or below the drive's root, opened as a test, and only then rewritten as a drive
 * path. Completion sends the part up to the last separator through the same steps and then lists
 * the directory found. The drive path is set only on success; a failure sets the reason instead.
 */
#include "platform/core/UserPath.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/DrivePath.h"
#include "platform/core/TextTranslation.h"
#include "platform/core/FileApi.h"

namespace {

bool IsDrivePath(std::string_view typed)
{
    // "C:" alone and "C:\dir" pass; "C:dir" and "C:/dir" do not and are taken as relative Linux
    // paths.
    return typed.size() >= 2 && (typed[0] == 'C' || typed[0] == 'c') && typed[1] == ':' &&
           (typed.size() == 2 || typed[2] == '\\');
}

std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    // Reached when HOME is unset or empty; the user's passwd entry comes next, and "/" last.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/";
}

std::string WorkingDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

// The Linux path the typed text stands for, not yet resolved; false with
// the reason when it cannot stand for any.
bool LinuxPathOf(std::string_view typed, LPCSTR lpszBase, std::string& linuxPath, CString& strReason)
{
    if (typed.empty()) {
        strReason = AfxTranslateText("No directory named");
        return false;
    }
    if (IsDrivePath(typed)) {
        if (DrivePath::ResolveDirectory(std::string(typed).c_str(), linuxPath))
            return true;
        strReason = AfxTranslateText("No such directory on drive C:");
        return false;
    }
    if (typed == "~" || typed.starts_with("~/")) {
        // Dropping the "~" leaves the "/" in place: with home "/home/u", "~/a" gives "/home/u/a".
        // A text like "~name" does not come here and is taken as a relative path.
        linuxPath = HomeDirectory() + std::string(typed.substr(1));
        return true;
    }
    if (typed.front() == '/') {
        linuxPath = typed;
        return true;
    }
    std::string base;
    if (lpszBase == nullptr)
        base = WorkingDirectory();
    else if (!DrivePath::ResolveDirectory(lpszBase, base)) {
        strReason = AfxTranslateText("No such file or directory");
        return false;
    }
    linuxPath = base + "/" + std::string(typed);
    return true;
}

// realpath needs every component to exist and sets errno when it fails, which
// AfxResolveUserDirectory reads for its reason.
bool Canonical(const std::string& path, std::string& canonical)
{
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr)
        return false;
    canonical = buffer;
    return true;
}

bool LiesUnder(const std::string& path, const std::string& root)
{
    if (root == "/")
        return true;
    // The character after the root must be "/", or "/srv/xy" would pass as lying under "/srv/x".
    return path == root || (path.starts_with(root) && path[root.size()] == '/');
}

// "C:" and one reported name for each component of `path` below `root`.
CString DrivePathBelow(const std::string& path, const std::string& root)
{
    std::string drivePath = "C:";
    std::string_view rest(path);
    // Each turn of the loop expects rest to start with "/": with root "/srv/x", "/srv/x/a" leaves
    // "/a", while root "/" is itself that slash and must stay.
    rest.remove_prefix(root == "/" ? 0 : root.size());
    while (!rest.empty()) {
        rest.remove_prefix(1); // the '/' before the component
        const std::size_t end = std::min(rest.find('/'), rest.size());
        drivePath += '\\';
        drivePath += DrivePath::ReportedName(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return CString(drivePath.c_str());
}

bool IsReadableDirectory(const std::string& path)
{
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return false;
    closedir(directory);
    return true;
}

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

BOOL AfxResolveUserDirectory(LPCSTR lpszTyped, LPCSTR lpszBaseDirectory, CString& strDrivePath, CString& strReason)
{
    std::string linuxPath;
    if (!LinuxPathOf(lpszTyped != nullptr ? lpszTyped : "", lpszBaseDirectory, linuxPath, strReason))
        return FALSE;
    std::string canonical;
    if (!Canonical(linuxPath, canonical)) {
        strReason = std::strerror(errno);
        return FALSE;
    }
    struct stat status {};
    if (stat(canonical.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        strReason = std::strerror(ENOTDIR);
        return FALSE;
    }
    std::string root;
    const std::string driveRoot = DrivePath::DriveRoot();
    // The root is resolved too, since it may itself be reached through a link and the two are
    // compared as text.
    if (!Canonical(driveRoot, root) || !LiesUnder(canonical, root)) {
        strReason.Format(AfxTranslateText("Outside drive C: (%s)"), driveRoot.c_str());
        return FALSE;
    }
    if (!IsReadableDirectory(canonical)) {
        strReason = std::strerror(errno);
        return FALSE;
    }
    strDrivePath = DrivePathBelow(canonical, root);
    return TRUE;
}

std::vector<CString> AfxCompleteUserDirectory(LPCSTR lpszTyped, LPCSTR lpszBaseDirectory)
{
    std::vector<CString> completions;
    const std::string typed(lpszTyped != nullptr ? lpszTyped : "");
    const bool driveForm = IsDrivePath(typed);
    const char separator = driveForm ? '\\' : '/';
    const std::size_t cut = typed.rfind(separator);
    if (driveForm && cut == std::string::npos)
        return completions;
    // "src/ma" splits into stem "src/" and prefix "ma"; "ma" alone has an empty stem, and "." then
    // stands for the base directory.
    const std::string stem = cut == std::string::npos ? std::string() : typed.substr(0, cut + 1);
    const std::string prefix = typed.substr(stem.size());
    CString directory;
    CString reason;
    if (!AfxResolveUserDirectory(stem.empty() ? "." : stem.c_str(), lpszBaseDirectory, directory, reason))
        return completions;

    WIN32_FIND_DATAA data;
    const std::string pattern = std::string(directory) + "\\*";
    const CSearchHandle search(
        FindFirstFileExA(pattern.c_str(), FindExInfoBasic, &data, FindExSearchLimitToDirectories, nullptr, 0));
    if (!search.IsOpen())
        return completions;
    std::string name;
    do {
        // In a do-while, continue goes to the condition, so a skipped entry still moves the search
        // on.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsDotOrDotDot(data.cFileName))
            continue;
        if (data.cFileName[0] == '.' && !prefix.starts_with('.'))
            continue;
        name = data.cFileName;
        // A Linux path needs the name as it is on disk, which may differ from the reported one; a
        // drive path keeps the reported name.
        if (!driveForm && !DrivePath::LinuxName(data.cFileName, name))
            continue;
        if (name.starts_with(prefix))
            completions.emplace_back((stem + name + separator).c_str());
    } while (FindNextFileA(search.Get(), &data));
    return completions;
}

BOOL AfxIsDirectoryArgument(LPCSTR lpszArgument)
{
    if (lpszArgument == nullptr || *lpszArgument == '\0')
        return FALSE;
    if (std::string_view(lpszArgument).ends_with('/'))
        return TRUE;
    struct stat status {};
    // ENOENT and ENOTDIR mean that nothing is there; any other error, such as EACCES, leaves the
    // question open and counts as a directory.
    if (stat(lpszArgument, &status) != 0)
        return errno != ENOENT && errno != ENOTDIR ? TRUE : FALSE;
    return S_ISDIR(status.st_mode) ? TRUE : FALSE;
}
