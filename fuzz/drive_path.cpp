// The mapping between the program's backslash paths and Linux paths:
// - any Linux name goes to its reported name and back to itself, and a
//   path built from reported names resolves to the Linux names joined
//   under the drive's directory;
// - any pattern or path at all either is refused or resolves to a Linux
//   path under the drive's directory, with no empty, "." or ".." component.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/DrivePath.h"

namespace {

const char* const kRoots[] = {"/", "/srv/skylark-c", "/srv/skylark-c/"};

bool IsRefusedComponent(const std::string& component)
{
    return component.empty() || component == "." || component == "..";
}

// A name a Linux directory could hold: no '/', no NUL, 1 to 255 bytes, not
// a dot entry. Empty when the bytes leave nothing.
std::string LinuxNameFrom(std::string bytes)
{
    std::string name;
    for (char c : bytes) {
        if (c != '/' && c != '\0' && name.size() < 255)
            name += c;
    }
    return IsRefusedComponent(name) ? std::string() : name;
}

std::string Joined(const std::string& root, const std::vector<std::string>& names, std::size_t count)
{
    std::string path = root;
    for (std::size_t i = 0; i < count; ++i) {
        if (path.back() != '/')
            path += '/';
        path += names[i];
    }
    return path;
}

void CheckUnderRoot(const std::string& root, const std::string& path)
{
    FUZZ_REQUIRE(path.compare(0, root.size(), root) == 0);
    std::string rest = path.substr(root.size());
    if (root.back() != '/' && !rest.empty()) {
        FUZZ_REQUIRE(rest.front() == '/');
        rest.erase(0, 1);
    }
    if (rest.empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = rest.find('/', start);
        const std::string component = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        FUZZ_REQUIRE(!IsRefusedComponent(component));
        FUZZ_REQUIRE(component.find('\0') == std::string::npos);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void CheckNameRoundTrip(const std::string& name, std::size_t capacity)
{
    const std::string reported = DrivePath::ReportedName(name);
    FUZZ_REQUIRE(reported.size() == name.size());
    FUZZ_REQUIRE(reported.find('\\') == std::string::npos);
    std::string back;
    FUZZ_REQUIRE(DrivePath::LinuxName(reported, back));
    FUZZ_REQUIRE(back == name);

    // Exactly the capacity, so that one byte too many is an overflow.
    auto buffer = std::make_unique<char[]>(capacity);
    DrivePath::CopyReportedName(name.c_str(), buffer.get(), capacity);
    if (capacity > 0) {
        const std::size_t kept = std::min(reported.size(), capacity - 1);
        FUZZ_REQUIRE(std::strlen(buffer.get()) == kept);
        FUZZ_REQUIRE(reported.compare(0, kept, buffer.get()) == 0);
    }
}

bool IsMatchAll(const std::string& name)
{
    return name == "*" || name == "*.*";
}

void CheckPathRoundTrip(const std::string& root, const std::vector<std::string>& names)
{
    std::string path = "C:";
    for (const std::string& name : names)
        path += "\\" + DrivePath::ReportedName(name);
    if (names.empty())
        path += "\\";

    std::string linuxPath;
    FUZZ_REQUIRE(DrivePath::ResolveDirectory(path.c_str(), linuxPath));
    FUZZ_REQUIRE(linuxPath == Joined(root, names, names.size()));

    DrivePath::SearchTarget everything;
    FUZZ_REQUIRE(DrivePath::ResolvePattern((path + (names.empty() ? "*.*" : "\\*.*")).c_str(), everything));
    FUZZ_REQUIRE(everything.everything && everything.directory == linuxPath);

    // The last name asked for by itself; a file named like a wildcard can
    // only be listed with its directory.
    if (!names.empty() && !IsMatchAll(names.back())) {
        DrivePath::SearchTarget one;
        FUZZ_REQUIRE(DrivePath::ResolvePattern(path.c_str(), one));
        FUZZ_REQUIRE(!one.everything && one.name == names.back());
        FUZZ_REQUIRE(one.directory == Joined(root, names, names.size() - 1));
    }
}

void CheckAnyPath(const std::string& root, const std::string& path)
{
    DrivePath::SearchTarget target;
    if (DrivePath::ResolvePattern(path.c_str(), target)) {
        CheckUnderRoot(root, target.directory);
        if (!target.everything) {
            FUZZ_REQUIRE(!IsRefusedComponent(target.name));
            FUZZ_REQUIRE(target.name.find('/') == std::string::npos);
        }
    }
    std::string linuxPath;
    if (DrivePath::ResolveDirectory(path.c_str(), linuxPath))
        CheckUnderRoot(root, linuxPath);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string root = kRoots[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kRoots) - 1)];
    ::setenv("SKYLARK_DRIVE_C", root.c_str(), 1);
    FUZZ_REQUIRE(DrivePath::DriveRoot() == root);

    std::vector<std::string> names;
    const int count = input.ConsumeIntegralInRange<int>(0, 6);
    for (int i = 0; i < count; ++i) {
        const std::string name = LinuxNameFrom(input.ConsumeRandomLengthString(300));
        if (name.empty())
            continue;
        CheckNameRoundTrip(name, input.ConsumeIntegralInRange<std::size_t>(0, 300));
        names.push_back(name);
    }
    CheckPathRoundTrip(root, names);

    CheckAnyPath(root, input.ConsumeRandomLengthString(600));
    // The rest as it stands, and again with the drive in front of it.
    const std::string rest = input.ConsumeRemainingBytesAsString();
    CheckAnyPath(root, rest);
    CheckAnyPath(root, "C:" + rest);
    return 0;
}
