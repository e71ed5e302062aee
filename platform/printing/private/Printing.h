#pragma once

// Platform-internal: what the print commands show (print preview) and how
// a printer surface maps the program's units. The printer itself is the
// application's (AppPrinter.h), shared with Print Setup.
//
// The program draws in screen pixels with fonts made for the screen. A
// printer surface gets a painter scale of printer resolution / screen
// resolution, so that one logical unit is one screen pixel of physical size
// and a printed picture has the size it has on the screen.
//
// For unattended runs:
// - SKYLARK_PRINT_TO_PDF=/path.pdf sends every print job to that PDF file,
//   with no dialog;
// - SKYLARK_PREVIEW_AUTOCLOSE=1 closes the print preview as soon as it has
//   shown.

#include <functional>

#include <QString>

#include "platform/printing/private/AppPrinter.h"
#include "platform/core/WinTypes.h"

class CWnd;
class QDialog;
class QWidget;

// The file named by SKYLARK_PRINT_TO_PDF; empty when unset.
QString AfxPrintToFilePath();

// True when a job on the printer has somewhere to go: a named printer, or
// a file for the PDF output. A machine without printers gives neither until
// the print dialog (which offers "Print to File (PDF)") has been answered.
bool AfxPrinterHasDestination(const QPrinter& printer);

// Logical units (screen pixels) to printer pixels.
double AfxPrinterScale(const QPrinter& printer);

// The page's printable area in logical units, from (0, 0).
RECT AfxPrinterPageRect(const QPrinter& printer);

// Shows the print preview of the printer's pages, nPages (1 or 2) side by
// side, until the user closes it; render draws all pages of the job on the
// printer it is given (the preview's, or the real one when the user prints
// from the preview).
void AfxRunPrintPreview(QPrinter* pPrinter, int nPages, QWidget* pParent,
                        const std::function<void(QPrinter*)>& render);

// Shows the print dialog on the printer (or asks the stand-in); true when the
// user chose to print. With bPageRange the user may pick pages from
// nMinPage to nMaxPage, given back in rFromPage and rToPage (left alone for
// all pages).
bool AfxRunPrintDialog(QPrinter* pPrinter, QWidget* pParent, bool bPageRange, UINT nMinPage, UINT nMaxPage,
                       UINT& rFromPage, UINT& rToPage);

// The top-level widget that a dialog of pWnd's belongs over (null when none).
QWidget* AfxDialogParent(CWnd* pWnd);
