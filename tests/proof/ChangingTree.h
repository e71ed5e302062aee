#pragma once

// A fixture drive for long walks and storms, and another process that keeps
// changing it beside the program.

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/FixtureTree.h"

// A count or a seed from the environment; the fallback when it is unset.
unsigned long FromEnvironment(const char* name, unsigned long fallback);

// Three levels of fixed directories, with files in each, so that every key
// has somewhere to go; gives their relative paths.
std::vector<std::string> MakeSoakTree(FixtureTree& tree);

// A child process that keeps creating and removing directories under the
// fixed ones (and under its own) until it is killed. A name is never used
// twice, so a directory that exists now has existed ever since a scan
// could have seen it.
pid_t StartMutator(const std::string& drive, const std::vector<std::string>& fixed, unsigned seed);
