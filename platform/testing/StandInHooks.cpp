// The testing library's side of the framework's registration point: each
// setter fills one slot.

#include "platform/testing/FrameworkTesting.h"

#include <utility>

void AfxSetScreenSizeOverride(int cx, int cy)
{
    // Only stores the two values; no window is told of the change here.
    AfxGetStandIns().cxScreen = cx;
    AfxGetStandIns().cyScreen = cy;
}

void AfxSetKeyboardIndicatorsSource(AfxKeyboardIndicatorsSource pfnSource)
{
    AfxGetStandIns().pfnKeyboardIndicators = pfnSource;
}

AfxMessageBoxHook AfxSetMessageBoxHook(AfxMessageBoxHook pfnHook)
{
    // The exchange hands back the old hook as it stores the new one, so a test can restore it
    // afterwards and hooks can nest.
    return std::exchange(AfxGetStandIns().pfnMessageBox, pfnHook);
}

void AfxSetModalHook(AfxModalHook pfnHook, void* pContext)
{
    AfxGetStandIns().pfnModalShown = pfnHook;
    // The context is kept as a bare pointer, so it must outlive the hook; removing the hook with
    // the default argument clears it too.
    AfxGetStandIns().pModalContext = pContext;
}

AfxFileDialogHook AfxSetFileDialogHook(AfxFileDialogHook pfnHook)
{
    return std::exchange(AfxGetStandIns().pfnFileDialog, pfnHook);
}

void AfxSetPrintDialogHook(std::function<bool(QPrinter*)> hook)
{
    // Replacing the slot drops the previous callable and its captures, and it is not returned;
    // whatever a hook captures by reference must stay alive until then.
    AfxGetStandIns().printDialog = std::move(hook);
}

void AfxSetPrintPreviewHook(std::function<void(QDialog*)> hook)
{
    AfxGetStandIns().printPreviewShown = std::move(hook);
}

void AfxSetSelectWindowHook(std::function<void(QDialog*)> hook)
{
    AfxGetStandIns().selectWindowShown = std::move(hook);
}

void AfxSetTextPromptHook(std::function<void(QDialog*)> hook)
{
    AfxGetStandIns().textPromptShown = std::move(hook);
}
