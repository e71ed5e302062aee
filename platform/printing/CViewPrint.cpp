// The print commands of CView: print (with the print dialog, or direct to
// the application's printer), print preview, and the page loop that runs a
// view's printing hooks on the printer's surface.

#include "platform/docview/CView.h"

#include <QPainter>
#include <QPrinter>

#include "platform/surface/CDC.h"
#include "platform/printing/CPrintInfo.h"
#include "platform/frames/MessageBox.h"
#include "platform/printing/private/Printing.h"
#include "platform/docview/CWinApp.h"
#include "platform/docview/Resources.h"

namespace {

// Pages the preview shows side by side: the "PreviewPages" setting, where
// 0 (no setting) means one.
UINT PreviewPageCount()
{
    const CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->m_nNumPreviewPages >= 2 ? 2 : 1;
}

// Says that the job could not start, naming where it was to go: a print
// that does not happen must never look like one that did.
void ReportPrintNotStarted(const QPrinter& printer)
{
    const QString destination = AfxPrinterDestination(printer);
    const QString text =
        destination.isEmpty()
            ? QString::fromUtf8(AfxTranslateText("Failed to start printing: no printer or file to print to."))
            : QString::fromUtf8(AfxTranslateText("Failed to start printing to %1.")).arg(destination);
    AfxMessageBox(text.toLocal8Bit().constData(), MB_OK | MB_ICONEXCLAMATION);
}

// Runs the view's hooks for every page of the job on the printer: begin,
// then OnPrepareDC and OnPrint for each page while the view wants more,
// then end. The logical unit is the view's client pixel; the client area
// fills the page as far as its proportions allow (Printing.h).
bool PrintPages(CView* pView, CPrintInfo& info, QPrinter* pPrinter)
{
    if (pPrinter == nullptr)
        return false;
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        ReportPrintNotStarted(*pPrinter);
        return false;
    }
    CRect client;
    pView->GetClientRect(&client);
    const QTransform fit = AfxPrinterFit(*pPrinter, QSize(client.Width(), client.Height()));
    painter.setWorldTransform(fit);
    {
        CDC dc;
        dc.AttachPainter(&painter, TRUE);
        const RECT page = AfxPrinterPageRect(*pPrinter, fit);
        info.m_rectDraw = page;
        pView->OnBeginPrinting(&dc, &info);
        bool bFirst = true;
        // 64-bit so that a range reaching the largest page number still ends.
        for (std::uint64_t nPage = info.GetFromPage(); nPage <= info.GetToPage(); ++nPage) {
            info.m_nCurPage = static_cast<UINT>(nPage);
            // A view that never said how many pages it has prints one.
            info.m_bContinuePrinting = info.GetMaxPage() != CPrintInfo::kUnknownMaxPage || nPage == 1;
            pView->OnPrepareDC(&dc, &info);
            if (!info.m_bContinuePrinting)
                break;
            if (!bFirst)
                pPrinter->newPage();
            bFirst = false;
            info.m_rectDraw = page;
            pView->OnPrint(&dc, &info);
        }
        pView->OnEndPrinting(&dc, &info);
    }
    painter.end();
    return true;
}

} // namespace

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo == nullptr)
        return FALSE;
    QPrinter* pPrinter = AfxGetAppPrinter();
    pInfo->m_pPrinter = pPrinter;
    if (const QString file = AfxPrintToFilePath(); !file.isEmpty() && !pInfo->m_bPreview) {
        pPrinter->setOutputFormat(QPrinter::PdfFormat);
        pPrinter->setOutputFileName(file);
        return TRUE;
    }
    // Printing direct goes to the application's printer without a dialog;
    // where there is no printer to go to, the dialog asks for one (or for
    // a PDF file), as the framework does when no default printer is set.
    if (pInfo->m_bPreview || (pInfo->m_bDirect && AfxPrinterHasDestination(*pPrinter)))
        return TRUE;
    const bool bKnownPages = pInfo->GetMaxPage() != CPrintInfo::kUnknownMaxPage;
    UINT nFrom = 0, nTo = 0;
    if (!AfxRunPrintDialog(pPrinter, AfxDialogParent(this), bKnownPages, pInfo->GetMinPage(), pInfo->GetMaxPage(),
                           nFrom, nTo))
        return FALSE;
    if (nFrom != 0)
        pInfo->SetPrintRange(nFrom, nTo);
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    info.m_bDirect = AfxGetCurrentCommandID() == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info))
        return;
    // A view whose OnPreparePrinting prepared no printer prints to the
    // application's printer as it is.
    if (info.m_pPrinter == nullptr) {
        info.m_bDirect = TRUE;
        if (!DoPreparePrinting(&info))
            return;
    }
    PrintPages(this, info, info.m_pPrinter);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    info.m_nNumPreviewPages = PreviewPageCount();
    if (!OnPreparePrinting(&info))
        return;
    QPrinter* pPrinter = info.m_pPrinter != nullptr ? info.m_pPrinter : AfxGetAppPrinter();
    AfxRunPrintPreview(pPrinter, static_cast<int>(info.m_nNumPreviewPages), AfxDialogParent(this),
                       [this, &info](QPrinter* pTarget) {
                           CPrintInfo job = info;
                           job.m_pPrinter = pTarget;
                           PrintPages(this, job, pTarget);
                       });
}
