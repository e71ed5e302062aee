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
    // The command menu's commands, from the command pane's letters and the
    // F-keys of every pane.
    ID_COMMAND_MODE = 32850,     // F10: the command pane takes the next key
    ID_HELP_KEYS = 32851,        // F1: the window of every key and mouse action
    ID_VIEW_AUTOVIEW = 32852,    // F7: the viewer of the selected file
    ID_WINDOW_SPLIT_NEW = 32853, // F8: another window on the document, tiled
    ID_VIEW_MENU_BAR = 32854,    // F9: opens the menu bar
    ID_VIEW_FILESPEC = 32855,    // F: the file list's pattern
    ID_EDIT_TAG = 32856,         // T, U, I: the file list's tags
    ID_EDIT_UNTAG = 32857,
    ID_EDIT_INVERT_TAGS = 32858,
    ID_FILE_EXECUTE = 32859,       // E: opens the selected file, as Enter does
    ID_VIEW_BRANCH = 32860,        // B: every file of the branch below the directory
    ID_VIEW_SHOWALL = 32861,       // S: every file of drive C:
    ID_FILE_PRINT_LIST = 32862,    // P: prints the file list
    ID_VIEW_BRANCH_STATS = 32863,  // ?: the directory's and its branch's figures
    ID_VIEW_DRIVE_FIGURES = 32864, // A, V: the drive's space and file system
};

// Everything the frames, the bars, the dialogs and the file list load by
// number. The application registers it for as long as it lives.
const AfxResourceSet& SkylarkResources();
