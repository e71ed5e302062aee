#include "platform/frames/ShellExecute.h"
#include "platform/docview/Resources.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/core/DrivePath.h"
#include "platform/frames/MessageBox.h"

namespace {

QString Translated(LPCTSTR lpszText)
{
    return QString::fromUtf8(AfxTranslateText(lpszText));
}

// The Linux path of a file named by a path of drive C:; empty when the
// path names nothing there.
std::string LinuxPathOf(LPCTSTR lpFile)
{
    DrivePath::SearchTarget target;
    if (lpFile == nullptr || !DrivePath::ResolvePattern(lpFile, target) || target.everything)
        return std::string();
    std::string path = target.directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += target.name;
    return path;
}

// Why the file cannot be handed to the opener: empty when it is there, is
// a file and may be read.
std::string WhyNotOpenable(const std::string& linuxPath, INT_PTR& result)
{
    result = SE_ERR_FNF;
    struct stat status;
    if (linuxPath.empty())
        return AfxTranslateText("it names nothing on drive C:");
    if (::stat(linuxPath.c_str(), &status) != 0 || ::access(linuxPath.c_str(), R_OK) != 0) {
        const int error = errno;
        result = error == EACCES ? SE_ERR_ACCESSDENIED : SE_ERR_FNF;
        return std::strerror(error);
    }
    if (S_ISDIR(status.st_mode))
        return AfxTranslateText("it is a directory");
    if (!S_ISREG(status.st_mode))
        return AfxTranslateText("it is not a regular file");
    return std::string();
}

// Told from the event loop, as the opener's own failures are, so that the
// call still comes back at once.
void ReportCannotOpen(const std::string& name, const std::string& why)
{
    const std::string text =
        static_cast<LPCTSTR>(AfxFormatTranslated("\"%s\" cannot be opened: %s.", name.c_str(), why.c_str()));
    QTimer::singleShot(0, qApp, [text] { AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING); });
}

// An opener still running when the program ends is stopped with it (the
// application it started runs on); that is no failure to report.
void ReportNotOpened(const QString& fileName)
{
    if (QCoreApplication::closingDown())
        return;
    AfxMessageBox(Translated("No application could open \"%1\".").arg(fileName).toUtf8().constData(),
                  MB_OK | MB_ICONWARNING);
}

// The terminal program to start: $TERMINAL's when it names one that can be
// run, else x-terminal-emulator's; empty when neither can.
QString TerminalProgram()
{
    const QString named = qEnvironmentVariable("TERMINAL");
    for (const QString& program : {named, QStringLiteral("x-terminal-emulator")}) {
        if (program.isEmpty())
            continue;
        const QString found =
            program.contains(QLatin1Char('/'))
                ? (QFileInfo(program).isExecutable() && QFileInfo(program).isFile() ? program : QString())
                : QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

BOOL AfxOpenTerminal(LPCTSTR lpszDirectory)
{
    const QString program = TerminalProgram();
    if (!program.isEmpty() && lpszDirectory != nullptr &&
        QProcess::startDetached(program, {}, QString::fromLocal8Bit(lpszDirectory)))
        return TRUE;
    const QString named = qEnvironmentVariable("TERMINAL");
    const QString text =
        program.isEmpty()
            ? Translated("No terminal was found: %1, and x-terminal-emulator is not installed.")
                  .arg(named.isEmpty() ? Translated("TERMINAL is not set")
                                       : Translated("TERMINAL names \"%1\", which cannot be run").arg(named))
            : Translated("The terminal \"%1\" could not be started.").arg(program);
    AfxMessageBox(text.toUtf8().constData(), MB_OK | MB_ICONWARNING);
    return FALSE;
}

INT_PTR ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    if (lpOperation != nullptr && std::strcmp(lpOperation, "open") != 0)
        return SE_ERR_NOASSOC;
    if (qApp == nullptr)
        return SE_ERR_FNF;
    const std::string linuxPath = LinuxPathOf(lpFile);
    INT_PTR refused = SE_ERR_FNF;
    if (const std::string why = WhyNotOpenable(linuxPath, refused); !why.empty()) {
        const std::string name = linuxPath.empty() ? std::string(lpFile != nullptr ? lpFile : "")
                                                   : linuxPath.substr(linuxPath.rfind('/') + 1);
        ReportCannotOpen(name, why);
        return refused;
    }

    // The opener lives with the application, not with the window that asked:
    // closing the window neither kills it nor loses its answer. Its output
    // goes where the program's goes, so that no full pipe can stop it.
    auto* pOpener = new QProcess(qApp);
    pOpener->setProcessChannelMode(QProcess::ForwardedChannels);
    pOpener->setStandardInputFile(QProcess::nullDevice());
    const QString fileName = QFileInfo(QString::fromLocal8Bit(linuxPath.c_str())).fileName();
    QObject::connect(pOpener, &QProcess::errorOccurred, pOpener, [pOpener, fileName](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        pOpener->deleteLater();
        ReportNotOpened(fileName);
    });
    QObject::connect(pOpener, &QProcess::finished, pOpener,
                     [pOpener, fileName](int exitCode, QProcess::ExitStatus status) {
                         pOpener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             ReportNotOpened(fileName);
                     });
    pOpener->start(QStringLiteral("xdg-open"), {QString::fromLocal8Bit(linuxPath.c_str())});
    return SE_SHELL_STARTED;
}
