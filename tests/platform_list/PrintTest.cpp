// Printing a view: the hooks run in order on a printing surface, the page
// count follows the view's page range, the view's whole picture fills the
// printable area as far as its proportions allow, centred, on every paper,
// a print that cannot start says so, and the preview opens with as many
// pages side by side as the "PreviewPages" setting asks for, and closes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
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
#include "platform/frames/MessageBox.h"
#include "platform/printing/private/Printing.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// Draws its client area yellow with a blue band down its right edge, a
// green band along its bottom and a line of 18-point text near its corner,
// and records the printing hooks.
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
    static constexpr int kTextLeft = 10;
    static constexpr int kTextTop = 10;

    DECLARE_MESSAGE_MAP()

public:
    void OnDraw(CDC* pDC) override
    {
        m_nPrintingDraws += pDC->IsPrinting() ? 1 : 0;
        CRect client;
        GetClientRect(&client);
        const int w = client.Width(), h = client.Height();
        pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 0));
        pDC->FillSolidRect(w - w / 8, 0, w / 8, h, RGB(0, 0, 255));
        pDC->FillSolidRect(0, h - h / 8, w, h / 8, RGB(0, 160, 0));
        CFont font;
        font.CreatePointFont(180, "Arial");
        CFont* pOld = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->TextOut(kTextLeft, kTextTop, kText, -1);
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

