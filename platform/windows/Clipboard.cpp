/*
 * Builds one MIME object holding a path list in two renderings and gives it to the clipboard,
 * which owns it from then on.
 */
#include "platform/windows/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/core/PathTransfer.h"
#include "platform/windows/private/PathsMime.h"

// The object has no parent, so the caller owns it until handing it on.
QMimeData* AfxNewPathsMimeData(const std::vector<std::string>& linuxPaths)
{
    auto* pData = new QMimeData;
    const std::string text = PathsAsText(linuxPaths);
    pData->setText(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    const std::string uris = PathsAsUriList(linuxPaths);
    // QByteArray copies the bytes, so the data outlives the local string.
    pData->setData(QStringLiteral("text/uri-list"), QByteArray(uris.data(), static_cast<qsizetype>(uris.size())));
    return pData;
}

BOOL AfxCopyPathsToClipboard(const std::vector<std::string>& linuxPaths)
{
    // The cast yields null without an application object or with a plain QCoreApplication, so the
    // clipboard is requested only under a GUI application.
    QClipboard* pClipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                 ? QGuiApplication::clipboard()
                                 : nullptr;
    if (linuxPaths.empty() || pClipboard == nullptr)
        return FALSE;
    pClipboard->setMimeData(AfxNewPathsMimeData(linuxPaths), QClipboard::Clipboard);
    return TRUE;
}
