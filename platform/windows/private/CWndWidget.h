#pragma once

// Platform-internal (includes Qt; never include it outside platform/).

#include <QWidget>

#include <functional>

#include "platform/windows/AccessibleContent.h"

class CWndImpl;

// The platform's own window widget: paints the window's screen picture and
// nothing else, and keeps keys to itself (no focus chain, no propagation to
// the parent widget).
class CWndWidget : public QWidget
{
public:
    CWndWidget(QWidget* pParent, Qt::WindowFlags flags);
    // A window being released forgets its description, whose function may
    // not outlive it.
    void SetImpl(CWndImpl* pImpl)
    {
        m_pImpl = pImpl;
        if (pImpl == nullptr)
            SetAccessibleDescriber(nullptr);
    }

    // What the picture shows, for screen readers (WindowAccessible.cpp):
    // described afresh at the first question after a new declaration.
    const CAccessibleContent& AccessibleContent() const
    {
        if (m_describeAnew) {
            m_accessible = m_describe ? m_describe() : CAccessibleContent();
            m_describeAnew = false;
        }
        return m_accessible;
    }
    // The description last given out, without describing anew.
    const CAccessibleContent& LastAccessibleContent() const { return m_accessible; }
    void SetAccessibleDescriber(std::function<CAccessibleContent()> describe)
    {
        m_describe = std::move(describe);
        m_describeAnew = true;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    CWndImpl* m_pImpl = nullptr;
    std::function<CAccessibleContent()> m_describe;
    mutable CAccessibleContent m_accessible;
    mutable bool m_describeAnew = false;
};
