#include "platform/core/DrivePath.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace DrivePath {

namespace {

// Splits what follows "C:" into components; false unless it is empty or
// starts with a backslash (a drive-relative "C:dir" is not supported).
bool SplitComponents(std::string_view rest, std::vector<std::string_view>& components)
{
    if (rest.empty())
        return true;
    if (rest.front() != '\\')
        return false;
    std::size_t start = 1;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\\', start);
        if (end == std::string_view::npos)
            end = rest.size();
        if (end > start)
            components.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// The components of a path on drive C:, or false for another drive.
bool ComponentsOnDriveC(const char* path, std::vector<std::string_view>& components)
{
    if (path == nullptr)
        return false;
    const std::string_view text(path);
    if (text.size() < 2 || (text[0] != 'C' && text[0] != 'c') || text[1] != ':')
        return false;
    return SplitComponents(text.substr(2), components);
}

// Appends the Linux form of each component to the drive's root.
bool JoinUnderRoot(const std::vector<std::string_view>& components, std::size_t count, std::string& linuxPath)
{
    linuxPath = DriveRoot();
    std::string name;
    for (std::size_t i = 0; i < count; ++i) {
        if (!LinuxName(components[i], name))
            return false;
        if (linuxPath.back() != '/')
            linuxPath += '/';
        linuxPath += name;
    }
    return true;
}

constexpr char ReportedChar(char c)
{
    return c == '\\' ? '/' : c;
}

bool IsMatchAll(std::string_view component)
{
    return component == "*.*" || component == "*";
}

} // namespace

std::string DriveRoot()
{
    const char* root = std::getenv("SKYLARK_DRIVE_C");
    if (root == nullptr || *root == '\0')
        return "/";
    return root;
}

bool ResolvePattern(const char* pattern, SearchTarget& target)
{
    std::vector<std::string_view> components;
    if (!ComponentsOnDriveC(pattern, components))
        return false;
    std::size_t directoryCount = components.size();
    target.everything = true;
    target.name.clear();
    // A trailing backslash names the directory itself, as "C:\" does.
    const bool directoryNamed = std::string_view(pattern).back() == '\\';
    if (directoryCount > 0 && !directoryNamed) {
        --directoryCount;
        const std::string_view last = components.back();
        if (!IsMatchAll(last)) {
            target.everything = false;
            if (!LinuxName(last, target.name))
                return false;
        }
    }
    return JoinUnderRoot(components, directoryCount, target.directory);
}

bool ResolveDirectory(const char* path, std::string& linuxPath)
{
    std::vector<std::string_view> components;
    if (!ComponentsOnDriveC(path, components))
        return false;
    return JoinUnderRoot(components, components.size(), linuxPath);
}

std::string ReportedName(std::string_view linuxName)
{
    std::string reported(linuxName);
    std::transform(reported.begin(), reported.end(), reported.begin(), ReportedChar);
    return reported;
}

// Copied whole and mended where needed: names with a backslash are rare.
void CopyReportedName(std::string_view linuxName, char* buffer, std::size_t capacity)
{
    if (capacity == 0)
        return;
    const std::size_t length = std::min(linuxName.size(), capacity - 1);
    std::memcpy(buffer, linuxName.data(), length);
    buffer[length] = '\0';
    // Looking in the name, not in the copy just written, spares the search
    // a wait for those writes.
    if (std::memchr(linuxName.data(), '\\', length) != nullptr)
        std::transform(buffer, buffer + length, buffer, ReportedChar);
}

bool LinuxName(std::string_view reportedName, std::string& linuxName)
{
    if (reportedName.empty() || reportedName == "." || reportedName == "..")
        return false;
    if (reportedName.find('\\') != std::string_view::npos)
        return false;
    if (reportedName.find('\0') != std::string_view::npos)
        return false;
    linuxName.assign(reportedName);
    std::replace(linuxName.begin(), linuxName.end(), '/', '\\');
    return true;
}

} // namespace DrivePath
