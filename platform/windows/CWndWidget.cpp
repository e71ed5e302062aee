/*
 * Shows a window's finished screen picture and keeps keys from travelling to parent widgets; the
 * drawing itself and the window messages are handled by the attached CWndImpl.
 */
#include "platform/windows/private/CWndWidget.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/windows/private/CWndImpl.h"
#include "platform/surface/private/DeviceScale.h"
#include "platform/windows/private/WindowAccessible.h"

CWndWidget::CWndWidget(QWidget* pParent, Qt::WindowFlags flags) : QWidget(pParent, flags)
{
    // Promises the toolkit that paintEvent covers every pixel, which its white fill does even
    // without a picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    AfxInstallAccessibleFactory();
}

void CWndWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect rc = event->rect();
    painter.fillRect(rc, Qt::white);
    if (m_pImpl != nullptr && !m_pImpl->Screen().isNull())
        painter.drawImage(QRectF(rc), m_pImpl->Screen(),
                          QRectF(AfxDeviceRect(rc, m_pImpl->Screen().devicePixelRatio())));
}

void CWndWidget::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void CWndWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

bool CWndWidget::focusNextPrevChild(bool)
{
    // Keeps Tab from moving the focus, so it arrives as an ordinary key.
    return false;
}
