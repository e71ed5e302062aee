#pragma once

#include <functional>

// Root reads every directory whatever its permission bits, so a test of a
// directory the user may not read runs its check in a forked child that has
// given up root (uid and gid 65534). Run as another user, the check simply
// runs in the test's own process.
enum class UnprivilegedResult { Passed, Failed, CannotDropPrivileges };

UnprivilegedResult RunUnprivileged(const std::function<bool()>& check);
