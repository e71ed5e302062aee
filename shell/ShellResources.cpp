/*
 * Builds the program's resources as constant tables: menus, accelerator keys, strings, toolbar,
 * pictures, dialogs and version data. A command is tied together by its number alone: ID_FILE_NEW
 * stands in both menus, in the accelerators, in the strings as prompt and button tip, and among
 * the toolbar buttons. Sets are tied the same way, so IDR_MAINFRAME names a menu, a key table, a
 * string, a toolbar, its bitmap, an icon and a dialog at once, each looked up within its own kind.
 * The tables are gathered in kResources, and SkylarkResources hands that out by reference.
 */
#include "shell/ShellResources.h"

#include "filelist/FileImages.h"
#include "filelist/FileViewCommands.h"
#include "model/EntryCommands.h"
#include "platform/windows/CWnd.h"

// The pictures are plain XPM files so that they can be installed as they are.
#include "shell/res/skylark-16.xpm"
#include "shell/res/skylark.xpm"
#include "shell/res/toolbar.xpm"
#include "shell/res/wren-16.xpm"
#include "shell/res/wren.xpm"

namespace {

using K = AfxMenuKind;

// Id for dialog controls that no code looks up. It is -1 in 16 bits, the customary id of static
// controls, and several controls may carry it, so it can't be used to find one of them.
constexpr UINT kNoControlId = 0xFFFF;

// A menu tree written as a flat list: Popup opens a submenu and End closes it, so each Popup needs
// its own End or the entries after it land in the wrong menu. The & marks the letter that picks
// the item, as the r in "P&rint Setup...". The text after \t is only shown beside the item; the
// key itself works through kAccelerators, so a changed key has to be changed in both places.
constexpr AfxMenuEntry kMainFrameMenu[] = {
    {K::Popup, "&File", 0},
    {K::Item, "&New\tCtrl+N", ID_FILE_NEW},
    {K::Item, "&Open...\tCtrl+O", ID_FILE_OPEN},
    {K::Separator, nullptr, 0},
    {K::Item, "P&rint Setup...", ID_FILE_PRINT_SETUP},
    {K::Separator, nullptr, 0},
    {K::Item, "E&xit", ID_APP_EXIT},
    {K::End, nullptr, 0},
    {K::Popup, "&View", 0},
    {K::Item, "&Toolbar", ID_VIEW_TOOLBAR},
    {K::Item, "&Status Bar", ID_VIEW_STATUS_BAR},
    {K::End, nullptr, 0},
    {K::Popup, "&Help", 0},
    {K::Item, "&About Skylark...", ID_APP_ABOUT},
    {K::End, nullptr, 0},
};

// Repeats the items of kMainFrameMenu in full instead of sharing them, so a change to a common
// item such as About has to be made in both tables. The picking letters are distinct within each
// popup, which is why View has "Larg&e", "S&mall" and "L&ist": S already belongs to Status Bar and
// L to "Fit &Long Columns". Check a new item's letter against its neighbours.
constexpr AfxMenuEntry kDocumentMenu[] = {
    {K::Popup, "&File", 0},
    {K::Item, "&New\tCtrl+N", ID_FILE_NEW},
    {K::Item, "&Open...\tCtrl+O", ID_FILE_OPEN},
    {K::Item, "&Close", ID_FILE_CLOSE},
    {K::Item, "&Save\tCtrl+S", ID_FILE_SAVE},
    {K::Item, "Save &As...", ID_FILE_SAVE_AS},
    {K::Separator, nullptr, 0},
    {K::Item, "&Print...\tCtrl+P", ID_FILE_PRINT},
    {K::Item, "Print Pre&view", ID_FILE_PRINT_PREVIEW},
    {K::Item, "P&rint Setup...", ID_FILE_PRINT_SETUP},
    {K::Separator, nullptr, 0},
    {K::Item, "E&xit", ID_APP_EXIT},
    {K::End, nullptr, 0},
    {K::Popup, "&Edit", 0},
    {K::Item, "&Undo\tCtrl+Z", ID_EDIT_UNDO},
    {K::Separator, nullptr, 0},
    {K::Item, "Cu&t\tCtrl+X", ID_EDIT_CUT},
    {K::Item, "&Copy\tCtrl+C", ID_EDIT_COPY},
    {K::Item, "&Paste\tCtrl+V", ID_EDIT_PASTE},
    {K::End, nullptr, 0},
    {K::Popup, "&View", 0},
    {K::Item, "&Toolbar", ID_VIEW_TOOLBAR},
    {K::Item, "&Status Bar", ID_VIEW_STATUS_BAR},
    {K::Item, "View Larg&e Icons", ID_VIEW_LARGEICON},
    {K::Item, "View S&mall Icons", ID_VIEW_SMALLICON},
    {K::Item, "View L&ist", ID_VIEW_LIST},
    {K::Item, "View &Details", ID_VIEW_DETAILS},
    {K::Item, "Readable &Names", ID_VIEW_READABLE_NAMES},
    {K::Item, "Fit &Long Columns", ID_VIEW_FIT_LONG_COLUMNS},
    {K::Item, "&Hidden Entries\tCtrl+H", ID_VIEW_HIDDEN_ENTRIES},
    {K::Separator, nullptr, 0},
    {K::Item, "&Go To Directory...\tCtrl+L", ID_VIEW_GOTO_DIRECTORY},
    {K::Item, "&Refresh\tF5", ID_VIEW_REFRESH},
    {K::End, nullptr, 0},
    {K::Popup, "&Window", 0},
    {K::Item, "&New Window", ID_WINDOW_NEW},
    {K::Item, "&Cascade", ID_WINDOW_CASCADE},
    {K::Item, "&Tile", ID_WINDOW_TILE_HORZ},
    {K::Item, "&Arrange Icons", ID_WINDOW_ARRANGE},
    {K::End, nullptr, 0},
    {K::Popup, "&Help", 0},
    {K::Item, "&About Skylark...", ID_APP_ABOUT},
    {K::End, nullptr, 0},
};

// The number picks the menu: the short one when no document is open, the long one under the
// documents' number, which also names their string and icon below.
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMainFrameMenu}, {IDR_WRENTYPE, kDocumentMenu}};

