#pragma once

// A temporary directory that stands for drive C: in a benchmark run,
// removed with all it holds when the object goes away. A run that cannot
// make it ends at once: every figure would be of an empty drive.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class BenchTree
{
public:
    BenchTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "skylark-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_root = pattern;
    }
    ~BenchTree()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    BenchTree(const BenchTree&) = delete;
    BenchTree& operator=(const BenchTree&) = delete;

    const std::string& Root() const { return m_root; }

    // Empty subdirectories <prefix>0 to <prefix>(count - 1) in `directory`.
    static void MakeSubdirectories(const std::string& directory, const char* prefix, int count)
    {
        for (int i = 0; i < count; ++i)
            ::mkdir((directory + "/" + prefix + std::to_string(i)).c_str(), 0755);
    }

    // Points drive C: at the tree.
    void Activate() const { ::setenv("SKYLARK_DRIVE_C", m_root.c_str(), 1); }

private:
    std::string m_root;
};
