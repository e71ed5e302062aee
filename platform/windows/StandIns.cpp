// The registration point's storage, and the window events the framework
// reports to it.

#include <QRect>

#include "platform/windows/private/CWndImpl.h"
#include "platform/windows/private/StandIns.h"

AfxStandIns& AfxGetStandIns()
{
    // Built at the first call, so code running during static initialisation can use it too.
    static AfxStandIns standIns;
    return standIns;
}

void AfxNotifyFrame(CWnd* pWnd, const QRect& rc)
{
    // QRect::right() is left + width - 1, while a RECT's right edge is exclusive: x 10, width 5
    // gives right() 14, reported as 15.
    if (AfxWindowObserver* pObserver = AfxGetStandIns().pObserver)
        pObserver->OnFrame(pWnd, RECT{rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1});
}

void AfxNotifyPaint(CWnd* pWnd)
{
    if (AfxWindowObserver* pObserver = AfxGetStandIns().pObserver)
        pObserver->OnPaint(pWnd);
}

void AfxNotifyEraseBkgnd(CWnd* pWnd)
{
    if (AfxWindowObserver* pObserver = AfxGetStandIns().pObserver)
        pObserver->OnEraseBkgnd(pWnd);
}

namespace {
int g_postedPending = 0;
} // namespace

void AfxPostedEventAdded()
{
    // Needs one matching AfxPostedEventDone, or the count never returns to zero.
    ++g_postedPending;
}

void AfxPostedEventDone()
{
    --g_postedPending;
}

int AfxPostedEventsPending()
{
    return g_postedPending;
}