// FVIRTKEY makes the second field a virtual key code, not a character. For letters that code
// equals the capital, so 'N' must not be written 'n': that is 0x6E, the code of the numeric pad's
// decimal key. Modifiers are part of the match, so F6 and Shift+F6 can give different commands.
// Undo, cut, copy and paste have two keys each, such as Ctrl+Z and Alt+Backspace. A command added
// here also needs a prompt in kStrings, because the keys' help shows keys with their prompts.
constexpr ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F5, ID_VIEW_REFRESH},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
    {FVIRTKEY | FCONTROL, 'L', ID_VIEW_GOTO_DIRECTORY},
    {FVIRTKEY | FCONTROL, 'H', ID_VIEW_HIDDEN_ENTRIES},
    {FVIRTKEY | FALT, VK_LEFT, ID_VIEW_BACK},
    {FVIRTKEY | FALT, VK_RIGHT, ID_VIEW_FORWARD},
    {FVIRTKEY, VK_F1, ID_HELP_KEYS},
    {FVIRTKEY, VK_F7, ID_VIEW_AUTOVIEW},
    {FVIRTKEY, VK_F8, ID_WINDOW_SPLIT_NEW},
    {FVIRTKEY, VK_F9, ID_VIEW_MENU_BAR},
    {FVIRTKEY, VK_F10, ID_COMMAND_MODE},
};

// There is one key table, under the frame's number. None is registered for IDR_WRENTYPE, so keys
// for document commands such as Ctrl+S belong in the same table.
constexpr AfxAcceleratorResource kAcceleratorTables[] = {{IDR_MAINFRAME, kAccelerators}};

