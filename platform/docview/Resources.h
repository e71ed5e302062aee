#pragma once

// Resources by number. The program describes its menus, accelerator tables,
// strings, toolbars, dialog templates, icons, bitmaps and version block as
// plain constant tables and hands them to the platform with
// AfxRegisterResources; the framework then loads each kind by its number the
// way the desktop platform loads compiled resources. Images are XPM text
// (static const char* const xpm[] = {...}).
//
// Several sets may be registered at once (the program's, a test's own): a
// lookup searches the most recently registered set first, so a later set can
// stand in for an earlier one, and unregistering it brings the earlier back.
// The set is kept by address and its tables are not copied: both must
// outlive the registration.

#include <span>

#include "platform/core/TextTranslation.h"
#include "platform/core/WinTypes.h"

// Resource and command numbers of the framework.
enum : UINT {
    // Strings.
    AFX_IDS_APP_TITLE = 57344,   // the application's name
    AFX_IDS_IDLEMESSAGE = 57345, // the status bar's message while idle ("Ready")

    // Commands.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_CLEAR_ALL = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_FIND = 57636,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_REPEAT = 57640,
    ID_EDIT_REPLACE = 57641,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_TILE_VERT = 57652,
    ID_WINDOW_SPLIT = 57653,
    ID_WINDOW_FIRST = 57648,
    ID_WINDOW_LAST = 57663, // the Window popup is the one holding these
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    // Status bar indicators (strings of the same number hold their texts).
    ID_INDICATOR_EXT = 59136,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_INDICATOR_OVR = 59140,
    ID_INDICATOR_REC = 59141,

    // Child window identifiers of frames.
    AFX_IDW_TOOLBAR = 59392,
    AFX_IDW_STATUS_BAR = 59393,
    AFX_IDW_DIALOGBAR = 59397,
    AFX_IDW_PANE_FIRST = 59648,
    AFX_IDW_PANE_LAST = 59903, // the MDI area of a main frame is AFX_IDW_PANE_FIRST too

    // The Window popup's list of child windows.
    AFX_IDM_FIRST_MDICHILD = 65280,

    // Dialog results and standard control ids.
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// ---- Menus --------------------------------------------------------------
// A menu is a flat list: POPUP opens a popup (text), END closes the
// innermost open popup, ITEM is a command (text with "&" mnemonics and an
// optional "\t" followed by the shortcut text), SEPARATOR a line.
enum class AfxMenuKind : BYTE { Popup, End, Item, Separator };
struct AfxMenuEntry {
    AfxMenuKind kind;
    const char* text; // null for End and Separator
    UINT nID;         // command of an Item; 0 otherwise
};
struct AfxMenuResource {
    UINT nID;
    std::span<const AfxMenuEntry> entries;
};

// ---- Accelerator tables -------------------------------------------------
enum : BYTE { FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };
struct ACCEL {
    BYTE fVirt; // FVIRTKEY plus any of FSHIFT, FCONTROL, FALT
    WORD key;   // a virtual-key code (VK_..., or 'A'..'Z' and '0'..'9')
    WORD cmd;
};
struct AfxAcceleratorResource {
    UINT nID;
    std::span<const ACCEL> entries;
};

// ---- Strings ------------------------------------------------------------
// A command's string holds its status-bar prompt, then "\n" and its tooltip.
struct AfxStringEntry {
    UINT nID;
    const char* text;
};

// ---- Bitmaps and icons --------------------------------------------------
typedef const char* const* AfxXpm; // XPM text, one string per line of the image file
struct AfxBitmapResource {
    UINT nID;
    AfxXpm xpm;
};
struct AfxIconResource {
    UINT nID;
    AfxXpm xpm32; // 32 x 32
    AfxXpm xpm16; // 16 x 16
};

// ---- Toolbars -----------------------------------------------------------
// The buttons' images are the bitmap of the same number: cxButton x cyButton
// images side by side, one per button that is not a separator, in order.
struct AfxToolBarResource {
    UINT nID;
    int cxButton;
    int cyButton;
    std::span<const UINT> buttons; // command ids; 0 is a separator
};

// ---- Dialog templates ---------------------------------------------------
// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_CENTER = 0x0800, DS_CONTROL = 0x0400;
// Static control styles.
inline constexpr DWORD SS_LEFT = 0x00, SS_CENTER = 0x01, SS_RIGHT = 0x02, SS_ICON = 0x03, SS_NOPREFIX = 0x80;
// Button styles.
inline constexpr DWORD BS_PUSHBUTTON = 0x00, BS_DEFPUSHBUTTON = 0x01;

enum class AfxControlClass : BYTE { Static, Button, Icon };
struct AfxDialogControl {
    AfxControlClass controlClass;
    const char* text;  // text of a static or a button; null for an icon
    UINT nID;          // control id (0xFFFF or 0 for a static without one)
    int x, y, cx, cy;  // dialog units
    DWORD style;       // WS_ bits plus the class's own (SS_..., BS_...)
    UINT nImageID = 0; // the icon resource of an Icon control
};
struct AfxDialogResource {
    UINT nID;
    int cx, cy;          // dialog units
    DWORD style;         // WS_ and DS_ bits
    const char* caption; // null or empty for none
    const char* fontFace;
    int fontPointSize;
    std::span<const AfxDialogControl> controls;
};

// ---- Version information ------------------------------------------------
struct AfxVersionString {
    const char* key; // "ProductName", "FileVersion", ...
    const char* value;
};
struct AfxVersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    WORD language; // 0x0409
    WORD codePage; // 1200
    std::span<const AfxVersionString> strings = {};
};

