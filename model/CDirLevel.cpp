#include "model/CDirLevel.h"

#include <cstring>
#include <memory>

#include "model/HiddenEntries.h"
#include "platform/core/FileApi.h"

namespace {

// The name a path ends in: the text after its last backslash, where the
// first character is never taken for one. For a path without a backslash
// (the drive path C:) that is the text from the second character on, so the
// drive entry is never matched by its own path.
const char* LastComponent(const char* path)
{
    std::size_t position = std::strlen(path);
    while (position > 0 && path[position] != '\\')
        --position;
    return path + position + 1;
}

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

CDirLevel::CDirLevel() : m_current(-1) {}

CDirLevel::~CDirLevel() = default;

void CDirLevel::Add(CDirEntry* pEntry)
{
    m_entries.AddTail(pEntry, 0);
    m_current = 0;
}

void CDirLevel::Clear()
{
    m_entries.RemoveAndDeleteAll();
    m_current = -1;
    ShowAll();
}

void CDirLevel::SelectByName(const char* path)
{
    if (path == nullptr || *path == '\0')
        return;
    const CText sought(LastComponent(path));
    CNameMatch match(sought);
    ForEachEntry([&](const CDirEntry& entry, int index) { match.Offer(entry.GetName(), index); });
    const int found = match.GetPosition();
    if (found < 0)
        return;
    if (CDirEntry* pOld = GetCurrentEntry()) {
        pOld->SetState(CDirEntry::kStateParent);
        pOld->SetColour(CDirEntry::kGrey);
    }
    m_current = found;
    CDirEntry* pNew = GetCurrentEntry();
    pNew->SetState(CDirEntry::kStateSelected);
    pNew->SetColour(CDirEntry::kYellow);
}

void CDirLevel::MoveCurrent(int delta)
{
    const int count = GetCount();
    const long long target = static_cast<long long>(m_current) + delta;
    if (target >= 0 && target < count)
        m_current = static_cast<int>(target);
    else
        m_current = delta <= 0 ? count - 1 : 0;
}

int CDirLevel::FindByPrefix(const CText& prefix, int start) const
{
    const int count = GetCount();
    if (count == 0 || prefix.GetLength() == 0)
        return -1;
    const int first = ((start % count) + count) % count;
    int found = -1;
    int foundRank = count;
    ForEachEntry([&](const CDirEntry& entry, int index) {
        const int rank = (index - first + count) % count;
        if (rank < foundRank && prefix.IsPrefixOf(entry.GetName())) {
            found = index;
            foundRank = rank;
        }
    });
    return found;
}

int CDirLevel::EntryAt(POINT point) const
{
    int found = -1;
    ForEachEntry([&](const CDirEntry& entry, int index) {
        if (IsShown(index) && CRect(*entry.GetBox()).PtInRect(point))
            found = index;
    });
    return found;
}

void CDirLevel::CopyFrom(const CDirLevel& source)
{
    if (&source == this)
        return;
    Clear();
    m_current = source.m_current;
    m_path = source.m_path;
    m_shownFirst = source.m_shownFirst;
    m_shownEnd = source.m_shownEnd;
    source.ForEachEntry([this](const CDirEntry& entry) {
        auto pCopy = std::make_unique<CDirEntry>(entry);
        m_entries.AddTail(pCopy.get(), 0);
        (void)pCopy.release(); // owned by the level now
    });
}

void CDirLevel::FillSubdirectories(int nState, const char* pszAlwaysShown)
{
    const CText pattern = m_path + CText("\\*.*");
    WIN32_FIND_DATAA data;
    // Asking for directories only lets the search skip the per-entry status
    // read wherever the directory entry already tells its type; every item
    // is still tested for the directory bit below.
    const CSearchHandle search(
        FindFirstFileExA(pattern.GetText(), FindExInfoBasic, &data, FindExSearchLimitToDirectories, nullptr, 0));
    if (!search.IsOpen())
        return;
    do {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsDotOrDotDot(data.cFileName))
            continue;
        if (!IsShownEntry(data) && (pszAlwaysShown == nullptr || std::strcmp(data.cFileName, pszAlwaysShown) != 0))
            continue;
        auto pEntry = std::make_unique<CDirEntry>(data.cFileName, nState, CDirEntry::kGrey);
        Add(pEntry.get());
        (void)pEntry.release(); // owned by the level now
    } while (FindNextFileA(search.Get(), &data));
}
