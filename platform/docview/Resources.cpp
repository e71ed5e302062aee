/*
 * Keeps the registered resource sets in one list of addresses and answers each lookup by scanning
 * it from the newest set to the oldest. The typed finders share FindIn, while the version block,
 * having no number, is searched separately.
 */
#include "platform/docview/Resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/CString.h"

namespace {

// Newest registration last; lookups go from the back.
std::vector<const AfxResourceSet*>& Registry()
{
    // Built on first call, so sets registered by static objects in other source files find the
    // list ready.
    static std::vector<const AfxResourceSet*> sets;
    return sets;
}

// The member pointer picks which table of each set is scanned; within a table the first entry with
// the number wins.
template <typename T, typename Member>
const T* FindIn(Member member, UINT nID)
{
    const auto& sets = Registry();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it)
        for (const T& entry : (*it)->*member)
            if (entry.nID == nID)
                return &entry;
    return nullptr;
}

} // namespace

void AfxRegisterResources(const AfxResourceSet& set)
{
    Registry().push_back(&set);
}

void AfxUnregisterResources(const AfxResourceSet& set)
{
    auto& sets = Registry();
    auto it = std::find(sets.rbegin(), sets.rend(), &set);
    // A reverse iterator's base() lies one element further on, hence the std::next. With sets A,
    // B, A, removing A erases the last one and the first stays registered.
    if (it != sets.rend())
        sets.erase(std::next(it).base());
}

const AfxMenuResource* AfxFindMenuResource(UINT nID)
{
    return FindIn<AfxMenuResource>(&AfxResourceSet::menus, nID);
}

const AfxAcceleratorResource* AfxFindAcceleratorResource(UINT nID)
{
    return FindIn<AfxAcceleratorResource>(&AfxResourceSet::accelerators, nID);
}

LPCTSTR AfxFindStringResource(UINT nID)
{
    const AfxStringEntry* entry = FindIn<AfxStringEntry>(&AfxResourceSet::strings, nID);
    // Translated at each lookup, not at registration.
    return entry ? AfxTranslateText(entry->text) : nullptr;
}

const AfxToolBarResource* AfxFindToolBarResource(UINT nID)
{
    return FindIn<AfxToolBarResource>(&AfxResourceSet::toolbars, nID);
}

const AfxBitmapResource* AfxFindBitmapResource(UINT nID)
{
    return FindIn<AfxBitmapResource>(&AfxResourceSet::bitmaps, nID);
}

const AfxIconResource* AfxFindIconResource(UINT nID)
{
    return FindIn<AfxIconResource>(&AfxResourceSet::icons, nID);
}

const AfxDialogResource* AfxFindDialogResource(UINT nID)
{
    return FindIn<AfxDialogResource>(&AfxResourceSet::dialogs, nID);
}

const AfxVersionResource* AfxFindVersionResource()
{
    const auto& sets = Registry();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it)
        if ((*it)->version != nullptr)
            return (*it)->version;
    return nullptr;
}

LPCTSTR AfxFindVersionString(LPCTSTR lpszKey)
{
    // Only the newest version block is searched; a key missing there is not sought in older sets.
    const AfxVersionResource* version = AfxFindVersionResource();
    if (version == nullptr || lpszKey == nullptr)
        return nullptr;
    for (const AfxVersionString& s : version->strings)
        if (s.key != nullptr && std::strcmp(s.key, lpszKey) == 0)
            return s.value;
    return nullptr;
}

BOOL AfxLoadString(UINT nID, CString& rString)
{
    LPCTSTR text = AfxFindStringResource(nID);
    rString = text ? text : "";
    return text != nullptr;
}
