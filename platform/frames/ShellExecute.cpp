#include "platform/frames/ShellExecute.h"
#include "platform/docview/Resources.h"

#include <cstring>
#include <string>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/core/DrivePath.h"
#include "platform/frames/MessageBox.h"

namespace {

QString Translated(LPCTSTR lpszText)
{
    return QString::fromUtf8(AfxTranslateText(lpszText));
}

// The Linux path of a file named by a path of drive C:; empty when the
// path names no file there.
std::string LinuxFileOf(LPCTSTR lpFile)
{
    DrivePath::SearchTarget target;
    if (lpFile == nullptr || !DrivePath::ResolvePattern(lpFile, target) || target.everything)
        return std::string();
    std::string path = target.directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += target.name;
    return QFileInfo(QString::fromLocal8Bit(path.c_str())).isFile() ? path : std::string();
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
    const std::string linuxPath = LinuxFileOf(lpFile);
    if (linuxPath.empty() || qApp == nullptr)
        return SE_ERR_FNF;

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
