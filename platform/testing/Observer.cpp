// Watching windows: the observer takes the framework's frames, paints and
// erase messages; pixels are read from what each window shows.

#include <QApplication>
#include <QImage>

#include "platform/testing/FrameworkTesting.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/private/CWndImpl.h"

namespace {
QImage ShownPicture(CWnd* pWnd)
{
    CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
    if (pImpl == nullptr)
        return QImage();
    if (pImpl->OwnsPicture())
        return pImpl->Screen();
    return pImpl->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

void AfxSetWindowObserver(AfxWindowObserver* pObserver)
{
    AfxGetStandIns().pObserver = pObserver;
}

std::uint32_t AfxGetWindowPixel(CWnd* pWnd, int x, int y)
{
    CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
    if (pImpl == nullptr)
        return 0;
    if (pImpl->OwnsPicture()) {
        const QImage& screen = pImpl->Screen();
        return screen.valid(x, y) ? screen.pixel(x, y) & 0x00FFFFFFu : 0;
    }
    const QImage shown = ShownPicture(pWnd);
    return shown.valid(x, y) ? shown.pixel(x, y) & 0x00FFFFFFu : 0;
}

BOOL AfxSaveWindowPicture(CWnd* pWnd, LPCTSTR lpszPngPath)
{
    const QImage shown = ShownPicture(pWnd);
    if (shown.isNull() || lpszPngPath == nullptr)
        return FALSE;
    return shown.save(QString::fromLocal8Bit(lpszPngPath), "PNG");
}

void AfxPumpMessages()
{
    // Paints and posted messages may post more; a bounded number of rounds
    // keeps a window that repaints itself forever from hanging the caller.
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (AfxPostedEventsPending() <= 0)
            break;
    }
}
