// Commands through the frames: the active view first, then the child frame,
// the main frame and the application; menu items that nobody on that road
// handles show disabled and their accelerators do nothing; accelerators are
// translated before the focused view sees the key.

#include "tests/platform_framework/FrameworkFixture.h"

#include <QAction>
#include <QMenu>

#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

bool Enabled(UINT state)
{
    return state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0;
}

TEST_F(FrameworkTest, CommandOfOneViewIsEnabledOnlyWhileThatViewIsActive)
{
    NewDocument();
    FwChildFrame* pChild = ActiveChild();
    ASSERT_EQ(pChild->GetActiveView(), pChild->viewA);
    EXPECT_TRUE(Enabled(MenuState(ID_TEST_VIEW_A)));
    Command(ID_TEST_VIEW_A);
    EXPECT_EQ(pChild->viewA->commands, 1);

    pChild->SetActiveView(pChild->viewB);
    EXPECT_FALSE(Enabled(MenuState(ID_TEST_VIEW_A)));
    Command(ID_TEST_VIEW_A);
    EXPECT_EQ(pChild->viewA->commands, 1);
}

TEST_F(FrameworkTest, ItemsNobodyHandlesAreDisabledAndTheOthersFollowTheirHandlers)
{
    NewDocument();
    struct Case {
        UINT nID;
        bool enabled;
    };
    const Case cases[] = {
        {ID_EDIT_COPY, false}, {ID_TEST_LARGE_ICONS, false}, {ID_TEST_FRAME, true},
        {ID_FILE_NEW, true},   {ID_FILE_CLOSE, true},        {ID_FILE_SAVE, true},
        {ID_APP_EXIT, true},   {ID_WINDOW_NEW, true},        {ID_WINDOW_CASCADE, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(MenuState(c.nID)), c.enabled) << c.nID;
    Command(ID_TEST_FRAME);
    EXPECT_EQ(m_pFrame->frameCommands, 1);
}

TEST_F(FrameworkTest, ApplicationCommandsWorkWithNoDocumentOpen)
{
    EXPECT_TRUE(Enabled(MenuState(ID_FILE_NEW)));
    EXPECT_TRUE(Enabled(MenuState(ID_APP_EXIT)));
    // The bar check has no bar here: nobody takes it.
    EXPECT_FALSE(Enabled(MenuState(ID_VIEW_TOOLBAR)));
    Command(ID_FILE_NEW);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);
    Command(ID_APP_EXIT);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
}

TEST_F(FrameworkTest, AcceleratorsBecomeCommandsBeforeTheViewSeesTheKey)
{
    NewDocument();
    FwChildFrame* pChild = ActiveChild();
    FwViewA* pView = pChild->viewA;
    AfxSimulateKey(pView, 'N', 1, AFX_KEY_CONTROL);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);
    EXPECT_TRUE(pView->keys.empty());

    // Shift+F6 reaches view A's command while A is the active view...
    FwChildFrame* pSecond = ActiveChild();
    AfxSimulateKey(pSecond->viewA, VK_F6, 1, AFX_KEY_SHIFT);
    EXPECT_EQ(pSecond->viewA->commands, 1);
    // ...while F6 alone is no accelerator and goes to the view.
    AfxSimulateKey(pSecond->viewA, VK_F6);
    EXPECT_EQ(pSecond->viewA->keys, std::vector<UINT>{VK_F6});

    // An accelerator whose command nobody handles does nothing, and the key is gone.
    AfxSimulateKey(pSecond->viewA, 'C', 1, AFX_KEY_CONTROL);
    AfxSimulateKey(pSecond->viewA, VK_BACK, 1, AFX_KEY_ALT);
    EXPECT_EQ(pSecond->viewA->keys, std::vector<UINT>{VK_F6});
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);
}

TEST_F(FrameworkTest, PromptOfTheHighlightedCommandIsTheFramesMessage)
{
    m_pFrame->SetMessageText(static_cast<UINT>(ID_FILE_NEW));
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "Create a new document");
    m_pFrame->SetMessageText(static_cast<UINT>(ID_TEST_LARGE_ICONS));
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "");
    m_pFrame->SetMessageText(0u);
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "Ready");
    // A child frame's message goes to the main frame's.
    NewDocument();
    ActiveChild()->SetMessageText(static_cast<UINT>(ID_APP_EXIT));
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "Quit the application; prompts to save documents");

    // Highlighting an item of an open menu shows its prompt; closing the
    // menu gives "Ready" back.
    m_pFrame->SetMessageText(0u);
    CMenu* pFile = m_pFrame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(pFile, nullptr);
    QMenu* pMenu = pFile->GetQMenu();
    QAction* pNew = nullptr;
    for (QAction* pAction : pMenu->actions())
        if (pAction->data().toUInt() == ID_FILE_NEW)
            pNew = pAction;
    ASSERT_NE(pNew, nullptr);
    pMenu->popup(QPoint(0, 0));
    AfxPumpMessages();
    pMenu->setActiveAction(pNew);
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "Create a new document");
    pMenu->hide();
    AfxPumpMessages();
    EXPECT_EQ(std::string(m_pFrame->GetMessageText()), "Ready");
}

} // namespace
