// Opening a document: a loading archive on any path at all inside a small
// tree that holds a file with any content, an empty file, a directory, a
// FIFO, links to each and links that lead nowhere. Whatever the path:
// - opening never waits (a FIFO without a writer would block a plain open)
//   and succeeds only for a regular file;
// - the bytes read, in pieces of any size, are the file's bytes, and then
//   nothing more.

#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/core/CArchive.h"

namespace {

const char* const kEntries[] = {"file", "empty", "dir", "fifo", "to-file", "to-dir", "to-fifo", "nowhere", "loop"};

std::string MakeTree()
{
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string root = std::string(base) + "/skylark-fuzz-open-XXXXXX";
    FUZZ_REQUIRE(::mkdtemp(root.data()) != nullptr);
    const auto at = [&root](const char* name) { return root + "/" + name; };
    FUZZ_REQUIRE(::close(::creat(at("empty").c_str(), 0600)) == 0);
    FUZZ_REQUIRE(::mkdir(at("dir").c_str(), 0700) == 0);
    FUZZ_REQUIRE(::mkfifo(at("fifo").c_str(), 0600) == 0);
    FUZZ_REQUIRE(::symlink("file", at("to-file").c_str()) == 0);
    FUZZ_REQUIRE(::symlink("dir", at("to-dir").c_str()) == 0);
    FUZZ_REQUIRE(::symlink(at("fifo").c_str(), at("to-fifo").c_str()) == 0);
    FUZZ_REQUIRE(::symlink("gone/nothing", at("nowhere").c_str()) == 0);
    FUZZ_REQUIRE(::symlink("loop", at("loop").c_str()) == 0);
    return root;
}

const std::string& Tree()
{
    static const std::string root = MakeTree();
    static const bool removed = std::atexit([] {
                                    for (const char* name : kEntries)
                                        ::unlink((Tree() + "/" + name).c_str());
                                    ::rmdir((Tree() + "/dir").c_str());
                                    ::rmdir(Tree().c_str());
                                }) == 0;
    (void)removed;
    return root;
}

void WriteFile(const std::string& path, const std::string& content)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_REQUIRE(fd >= 0);
    FUZZ_REQUIRE(::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()));
    FUZZ_REQUIRE(::close(fd) == 0);
}

// A path inside the tree made of the bytes: never ".." and never a NUL, so
// nothing outside it is opened.
std::string PathFrom(const std::string& root, const std::string& bytes)
{
    std::string path = root;
    std::string component;
    const auto add = [&] {
        if (component != "..")
            path += "/" + component;
        component.clear();
    };
    for (char c : bytes) {
        if (c == '/')
            add();
        else if (c != '\0')
            component += c;
    }
    add();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& root = Tree();
    FuzzedDataProvider input(data, size);
    const std::string content = input.ConsumeRandomLengthString(4096);
    WriteFile(root + "/file", content);

    std::string path;
    if (input.ConsumeBool())
        path = root + "/" + kEntries[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kEntries) - 1)];
    else
        path = PathFrom(root, input.ConsumeRandomLengthString(64));
    struct stat status {};
    const bool regular = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);

    // The tree's regular files: the one with the content, and the empty one.
    struct stat file {};
    FUZZ_REQUIRE(::stat((root + "/file").c_str(), &file) == 0);
    const std::string expected = regular && status.st_ino == file.st_ino ? content : std::string();

    CArchive archive(CArchive::load);
    const BOOL opened = archive.ReadFile(path.c_str());
    FUZZ_REQUIRE((opened != FALSE) == regular);
    if (!opened)
        return 0;
    std::string read;
    std::vector<char> piece(4096);
    bool ended = false;
    for (int pieces = 0; pieces < 64 && !ended; ++pieces) {
        const UINT want = input.ConsumeIntegralInRange<UINT>(0, 4096);
        const UINT got = archive.Read(piece.data(), want);
        FUZZ_REQUIRE(got <= want);
        read.append(piece.data(), got);
        ended = got < want;
    }
    FUZZ_REQUIRE(expected.compare(0, read.size(), read) == 0);
    if (ended) {
        FUZZ_REQUIRE(read == expected);
        FUZZ_REQUIRE(archive.Read(piece.data(), 1) == 0);
    }
    return 0;
}