// In a command's string the part before \n is the status bar prompt and the part after it the
// button tip; the recent-file entries have a prompt only. The IDR_WRENTYPE string follows MFC's
// document string instead, seven fields parted by \n: window title, document name, name for File
// New, filter name, filter extension, registered type id and registered type name. The fields
// count by position, so an empty one must keep its \n; dropping the first would make "Wren" the
// window title.
constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Skylark"},
    {IDR_WRENTYPE, "\nWren\nWren\n\n\nSkylark.Document\nWren Document"},
    {AFX_IDS_APP_TITLE, "Skylark"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},

    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PAGE_SETUP, "Change the page layout and margins\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},

    {ID_FILE_MRU_FILE1 + 0, "Open this document"},
    {ID_FILE_MRU_FILE1 + 1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 2, "Open this document"},
    {ID_FILE_MRU_FILE1 + 3, "Open this document"},
    {ID_FILE_MRU_FILE1 + 4, "Open this document"},
    {ID_FILE_MRU_FILE1 + 5, "Open this document"},
    {ID_FILE_MRU_FILE1 + 6, "Open this document"},
    {ID_FILE_MRU_FILE1 + 7, "Open this document"},
    {ID_FILE_MRU_FILE1 + 8, "Open this document"},
    {ID_FILE_MRU_FILE1 + 9, "Open this document"},
    {ID_FILE_MRU_FILE1 + 10, "Open this document"},
    {ID_FILE_MRU_FILE1 + 11, "Open this document"},
    {ID_FILE_MRU_FILE1 + 12, "Open this document"},
    {ID_FILE_MRU_FILE1 + 13, "Open this document"},
    {ID_FILE_MRU_FILE1 + 14, "Open this document"},
    {ID_FILE_MRU_LAST, "Open this document"},

    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},

    {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {ID_WINDOW_TILE_VERT, "Arrange windows side by side as non-overlapping tiles\nTile Windows"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},

    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},

    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ID_VIEW_SMALLICON, "Display items by using small icons\nSmall Icons"},
    {ID_VIEW_LIST, "Display items in a list\nList"},
    {ID_VIEW_DETAILS, "Display detailed information about each item\nDetails"},
    {ID_VIEW_REFRESH, "Read the window's directories again\nRefresh"},
    {ID_ENTRY_OPEN, "Open the file with its application\nOpen"},
    {ID_ENTRY_COPY_PATH, "Copy the directory's path to the Clipboard\nCopy Path"},
    {ID_ENTRY_TERMINAL, "Open a terminal in this directory\nOpen Terminal Here"},
    {ID_ENTRY_PROPERTIES, "Show the entry's path, type, size, owner, permissions and times\nProperties"},
    {ID_VIEW_GOTO_DIRECTORY, "Move the browser to a directory whose path you type\nGo To Directory"},
    {ID_VIEW_BACK, "Go back to the directory the browser stood in before\nBack"},
    {ID_VIEW_FORWARD, "Go forward again to the directory left by going back\nForward"},
    {ID_VIEW_HIDDEN_ENTRIES, "Show or leave out the entries whose names start with a dot\nHidden Entries"},
    {ID_COMMAND_MODE, "Give one command of the command menu by its key\nCommands"},
    {ID_HELP_KEYS, "List every key and mouse action\nKeys"},
    {ID_VIEW_AUTOVIEW, "View the selected file, following the selection\nAutoview"},
    {ID_WINDOW_SPLIT_NEW, "Open another window for the active document and tile the windows\nSplit"},
    {ID_VIEW_MENU_BAR, "Open the menu bar\nMenu"},
    {ID_VIEW_FILESPEC, "List only the files that match a pattern\nFilespec"},
    {ID_EDIT_TAG, "Tag the selected files\nTag"},
    {ID_EDIT_UNTAG, "Untag the selected files\nUntag"},
    {ID_EDIT_INVERT_TAGS, "Turn every listed file's tag over\nInvert"},
    {ID_FILE_EXECUTE, "Open the selected file with its application\nExecute"},
    {ID_VIEW_BRANCH, "List every file of the directory and of all directories below it\nBranch"},
    {ID_VIEW_SHOWALL, "List every file of drive C:\nShowall"},
    {ID_FILE_PRINT_LIST, "Print the file list\nPrint List"},
    {ID_VIEW_BRANCH_STATS, "Count the directory's subdirectories, files and bytes, and those of its branch\nStats"},
    {ID_VIEW_DRIVE_FIGURES, "Show the drive's total, used and free space and its file system\nAvail"},
    {ID_VIEW_READABLE_NAMES,
     "Draw names and status values in black or white where their own colours are hard to read\nReadable Names"},
    {ID_VIEW_FIT_LONG_COLUMNS,
     "Show a long column as the names that fit at one line each, with a count of the others\nFit Long Columns"},

    // The system menu of a window and the Window menu's list of windows.
    {61184, "Change the window size"},
    {61185, "Change the window position"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to full size"},
    {61188, "Switch to the next document window"},
    {61189, "Switch to the previous document window"},
    {61190, "Close the active window and prompt to save the documents"},
    {61202, "Restore the window to normal size"},
    {61203, "Activate the task list"},
    {61215, "Activate this window"},
    {61445, "Close print preview mode\nCancel Preview"},

    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
};

