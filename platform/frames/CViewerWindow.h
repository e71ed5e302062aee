#pragma once

// A window that shows a long text one screenful at a time: the rows come
// from a source that makes them on demand from a position, so that the
// text behind them (a file of any size) is never held whole. The window
// has a vertical scroll bar over the positions, a status line, Up, Down,
// Page Up, Page Down, Home and End to move, W to turn line wrapping on or
// off, and Esc to close. It closes with its owner's top-level window.

#include <memory>
#include <vector>

#include "platform/core/CString.h"

class CWnd;
class CViewerWindowImpl; // platform-internal: the toolkit window

// One row of the window: its text (UTF-8) and the position of the next.
struct CViewerRow {
    CString text;
    ULONGLONG next = 0;
};

class CViewerSource
{
public:
    virtual ~CViewerSource() = default;
    // Positions run from 0 to the length; the scroll bar covers them.
    virtual ULONGLONG GetLength() const = 0;
    // Up to nRows rows from pos, which is a row's start; nWrap is the
    // width to wrap at in characters, 0 for no wrapping. Fewer rows at the end.
    virtual void GetRows(ULONGLONG pos, int nRows, int nWrap, std::vector<CViewerRow>& rows) = 0;
    // The start of the row that holds pos.
    virtual ULONGLONG GetRowStart(ULONGLONG pos, int nWrap) = 0;
    // What the status line says of the content ("UTF-8 text", "hex dump").
    virtual CString GetDescription() const = 0;
    // Whether wrapping means anything for this content.
    virtual BOOL CanWrap() const { return TRUE; }
};

class CViewerWindow
{
public:
    CViewerWindow();
    ~CViewerWindow(); // closes the window
    CViewerWindow(const CViewerWindow&) = delete;
    CViewerWindow& operator=(const CViewerWindow&) = delete;

    // Shows the source from its start under the title, opening the window
    // over pOwner's top-level window when it is not open.
    void Show(CWnd* pOwner, LPCTSTR lpszTitle, std::unique_ptr<CViewerSource> pSource);
    // Whether the window is open (the user may have closed it).
    BOOL IsOpen() const;
    void Close();

    // The rows shown now, top first, and whether lines wrap (for tests).
    std::vector<CString> GetShownRows() const;
    BOOL IsWrapping() const;
    void SetWrapping(BOOL bWrap);

private:
    std::unique_ptr<CViewerWindowImpl> m_pImpl;
};
