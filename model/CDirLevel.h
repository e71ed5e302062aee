#pragma once

#include <type_traits>

#include "model/CDirEntry.h"
#include "model/CLinkedList.h"
#include "model/CText.h"

// One column of the browser: a directory path and that directory's
// subdirectories in file-system order, one owned CDirEntry each, with one
// of them current (-1 for none). The empty path stands for the drive level,
// the level above C: whose only entry is the drive itself.
class CDirLevel
{
public:
    CDirLevel();
    ~CDirLevel();
    CDirLevel(const CDirLevel&) = delete;
    CDirLevel& operator=(const CDirLevel&) = delete;

    CText& GetPath() { return m_path; }
    const CText& GetPath() const { return m_path; }
    void SetPath(const CText& path) { m_path = path; }

    // Takes ownership of the entry and makes the first entry current.
    void Add(CDirEntry* pEntry);
    // Deletes every entry; the path stays.
    void Clear();
    int GetCount() const { return m_entries.GetCount(); }
    // Walks from the head; null outside 0 .. count - 1.
    CDirEntry* GetEntry(int nIndex) const { return m_entries.GetAt(nIndex); }
    int GetCurrent() const { return m_current; }
    CDirEntry* GetCurrentEntry() const { return GetEntry(m_current); }

    // Makes current the entry named like the last component of `path` (the
    // one named exactly so, else the first named so ignoring case): it turns yellow with state 2, the old current entry
    // grey with state 0. Nothing changes when no entry has that name.
    void SelectByName(const char* path);
    // Moves the current position by delta; a move past either end lands on
    // the far end (negative or zero delta: the last entry, positive: the
    // first). On an empty level a positive move gives position 0, which no
    // entry holds.
    void MoveCurrent(int delta);
    // The first entry from position `start` on, going round past the last
    // entry to the first, whose name begins with `prefix` (ignoring case);
    // -1 when none does or the prefix is empty.
    int FindByPrefix(const CText& prefix, int start) const;
    // The entries the column shows: every one (from the start, after Clear
    // and after ShowAll), or a run of `count` from `first` that a long
    // column is fitted to.
    void ShowRun(int first, int count)
    {
        m_shownFirst = first;
        m_shownEnd = first + count;
    }
    void ShowAll() { ShowRun(0, kAll); }
    bool ShowsAll() const { return m_shownFirst == 0 && m_shownEnd == kAll; }
    bool IsShown(int index) const { return index >= m_shownFirst && index < m_shownEnd; }
    int GetShownFirst() const { return m_shownFirst; }
    // The shown entry whose box holds the point, the last one in list order when
    // boxes overlap (it is drawn over the others); -1 when none does.
    int EntryAt(POINT point) const;
    // Makes this level a deep copy of `source`: path, current position, the
    // entries shown and every entry's name, state, colour and box.
    void CopyFrom(const CDirLevel& source);

    // Adds every subdirectory of m_path (not "." or "..") in the order the
    // file system reports them, grey, with the given state; hidden ones only
    // while they are shown (HiddenEntries.h), except the one named exactly
    // pszAlwaysShown, the directory the user stands in. Does not clear the
    // level first; an unreadable path adds nothing.
    void FillSubdirectories(int nState, const char* pszAlwaysShown = nullptr);

    // Visits the entries in order in one walk: f(entry) or f(entry, index).
    template <class F>
    void ForEachEntry(F f)
    {
        VisitEntries<CDirEntry&>(m_entries, f);
    }
    template <class F>
    void ForEachEntry(F f) const
    {
        VisitEntries<const CDirEntry&>(m_entries, f);
    }

private:
    template <class Entry, class F>
    static void VisitEntries(const CLinkedList<CDirEntry>& entries, F& f)
    {
        int index = 0;
        for (CDirEntry* pEntry : entries) {
            if constexpr (std::is_invocable_v<F&, Entry, int>)
                f(static_cast<Entry>(*pEntry), index);
            else
                f(static_cast<Entry>(*pEntry));
            ++index;
        }
    }

    static constexpr int kAll = 0x7FFFFFFF;

    CText m_path;
    CLinkedList<CDirEntry> m_entries;
    int m_current;
    int m_shownFirst = 0;
    int m_shownEnd = kAll;
};
