#include "platform/frames/ShellExecute.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "platform/core/DrivePath.h"
#include "platform/frames/MessageBox.h"

namespace {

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
        return "it names nothing on drive C:";
    if (::stat(linuxPath.c_str(), &status) != 0 || ::access(linuxPath.c_str(), R_OK) != 0) {
        const int error = errno;
        result = error == EACCES ? SE_ERR_ACCESSDENIED : SE_ERR_FNF;
        return std::strerror(error);
    }
    if (S_ISDIR(status.st_mode))
        return "it is a directory";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    return std::string();
}

// Told from the event loop, as the opener's own failures are, so that the
// call still comes back at once.
void ReportCannotOpen(const std::string& name, const std::string& why)
{
    const std::string text = "\"" + name + "\" cannot be opened: " + why + ".";
    QTimer::singleShot(0, qApp, [text] { AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING); });
}

// An opener still running when the program ends is stopped with it (the
// application it started runs on); that is no failure to report.
void ReportNotOpened(const QString& fileName)
{
    if (QCoreApplication::closingDown())
        return;
    const std::string text = "No application could open \"" + fileName.toStdString() + "\".";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
}

} // namespace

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
