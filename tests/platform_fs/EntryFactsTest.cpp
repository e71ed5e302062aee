// The facts of an entry and of a drive, and the words they are put in.

#include "platform/core/EntryFacts.h"
#include "platform/core/PathTransfer.h"
#include "tests/support/FixtureTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the first fact with this label, or null. The pointer leads into the caller's vector, so
// that vector must outlive it.
const EntryFact* FactOf(const std::vector<EntryFact>& facts, const std::string& label)
{
    for (const EntryFact& fact : facts)
        if (fact.label == label)
            return &fact;
    return nullptr;
}

// Returns a copy, so it can be used on a temporary result. An absent label gives "<missing>" and a
// blank fact gives "", so a check for an empty value also proves that the fact is there.
std::string ValueOf(const std::vector<EntryFact>& facts, const std::string& label)
{
    const EntryFact* pFact = FactOf(facts, label);
    return pFact != nullptr ? pFact->value : "<missing>";
}

TEST(EntryFacts, WordsForBytesPermissionsAndTimes)
{
    // Units step by 1024 and are rounded to one decimal: 1536 / 1024 = 1.5 KiB, and 5,000,000,000
    // / 2^30 = 4.66, shown as 4.7 GiB. Below 1024 both forms are the same, with "byte" only for 1.
    const struct {
        ULONGLONG bytes;
        const char* readable;
        const char* withUnits;
    } kBytes[] = {
        {0, "0 bytes", "0 bytes"},
        {1, "1 byte", "1 byte"},
        {1023, "1023 bytes", "1023 bytes"},
        {1024, "1.0 KiB", "1024 bytes (1.0 KiB)"},
        {1536, "1.5 KiB", "1536 bytes (1.5 KiB)"},
        {5'000'000'000ULL, "4.7 GiB", "5000000000 bytes (4.7 GiB)"},
        {~0ULL, "16.0 EiB", "18446744073709551615 bytes (16.0 EiB)"},
    };
    for (const auto& c : kBytes) {
        EXPECT_EQ(ReadableBytes(c.bytes), c.readable);
        EXPECT_EQ(BytesWithUnits(c.bytes), c.withUnits);
    }
    // A special bit replaces the execute letter of its group: small when execute is also set
    // (04755 gives rws), capital when it is not (02640 gives r-S, 01776 ends in rwT). File type
    // bits such as S_IFDIR must show in neither form.
    const struct {
        unsigned mode;
        const char* letters;
        const char* octal;
    } kModes[] = {
        {0750, "rwxr-x---", "0750"},  {0644, "rw-r--r--", "0644"},           {0, "---------", "0000"},
        {04755, "rwsr-xr-x", "4755"}, {02640, "rw-r-S---", "2640"},          {01777, "rwxrwxrwt", "1777"},
        {01776, "rwxrwxrwT", "1776"}, {S_IFDIR | 0700, "rwx------", "0700"},
    };
    for (const auto& c : kModes) {
        EXPECT_EQ(PermissionLetters(c.mode), c.letters) << c.octal;
        EXPECT_EQ(PermissionOctal(c.mode), c.octal);
    }
    // The wording depends on the machine's time zone, so only its presence is checked.
    EXPECT_FALSE(LocalTimeText(0).empty());
}

TEST(EntryFacts, EachKindOfEntryIsNamedAndLinksAreNotFollowed)
{
    FixtureTree tree;
    tree.File("file.txt", "hello");
    // Set explicitly, so that the permissions expected below do not depend on the umask.
    tree.Chmod("file.txt", 0640);
    tree.Dir("dir");
    tree.Fifo("pipe");
    tree.Socket("sock");
    tree.Symlink("link", "dir");
    tree.Symlink("dangling", "no/such");
    // A link is described by the target text stored in it, whether or not the target exists, so
    // "dangling" gets a type like any other entry.
    const struct {
        std::string path;
        const char* type;
    } kTypes[] = {
        {tree.PathOf("file.txt"), "Regular file"},     {tree.PathOf("dir"), "Directory"},
        {tree.PathOf("pipe"), "FIFO (named pipe)"},    {tree.PathOf("sock"), "Socket"},
        {tree.PathOf("link"), "Symbolic link to dir"}, {tree.PathOf("dangling"), "Symbolic link to no/such"},
        {"/dev/null", "Character device 1, 3"},
    };
    for (const auto& c : kTypes) {
        const EntryFacts facts = ReadEntryFacts(c.path);
        EXPECT_EQ(ValueOf(facts.facts, "Type"), c.type) << c.path;
        EXPECT_EQ(ValueOf(facts.facts, "Path"), c.path);
    }
    EXPECT_TRUE(ReadEntryFacts(tree.PathOf("dir")).isDirectory);
    // The link leads to a directory but is itself none; a lookup that followed links would answer
    // true here.
    EXPECT_FALSE(ReadEntryFacts(tree.PathOf("link")).isDirectory);

    const EntryFacts file = ReadEntryFacts(tree.PathOf("file.txt"));
    EXPECT_EQ(ValueOf(file.facts, "Size"), "5 bytes");
    EXPECT_EQ(ValueOf(file.facts, "Permissions"), "rw-r-----  (0640)");
    // The file belongs to the user running the test, so this holds only when the tests run as
    // root.
    EXPECT_EQ(ValueOf(file.facts, "Owner"), "root (0)");
    for (const char* label : {"Last modified", "Last accessed", "Status changed", "Group"}) {
        EXPECT_FALSE(ValueOf(file.facts, label).empty()) << label;
        EXPECT_TRUE(FactOf(file.facts, label)->reason.empty()) << label;
    }
}

TEST(EntryFacts, WhatCannotBeReadIsBlankWithItsReason)
{
    FixtureTree tree;
    const EntryFacts missing = ReadEntryFacts(tree.PathOf("gone"));
    EXPECT_EQ(ValueOf(missing.facts, "Path"), tree.PathOf("gone"));
    for (const char* label : {"Type", "Size", "Owner", "Permissions", "Last modified"}) {
        const EntryFact* pFact = FactOf(missing.facts, label);
        // A fact that cannot be read must still be listed, with an empty value and a reason. The
        // assertion also guards the dereferences below.
        ASSERT_NE(pFact, nullptr) << label;
        EXPECT_TRUE(pFact->value.empty()) << label;
        EXPECT_EQ(pFact->reason, "No such file or directory") << label;
    }
    // An owner without a name keeps its number in the reason.
    tree.File("orphan");
    // Giving a file away needs root, and the checks below rely on the machine having no user or
    // group numbered 54321.
    ASSERT_EQ(::chown(tree.PathOf("orphan").c_str(), 54321, 54321), 0);
    const EntryFacts orphan = ReadEntryFacts(tree.PathOf("orphan"));
    EXPECT_TRUE(ValueOf(orphan.facts, "Owner").empty());
    EXPECT_NE(FactOf(orphan.facts, "Owner")->reason.find("54321"), std::string::npos);
    EXPECT_NE(FactOf(orphan.facts, "Group")->reason.find("54321"), std::string::npos);
}

TEST(DriveFacts, TheMountOfAPathIsFoundInMountInfo)
{
    // The third field is the device number, the fifth the mount point. Device 8:1 appears twice,
    // so the number alone cannot decide, and \040 stands for a space in a mount point. The last
    // line does not parse and must not spoil the others.
    const std::string kMountInfo = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                   "30 22 8:2 / /home rw shared:2 - xfs /dev/sda2 rw\n"
                                   "31 22 8:1 /srv /mnt/my\\040disk rw - ext4 /dev/sda1 rw\n"
                                   "32 30 0:40 / /home/ann/tmp rw - tmpfs tmpfs rw\n"
                                   "broken line\n";
    // Both 8:1 mounts contain "/mnt/my disk/x", and the longer mount point must win over "/". The
    // last case asks for a mount point itself, not for something below it.
    const struct {
        unsigned major, minor;
        const char* path;
        const char* point;
        const char* type;
    } kCases[] = {
        {8, 1, "/etc/passwd", "/", "ext4"},
        {8, 2, "/home/ann", "/home", "xfs"},
        {8, 1, "/mnt/my disk/x", "/mnt/my disk", "ext4"},
        {0, 40, "/home/ann/tmp", "/home/ann/tmp", "tmpfs"},
    };
    for (const auto& c : kCases) {
        MountEntry mount;
        ASSERT_TRUE(FindMount(kMountInfo, c.major, c.minor, c.path, mount)) << c.path;
        EXPECT_EQ(mount.mountPoint, c.point);
        EXPECT_EQ(mount.fsType, c.type);
    }
    MountEntry mount;
    // The path lies under a listed mount, but no line has device 9:9, so the path alone is not
    // enough for a match.
    EXPECT_FALSE(FindMount(kMountInfo, 9, 9, "/home", mount));
    EXPECT_FALSE(FindMount(kMountInfo, 8, 2, "/homework", mount)); // /home is no leading directory of it
}

TEST(DriveFacts, TheFiguresOfARealFileSystem)
{
    FixtureTree tree;
    const DriveFacts drive = ReadDriveFacts(tree.Root());
    for (const char* label : {"Total", "Used", "Free", "File system", "Mount point", "Device", "Read-only"}) {
        const EntryFact* pFact = FactOf(drive.facts, label);
        ASSERT_NE(pFact, nullptr) << label;
        EXPECT_FALSE(pFact->value.empty()) << label << ": " << pFact->reason;
    }
    EXPECT_FALSE(drive.mountPoint.empty());
    EXPECT_EQ(ValueOf(ReadDriveFacts("/proc").facts, "File system"), "proc");
    // Expects /proc to be mounted writable on the machine that runs the test.
    EXPECT_EQ(ValueOf(ReadDriveFacts("/proc").facts, "Read-only"), "no");
    const DriveFacts missing = ReadDriveFacts(tree.PathOf("gone"));
    EXPECT_TRUE(ValueOf(missing.facts, "Total").empty());
    EXPECT_EQ(FactOf(missing.facts, "Total")->reason, "No such file or directory");
    EXPECT_TRUE(missing.mountPoint.empty());
}

TEST(PathTransfer, PathsAsTextAndAsAUriList)
{
    const std::vector<std::string> paths = {"/home/ann/a b.txt", "/tmp/Ünïcode&#?%", "/x/\xff\n"};
    // Newlines stand between paths and none is added at the end: the final one here belongs to the
    // third name.
    EXPECT_EQ(PathsAsText(paths), "/home/ann/a b.txt\n/tmp/Ünïcode&#?%\n/x/\xff\n");
    // Here each entry, the last included, ends in CR LF. Escaping works byte by byte: "Ü" becomes
    // %C3%9C, the stray byte 0xFF becomes %FF and a newline within a name %0A, while slashes stay
    // as they are.
    EXPECT_EQ(PathsAsUriList(paths), "file:///home/ann/a%20b.txt\r\n"
                                     "file:///tmp/%C3%9Cn%C3%AFcode%26%23%3F%25\r\n"
                                     "file:///x/%FF%0A\r\n");
    EXPECT_EQ(PathsAsText({"/"}), "/");
    EXPECT_EQ(PathsAsUriList({}), "");
    EXPECT_EQ(AbsolutePath("/a/b"), "/a/b");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // A current directory of "/" already ends in the separator, so adding another would make the
    // expected path "//rel/x".
    EXPECT_EQ(AbsolutePath("rel/x"), std::string(cwd) + (std::string(cwd) == "/" ? "" : "/") + "rel/x");
}

} // namespace