// ---- Registration -------------------------------------------------------
struct AfxResourceSet {
    std::span<const AfxMenuResource> menus = {};
    std::span<const AfxAcceleratorResource> accelerators = {};
    std::span<const AfxStringEntry> strings = {};
    std::span<const AfxToolBarResource> toolbars = {};
    std::span<const AfxBitmapResource> bitmaps = {};
    std::span<const AfxIconResource> icons = {};
    std::span<const AfxDialogResource> dialogs = {};
    const AfxVersionResource* version = nullptr;
};

void AfxRegisterResources(const AfxResourceSet& set);
void AfxUnregisterResources(const AfxResourceSet& set);

// Registers a set for the lifetime of the object (tests use their own sets).
class CAfxResourceScope
{
public:
    explicit CAfxResourceScope(const AfxResourceSet& set) : m_set(set) { AfxRegisterResources(m_set); }
    // The tables themselves must still outlive the scope; the set is copied.
    ~CAfxResourceScope() { AfxUnregisterResources(m_set); }
    CAfxResourceScope(const CAfxResourceScope&) = delete;
    CAfxResourceScope& operator=(const CAfxResourceScope&) = delete;

private:
    AfxResourceSet m_set;
};

// ---- Loading ------------------------------------------------------------
// Each returns null when no registered set has the number.
const AfxMenuResource* AfxFindMenuResource(UINT nID);
const AfxAcceleratorResource* AfxFindAcceleratorResource(UINT nID);
LPCTSTR AfxFindStringResource(UINT nID);
const AfxToolBarResource* AfxFindToolBarResource(UINT nID);
const AfxBitmapResource* AfxFindBitmapResource(UINT nID);
const AfxIconResource* AfxFindIconResource(UINT nID);
const AfxDialogResource* AfxFindDialogResource(UINT nID);
const AfxVersionResource* AfxFindVersionResource();
// AfxTranslateText (TextTranslation.h) answers in the program's translation
// for the locale that LANGUAGE, LC_ALL, LC_MESSAGES and LANG name, the text
// itself where there is none (in the C and English locales, before the
// toolkit is up). The string table, the menus, the dialogs and the message
// boxes pass their texts through it.
// Loads the translations for the user's locale (the toolkit is up).
void AfxLoadTranslations();

// The value of a string of the version block ("ProductName"); null when absent.
LPCTSTR AfxFindVersionString(LPCTSTR lpszKey);

class CString;
// The string's text into rString; FALSE (and rString emptied) when absent.
BOOL AfxLoadString(UINT nID, CString& rString);
