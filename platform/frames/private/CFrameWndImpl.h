#pragma once

// Platform-internal toolkit glue of one frame window (includes Qt; never
// include it outside platform/): the widget that holds the frame's bars and
// panes, the menu bar of a top-level frame with the signals of its menus,
// and the key filter that gives the frame's accelerators the first look at
// every key pressed in its window.

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <vector>

class CFrameWnd;
class CMenu;
class QMenu;
class QMenuBar;
class QWidget;

class CFrameWndImpl : public QObject
{
public:
    // pMainWindow is the frame's widget for a top-level frame (its central
    // widget is the container), null for a frame whose own widget is the
    // container.
    CFrameWndImpl(CFrameWnd* pFrame, QMainWindow* pMainWindow, QWidget* pContainer);
    ~CFrameWndImpl() override;

    // The frame is going away: no key, menu signal or resize reaches it
    // from now on, and the glue goes once no delivery of its own runs.
    void Release();

    QWidget* Container() const { return m_pContainer; }
    QMainWindow* MainWindow() const { return m_pMainWindow; }

    // Shows the menu's popups in the menu bar (top-level frames only); null
    // empties the bar.
    void InstallMenu(CMenu* pMenu);
    CMenu* InstalledMenu() const { return m_pMenu; }
    QMenuBar* MenuBar() const;
    // Opens the bar's first popup; FALSE when the bar shows none.
    bool OpenMenuBar();

    // The area's subwindow that holds a child frame's widget.
    void SetSubWindow(QMdiSubWindow* pSubWindow);
    QMdiSubWindow* SubWindow() const;

    // Gives the key filter the first look again, ahead of filters that the
    // toolkit's own widgets installed since (the multiple-document area
    // takes Ctrl+Tab for itself).
    void PutKeyFilterFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Disconnect();
    void ConnectPopups(CMenu* pMenu);
    bool TranslateKey(QObject* watched, QEvent* event);
    void KeepCaption();

    CFrameWnd* m_pFrame;
    QPointer<QMainWindow> m_pMainWindow;
    QPointer<QWidget> m_pContainer;
    QPointer<QMdiSubWindow> m_pSubWindow;
    CMenu* m_pMenu = nullptr;
    std::vector<QMetaObject::Connection> m_menuConnections;
};
