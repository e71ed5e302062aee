#pragma once

#include <vector>

#include "browser/BrowserKeys.h"
#include "browser/BrowserResources.h"
#include "browser/ColumnFit.h"
#include "browser/NameRun.h"
#include "browser/CDirHistory.h"
#include "browser/CTypeAhead.h"
#include "model/CDirLevel.h"
#include "model/EntryCommands.h"
#include "platform/surface/CFont.h"
#include "platform/docview/CView.h"
#include "platform/windows/CDirectoryWatch.h"
#include "platform/windows/AccessibleContent.h"

class CDC;
class CPen;
class CRect;
class CPrintInfo;

// The directory browser: the parent directory's subdirectories on the
// left with the directory the user stands in boxed, that directory's
// subdirectories on the right. The arrow keys only change paths, empty the
// levels that change and mark them stale; every paint rescans what is
// stale, lays both columns out, plays a pending transition and draws the
// picture through one offscreen surface. The directories of both columns
// are watched: when one changes on disk, its level is emptied and marked
// stale as a key would, and the next paint reads it again.
//
// Copy puts the current directory's Linux path on the clipboard; a
// right-click on a name, or the Menu key or Shift+F10 (on the current
// directory), opens the context menu on that directory.
class CSkylarkView : public CView, public CEntryMenuTarget
{
    DECLARE_DYNCREATE(CSkylarkView)
public:
    CSkylarkView();
    ~CSkylarkView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    const CDirLevel& GetParentLevel() const { return m_parentLevel; }
    const CDirLevel& GetCurrentLevel() const { return m_currentLevel; }
    const CDirLevel& GetPrevParentLevel() const { return m_prevParentLevel; }
    const CDirLevel& GetPrevCurrentLevel() const { return m_prevCurrentLevel; }
    BOOL IsRescanParent() const { return m_rescanParent; }
    BOOL IsRescanCurrent() const { return m_rescanCurrent; }

    // Reads both columns again at the next paint, which it asks for
    // (View > Refresh); refreshes until then are one.
    void Refresh();

    std::string GetMenuEntry() const override { return m_menuEntry; }

    // The directory the browser stands in (the right column's path).
    const CText& GetCurrentPath() const { return m_currentLevel.GetPath(); }
    // Moves to a directory given by its drive path ("C:", "C:\dir"). A move
    // one level up or down, or to a sibling, is the one its key makes,
    // transition and all; a longer jump shows the new place at once.
    void GoToDirectory(const CText& path);
    // Back and forward through the directories this browser has stood in;
    // FALSE when there is none that way (or a paint is in progress).
    BOOL GoBack();
    BOOL GoForward();
    BOOL CanGoBack() const { return m_history.CanGoBack(); }
    BOOL CanGoForward() const { return m_history.CanGoForward(); }

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnParentDirectoryChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCurrentDirectoryChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEntryCopyPath();

protected:
    // Another browser's announcements are ignored, so that two browsers on
    // one document never keep repainting each other.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

private:
    // The subdirectory scans: each refills its level when its rescan flag
    // is set and clears the flag. Both return 1 when there was nothing to
    // do, 0 otherwise.
    int ScanParentLevel();
    int ScanCurrentLevel();
    // A level read again takes the widths its names were measured at from
    // a snapshot of the same directory measured as the column measures.
    void AdoptWidths(CDirLevel& level, UINT measure) const;

    static void AddDriveEntry(CDirLevel& level);

    // Empties a column and marks it stale, as the keys do; the drive level
    // keeps its drive entry.
    void MarkParentStale();
    void MarkCurrentStale();
    // Watches the directories the columns show now, and no others.
    void WatchShownDirectories();

    // Keys and the mouse (CSkylarkViewKeys.cpp).
    BOOL IsAtDrive() const;
    // One step of a key of the table, where the columns allow it.
    void Move(BrowserMove move);
    void GoToParent();
    // Makes `path` the current directory and its parent the left column,
    // both to be read at the next paint.
    void StandIn(const CText& path);
    // When the current directory is to be read again but is gone, moves at
    // once to the nearest directory above it that is still there and says
    // so in the status bar (CSkylarkView.cpp).
    void LeaveRemovedDirectory();
    void GoToSibling(int delta);
    // Makes the left column's entry at `index` current, as Up and Down do;
    // nothing when it is current already.
    void GoToSiblingAt(int index);
    void ShowCurrentSibling();
    BOOL GoIntoFirstSubdirectory();
    void GoIntoSubdirectory(const CDirEntry& entry);
    void GoWhereClicked(CPoint point);
    // The drive path of the name at a client point (either column); empty
    // when no name is there.
    CText PathOfNameAt(CPoint point) const;
    // Both columns emptied and pointed at `path` and its parent.
    void JumpTo(const CText& path);
    // Goes to a directory the history gave; FALSE for none.
    BOOL GoToRecorded(const CText* pPath);
    void TakeSnapshots();

