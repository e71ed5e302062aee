#pragma once

#include "platform/docview/Resources.h"

// The program's resource numbers. Set 128 belongs to the main frame (menu
// without a document, accelerators, application icon, title, toolbar and
// the notice bar's template), set 129 to the documents (menu while a
// document window is active, document icon, document string).
enum : UINT {
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,
    IDR_WRENTYPE = 129,
    ID_VIEW_READABLE_NAMES = 32790,
    ID_VIEW_GOTO_DIRECTORY = 32800,
    ID_VIEW_BACK = 32801,
    ID_VIEW_FORWARD = 32802,
    ID_VIEW_HIDDEN_ENTRIES = 32803,
    ID_VIEW_FIT_LONG_COLUMNS = 32795,
};

// Everything the frames, the bars, the dialogs and the file list load by
// number. The application registers it for as long as it lives.
const AfxResourceSet& SkylarkResources();
