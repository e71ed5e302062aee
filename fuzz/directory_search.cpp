// Drive C:'s directory search over names the disk holds: a directory is
// made with any names at all (files and directories), searched, and
// emptied again. Whatever the names:
// - every entry comes exactly once, as its reported name, after "." and
//   "..", in the drive's index order, a directory marked as one;
// - a search for directories only gives exactly the directories;
// - a search for one name gives exactly that entry.

#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/DrivePath.h"
#include "platform/core/FileApi.h"
#include "platform/core/NameOrder.h"

namespace {

// The directory every run fills and empties, in memory where there is such
// a file system.
const std::string& Drive()
{
    static const std::string drive = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/skylark-fuzz-search-XXXXXX";
        FUZZ_REQUIRE(::mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    // Each run empties it; the last one takes it away.
    static const bool removed = std::atexit([] { ::rmdir(Drive().c_str()); }) == 0;
    (void)removed;
    return drive;
}

std::string LinuxNameFrom(const std::string& bytes)
{
    std::string name;
    for (char c : bytes)
        if (c != '/' && c != '\0' && name.size() < 255)
            name += c;
    return name == "." || name == ".." ? std::string() : name;
}

struct Listed {
    std::string name;
    bool directory;
};

std::vector<Listed> Search(const std::string& pattern, FINDEX_SEARCH_OPS op)
{
    std::vector<Listed> listed;
    WIN32_FIND_DATAA data;
    CSearchHandle search(FindFirstFileExA(pattern.c_str(), FindExInfoStandard, &data, op, nullptr, 0));
    if (!search.IsOpen())
        return listed;
    do {
        listed.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(search.Get(), &data));
    return listed;
}

bool IsDot(const std::string& name)
{
    return name == "." || name == "..";
}

void CheckListing(const std::vector<Listed>& listed, const std::map<std::string, bool>& made, bool directoriesOnly)
{
    std::size_t dots = 0;
    while (dots < listed.size() && IsDot(listed[dots].name))
        ++dots;
    std::map<std::string, bool> expected;
    for (const auto& [name, directory] : made)
        if (directory || !directoriesOnly)
            expected[DrivePath::ReportedName(name)] = directory;
    FUZZ_REQUIRE(listed.size() - dots == expected.size());
    for (std::size_t i = dots; i < listed.size(); ++i) {
        const auto found = expected.find(listed[i].name);
        FUZZ_REQUIRE(found != expected.end());
        FUZZ_REQUIRE(found->second == listed[i].directory);
        expected.erase(found);
        if (i > dots) {
            std::string before, after;
            FUZZ_REQUIRE(DrivePath::LinuxName(listed[i - 1].name, before));
            FUZZ_REQUIRE(DrivePath::LinuxName(listed[i].name, after));
            FUZZ_REQUIRE(NameOrder::Before(before, after));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& drive = Drive();
    ::setenv("SKYLARK_DRIVE_C", drive.c_str(), 1);
    FuzzedDataProvider input(data, size);
    std::map<std::string, bool> made;
    const int count = input.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < count; ++i) {
        const bool directory = input.ConsumeBool();
        const std::string name = LinuxNameFrom(input.ConsumeRandomLengthString(300));
        if (name.empty() || made.count(name) != 0)
            continue;
        const std::string path = drive + "/" + name;
        const bool ok = directory ? ::mkdir(path.c_str(), 0700) == 0 : ::close(::creat(path.c_str(), 0600)) == 0;
        FUZZ_REQUIRE(ok);
        made[name] = directory;
    }

    CheckListing(Search("C:\\*.*", FindExSearchNameMatch), made, false);
    CheckListing(Search("C:\\*", FindExSearchLimitToDirectories), made, true);
    for (const auto& [name, directory] : made) {
        const std::string reported = DrivePath::ReportedName(name);
        if (reported == "*" || reported == "*.*")
            continue;
        const std::vector<Listed> one = Search("C:\\" + reported, FindExSearchNameMatch);
        FUZZ_REQUIRE(one.size() == 1 && one[0].name == reported && one[0].directory == directory);
    }

    for (const auto& [name, directory] : made) {
        const std::string path = drive + "/" + name;
        FUZZ_REQUIRE((directory ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) == 0);
    }
    return 0;
}
