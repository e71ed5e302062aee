// The program's texts in the user's language: one translation catalogue
// per language, skylark_<language>.qm, beside the program in a build tree
// (translations/) or in the installed tree's share/skylark/translations,
// and the toolkit's own catalogue for its dialogs. Every text of the
// program's resources has one context, "Skylark".

#include <string>
#include <unordered_map>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/docview/CWinApp.h"
#include "platform/docview/Resources.h"

namespace {

bool g_translating = false;
// The texts asked for so far, each with its translation (node-based: the
// translations stay where they are as the table grows).
std::unordered_map<std::string, std::string> g_translated;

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

} // namespace

LPCTSTR AfxTranslateText(LPCTSTR lpszText)
{
    if (!g_translating || lpszText == nullptr || *lpszText == '\0')
        return lpszText;
    const auto found = g_translated.find(lpszText);
    if (found != g_translated.end())
        return found->second.c_str();
    const std::string translated = QCoreApplication::translate("Skylark", lpszText).toUtf8().toStdString();
    return g_translated.emplace(lpszText, translated).first->second.c_str();
}

void AfxLoadTranslations()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    const CWinApp* pApp = AfxGetApp();
    const QString name = QString::fromLocal8Bit(pApp != nullptr && pApp->m_pszExeName ? pApp->m_pszExeName : "skylark");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QLocale locale = QLocale::system();
    g_translated.clear();
    g_translating =
        LoadCatalogue(locale, name,
                      {programFolder + QStringLiteral("/translations"),
                       programFolder + QStringLiteral("/../share/") + name + QStringLiteral("/translations")});
    if (g_translating)
        LoadCatalogue(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}
