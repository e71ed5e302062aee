/*
 * Prepares a file dialog for opening or saving without showing it; the caller runs it and reads
 * the choice.
 */
#include "platform/docview/private/FileDialog.h"
#include "platform/docview/Resources.h"

#include <QFileDialog>

#include "platform/core/CString.h"

void AfxSetUpFileDialog(QFileDialog& dialog, BOOL bOpenFileDialog, const CString& fileName)
{
    dialog.setWindowTitle(QString::fromUtf8(AfxTranslateText(bOpenFileDialog ? "Open" : "Save As")));
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog shows the name before the last parenthesis and matches
    // with what is inside it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The appended " (*)" is the real pattern, so names without a dot match too, while the user
    // still sees "All Files (*.*)".
    dialog.setNameFilter(QString::fromUtf8(AfxTranslateText("All Files (*.*)")) + QStringLiteral(" (*)"));
    if (!fileName.IsEmpty())
        dialog.selectFile(QString::fromLocal8Bit(static_cast<LPCTSTR>(fileName)));
}
