#pragma once

// A read-only modal window of labelled figures (the Properties of an
// entry, the figures of a directory or a drive): one row per fact, its
// label, its value (which can be selected and copied) and, when the value
// could not be read, the reason beside the blank. Work that goes on while
// the window is open (a count in the background) is polled on a timer, so
// the window stays responsive and shows the figures as they grow; Cancel
// or closing the window stops it. Where nobody can answer a dialog (see
// MessageBox.h) the work runs to its end and the facts are written to
// stderr, one "label: value" line each, instead of a window.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EntryFacts.h"
#include "platform/windows/CWnd.h"

class CFactsDialog
{
public:
    CFactsDialog(CWnd* pParent, LPCTSTR lpszCaption);
    ~CFactsDialog();
    CFactsDialog(const CFactsDialog&) = delete;
    CFactsDialog& operator=(const CFactsDialog&) = delete;

    // The rows, in order; called again, the values change in place.
    void SetFacts(const std::vector<EntryFact>& facts);
    // The line under the rows (what the work has done so far).
    void SetProgress(LPCTSTR lpszText);
    // poll runs every nIntervalMs while the window is open and answers
    // FALSE once the work has ended; stop runs when the user cancels or
    // closes the window before that.
    void SetWork(UINT nIntervalMs, std::function<BOOL()> poll, std::function<void()> stop);

    void DoModal();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
