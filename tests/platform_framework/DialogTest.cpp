/*
 * Checks modal dialogs built from registered templates: the conversion from dialog units to
 * pixels, the controls that result, and the value DoModal returns for each way of closing. DoModal
 * does not return until the dialog ends, so the tests install a hook that runs once the dialog is
 * shown, acts on it or records what it sees, and ends it. The hook gets its data through a context
 * pointer, which must stay valid until DoModal is back. The unit tests at the start need neither a
 * dialog nor resources.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/frames/CDialog.h"
#include "platform/frames/private/DialogTemplate.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr UINT kAboutId = 100;
constexpr UINT kNoButtonId = 101;
constexpr UINT kIconId = 128;

// A 32 x 32 one-colour icon.
std::vector<const char*> MakeIconXpm()
{
    // Static because the returned vector holds pointers to its characters, which have to outlive
    // this call. All 32 lines share it.
    static const std::string row(32, '.');
    std::vector<const char*> xpm{"32 32 1 1", ". c #000080"};
    for (int i = 0; i < 32; ++i)
        xpm.push_back(row.c_str());
    return xpm;
}

// Positions and sizes are in dialog units. The two texts differ in how they treat an ampersand:
// with SS_NOPREFIX it is shown as it stands, without it "&M" marks a mnemonic and "&&" stands for
// one ampersand.
const AfxDialogControl kAboutControls[] = {
    {AfxControlClass::Icon, nullptr, 0xFFFF, 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON, kIconId},
    {AfxControlClass::Static, "Skylark & Co", 0xFFFF, 40, 10, 119, 8, WS_CHILD | WS_VISIBLE | SS_NOPREFIX},
    {AfxControlClass::Static, "&Mnemonic && more", 0xFFFF, 40, 25, 119, 8, WS_CHILD | WS_VISIBLE},
    {AfxControlClass::Button, "OK", IDOK, 178, 7, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
// Has no button at all, for the case where Enter finds no default button to press.
const AfxDialogControl kTextOnly[] = {
    {AfxControlClass::Static, "No buttons", 0xFFFF, 4, 4, 60, 8, WS_CHILD | WS_VISIBLE},
};
const DWORD kModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Dialogs under test, with the About box's shape.
class DialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept in a member, since the icon record stores a pointer into the vector and is used
        // until the resources are unregistered.
        m_iconXpm = MakeIconXpm();
        m_icons[0] = {kIconId, m_iconXpm.data(), nullptr};
        m_dialogs[0] = {kAboutId, 235, 55, kModalStyle, "About Skylark", "MS Sans Serif", 8, kAboutControls};
        m_dialogs[1] = {kNoButtonId, 100, 30, kModalStyle, "Plain", "MS Sans Serif", 8, kTextOnly};
        m_set.icons = m_icons;
        m_set.dialogs = m_dialogs;
        AfxRegisterResources(m_set);
    }
    void TearDown() override
    {
        // The hook may still hold the address of a local variable of the finished test, so it is
        // removed before another dialog can run.
        AfxSetModalHook(nullptr);
        AfxUnregisterResources(m_set);
    }

    std::vector<const char*> m_iconXpm;
    AfxIconResource m_icons[1]{};
    AfxDialogResource m_dialogs[2]{};
    AfxResourceSet m_set;
};

TEST(DialogUnits, MapQuarterWidthsAndEighthHeights)
{
    const DialogBaseUnits units{6, 13};
    struct Case {
        int x, y, cx, cy;
        CRect expected;
    };
    // Fractions are dropped from position and size separately. For the icon, 17 * 13 / 8 gives 27
    // and 20 * 13 / 8 gives 32, so the bottom is 59; converting the bottom edge 37 in one step
    // would give 60.
    const Case cases[] = {
        {0, 0, 235, 55, CRect(0, 0, 352, 89)},     // 235*6/4 = 352.5, 55*13/8 = 89.4
        {11, 17, 20, 20, CRect(16, 27, 46, 59)},   // the icon
        {178, 7, 50, 14, CRect(267, 11, 342, 33)}, // the OK button
        {4, 8, 4, 8, CRect(6, 13, 12, 26)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxMapDialogRect(units, c.x, c.y, c.cx, c.cy), c.expected) << c.x << "," << c.y;
}

TEST(DialogUnits, TemplateFontGivesPlausibleBaseUnits)
{
    // The font actually found differs between machines, so the units are only held to a range, and
    // a larger point size must give larger units.
    const DialogBaseUnits units = AfxGetDialogBaseUnits("MS Sans Serif", 8);
    EXPECT_GE(units.cxChar, 4);
    EXPECT_LE(units.cxChar, 9);
    EXPECT_GE(units.cyChar, 9);
    EXPECT_LE(units.cyChar, 18);
    const DialogBaseUnits larger = AfxGetDialogBaseUnits("MS Sans Serif", 16);
    EXPECT_GT(larger.cxChar, units.cxChar);
    EXPECT_GT(larger.cyChar, units.cyChar);
}

// What the hook does once the dialog shows.
enum class Action { Escape, Enter, ClickOk, Close };

// The context points to the action chosen by the test. Every branch must lead to the end of the
// dialog, or DoModal would go on waiting.
void EndBy(CDialog* pDialog, void* pContext)
{
    switch (*static_cast<Action*>(pContext)) {
    case Action::Escape: AfxSimulateKey(pDialog, VK_ESCAPE); break;
    case Action::Enter: AfxSimulateKey(pDialog, VK_RETURN); break;
    // Takes the first push button found, so this action fits only a template that has one, as the
    // About template does.
    case Action::ClickOk: pDialog->GetSafeWidget()->findChild<QPushButton*>()->click(); break;
    case Action::Close: pDialog->GetSafeWidget()->close(); break;
    }
}

TEST_F(DialogFixture, DoModalEndsWithTheResultOfTheWayItWasClosed)
{
    struct Case {
        Action action;
        UINT nTemplate;
        INT_PTR expected;
    };
    const Case cases[] = {
        {Action::Escape, kAboutId, IDCANCEL}, {Action::Enter, kAboutId, IDOK},    {Action::ClickOk, kAboutId, IDOK},
        {Action::Close, kAboutId, IDCANCEL},  {Action::Enter, kNoButtonId, IDOK}, // Enter means IDOK without a default
                                                                                  // button
    };
    for (const Case& c : cases) {
        // A local copy that can be changed, because the table entry is const and the hook takes a
        // plain void pointer. It lives until DoModal has returned.
        Action action = c.action;
        AfxSetModalHook(&EndBy, &action);
        CDialog dialog(c.nTemplate);
        EXPECT_EQ(dialog.DoModal(), c.expected) << static_cast<int>(c.action);
        // The window must be gone once DoModal returns, even though the dialog object still
        // exists.
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
}

TEST_F(DialogFixture, MissingTemplateGivesMinusOne)
{
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

// Builds the controls at their dialog-unit places, as the dialog shows them.
TEST_F(DialogFixture, ControlsFollowTheTemplate)
{
    // Holds copies of what the hook sees, because the widgets no longer exist when DoModal returns
    // and the checks run.
    struct Seen {
        QString prefixed;
        QString plain;
        QRect icon;
        QSize iconPixmap;
        QRect button;
        bool buttonDefault = false;
        QSize client;
        QString caption;
    } seen;
    AfxSetModalHook(
        [](CDialog* pDialog, void* pContext) {
            auto& s = *static_cast<Seen*>(pContext);
            QWidget* w = pDialog->GetSafeWidget();
            const auto labels = w->findChildren<QLabel*>();
            for (QLabel* label : labels) {
                // The labels have no names and are told apart by content: the one with a pixmap is
                // the icon, the one containing "Co" is the text without prefix handling, and the
                // other is the mnemonic text.
                if (!label->pixmap().isNull()) {
                    s.icon = label->geometry();
                    s.iconPixmap = label->pixmap().size();
                } else if (label->text().contains(QLatin1String("Co"))) {
                    s.prefixed = label->text();
                } else {
                    s.plain = label->text();
                }
            }
            auto* button = w->findChild<QPushButton*>();
            s.button = button->geometry();
            s.buttonDefault = button->isDefault();
            s.client = w->size();
            s.caption = w->windowTitle();
            // Ends the dialog after everything is recorded, which is why the test expects
            // IDCANCEL.
            AfxSimulateKey(pDialog, VK_ESCAPE);
        },
        &seen);
    CDialog dialog(kAboutId);
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);

    // Uses the same font units as the dialog, so the expected places hold whichever font the
    // machine supplies.
    const DialogBaseUnits units = AfxGetDialogBaseUnits("MS Sans Serif", 8);
    const CRect icon = AfxMapDialogRect(units, 11, 17, 20, 20);
    const CRect ok = AfxMapDialogRect(units, 178, 7, 50, 14);
    const CRect client = AfxMapDialogRect(units, 0, 0, 235, 55);
    EXPECT_EQ(seen.prefixed, QStringLiteral("Skylark & Co"));
    EXPECT_EQ(seen.plain, QStringLiteral("Mnemonic & more"));
    // Only the icon's position comes from the template; its size is that of the 32 x 32 picture,
    // not the 20 x 20 units mapped to pixels.
    EXPECT_EQ(seen.icon, QRect(icon.left, icon.top, 32, 32));
    EXPECT_EQ(seen.iconPixmap, QSize(32, 32));
    EXPECT_EQ(seen.button, QRect(ok.left, ok.top, ok.Width(), ok.Height()));
    EXPECT_TRUE(seen.buttonDefault);
    EXPECT_EQ(seen.client, QSize(client.Width(), client.Height()));
    EXPECT_EQ(seen.caption, QStringLiteral("About Skylark"));
}

// OnInitDialog runs before the dialog shows; OnCancel decides whether
// Escape ends it.
class StubbornDialog : public CDialog
{
public:
    StubbornDialog() : CDialog(kAboutId) {}
    BOOL OnInitDialog() override
    {
        // True only if the window already exists but is still hidden, which is the state an
        // override may rely on to fill in controls.
        initialised = GetSafeWidget() != nullptr && !GetSafeWidget()->isVisible();
        return CDialog::OnInitDialog();
    }
    int cancels = 0;
    bool initialised = false;

protected:
    void OnCancel() override
    {
        // Swallows the first cancel and passes the second on; the base class is what ends the
        // dialog, so without that call it stays open.
        if (++cancels >= 2)
            CDialog::OnCancel();
    }
};

TEST_F(DialogFixture, OverridesDecideHowTheDialogEnds)
{
    // The first Escape raises the count to 1 and leaves the dialog open; the second raises it to 2
    // and ends it with IDCANCEL.
    AfxSetModalHook([](CDialog* pDialog, void*) {
        AfxSimulateKey(pDialog, VK_ESCAPE);
        AfxSimulateKey(pDialog, VK_ESCAPE);
    });
    StubbornDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.cancels, 2);
    EXPECT_TRUE(dialog.initialised);
}

} // namespace
