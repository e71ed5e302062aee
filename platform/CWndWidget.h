#pragma once

// Platform-internal (includes Qt; never include it outside platform/).

#include <QWidget>

#include "platform/AccessibleContent.h"

class CWndImpl;

// The platform's own window widget: paints the window's screen picture and
// nothing else, and keeps keys to itself (no focus chain, no propagation to
// the parent widget).
class CWndWidget : public QWidget
{
public:
    CWndWidget(QWidget* pParent, Qt::WindowFlags flags);
    void SetImpl(CWndImpl* pImpl) { m_pImpl = pImpl; }

    // What the picture shows, for screen readers (WindowAccessible.cpp).
    const CAccessibleContent& AccessibleContent() const { return m_accessible; }
    void SetAccessibleContent(const CAccessibleContent& content) { m_accessible = content; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    CWndImpl* m_pImpl = nullptr;
    CAccessibleContent m_accessible;
};
