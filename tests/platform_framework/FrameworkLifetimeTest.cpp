// Every way of closing something, asked for from inside the toolkit's own
// delivery (a menu's signal, a close event, a key an accelerator takes):
// the toolkit objects that took part in the delivery are still there when
// it returns, and what was closed is gone once the event loop has run.

#include "tests/platform_framework/FrameworkFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <functional>

#include "platform/frames/private/CFrameWndImpl.h"
#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

using Watched = std::vector<QPointer<QObject>>;

class CloseDuringDelivery;

struct ClosePath {
    const char* name;
    int documents; // opened first
    std::function<Watched(CloseDuringDelivery&)> deliver;
    int documentsAfter; // -1: the program ended
};

class CloseDuringDelivery : public FrameworkTest, public ::testing::WithParamInterface<ClosePath>
{
public:
    QWidget* MainWidget() const { return m_pFrame->GetSafeWidget(); }
    QMdiSubWindow* ActiveSubWindow() const { return ActiveChild()->GetFrameImpl()->SubWindow(); }
    // The accelerators' key filters of the main frame and of the active child.
    Watched FrameFilters() const { return {MainWidget(), m_pFrame->GetFrameImpl(), ActiveChild()->GetFrameImpl()}; }

    static void Press(QObject* pTarget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(QChar(key).toLower()));
        QApplication::sendEvent(pTarget, &press);
    }

    // Opens a popup of the menu bar and chooses the item by its mnemonic.
    Watched ChooseFromMenu(int nPopup, int key)
    {
        QMenu* menu = m_pFrame->GetMenu()->GetSubMenu(nPopup)->GetQMenu();
        return ChooseFrom(menu, key, {m_pFrame->GetFrameImpl(), MainWidget()});
    }

    static Watched ChooseFrom(QMenu* menu, int key, Watched watched)
    {
        menu->popup(QPoint(0, 0));
        AfxPumpMessages();
        for (QAction* action : menu->actions())
            watched.emplace_back(action);
        watched.emplace_back(menu);
        Press(menu, key);
        return watched;
    }
};

const ClosePath kPaths[] = {
    {"FileExitWithoutADocument", 0, [](CloseDuringDelivery& t) { return t.ChooseFromMenu(0, Qt::Key_X); }, -1},
    {"FileExitWithADocument", 1, [](CloseDuringDelivery& t) { return t.ChooseFromMenu(0, Qt::Key_X); }, -1},
    {"FileClose", 1, [](CloseDuringDelivery& t) { return t.ChooseFromMenu(0, Qt::Key_C); }, 0},
    // Activating a window rebuilds the Window list, the chosen item included.
    {"WindowListItem", 2, [](CloseDuringDelivery& t) { return t.ChooseFromMenu(2, Qt::Key_1); }, 2},
    {"MainWindowCloseButton", 1,
     [](CloseDuringDelivery& t) {
         Watched watched{t.MainWidget(), t.ActiveSubWindow()};
         t.MainWidget()->close();
         return watched;
     },
     -1},
    {"ChildCloseButton", 1,
     [](CloseDuringDelivery& t) {
         QMdiSubWindow* sub = t.ActiveSubWindow();
         Watched watched{sub, sub->widget()};
         sub->close();
         return watched;
     },
     0},
    {"ChildSystemMenuClose", 1,
     [](CloseDuringDelivery& t) {
         QMdiSubWindow* sub = t.ActiveSubWindow();
         return CloseDuringDelivery::ChooseFrom(sub->systemMenu(), Qt::Key_C, {sub, sub->widget()});
     },
     0},
    {"AcceleratorClose", 1,
     [](CloseDuringDelivery& t) {
         Watched watched = t.FrameFilters();
         CloseDuringDelivery::Press(t.MainWidget(), Qt::Key_W, Qt::ControlModifier);
         return watched;
     },
     0},
    {"AcceleratorExit", 1,
     [](CloseDuringDelivery& t) {
         Watched watched = t.FrameFilters();
         CloseDuringDelivery::Press(t.MainWidget(), Qt::Key_Q, Qt::ControlModifier);
         return watched;
     },
     -1},
};

TEST_P(CloseDuringDelivery, OutlivesTheDeliveryAndGoesWhenTheLoopRuns)
{
    const ClosePath& path = GetParam();
    for (int i = 0; i < path.documents; ++i)
        ASSERT_NE(NewDocument(), nullptr);
    AfxPumpMessages();
    const Watched watched = path.deliver(*this);
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_FALSE(watched[i].isNull()) << "object " << i << " was destroyed inside its own delivery";
    AfxPumpMessages();
    if (path.documentsAfter < 0) {
        EXPECT_EQ(m_app.m_pMainWnd, nullptr);
        for (const QPointer<QObject>& object : watched)
            EXPECT_TRUE(object.isNull() || qobject_cast<QAction*>(object) != nullptr ||
                        qobject_cast<QMenu*>(object) != nullptr)
                << "a window of the ended program is still there";
    } else {
        ASSERT_EQ(m_app.m_pMainWnd, m_pFrame);
        EXPECT_EQ(m_app.GetOpenDocumentCount(), path.documentsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, CloseDuringDelivery, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<ClosePath>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
