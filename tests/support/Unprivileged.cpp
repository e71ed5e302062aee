/*
 * Runs a check without root's rights and carries its outcome back from the forked child as an exit
 * code: 0 passed, 1 failed, 2 privileges not dropped.
 */
#include "tests/support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

UnprivilegedResult RunUnprivileged(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check() ? UnprivilegedResult::Passed : UnprivilegedResult::Failed;
    const pid_t child = ::fork();
    if (child < 0)
        return UnprivilegedResult::CannotDropPrivileges;
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return UnprivilegedResult::Failed;
    switch (WEXITSTATUS(status)) {
    case 0: return UnprivilegedResult::Passed;
    case 2: return UnprivilegedResult::CannotDropPrivileges;
    default: return UnprivilegedResult::Failed;
    }
}
