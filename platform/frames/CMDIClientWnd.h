#pragma once

// The multiple-document area of a main frame: the client window in which
// the child frames live (the toolkit's MDI area).

#include "platform/windows/CWnd.h"

class QMdiArea;

class CMDIClientWnd : public CWnd
{
    DECLARE_DYNAMIC(CMDIClientWnd)
public:
    CMDIClientWnd() = default;

    // Platform-internal.
    QMdiArea* GetArea() const;

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;
};
