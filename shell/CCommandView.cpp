#include "shell/CCommandView.h"

#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/CommandMenu.h"
#include "platform/docview/Resources.h"
#include "platform/frames/CFrameWnd.h"
#include "shell/CommandKeys.h"

IMPLEMENT_DYNCREATE(CCommandView, CView)

BEGIN_MESSAGE_MAP(CCommandView, CView)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// Keys that type no character: each is a key no command has. The F-keys
// of the menu never come here; the frame's accelerators take them first.
BOOL IsKeyWithoutCharacter(UINT nChar)
{
    return (nChar >= VK_PRIOR && nChar <= VK_DOWN) || nChar == VK_INSERT || nChar == VK_DELETE ||
           (nChar >= VK_F1 && nChar <= VK_F12);
}

} // namespace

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

void CCommandView::BeginOneKey(CView* pReturnTo)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return;
    pFrame->SetActiveView(this);
    m_bOneKey = TRUE;
    m_pReturnView = pReturnTo != this ? pReturnTo : nullptr;
    ShowAnswer(AfxTranslateText(kCommandPrompt));
}

void CCommandView::EndOneKey()
{
    if (!m_bOneKey)
        return;
    m_bOneKey = FALSE;
    CView* pReturnTo = m_pReturnView;
    m_pReturnView = nullptr;
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && pReturnTo != nullptr)
        pFrame->SetActiveView(pReturnTo);
}

void CCommandView::ShowAnswer(LPCTSTR lpszText)
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetMessageText(lpszText);
}

// Control characters (Enter, Tab, Escape, Backspace) are their keys' to answer.
void CCommandView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar > 0x20 && nChar != 0x7F)
        RunKey(nChar);
    CView::OnChar(nChar, nRepCnt, nFlags);
}

void CCommandView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE && m_bOneKey) {
        EndOneKey();
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
    } else if (IsKeyWithoutCharacter(nChar) || nChar == VK_SPACE || nChar == VK_RETURN || nChar == VK_TAB ||
               nChar == VK_BACK) {
        EndOneKey();
        ShowAnswer(NoCommandAnswer(0));
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Focus taken elsewhere (a click on another pane) ends the wait for a key:
// the focus is where the user put it.
void CCommandView::OnKillFocus(CWnd* pNewWnd)
{
    m_bOneKey = FALSE;
    m_pReturnView = nullptr;
    CView::OnKillFocus(pNewWnd);
}

void CCommandView::RunKey(UINT nChar)
{
    const CommandKey* pKey = FindCommandKey(nChar);
    if (pKey == nullptr || pKey->kind != CommandKind::Command) {
        EndOneKey();
        ShowAnswer(pKey != nullptr ? CommandAnswer(*pKey) : NoCommandAnswer(nChar));
        return;
    }
    // Through the main frame, as a menu item's command goes, so that the
    // application's commands (Quit) are reached too; the document window's
    // routing ends the wait for a key before the command runs. Posted: a
    // command may close this pane's window, which must not happen under
    // the key's own handling.
    if (CWnd* pTop = GetTopLevelParent())
        pTop->PostMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(pKey->nCommand), 0), 0);
}
