/*
 * Ties a frame to its Qt widgets by turning toolkit events into calls on the frame. An event
 * filter passes key presses to PreTranslateMessage, container resizes to RecalcLayout, and puts
 * the frame's caption back when Qt changes it. InstallMenu fills the menu bar and connects the
 * popups, so that choosing an item sends WM_COMMAND and hovering shows its prompt. The callbacks
 * share m_pFrame, so Release cuts filters and connections before clearing it.
 */
#include "platform/frames/private/CFrameWndImpl.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CMenu.h"
#include "platform/surface/private/ShownText.h"
#include "platform/windows/private/CWndImpl.h"
#include "platform/windows/private/ToolkitLifetime.h"

CFrameWndImpl::CFrameWndImpl(CFrameWnd* pFrame, QMainWindow* pMainWindow, QWidget* pContainer)
    : m_pFrame(pFrame), m_pMainWindow(pMainWindow), m_pContainer(pContainer)
{
    // A frame built without a main window installs no filter, so neither keys nor resizes reach it
    // through this object.
    if (m_pMainWindow != nullptr) {
        // The central widget's size is the frame's client area: the bars
        // and panes follow it.
        m_pContainer->installEventFilter(this);
        qApp->installEventFilter(this);
    }
}

CFrameWndImpl::~CFrameWndImpl()
{
    Disconnect();
}

// Runs from Release and again from the destructor; the emptied list makes the second pass
// harmless. qApp can already be null when the application is shutting down.
void CFrameWndImpl::Disconnect()
{
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
    if (m_pContainer != nullptr)
        m_pContainer->removeEventFilter(this);
    for (const auto& c : m_menuConnections)
        disconnect(c);
    m_menuConnections.clear();
}

// The menu lambdas use m_pFrame unchecked, so they must be disconnected before it becomes null.
void CFrameWndImpl::Release()
{
    Disconnect();
    m_pFrame = nullptr;
    m_pMenu = nullptr;
    AfxDestroyToolkitObject(this);
}

void CFrameWndImpl::SetSubWindow(QMdiSubWindow* pSubWindow)
{
    m_pSubWindow = pSubWindow;
}

QMdiSubWindow* CFrameWndImpl::SubWindow() const
{
    return m_pSubWindow.data();
}

// Installing a filter that is installed already moves it to the front.
void CFrameWndImpl::PutKeyFilterFirst()
{
    if (m_pMainWindow != nullptr)
        qApp->installEventFilter(this);
}

QMenuBar* CFrameWndImpl::MenuBar() const
{
    return m_pMainWindow ? m_pMainWindow->menuBar() : nullptr;
}

bool CFrameWndImpl::OpenMenuBar()
{
    QMenuBar* bar = MenuBar();
    // The empty test also guards first() below, which must not be called on an empty list.
    if (bar == nullptr || !bar->isVisible() || bar->actions().isEmpty())
        return false;
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().first());
    return true;
}

// Installing the same menu again does nothing, but null always goes through and empties the bar.
// The bar shows the menu's own QAction objects, not copies.
void CFrameWndImpl::InstallMenu(CMenu* pMenu)
{
    QMenuBar* bar = MenuBar();
    if (bar == nullptr || (pMenu == m_pMenu && pMenu != nullptr))
        return;
    for (const auto& c : m_menuConnections)
        disconnect(c);
    m_menuConnections.clear();
    bar->clear();
    m_pMenu = pMenu;
    if (pMenu == nullptr || pMenu->GetQMenu() == nullptr)
        return;
    for (QAction* action : pMenu->GetQMenu()->actions())
        bar->addAction(action);
    ConnectPopups(pMenu);
}

// Recurses through nested popups, adding four connections for each to the one list InstallMenu
// clears. A File popup with one submenu gives eight. The index passed to OnInitMenuPopup is the
// popup's position in its direct parent.
void CFrameWndImpl::ConnectPopups(CMenu* pMenu)
{
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        CMenu* popup = pMenu->GetSubMenu(i);
        if (popup == nullptr)
            continue;
        m_menuConnections.push_back(connect(popup->GetQMenu(), &QMenu::aboutToShow, this, [this, popup, i] {
            m_pFrame->OnInitMenuPopup(popup, static_cast<UINT>(i), FALSE);
        }));
        m_menuConnections.push_back(connect(popup->GetQMenu(), &QMenu::aboutToHide, this, [this] {
            m_pFrame->SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
        }));
        // A menu also reports the actions of the popups it opened; each
        // action is taken only by the menu that holds it.
        QMenu* menu = popup->GetQMenu();
        m_menuConnections.push_back(connect(menu, &QMenu::triggered, this, [this, menu](QAction* action) {
            // An action without a stored id reads as 0 and sends no command.
            const UINT nID = action->data().toUInt();
            if (menu->actions().contains(action) && action->menu() == nullptr && nID != 0 &&
                nID != static_cast<UINT>(-1))
                m_pFrame->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(nID), 0), 0);
        }));
        m_menuConnections.push_back(connect(menu, &QMenu::hovered, this, [this, menu](QAction* action) {
            const UINT nID = action->data().toUInt();
            if (menu->actions().contains(action) && action->menu() == nullptr && !action->isSeparator())
                m_pFrame->SetMessageText(nID);
        }));
        ConnectPopups(popup);
    }
}

// The filter sits on the application and sees keys for every window, so only widgets whose
// top-level window is this main window count; a dialog's keys pass untouched. Returning true keeps
// the key from the focused widget.
bool CFrameWndImpl::TranslateKey(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || m_pMainWindow == nullptr || widget->window() != m_pMainWindow.data())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const UINT vk = AfxVirtualKeyFromQt(key->key());
    if (vk == 0)
        return false;
    // Stored before the lookup because the message carries only the key code: Alt shows in its
    // type, but Ctrl and Shift do not appear in it at all.
    AfxSetInputModifiers(key->modifiers());
    AfxMessage msg{(key->modifiers() & Qt::AltModifier) ? UINT(WM_SYSKEYDOWN) : UINT(WM_KEYDOWN), vk, 0, 0,
                   CWndImpl::FromWidgetOrAncestor(widget)};
    if (!m_pFrame->PreTranslateMessage(&msg))
        return false;
    event->accept();
    return true;
}

// A maximised subwindow of the multiple-document area writes its own title
// into the main window's ("Skylark - Wren1 - [Wren2]"); the caption stays
// the one the frame gave.
void CFrameWndImpl::KeepCaption()
{
    const QString caption = AfxShownCaption(m_pFrame->GetWindowTextString());
    // Setting the title raises WindowTitleChange again; the comparison ends that loop on the
    // second pass.
    if (!caption.isEmpty() && m_pMainWindow->windowTitle() != caption)
        m_pMainWindow->setWindowTitle(caption);
}

bool CFrameWndImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pFrame == nullptr)
        return false;
    if (event->type() == QEvent::KeyPress)
        return TranslateKey(watched, event);
    if (event->type() == QEvent::WindowTitleChange && watched == m_pMainWindow.data())
        KeepCaption();
    if (watched == m_pContainer.data() && event->type() == QEvent::Resize)
        m_pFrame->RecalcLayout();
    return false;
}
