#pragma once

// Platform-internal: what the print commands show (print preview) and how
// a printer surface maps the program's units. The printer itself is the
// application's (platform/docview/private/AppPrinter.h), shared with Print
// Setup.
//
// The program draws in screen pixels with fonts made for the screen. A
// view's picture is its client area; on a printer surface it is scaled to
// fill the page's printable area as far as its proportions allow and
// centred there, so that the whole picture is on the page whatever the
// paper's size and orientation.
//
// For unattended runs, SKYLARK_PRINT_TO_PDF=/path.pdf sends every print job
// to that PDF file, with no dialog.

#include <functional>

#include <QSize>
#include <QString>
#include <QTransform>

#include "platform/docview/private/AppPrinter.h"
#include "platform/core/WinTypes.h"

class CWnd;
class QDialog;
class QWidget;

// The file named by SKYLARK_PRINT_TO_PDF; empty when unset.
QString AfxPrintToFilePath();

// Where a job on the printer goes: the PDF file or the printer's name.
QString AfxPrinterDestination(const QPrinter& printer);

// True when a job on the printer has somewhere to go: a named printer, or
// a file for the PDF output. A machine without printers gives neither until
// the print dialog (which offers "Print to File (PDF)") has been answered.
bool AfxPrinterHasDestination(const QPrinter& printer);

// The mapping from logical units to the printer's pixels that puts a
// picture of the given size (logical units, from (0, 0)) whole onto the
// printable area, proportions kept, centred. An empty picture keeps one
// screen pixel of physical size per logical unit, from the area's corner.
QTransform AfxPrinterFit(const QPrinter& printer, QSize picture);

// The page's printable area in logical units under that mapping.
RECT AfxPrinterPageRect(const QPrinter& printer, const QTransform& fit);

// Shows the print preview of the printer's pages, nPages (1 or 2) side by
// side, until the user closes it; render draws all pages of the job on the
// printer it is given (the preview's, or the real one when the user prints
// from the preview).
void AfxRunPrintPreview(QPrinter* pPrinter, int nPages, QWidget* pParent, const std::function<void(QPrinter*)>& render);

// Shows the print dialog on the printer (or asks the stand-in); true when the
// user chose to print. With bPageRange the user may pick pages from
// nMinPage to nMaxPage, given back in rFromPage and rToPage (left alone for
// all pages).
bool AfxRunPrintDialog(QPrinter* pPrinter, QWidget* pParent, bool bPageRange, UINT nMinPage, UINT nMaxPage,
                       UINT& rFromPage, UINT& rToPage);

// The top-level widget that a dialog of pWnd's belongs over (null when none).
QWidget* AfxDialogParent(CWnd* pWnd);
