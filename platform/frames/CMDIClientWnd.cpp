/*
 * Wraps a QMdiArea as the window that holds the document windows.
 */
#include "platform/frames/CMDIClientWnd.h"

#include <QMdiArea>

IMPLEMENT_DYNAMIC(CMDIClientWnd, CWnd)

QWidget* CMDIClientWnd::CreateWidget(QWidget* pParent, const CREATESTRUCT&)
{
    auto* area = new QMdiArea(pParent);
    // Next and previous then follow the Window menu's order.
    area->setActivationOrder(QMdiArea::CreationOrder);
    return area;
}

QMdiArea* CMDIClientWnd::GetArea() const
{
    return qobject_cast<QMdiArea*>(GetSafeWidget());
}
