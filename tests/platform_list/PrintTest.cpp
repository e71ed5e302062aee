// Printing a view: the hooks run in order on a printing surface, the page
// count follows the view's page range, the picture lands on the page at
// its screen size, and the preview opens with as many pages side by side
// as the "PreviewPages" setting asks for, and closes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface/CClientDC.h"
#include "platform/surface/CDC.h"
#include "platform/surface/CFont.h"
#include "platform/printing/CPrintInfo.h"
#include "platform/docview/CView.h"
#include "platform/docview/CWinApp.h"
#include "platform/surface/private/FontMapping.h"
#include "platform/printing/private/Printing.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// Draws a red square of one logical inch (screen resolution) with a blue
// one to its right and a line of 18-point text under them, and records the
// printing hooks.
class CPrintTestView : public CView
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        m_calls.push_back("prepare");
        if (m_nMaxPage != 0)
            pInfo->SetMaxPage(m_nMaxPage);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("begin"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("end"); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        if (pInfo != nullptr && m_nStopAfter != 0 && pInfo->m_nCurPage > m_nStopAfter)
            pInfo->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_calls.push_back("print " + std::to_string(pInfo->m_nCurPage));
        m_rectDraw = pInfo->m_rectDraw;
        CView::OnPrint(pDC, pInfo);
    }

    UINT m_nMaxPage = 0;
    UINT m_nStopAfter = 0;
    std::vector<std::string> m_calls;
    CRect m_rectDraw;
    int m_nPrintingDraws = 0;
    CSize m_textExtent; // of the last draw

    static constexpr const char* kText = "Skylark prints";
    static int TextTop() { return AfxScreenDpiY() + 10; }

    DECLARE_MESSAGE_MAP()

public:
    void OnDraw(CDC* pDC) override
    {
        m_nPrintingDraws += pDC->IsPrinting() ? 1 : 0;
        const int inch = AfxScreenDpiY();
        pDC->FillSolidRect(0, 0, inch, inch, RGB(255, 0, 0));
        pDC->FillSolidRect(inch, 0, inch, inch, RGB(0, 0, 255));
        CFont font;
        font.CreatePointFont(180, "Arial");
        CFont* pOld = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->TextOut(0, TextTop(), kText, -1);
        m_textExtent = pDC->GetTextExtent(kText, -1);
        pDC->SelectObject(pOld);
    }
};

BEGIN_MESSAGE_MAP(CPrintTestView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
END_MESSAGE_MAP()

std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        pclose(pipe);
    }
    return out;
}

int PdfPageCount(const std::string& pdf)
{
    const std::string info = RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_pdf = m_dir.filePath("out.pdf").toStdString();
        setenv("SKYLARK_PRINT_TO_PDF", m_pdf.c_str(), 1);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
        m_pView = new CPrintTestView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &m_host, 1));
        AfxPumpMessages();
    }
    void TearDown() override
    {
        unsetenv("SKYLARK_PRINT_TO_PDF");
        AfxSetPrintPreviewHook(nullptr);
        AfxSetPrintDialogHook(nullptr);
        m_host.DestroyWindow();
        AfxPumpMessages();
    }

    QTemporaryDir m_dir;
    std::string m_pdf;
    CWnd m_host;
    CPrintTestView* m_pView = nullptr;
};

} // namespace

TEST_F(PrintTest, PrintedPictureHasItsScreenSizeAndColours)
{
    m_pView->OnFilePrint();
    const std::vector<std::string> expected = {"prepare", "begin", "print 1", "end"};
    EXPECT_EQ(m_pView->m_calls, expected);
    EXPECT_EQ(m_pView->m_nPrintingDraws, 1);
    EXPECT_GT(m_pView->m_rectDraw.Width(), 2 * AfxScreenDpiY());
    ASSERT_EQ(PdfPageCount(m_pdf), 1);

    const std::string png = m_dir.filePath("page").toStdString();
    RunCommand("pdftoppm -png -r 96 -singlefile '" + m_pdf + "' '" + png + "'");
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // At 96 dots per inch a logical inch is 96 pixels; the picture starts at
    // the printable area's corner.
    const QPointF origin = AfxGetAppPrinter()->pageLayout().paintRect(QPageLayout::Inch).topLeft() * 96.0;
    const int x0 = static_cast<int>(std::lround(origin.x()));
    const int y0 = static_cast<int>(std::lround(origin.y()));
    EXPECT_EQ(page.pixelColor(x0 + 48, y0 + 48), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(x0 + 144, y0 + 48), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(x0 + 48, y0 + 144), QColor(255, 255, 255));
    int nRed = 0;
    for (int x = 0; x < page.width(); ++x)
        nRed += page.pixelColor(x, y0 + 48) == QColor(255, 0, 0);
    EXPECT_NEAR(nRed, 96, 2);

    // The text's ink spans about the width the same text has on the screen.
    const CSize printedExtent = m_pView->m_textExtent;
    {
        CClientDC screen(m_pView);
        m_pView->OnDraw(&screen);
    }
    EXPECT_EQ(printedExtent, m_pView->m_textExtent);
    int nLeft = page.width(), nRight = -1;
    for (int y = y0 + CPrintTestView::TextTop(); y < y0 + CPrintTestView::TextTop() + printedExtent.cy; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
            }
        }
    }
    const int nScreenWidth = static_cast<int>(m_pView->m_textExtent.cx * 96 / AfxScreenDpiY());
    EXPECT_GT(nRight - nLeft, nScreenWidth * 85 / 100);
    EXPECT_LE(nRight - nLeft, nScreenWidth);
}

