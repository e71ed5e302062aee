#include "platform/windows/private/ToolkitLifetime.h"

#include <QThread>
#include <QWidget>

#include "platform/windows/private/InputState.h"

namespace {
int g_deliveryDepth = 0;
} // namespace

AfxApplication::AfxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool AfxApplication::notify(QObject* receiver, QEvent* event)
{
    const AfxDeliveryScope scope;
    AfxNoteInputDelivery(*event);
    AfxNoteWindowMade(receiver, *event);
    return QApplication::notify(receiver, event);
}

AfxDeliveryScope::AfxDeliveryScope()
{
    ++g_deliveryDepth;
}

AfxDeliveryScope::~AfxDeliveryScope()
{
    --g_deliveryDepth;
}

bool AfxInToolkitDelivery()
{
    // Inside a running loop everything is called by the toolkit (the idle
    // work of the loop's about-to-block signal included). Without the
    // application object (objects of static lifetime going at the very end)
    // nothing could delete later.
    if (QCoreApplication::instance() == nullptr)
        return false;
    return g_deliveryDepth > 0 || QThread::currentThread()->loopLevel() > 0;
}

void AfxDestroyToolkitObject(QObject* pObject)
{
    if (pObject == nullptr)
        return;
    if (!AfxInToolkitDelivery()) {
        delete pObject;
        return;
    }
    if (auto* widget = qobject_cast<QWidget*>(pObject))
        widget->hide();
    pObject->deleteLater();
}
