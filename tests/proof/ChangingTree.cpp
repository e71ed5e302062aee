/*
 * Builds a small directory tree and forks a process that keeps adding and removing empty
 * directories inside it. The relative paths MakeSoakTree returns can serve as the mutator's fixed
 * parents, joined to the drive path. The child never returns from its loop, so the parent must
 * kill and reap it.
 */
#include "tests/proof/ChangingTree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/support/LinuxListing.h"

unsigned long FromEnvironment(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    // Base 10 keeps a leading zero from meaning octal: "010" gives 10.
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

std::vector<std::string> MakeSoakTree(FixtureTree& tree)
{
    // Collects 3 + 9 + 18 = 30 directories, parents before children.
    std::vector<std::string> directories;
    for (const char* a : {"alpha", "beta", "gamma"}) {
        directories.push_back(a);
        tree.File(std::string(a) + "/file-" + a, a);
        for (const char* b : {"one", "two", "three"}) {
            const std::string middle = std::string(a) + "/" + b;
            directories.push_back(middle);
            tree.File(middle + "/file-" + b, b);
            for (const char* c : {"x", "y"}) {
                tree.Dir(middle + "/" + c);
                directories.push_back(middle + "/" + c);
            }
        }
    }
    tree.File("file-root", "root");
    return directories;
}

pid_t StartMutator(const std::string& drive, const std::vector<std::string>& fixed, unsigned seed)
{
    // Output still buffered at the fork could otherwise be written by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    std::mt19937 random(seed);
    std::vector<std::string> own;
    for (unsigned long n = 0;; ++n) {
        // An empty list forces a creation, 40 entries force a removal; between them, two turns in
        // three create.
        if (own.size() < 40 && (own.empty() || random() % 3 != 0)) {
            const bool nested = !own.empty() && random() % 4 == 0;
            const std::string& parent =
                nested ? own[random() % own.size()] : drive + "/" + fixed[random() % fixed.size()];
            const std::string path = parent + "/v" + std::to_string(n);
            if (::mkdir(path.c_str(), 0755) == 0)
                own.push_back(path);
        } else if (!own.empty()) {
            const std::size_t victim = random() % own.size();
            // A directory with nested ones inside fails rmdir and stays listed for a later try.
            if (::rmdir(own[victim].c_str()) == 0 || !IsLinuxDirectory(own[victim]))
                own.erase(own.begin() + static_cast<std::ptrdiff_t>(victim));
        }
        ::usleep(500);
    }
}
