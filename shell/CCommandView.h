#pragma once

#include "platform/surface/CFont.h"
#include "platform/docview/CView.h"

// The strip along the bottom of every document window that shows the
// fixed command menu, blue and yellow on dark blue. It only paints: the
// picture depends on nothing, and the browser's announcements just make
// the pane repaint (the view's default update).
class CCommandView : public CView
{
    DECLARE_DYNCREATE(CCommandView)
public:
    CCommandView();
    ~CCommandView() override;

    void DrawCommandMenu(CDC* surface);

protected:
    // The whole pane through one offscreen picture.
    void OnDraw(CDC* pDC) override;

    CFont m_fontMenu; // "Courier" 8 pt, fixed pitch so that the keys fall on their letters
};
