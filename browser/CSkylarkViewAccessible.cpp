// What a screen reader is told the browser shows: the two columns as lists
// of directory names (the directory the user stands in current on the
// left) and the status panel's labelled texts, declared with every final
// picture so that every move is announced.

#include "browser/BrowserGlobals.h"
#include "browser/CSkylarkView.h"
#include "platform/docview/Resources.h"

namespace {

CAccessibleList ListOf(const CDirLevel& level, const char* name, int current)
{
    CAccessibleList list;
    list.name = name;
    list.description = level.GetPath().GetText();
    level.ForEachEntry([&](const CDirEntry& entry) { list.items.emplace_back(entry.GetName().GetText()); });
    list.current = current;
    return list;
}

} // namespace

// The columns are described from the levels when a screen reader asks;
// the status texts as this picture showed them.
void CSkylarkView::DeclareContent(std::vector<CAccessibleText> statusTexts)
{
    SetAccessibleContent([this, texts = std::move(statusTexts)] {
        CAccessibleContent content;
        content.lists.push_back(
            ListOf(m_parentLevel, AfxTranslateText("Parent directory"), m_parentLevel.GetCurrent()));
        content.lists.push_back(ListOf(m_currentLevel, AfxTranslateText("Subdirectories"), -1));
        content.texts = texts;
        return content;
    });
}
