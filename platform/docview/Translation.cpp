// The program's texts in the user's language: one translation catalogue
// per language, skylark_<language>.qm, beside the program in a build tree
// (translations/) or in the installed tree's share/skylark/translations,
// and the toolkit's own catalogue for its dialogs. Every text of the
// program's resources has one context, "Skylark".

#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/docview/CWinApp.h"
#include "platform/docview/Resources.h"

namespace {

bool LoadCatalogue(const QLocale& locale, const QString& name, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

std::string FromCatalogue(LPCTSTR lpszText)
{
    return QCoreApplication::translate("Skylark", lpszText).toUtf8().toStdString();
}

} // namespace

void AfxLoadTranslations()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    const CWinApp* pApp = AfxGetApp();
    const QString name = QString::fromLocal8Bit(pApp != nullptr && pApp->m_pszExeName ? pApp->m_pszExeName : "skylark");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QLocale locale = QLocale::system();
    const bool translating =
        LoadCatalogue(locale, name,
                      {programFolder + QStringLiteral("/translations"),
                       programFolder + QStringLiteral("/../share/") + name + QStringLiteral("/translations")});
    AfxSetTextCatalogue(translating ? FromCatalogue : nullptr);
    if (translating)
        LoadCatalogue(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}