TEST_F(PrintTest, PageCountFollowsTheViewsRange)
{
    struct Case {
        UINT nMaxPage;
        UINT nStopAfter;
        int nPages;
    };
    const Case cases[] = {
        {0, 0, 1},           // range never set: one page
        {3, 0, 3},           // three pages
        {3, 2, 2},           // the view stops after page 2
    };
    for (const Case& c : cases) {
        m_pView->m_calls.clear();
        m_pView->m_nMaxPage = c.nMaxPage;
        m_pView->m_nStopAfter = c.nStopAfter;
        m_pView->OnFilePrint();
        EXPECT_EQ(PdfPageCount(m_pdf), c.nPages) << c.nMaxPage << " " << c.nStopAfter;
        EXPECT_EQ(m_pView->m_calls.back(), "end");
    }
}

TEST_F(PrintTest, PreviewShowsThePagesTheSettingAsksForAndCloses)
{
    struct Case {
        bool bApp;
        UINT nPreviewPages; // the "PreviewPages" setting
        QPrintPreviewWidget::ViewMode mode;
    };
    const Case cases[] = {
        {false, 0, QPrintPreviewWidget::SinglePageView},
        {true, 0, QPrintPreviewWidget::SinglePageView},
        {true, 1, QPrintPreviewWidget::SinglePageView},
        {true, 2, QPrintPreviewWidget::FacingPagesView},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CWinApp> pApp;
        if (c.bApp) {
            pApp = std::make_unique<CWinApp>("PrintTest");
            pApp->m_nNumPreviewPages = c.nPreviewPages;
        }
        int nPages = -1;
        QPrintPreviewWidget::ViewMode mode = QPrintPreviewWidget::AllPagesView;
        bool bFacingButtonChecked = false;
        AfxSetPrintPreviewHook([&](QDialog* pDialog) {
            if (auto* pPreview = pDialog->findChild<QPrintPreviewWidget*>()) {
                nPages = pPreview->pageCount();
                mode = pPreview->viewMode();
            }
            // The toolbar's two-page button shows the mode as well.
            if (auto* pFacing = pDialog->findChild<QAction*>(QStringLiteral("facingModeAction")))
                bFacingButtonChecked = pFacing->isChecked();
            pDialog->reject();
        });
        m_pView->m_calls.clear();
        m_pView->m_nPrintingDraws = 0;
        m_pView->OnFilePrintPreview();
        EXPECT_EQ(nPages, 1) << c.nPreviewPages;
        EXPECT_EQ(mode, c.mode) << c.nPreviewPages;
        EXPECT_EQ(bFacingButtonChecked, c.mode == QPrintPreviewWidget::FacingPagesView) << c.nPreviewPages;
        EXPECT_GE(m_pView->m_nPrintingDraws, 1);
        ASSERT_FALSE(m_pView->m_calls.empty());
        EXPECT_EQ(m_pView->m_calls.front(), "prepare");
        EXPECT_EQ(m_pView->m_calls.back(), "end");
    }
}

// Print direct takes the application's printer as it is, without a dialog.
// Where that printer has nowhere to go (a machine without printers, before
// anyone chose the PDF output) the print dialog asks, as it does for Print;
// with nobody to ask nothing is printed.
TEST_F(PrintTest, PrintDirectUsesTheApplicationsPrinterOrAsksWhereThereIsNone)
{
    unsetenv("SKYLARK_PRINT_TO_PDF");
    QPrinter* pPrinter = AfxGetAppPrinter();
    pPrinter->setOutputFormat(QPrinter::PdfFormat);
    pPrinter->setOutputFileName(QString());
    EXPECT_FALSE(AfxPrinterHasDestination(*pPrinter));
    const std::vector<std::string> printed = {"prepare", "begin", "print 1", "end"};

    // Nobody to ask (the offscreen platform): nothing is printed, nothing waits.
    for (const UINT command : {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT}) {
        m_pView->m_calls.clear();
        m_pView->SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(m_pView->m_calls, std::vector<std::string>{"prepare"}) << command;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));

    // The dialog is asked once; the user picks the PDF output.
    int nAsked = 0;
    AfxSetPrintDialogHook([&](QPrinter* pTarget) {
        ++nAsked;
        pTarget->setOutputFileName(QString::fromStdString(m_pdf));
        return true;
    });
    m_pView->m_calls.clear();
    m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(m_pView->m_calls, printed);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);

    // Now the printer has a destination: direct asks no more, Print does.
    EXPECT_TRUE(AfxPrinterHasDestination(*pPrinter));
    m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    EXPECT_EQ(nAsked, 1);
    m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(nAsked, 2);

    AfxSetPrintDialogHook(nullptr);
    pPrinter->setOutputFileName(QString());
}
