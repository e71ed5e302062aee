#include "platform/printing/private/Printing.h"
#include "platform/docview/Resources.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

#include "platform/windows/CWnd.h"
#include "platform/surface/private/FontMapping.h"
#include "platform/frames/MessageBox.h"
#include "platform/windows/private/StandIns.h"

namespace {

// The preview's own toolbar has no way out but the window's close box;
// the framework's preview has a Close button.
void AddCloseButton(QPrintPreviewDialog& dialog)
{
    if (auto* pToolBar = dialog.findChild<QToolBar*>()) {
        pToolBar->addSeparator();
        QAction* pClose = pToolBar->addAction(QString::fromUtf8(AfxTranslateText("Close")));
        // Rejecting the dialog ends the exec() in AfxRunPrintPreview.
        QObject::connect(pClose, &QAction::triggered, &dialog, &QDialog::reject);
    }
}

// Through the dialog's own toolbar action, so that its one-page and
// two-page buttons show the mode the preview is in.
void ShowPagesSideBySide(QPrintPreviewDialog& dialog, int nPages)
{
    const QString name = nPages >= 2 ? QStringLiteral("facingModeAction") : QStringLiteral("singleModeAction");
    if (auto* pAction = dialog.findChild<QAction*>(name)) {
        pAction->trigger();
        return;
    }
    // Without the named action the mode is set on the preview widget directly, so the pages are
    // still laid out as asked.
    if (auto* pPreview = dialog.findChild<QPrintPreviewWidget*>())
        pPreview->setViewMode(nPages >= 2 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
}

} // namespace

QString AfxPrintToFilePath()
{
    return qEnvironmentVariable("SKYLARK_PRINT_TO_PDF");
}

QString AfxPrinterDestination(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

bool AfxPrinterHasDestination(const QPrinter& printer)
{
    return !AfxPrinterDestination(printer).isEmpty();
}

QTransform AfxPrinterFit(const QPrinter& printer, QSize picture)
{
    const double width = printer.width(), height = printer.height();
    // An empty picture would divide by zero below, so the scale comes from the resolutions
    // instead: a 600 dpi printer and a 96 dpi screen give 6.25.
    if (picture.isEmpty() || width <= 0 || height <= 0) {
        const int screenDpi = AfxScreenDpiY();
        const int printerDpi = printer.logicalDpiY();
        const double scale = screenDpi > 0 && printerDpi > 0 ? static_cast<double>(printerDpi) / screenDpi : 1.0;
        return QTransform::fromScale(scale, scale);
    }
    // The tighter side decides. An 800 x 600 picture on a 4800 x 6800 area gets min(6, 11.33) = 6,
    // so left is 0 and top is (6800 - 3600) / 2 = 1600.
    const double scale = std::min(width / picture.width(), height / picture.height());
    const double left = (width - picture.width() * scale) / 2;
    const double top = (height - picture.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

RECT AfxPrinterPageRect(const QPrinter& printer, const QTransform& fit)
{
    const QRect page = fit.inverted().mapRect(QRectF(0, 0, printer.width(), printer.height())).toAlignedRect();
    // QRect's right() and bottom() are the last pixel inside, while a RECT ends one past it, hence
    // the + 1.
    return RECT{page.left(), page.top(), page.right() + 1, page.bottom() + 1};
}

void AfxRunPrintPreview(QPrinter* pPrinter, int nPages, QWidget* pParent, const std::function<void(QPrinter*)>& render)
{
    if (pPrinter == nullptr)
        return;
    QPrintPreviewDialog dialog(pPrinter, pParent);
    // The preview may ask for its pages more than once, so render must be repeatable. Holding it
    // by reference works because exec() returns before this function does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&render](QPrinter* pTarget) { render(pTarget); });
    ShowPagesSideBySide(dialog, nPages);
    AddCloseButton(dialog);
    // Runs inside the dialog's own loop, right after it has shown.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (const auto& shown = AfxGetStandIns().printPreviewShown)
            shown(&dialog);
    });
    dialog.exec();
}

bool AfxRunPrintDialog(QPrinter* pPrinter, QWidget* pParent, bool bPageRange, UINT nMinPage, UINT nMaxPage,
                       UINT& rFromPage, UINT& rToPage)
{
    if (pPrinter == nullptr)
        return false;
    if (const auto& answer = AfxGetStandIns().printDialog)
        return answer(pPrinter);
    if (!AfxCanAskUser())
        return false;
    QPrintDialog dialog(pPrinter, pParent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, bPageRange);
    if (bPageRange)
        dialog.setMinMax(static_cast<int>(nMinPage), static_cast<int>(nMaxPage));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        rFromPage = static_cast<UINT>(dialog.fromPage());
        rToPage = static_cast<UINT>(dialog.toPage());
    }
    return true;
}

QWidget* AfxDialogParent(CWnd* pWnd)
{
    QWidget* pWidget = pWnd != nullptr ? pWnd->GetSafeWidget() : nullptr;
    return pWidget != nullptr ? pWidget->window() : nullptr;
}
