#include "platform/frames/MessageBox.h"

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "platform/core/CString.h"
#include "platform/docview/CWinApp.h"
#include "platform/docview/Resources.h"
#include "platform/windows/private/StandIns.h"

namespace {

// Without an application object no box can be made at all. The variable counts when it holds any
// text, so a value of "0" also turns the boxes off.
bool NobodyToAsk()
{
    return qApp == nullptr || QGuiApplication::platformName() == QLatin1String("offscreen") ||
           !qEnvironmentVariableIsEmpty("SKYLARK_NO_MESSAGE_BOXES");
}

// The icon bits are masked off first: MB_YESNO with MB_ICONQUESTION is 0x24, which leaves 0x04 and
// answers IDNO. The default serves the types that have a Cancel button.
int SafestAnswer(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    // With no icon given, a plain OK box gets the warning sign and a box that offers a choice the
    // question mark.
    default: return (nType & MB_TYPEMASK) == MB_OK ? QMessageBox::Warning : QMessageBox::Question;
    }
}

// Takes the result of exec; Cancel and whatever is not listed become IDCANCEL.
int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    default: return IDCANCEL;
    }
}

} // namespace

BOOL AfxCanAskUser()
{
    return !NobodyToAsk();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    const char* text = lpszText ? lpszText : "";
    if (auto pfnAnswer = AfxGetStandIns().pfnMessageBox)
        return pfnAnswer(text, nType);
    if (NobodyToAsk()) {
        std::fprintf(stderr, "skylark: %s\n", text);
        return SafestAnswer(nType);
    }
    // The caption is the application's name; with no application object,
    // the toolkit's (the program's file name).
    CWinApp* app = AfxGetApp();
    const QString caption =
        app && app->m_pszAppName ? QString::fromLocal8Bit(app->m_pszAppName) : QCoreApplication::applicationName();
    // The active window becomes the parent, so the box stays in front of it; with none active the
    // box has no parent.
    QMessageBox box(IconOf(nType), caption, QString::fromUtf8(AfxTranslateText(text)), ButtonsOf(nType),
                    QApplication::activeWindow());
    return AnswerOf(box.exec());
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    AfxLoadString(nIDPrompt, text);
    return AfxMessageBox(static_cast<LPCTSTR>(text), nType, nIDHelp);
}