// Buttons from left to right, with 0 for a gap. As in MFC toolbars, a gap uses up no picture: New,
// Open and Save take pictures 0 to 2, Cut takes 3 and About 7. Adding or moving a button therefore
// means changing the toolbar picture in the same order.
constexpr UINT kToolBarButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
    0,           ID_APP_ABOUT,
};

// 16 by 15 is the size of one button's picture in pixels. The pictures come from the bitmap with
// the same number, so eight buttons need a strip 128 pixels wide.
constexpr AfxToolBarResource kToolBars[] = {{IDR_MAINFRAME, 16, 15, kToolBarButtons}};

// The toolbar's strip has to keep the number used in kToolBars; the two file page pictures have
// numbers of their own, one for each size.
const AfxBitmapResource kBitmaps[] = {
    {IDR_MAINFRAME, toolbar_xpm},
    {IDB_FILE_LARGE, g_xpmFilePageLarge},
    {IDB_FILE_SMALL, g_xpmFilePageSmall},
};

// Each icon gives its large picture first and the 16-pixel one second; swapped, both would be
// scaled from the wrong size.
const AfxIconResource kIcons[] = {
    {IDR_MAINFRAME, skylark_xpm, skylark_16_xpm},
    {IDR_WRENTYPE, wren_xpm, wren_16_xpm},
};

// Positions and sizes (x, y, width, height) are in dialog units, not pixels. The OK button ends at
// 178 + 50 = 228, which leaves a margin of 7 in the box's width of 235. The icon control has no
// text and names its picture by IDR_MAINFRAME, a number in kIcons. With the id IDOK and the
// default button style, Enter presses the button as a click does.
constexpr AfxDialogControl kAboutControls[] = {
    {AfxControlClass::Icon, nullptr, kNoControlId, 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON, IDR_MAINFRAME},
    {AfxControlClass::Static, "Skylark Version 1.0", kNoControlId, 40, 10, 119, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {AfxControlClass::Button, "OK", IDOK, 178, 7, 50, 14,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

// The text must fit the template's 330 by 16 units: it ends at 7 + 312 = 319 across and 3 + 11 =
// 14 down. A longer notice needs both sizes checked.
constexpr AfxDialogControl kNoticeControls[] = {
    {AfxControlClass::Static,
     "Pre-release version: please report comments and problems on the project's issue tracker.", kNoControlId, 7, 3,
     312, 11, WS_CHILD | WS_VISIBLE | SS_LEFT},
};

// Dialog units are measured from the font, so changing "MS Sans Serif" or the 8 points rescales
// every control along with the dialog. The About box is a window of its own with a caption and a
// modal frame, while the notice is a WS_CHILD template without a title, to be placed inside the
// main frame.
constexpr AfxDialogResource kDialogs[] = {
    {IDD_ABOUTBOX, 235, 55, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "About Skylark",
     "MS Sans Serif", 8, kAboutControls},
    {IDR_MAINFRAME, 330, 16, DWORD(WS_CHILD) | DS_SETFONT, nullptr, "MS Sans Serif", 8, kNoticeControls},
};

// The versions here are plain text and aren't derived from the numbers in kVersion. A new version
// has to be entered in both, and in the About box's "Version 1.0" as well.
constexpr AfxVersionString kVersionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "Skylark MFC Application"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Skylark"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Skylark.EXE"},
    {"ProductName", "Skylark Application"},
    {"ProductVersion", "1, 0, 0, 1"},
};

// The two groups of four are the file's and the product's version as numbers; they match "1, 0, 0,
// 1" in the strings above.
constexpr AfxVersionResource kVersion = {{1, 0, 0, 1}, {1, 0, 0, 1}, 0x0409, 1200, kVersionStrings};

// The one place where the tables are joined; a new table has no effect until it is named here. C++
// requires these designators to follow the order in which AfxResourceSet declares its members. The
// version is given by address, which stays valid because kVersion lives as long as the program.
const AfxResourceSet kResources = {
    .menus = kMenus,
    .accelerators = kAcceleratorTables,
    .strings = kStrings,
    .toolbars = kToolBars,
    .bitmaps = kBitmaps,
    .icons = kIcons,
    .dialogs = kDialogs,
    .version = &kVersion,
};

} // namespace

// Gives every caller the same constant object, which lasts until the program ends, so the
// reference may be kept and there is nothing to release.
const AfxResourceSet& SkylarkResources()
{
    return kResources;
}
