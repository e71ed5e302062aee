// Enter or a double-click on a file opens it: the desktop's opener (a
// stand-in on PATH here) is asked for the file's Linux path.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <fstream>
#include <sstream>

#include "tests/filelist/FileListFixture.h"
#include "tests/support/ScopedEnv.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

std::string ContentOf(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the opener was asked for, once it has written it.
std::string OpenedPath(const std::string& record)
{
    QElapsedTimer bound;
    bound.start();
    while (ContentOf(record).empty() && bound.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ContentOf(record);
}

} // namespace

TEST_F(FileListTest, EnterAndDoubleClickOpenTheFile)
{
    m_tree.File("docs/first.txt", "1");
    m_tree.File("docs/second.txt", "2");
    m_tree.File("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$SKYLARK_TEST_OPENED\"\n");
    m_tree.Chmod("bin/xdg-open", 0755);
    m_tree.Activate();
    const std::string record = m_tree.PathOf("opened");
    const ScopedEnv opened("SKYLARK_TEST_OPENED", record);
    const ScopedEnv path("PATH", m_tree.PathOf("bin"));
    CFileView* pView = CreateView();
    Announce("C:\\docs");
    AfxPumpMessages();
    const std::vector<std::string> names = Names(pView);
    ASSERT_EQ(names.size(), 2u);
    // The report view shows the list: the toolkit's tree view inside it.
    auto* pList = pView->GetSafeWidget()->findChild<QTreeView*>();
    ASSERT_NE(pList, nullptr);
    const QModelIndex second = pList->model()->index(1, 0);

    pList->setCurrentIndex(pList->model()->index(0, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(pList, &enter);
    EXPECT_EQ(OpenedPath(record), m_tree.PathOf("docs/" + names[0]));

    m_tree.Remove("opened");
    const QPointF point = pList->visualRect(second).center();
    const QPointF global = pList->viewport()->mapToGlobal(point);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(pList->viewport(), &event);
    }
    EXPECT_EQ(OpenedPath(record), m_tree.PathOf("docs/" + names[1]));
}