// The page rasterised at 72 dots per inch, where a pixel is a point.
QImage RenderPage(const QTemporaryDir& dir, const std::string& pdf)
{
    const std::string png = dir.filePath("page").toStdString();
    QFile::remove(QString::fromStdString(png + ".png"));
    RunCommand("pdftoppm -png -r 72 -singlefile '" + pdf + "' '" + png + "'");
    return QImage(QString::fromStdString(png + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not paper white.
QRect InkBounds(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool Near(QRgb pixel, QColor colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <=
           24;
}

TEST_F(PrintTest, WholePictureFillsThePrintableAreaCentredOnEveryPaper)
{
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QSize view;
    };
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, QSize(800, 560)},     // as wide as the page allows
        {QPageSize::A4, QPageLayout::Landscape, QSize(800, 640)},    // as high as the page allows
        {QPageSize::Letter, QPageLayout::Portrait, QSize(300, 700)}, // small and tall: scaled up
        {QPageSize::A4, QPageLayout::Portrait, QSize(1920, 1000)},   // a wide screen's picture
        {QPageSize::Letter, QPageLayout::Landscape, QSize(1920, 1080)},
    };
    QPrinter* pPrinter = AfxGetAppPrinter();
    pPrinter->setOutputFormat(QPrinter::PdfFormat);
    for (const Case& c : cases) {
        const std::string name = QPageSize::name(c.paper).toStdString() +
                                 (c.orientation ? " landscape " : " portrait ") + std::to_string(c.view.width()) + "x" +
                                 std::to_string(c.view.height());
        pPrinter->setPageSize(QPageSize(c.paper));
        pPrinter->setPageOrientation(c.orientation);
        m_pView->MoveWindow(0, 0, c.view.width(), c.view.height());
        m_pView->m_calls.clear();
        m_pView->m_nPrintingDraws = 0;
        m_pView->OnFilePrint();
        EXPECT_EQ(m_pView->m_calls, (std::vector<std::string>{"prepare", "begin", "print 1", "end"})) << name;
        EXPECT_EQ(m_pView->m_nPrintingDraws, 1) << name;
        ASSERT_EQ(PdfPageCount(m_pdf), 1) << name;
        // The part of the page to draw in holds the whole picture.
        EXPECT_TRUE(m_pView->m_rectDraw.PtInRect(CPoint(0, 0))) << name;
        EXPECT_TRUE(m_pView->m_rectDraw.PtInRect(CPoint(c.view.width() - 1, c.view.height() - 1))) << name;

        const QImage page = RenderPage(m_dir, m_pdf);
        ASSERT_FALSE(page.isNull()) << name;
        const QRectF area = pPrinter->pageLayout().paintRect(QPageLayout::Point);
        const double scale = std::min(area.width() / c.view.width(), area.height() / c.view.height());
        const QSizeF fitted = QSizeF(c.view) * scale;
        const QRectF expected(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        const QRect ink = InkBounds(page);
        EXPECT_NEAR(ink.left(), expected.left(), 2) << name;
        EXPECT_NEAR(ink.top(), expected.top(), 2) << name;
        EXPECT_NEAR(ink.right() + 1, expected.right(), 2) << name;
        EXPECT_NEAR(ink.bottom() + 1, expected.bottom(), 2) << name;
        // Its right and bottom edges are on the page, and its middle.
        const QPoint middle = ink.center();
        const int band = static_cast<int>(fitted.width() / 16), stripe = static_cast<int>(fitted.height() / 16);
        EXPECT_TRUE(Near(page.pixel(ink.right() - band, middle.y()), QColor(0, 0, 255))) << name;
        EXPECT_TRUE(Near(page.pixel(middle.x(), ink.bottom() - stripe), QColor(0, 160, 0))) << name;
        EXPECT_TRUE(Near(page.pixel(middle), QColor(255, 255, 0))) << name;

        // The text is the screen's, scaled with the rest of the picture.
        const int textTop = ink.top() + static_cast<int>(CPrintTestView::kTextTop * scale);
        const int textBottom = textTop + static_cast<int>(m_pView->m_textExtent.cy * scale);
        int nLeft = page.width(), nRight = -1;
        for (int y = textTop; y <= textBottom && y < page.height(); ++y)
            for (int x = ink.left(); x < ink.right() - 3 * band; ++x)
                if (qGray(page.pixel(x, y)) < 100) {
                    nLeft = std::min(nLeft, x);
                    nRight = std::max(nRight, x);
                }
        const double textWidth = m_pView->m_textExtent.cx * scale;
        EXPECT_GT(nRight - nLeft, textWidth * 0.85) << name;
        EXPECT_LE(nRight - nLeft, textWidth + 2) << name;
    }
    // The text was measured for the screen, not the printer.
    const CSize printedExtent = m_pView->m_textExtent;
    {
        CClientDC screen(m_pView);
        m_pView->OnDraw(&screen);
    }
    EXPECT_EQ(printedExtent, m_pView->m_textExtent);
}

std::vector<std::string>& BoxTexts()
{
    static std::vector<std::string> texts;
    return texts;
}

int RecordBox(LPCTSTR lpszText, UINT)
{
    BoxTexts().push_back(lpszText);
    return IDOK;
}

// Whether the file comes from the environment or from the print dialog, a
// job whose file cannot be written says so, naming the file, and draws
// nothing.
TEST_F(PrintTest, PrintThatCannotStartSaysSoNamingTheDestination)
{
    QFile plain(m_dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::string destinations[] = {
        m_dir.filePath("missing/out.pdf").toStdString(), // a folder that does not exist
        m_dir.filePath("plain/out.pdf").toStdString(),   // a file where a folder should be
        m_dir.path().toStdString(),                      // a folder where the file should be
    };
    const AfxMessageBoxHook previous = AfxSetMessageBoxHook(&RecordBox);
    for (const bool bFromDialog : {false, true}) {
        for (const std::string& destination : destinations) {
            if (bFromDialog) {
                unsetenv("SKYLARK_PRINT_TO_PDF");
                AfxSetPrintDialogHook([&](QPrinter* pTarget) {
                    pTarget->setOutputFormat(QPrinter::PdfFormat);
                    pTarget->setOutputFileName(QString::fromStdString(destination));
                    return true;
                });
            } else {
                setenv("SKYLARK_PRINT_TO_PDF", destination.c_str(), 1);
            }
            BoxTexts().clear();
            m_pView->m_calls.clear();
            m_pView->m_nPrintingDraws = 0;
            m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
            ASSERT_EQ(BoxTexts().size(), 1u) << destination << " " << bFromDialog;
            EXPECT_NE(BoxTexts().front().find(destination), std::string::npos) << BoxTexts().front();
            EXPECT_EQ(m_pView->m_calls, std::vector<std::string>{"prepare"}) << destination;
            EXPECT_EQ(m_pView->m_nPrintingDraws, 0) << destination;
        }
    }
    AfxSetMessageBoxHook(previous);
    AfxSetPrintDialogHook(nullptr);
    AfxGetAppPrinter()->setOutputFileName(QString());
}

TEST_F(PrintTest, PageCountFollowsTheViewsRange)
{
    struct Case {
        UINT nMaxPage;
        UINT nStopAfter;
        int nPages;
    };
    const Case cases[] = {
        {0, 0, 1}, // range never set: one page
        {3, 0, 3}, // three pages
        {3, 2, 2}, // the view stops after page 2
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
