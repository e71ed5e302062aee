#pragma once

#include "platform/CImageList.h"
#include "platform/CListView.h"
#include "platform/FileApi.h"

// The pane that lists the files (never the subdirectories) of the browser's
// current directory in three report columns. Every path the browser of its
// window announces through the document refills it from scratch, in the
// order the file system reports the files; the path is kept only to open a
// file: Enter or a double-click on an item opens the file with the
// desktop's default application. Each item carries one CFileItem, owned by the view; texts are
// made when the control asks for them, and a click on a heading sorts by
// that column's records.
class CFileView : public CListView
{
    DECLARE_DYNCREATE(CFileView)
public:
    CFileView();
    ~CFileView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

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

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemActivate(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnViewType(UINT nID);
    afx_msg void OnUpdateViewType(CCmdUI* pCmdUI);

    CImageList m_largeImages;
    CImageList m_smallImages;

private:
    // Whether an announcement comes from this window's own browser: one
    // sent from a view of another frame is not this list's to follow.
    BOOL IsFromOwnFrame(CView* pSender) const;

    // The directory listed, as announced.
    CString m_directory;

    DECLARE_MESSAGE_MAP()
};
