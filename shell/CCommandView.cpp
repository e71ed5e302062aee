/*
 * Paints the command strip: OnDraw fills an offscreen surface, draws the menu text over it and
 * then declares the same menu to screen readers.
 */
#include "shell/CCommandView.h"

#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/CommandMenu.h"

IMPLEMENT_DYNCREATE(CCommandView, CView)

CCommandView::CCommandView()
{
    // The size is in tenths of a point.
    m_fontMenu.CreatePointFont(80, "Courier");
}

CCommandView::~CCommandView() = default;

void CCommandView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    COffscreenDC surface(pDC);
    surface.FillSolidRect(client, kBrowserDarkBlue);
    surface.SetBkMode(TRANSPARENT);
    DrawCommandMenu(&surface);
    SetAccessibleContent(CommandMenuContent);
}

void CCommandView::DrawCommandMenu(CDC* surface)
{
    ::DrawCommandMenu(surface, &m_fontMenu);
}