    // Columns (CSkylarkViewLevels.cpp): the layouts give boxes, states and
    // colours and draw nothing; DrawLevels draws the final picture.
    void LayoutParentLevel(CDC* pSurface, const CRect& client);
    void LayoutCurrentLevel(CDC* pSurface, const CRect& client);
    void DrawLevels(CDC* pSurface);
    void AnnouncePath();
    void DrawParentLabel(CDC* pSurface, const CRect& client, int x0, CFont& rotated);
    void DrawParentColumn(CDC* pSurface, const CRect& client, int x0, CPen& currentPen, CPen& otherPen);
    void DrawCurrentColumn(CDC* pSurface, const CRect& client, const CDirEntry* pBoxed, CPen& connectorPen);
    void DrawEntryName(CDC* pSurface, const CDirEntry& entry, RECT box, int clientHeight);
    void DrawEntryName(CNameRun& names, const CDirEntry& entry, const RECT& box, int clientHeight,
                       const CNameRun::Connector* pConnector);
    // Long columns fitted to a run of their entries (View > Fit Long
    // Columns): chooses what `level` shows, its entries in the font
    // `font`, a run that holds entry `current`, and keeps that choice in
    // the level.
    CColumnFit FitColumn(CDC* pSurface, const CRect& client, CDirLevel& level, int font, int current);
    // The height of one line in `font`.
    int LineHeightOf(CDC* pSurface, int font);
    // The "▲ n more" and "▼ n more" lines of a fitted column, at x in `font`.
    void DrawMoreLines(CDC* pSurface, const CRect& client, const CColumnFit& fit, int total, int x, int font);
    void DrawMoreLine(CDC* pSurface, const CRect& client, const char* arrow, int count, POINT at, int font);
    // The font an entry's state names, without antialiasing while readable
    // names are on; an unknown state draws in font 0.
    CFont& FontOf(int state);
    // The four edges of a box in the selected pen, clockwise from top-left.
    static void DrawOutline(CDC* pSurface, const RECT& box);

    // Transitions (CSkylarkViewAnimation.cpp).
    void AnimateDescend(CDC* pSurface, const CRect& client);
    void AnimateAscend(CDC* pSurface, const CRect& client);
    struct CTransition;
    BOOL PlayTransition(CDC* pSurface, const CRect& client, const CDirLevel& movingLevel, const CDirLevel& movers,
                        const CDirLevel& targets, int firstFrame, int lastFrame);
    void DrawTransitionFrame(CDC* pSurface, const CRect& client, CTransition& transition, int frame);

    // Status panel (CSkylarkViewStatus.cpp); answers the panel's texts,
    // each with its label.
    std::vector<CAccessibleText> DrawStatusPanel(CDC* pSurface);

    // Tells screen readers what the final picture shows
    // (CSkylarkViewAccessible.cpp).
    void DeclareContent(std::vector<CAccessibleText> statusTexts);

    void DrawBackground(CDC* pSurface, const CRect& client);

    CFont m_fonts[kBrowserFontCount];
    // The same fonts without antialiasing, for readable names: every glyph
    // then has pixels wholly in its colour.
    CFont m_readableFonts[kBrowserFontCount];
    CDirLevel m_parentLevel;
    CDirLevel m_currentLevel;
    CDirLevel m_prevParentLevel;
    CDirLevel m_prevCurrentLevel;
    // How the last layout fitted each column.
    CColumnFit m_parentFit;
    CColumnFit m_currentFit;
    // How the surface measured when each column's entries kept their
    // widths (CDC::GetTextMeasure).
    UINT m_parentMeasure = 0;
    UINT m_currentMeasure = 0;
    // How the snapshots' entries were measured when they were taken.
    UINT m_prevParentMeasure = 0;
    UINT m_prevCurrentMeasure = 0;
    // The names of crowded columns and transitions as piles of texts, kept
    // from one paint to the next.
    CPilePool m_piles;
    BOOL m_rescanParent = FALSE;
    BOOL m_rescanCurrent = FALSE;
    CDirectoryWatch m_parentWatch;
    CDirectoryWatch m_currentWatch;
    CTypeAhead m_typeAhead;
    // Every directory a paint has shown as the current one.
    CDirHistory m_history;
    // Wheel movement short of one notch, kept for the next message.
    int m_wheelRest = 0;
    // The Linux path of the directory the context menu was last opened on.
    std::string m_menuEntry;

    DECLARE_MESSAGE_MAP()
};
