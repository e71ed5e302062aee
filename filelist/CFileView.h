#pragma once

#include "platform/list/CImageList.h"

class CFileItem;
#include "platform/list/CListView.h"
#include "platform/core/FileApi.h"
#include "platform/windows/CDirectoryWatch.h"
#include "platform/core/CString.h"
#include "model/EntryCommands.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "filelist/BranchWalk.h"
#include "filelist/FilePattern.h"
#include "platform/frames/CViewerWindow.h"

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
//
// A pattern (CFilespec) keeps the list to the files it matches, and the
// total to theirs; it stays with the view until it is changed. Files can be
// tagged; a tagged row shows a mark before its name, and tags last while
// the file stays listed (a re-reading of the same directory keeps them).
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
    // Reads the directory listed (or the branch) again at once.
    void RefillNow();

    // The pattern the listed files must match; setting one lists the
    // directory again through it.
    void SetFilespec(const CFilespec& filespec);
    const CFilespec& GetFilespec() const { return m_filespec; }
    // The files listed now and their total bytes.
    int GetFileCount();
    ULONGLONG GetListedBytes() const { return m_listedBytes; }

    // Tags or untags the selected files; turns every listed file's tag over.
    void TagSelected(BOOL bTag);
    void InvertTags();
    struct TagFigures {
        int nFiles = 0;
        ULONGLONG bytes = 0;
    };
    TagFigures GetTagFigures();
    // The C: paths of the tagged files in the list's order; empty when none
    // is tagged (Copy and the drag then take the selection).
    std::vector<CString> GetTaggedPaths();

    // The C: path of the selected file (the focused one of several); empty
    // when none is selected, or, with bFirstWhenNone, the first file's.
    CString GetSelectedPath(BOOL bFirstWhenNone = FALSE);
    // Opens the selected file with its application, as Enter does.
    void OpenSelectedFile();

    // Shows the selected file (the first when none is) in the viewer, which
    // then follows the selection until it is closed.
    void OpenAutoview();
    const CViewerWindow& GetViewer() const { return m_viewer; }

    // The files of the whole branch below the listed directory (Branch),
    // or of the whole of drive C: (Showall), with a column for each one's
    // directory: read in slices between the window's events, the status
    // bar telling how far. The same scope again, or another directory from
    // the browser, gives the plain list back.
    enum class BranchScope { None, Branch, Drive };
    void ToggleBranch(BranchScope scope);
    BranchScope GetBranchScope() const { return m_branch; }
    BOOL IsWalking() const { return m_pWalk != nullptr; }
    // Stops the walk; the files found so far stay listed.
    void StopWalk();

    // Prints the list, its shown columns, with the directory and the page
    // number on each page, through the print dialog (or the PDF file that
    // SKYLARK_PRINT_TO_PDF names).
    void PrintList();
    // The text of a cell as the list shows it: a tagged file's name with its mark.
    CString GetCellText(int nItem, int nColumn);
    // The Linux paths that Copy and a drag hand out, in the list's order:
    // the tagged files' when any is tagged, else the selected files'.
    std::vector<std::string> PathsToCopy() const;
    BOOL HasTaggedFiles() const;
    // Whether PathsToCopy has any, without making them (asked at every
    // update of the menus and the toolbar, whatever the selection's size).
    BOOL HasPathsToCopy() const;
    std::string GetMenuEntry() const override { return m_menuEntry; }

protected:
    // Hint 0 only repaints; any other hint is the address of the directory
    // path to list.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Printing: a page count from the rows, then each page's rows.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The title each printed page starts with: the directory and what the
    // list holds of it.
    CString GetPrintTitle() const;

    // Appends one item per file of the directory; lists nothing when the
    // directory cannot be searched.
    void FillFileList(LPCSTR lpszPath);
    // Makes the file's record and inserts its item at nItem (at or past the
    // end appends), adding the size to g_totalBytes once the control took
    // the item. FALSE when the record or the item could not be made.
    BOOL AddFileItem(int nItem, const WIN32_FIND_DATA& findData, const char* pszDirectory = nullptr);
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
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSelectionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBranchSlice(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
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
    CFileItem* RecordAt(int nItem);
    // The only way a record's tag changes, so that m_nTagged stays its count.
    void SetTagged(CFileItem& record, BOOL bTagged);
    CString PathOf(const CFileItem& record) const;
    // The item of ChosenRecord, or with bFirstWhenNone the first when none is selected; -1 for none.
    int ChosenItem(BOOL bFirstWhenNone) const;
    // The names tagged now, and the tags given again after a re-reading.
    std::vector<std::string> TaggedNames();
    void RetagNames(const std::vector<std::string>& names);
    void RedrawRows();
    void StartBranch(BranchScope scope);
    // Back to the plain list's columns; the rows are the caller's to refill.
    void EndBranch();
    void ShowWalkProgress(LPCTSTR lpszState);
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
    int m_nTagged = 0;            // records with m_tagged set, kept by SetTagged
    BOOL m_bRefillDue = FALSE;    // a refresh asked for that no refill has met yet
    BOOL m_bRefillPosted = FALSE; // its message is on its way
    CDirectoryWatch m_watch;
    CFilespec m_filespec;
    CViewerWindow m_viewer;
    CString m_viewedPath;            // what the viewer shows
    BOOL m_bSelectionPosted = FALSE; // a selection change waits to reach the viewer
    BranchScope m_branch = BranchScope::None;
    std::unique_ptr<CBranchWalk> m_pWalk;  // while a branch is being read
    std::deque<std::string> m_directories; // the branch's directories, relative, one each
    ULONGLONG m_nWalkedDirectories = 0;
    std::string m_menuEntry;

    DECLARE_MESSAGE_MAP()
};
