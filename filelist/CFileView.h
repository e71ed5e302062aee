#pragma once

#include "platform/list/CImageList.h"

class CFileItem;
#include "platform/list/CListView.h"
#include "platform/core/FileApi.h"
#include "platform/windows/CDirectoryWatch.h"
#include "platform/core/CString.h"
#include "model/EntryCommands.h"

#include <string>
#include <vector>

// The pane that lists the files (never the subdirectories) of the browser's
// current directory in three report columns, in the order the file system
// reports them. It is read when the browser of its window announces a
// directory other than the one listed, when that directory changes on
// disk, and on Refresh; an announcement of the directory listed keeps the
// rows, their sort, selection and scroll position, and gives the total of
// its files back to g_totalBytes. Each item carries one CFileItem, owned by
// the view; texts are made when the control asks for them, and a click on
// a heading sorts by that column's records (a sort that a re-reading of the
// same directory keeps). Enter or a double-click on an item opens the file with the
// desktop's default application. Copy puts the selected files' paths on
// the clipboard, and the selected rows drag out as the same paths (copy
// only). A right-click, the Menu key or Shift+F10 opens the context menu on
// the selected files (on the directory listed when none is selected).
class CFileView : public CListView, public CEntryMenuTarget
{
    DECLARE_DYNCREATE(CFileView)
public:
    CFileView();
    ~CFileView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Reads the directory listed again (View > Refresh), from the event
    // loop: the refreshes and change notices that come before it are one.
    void RefreshList();

    // The Linux paths that Copy and a drag hand out: the selected files',
    // in the list's order.
    std::vector<std::string> PathsToCopy() const;
    // Whether PathsToCopy has any, without making them (asked at every
    // update of the menus and the toolbar, whatever the selection's size).
    BOOL HasPathsToCopy() const;
    std::string GetMenuEntry() const override { return m_menuEntry; }

protected:
    // Hint 0 only repaints; any other hint is the address of the directory
    // path to list.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Appends one item per file of the directory; lists nothing when the
    // directory cannot be searched.
    void FillFileList(LPCSTR lpszPath);
    // Makes the file's record and inserts its item at nItem (at or past the
    // end appends), adding the size to g_totalBytes once the control took
    // the item. FALSE when the record or the item could not be made.
    BOOL AddFileItem(int nItem, const WIN32_FIND_DATA& findData);
    // Deletes every item's record; the items stay, with no record.
    void FreeFileItems();

    // Lists the directory from scratch, watches it and keeps its total.
    void Refill(const CString& path);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnDirectoryChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefillDue(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemActivate(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnViewType(UINT nID);
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEntryOpen();
    afx_msg void OnUpdateEntryOpen(CCmdUI* pCmdUI);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnUpdateViewType(CCmdUI* pCmdUI);

    CImageList m_largeImages;
    CImageList m_smallImages;

private:
    // Whether an announcement comes from this window's own browser: one
    // sent from a view of another frame is not this list's to follow.
    BOOL IsFromOwnFrame(CView* pSender) const;
    // The Linux path of a record of the directory listed; empty when it has
    // none on drive C:.
    std::string LinuxPathOf(const CFileItem& record) const;
    // The record of the focused selected item, else of the first selected
    // one; null when none is selected.
    const CFileItem* ChosenRecord() const;
    // Opens the record's file with its application.
    void OpenRecord(const CFileItem& record);

    BOOL m_bListed = FALSE;
    CString m_listedPath;
    ULONGLONG m_listedBytes = 0;
    int m_nSortColumn = -1;       // the heading clicked last in this directory; -1 for none
    BOOL m_bRefillDue = FALSE;    // a refresh asked for that no refill has met yet
    BOOL m_bRefillPosted = FALSE; // its message is on its way
    CDirectoryWatch m_watch;
    std::string m_menuEntry;

    DECLARE_MESSAGE_MAP()
};
