#include "platform/frames/private/CoveredWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace {

constexpr char kSweepDue[] = "skylarkCoveredSweepDue";

void SetPainted(QMdiSubWindow* sub, bool bPainted)
{
    QWidget* client = sub->widget();
    // The attribute is the window's own choice, apart from a parent's.
    if (client != nullptr && client->testAttribute(Qt::WA_ForceUpdatesDisabled) == bPainted)
        client->setUpdatesEnabled(bPainted);
}

// Every window is painted but those a maximised active window covers.
void Sweep(QMdiArea* area)
{
    area->setProperty(kSweepDue, false);
    QMdiSubWindow* active = area->activeSubWindow();
    const bool bCovering = active != nullptr && active->isMaximized();
    for (QMdiSubWindow* sub : area->subWindowList())
        SetPainted(sub, !bCovering || sub == active);
}

// One sweep for any number of changes before it; it runs ahead of the
// paint the changes ask for, which the toolkit posts at a lower priority.
void PostSweep(QMdiArea* area)
{
    if (area->property(kSweepDue).toBool())
        return;
    area->setProperty(kSweepDue, true);
    QMetaObject::invokeMethod(
        area, [area] { Sweep(area); }, Qt::QueuedConnection);
}

} // namespace

void AfxFollowCoveredWindows(QMdiArea* area, QMdiSubWindow* sub)
{
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, area,
                     [area, sub](Qt::WindowStates, Qt::WindowStates state) {
                         // The window coming to the front is painted at once.
                         if ((state & Qt::WindowActive) != 0)
                             SetPainted(sub, true);
                         PostSweep(area);
                     });
}
