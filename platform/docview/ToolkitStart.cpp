/*
 * Holds back standard error and watches the toolkit's messages from the constructor until Done,
 * which the destructor also calls. Meanwhile OnStartMessage keeps the first reason given, and a
 * fatal message ends the program with that reason. The state lives in file-level variables, so two
 * of these objects must not overlap.
 */
#include "platform/docview/private/ToolkitStart.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler g_previous = nullptr;
bool g_starting = false;
int g_stderr = -1;     // the real standard error while the start is held
int g_heldOutput = -1; // what was written on standard error meanwhile
std::string g_reason;  // the first line of the toolkit's first warning

void WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

[[noreturn]] void EndForNoPlatform(const QString& fatal)
{
    // The fatal text serves when no earlier warning left a reason.
    const std::string reason =
        g_reason.empty() ? fatal.section(QLatin1Char('\n'), 0, 0).trimmed().toLocal8Bit().toStdString() : g_reason;
    const std::string line = "skylark: cannot start on the display: " + reason + "\n";
    // Written by descriptor and before _Exit, which flushes no streams and runs no destructors;
    // the held output is dropped with the process.
    WriteAll(g_stderr >= 0 ? g_stderr : STDERR_FILENO, line.data(), line.size());
    std::_Exit(1);
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_starting && type == QtFatalMsg)
        EndForNoPlatform(text);
    if (g_starting && g_reason.empty() && type != QtDebugMsg && type != QtInfoMsg)
        g_reason = text.section(QLatin1Char('\n'), 0, 0).trimmed().toLocal8Bit().toStdString();
    if (g_previous != nullptr)
        g_previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

// Standard error goes to a file in memory until the start is done.
void HoldStandardError()
{
    std::fflush(stderr);
    g_heldOutput = ::memfd_create("skylark-start", MFD_CLOEXEC);
    g_stderr = g_heldOutput >= 0 ? ::dup(STDERR_FILENO) : -1;
    // When a step fails, both descriptors go back to -1 and standard error stays where it was;
    // ReleaseStandardError then does nothing.
    if (g_stderr < 0 || ::dup2(g_heldOutput, STDERR_FILENO) < 0) {
        if (g_heldOutput >= 0)
            ::close(g_heldOutput);
        if (g_stderr >= 0)
            ::close(g_stderr);
        g_heldOutput = g_stderr = -1;
    }
}

void ReleaseStandardError()
{
    if (g_stderr < 0)
        return;
    // Text still buffered belongs in the held file, so it must go there before the descriptor is
    // switched back.
    std::fflush(stderr);
    ::dup2(g_stderr, STDERR_FILENO);
    ::close(g_stderr);
    g_stderr = -1;
    char buffer[4096];
    ssize_t n = 0;
    ::lseek(g_heldOutput, 0, SEEK_SET);
    while ((n = ::read(g_heldOutput, buffer, sizeof buffer)) > 0)
        WriteAll(STDERR_FILENO, buffer, static_cast<std::size_t>(n));
    ::close(g_heldOutput);
    g_heldOutput = -1;
}

} // namespace

AfxToolkitStart::AfxToolkitStart()
{
    g_reason.clear();
    g_starting = true;
    HoldStandardError();
    g_previous = qInstallMessageHandler(OnStartMessage);
}

AfxToolkitStart::~AfxToolkitStart()
{
    Done();
}

void AfxToolkitStart::Done()
{
    // A second call does nothing, as when the destructor follows an explicit Done.
    if (!g_starting)
        return;
    g_starting = false;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    ReleaseStandardError();
}
