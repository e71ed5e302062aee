/*
 * Creates the toolkit's application object if the process has none yet, and deletes just the one
 * it created itself.
 */
#include "platform/windows/PlatformInit.h"

#include "platform/windows/private/ToolkitLifetime.h"

namespace {
QApplication* g_testApplication = nullptr;
}

void AfxPlatformInit(int& argc, char** argv)
{
    if (QCoreApplication::instance() == nullptr)
        g_testApplication = new AfxApplication(argc, argv);
}

void AfxPlatformTerm()
{
    delete g_testApplication;
    g_testApplication = nullptr;
}
