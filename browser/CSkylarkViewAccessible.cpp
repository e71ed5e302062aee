// What a screen reader is told the browser shows: the two columns as lists
// of directory names, each named by the directory whose entries it lists
// (the directory the user stands in current on the left), and the status
// panel's labelled texts, declared with every final picture so that every
// move is announced.

#include "browser/BrowserGlobals.h"
#include "browser/CSkylarkView.h"
#include "platform/docview/Resources.h"

namespace {

CAccessibleList ListOf(const CDirLevel& level, std::string name, int current)
{
    CAccessibleList list;
    list.name = std::move(name);
    list.description = level.GetPath().GetText();
    level.ForEachEntry([&](const CDirEntry& entry) { list.items.emplace_back(entry.GetName().GetText()); });
    list.current = current;
    return list;
}

// The left column holds the directory the user stands in and its
// siblings: the entries of the level's directory, or at the top the drive.
std::string LeftColumnName(const CDirLevel& level)
{
    const std::string path = level.GetPath().GetText();
    return static_cast<LPCTSTR>(path.empty() ? CString(AfxTranslateText("Drives"))
                                             : AfxFormatTranslated("Directories in %s", path.c_str()));
}

std::string RightColumnName(const CDirLevel& level)
{
    return static_cast<LPCTSTR>(AfxFormatTranslated("Subdirectories of %s", level.GetPath().GetText()));
}

} // namespace

// The columns are described from the levels when a screen reader asks;
// the status texts as this picture showed them.
void CSkylarkView::DeclareContent(std::vector<CAccessibleText> statusTexts)
{
    SetAccessibleContent([this, texts = std::move(statusTexts)] {
        CAccessibleContent content;
        content.lists.push_back(ListOf(m_parentLevel, LeftColumnName(m_parentLevel), m_parentLevel.GetCurrent()));
        content.lists.push_back(ListOf(m_currentLevel, RightColumnName(m_currentLevel), -1));
        content.texts = texts;
        return content;
    });
}
