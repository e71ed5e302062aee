// The program's resources as the framework loads them by number: every
// menu item with its mnemonic and shortcut text, the accelerators, the
// toolbar's slots and images, the prompts, the dialog templates, the
// pictures and the version block. A wrong character here is what the user
// reads, so the texts are compared whole.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "filelist/FileImages.h"
#include "filelist/FileViewCommands.h"
#include "platform/core/CString.h"
#include "platform/windows/CWnd.h"
#include "shell/ShellResources.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the member below is set up before a
// test body runs and gone again after it.
class ResourceTest : public ::testing::Test
{
protected:
    // The AfxFind lookups in the test bodies name no resource set. This scope puts the program's
    // own set in force for them, so no application object has to be started.
    CAfxResourceScope m_resources{SkylarkResources()};
};

// A menu as lines: "[&File" opens a popup, "]" closes it, "-" is a
// separator, an item is its text and its command.
std::vector<std::string> MenuLines(UINT nID)
{
    // A menu number that is not found leaves this list empty, and the caller's comparison then
    // fails by showing every expected line as absent.
    std::vector<std::string> lines;
    const AfxMenuResource* pMenu = AfxFindMenuResource(nID);
    if (pMenu == nullptr)
        return lines;
    for (const AfxMenuEntry& entry : pMenu->entries) {
        // Nesting is not tracked. The flat list keeps the popups' shape only through the order of
        // their opening and closing lines, so a misplaced end marker shows up as a "]" in the
        // wrong place.
        switch (entry.kind) {
        case AfxMenuKind::Popup: lines.push_back(std::string("[") + entry.text); break;
        case AfxMenuKind::End: lines.emplace_back("]"); break;
        case AfxMenuKind::Separator: lines.emplace_back("-"); break;
        // An entry with the text "E&xit" and the command 57665 becomes "E&xit = 57665". The
        // ampersand and the tab before a shortcut stay in the line, so a moved mnemonic fails the
        // test as surely as a changed word.
        case AfxMenuKind::Item: lines.push_back(std::string(entry.text) + " = " + std::to_string(entry.nID)); break;
        }
    }
    return lines;
}

// All three stay 0 when there is no picture or its header cannot be read.
struct XpmSize {
    int width = 0;
    int height = 0;
    int colours = 0;
};

// The first string of an XPM picture is its header: width, height, number of colours and
// characters per pixel. Only that string is read; the colour table and the pixel rows are not
// looked at.
XpmSize SizeOf(AfxXpm xpm)
{
    XpmSize size;
    int charsPerPixel = 0;
    // sscanf fills the fields as it goes, so a header such as "16 16" would leave a width and
    // height with no colour count. Unless all four numbers convert, the half-filled result is
    // dropped and zeros are returned. The callers' checks for an exact width and height then fail,
    // which matters because a colour count of 0 would pass the upper bound of 16.
    if (xpm == nullptr ||
        std::sscanf(xpm[0], "%d %d %d %d", &size.width, &size.height, &size.colours, &charsPerPixel) != 4)
        return {};
    return size;
}

} // namespace

// Both menu bars are compared as whole lists, so an extra, missing or reordered entry fails just
// as a wrong text does.
TEST_F(ResourceTest, MenusHoldEveryItemWithItsMnemonicShortcutAndCommand)
{
    // The bar shown without a document: its File popup has no Close, Save or Print, and there is
    // no Edit or Window popup.
    const std::vector<std::string> mainFrame = {
        "[&File",
        "&New\tCtrl+N = 57600",
        "&Open...\tCtrl+O = 57601",
        "-",
        "P&rint Setup... = 57606",
        "-",
        "E&xit = 57665",
        "]",
        "[&View",
        "&Toolbar = 59392",
        "&Status Bar = 59393",
        "]",
        "[&Help",
        "&About Skylark... = 57664",
        "]",
    };
    // The bar for an open document. Commands it shares with the main frame's bar keep the same
    // numbers, for example 57600 for New in both.
    const std::vector<std::string> document = {
        "[&File",
        "&New\tCtrl+N = 57600",
        "&Open...\tCtrl+O = 57601",
        "&Close = 57602",
        "&Save\tCtrl+S = 57603",
        "Save &As... = 57604",
        "-",
        "&Print...\tCtrl+P = 57607",
        "Print Pre&view = 57609",
        "P&rint Setup... = 57606",
        "-",
        "E&xit = 57665",
        "]",
        "[&Edit",
        "&Undo\tCtrl+Z = 57643",
        "-",
        "Cu&t\tCtrl+X = 57635",
        "&Copy\tCtrl+C = 57634",
        "&Paste\tCtrl+V = 57637",
        "]",
        "[&View",
        "&Toolbar = 59392",
        "&Status Bar = 59393",
        "View Larg&e Icons = 32771",
        "View S&mall Icons = 32772",
        "View L&ist = 32773",
        "View &Details = 32774",
        "Readable &Names = 32790",
        "Fit &Long Columns = 32795",
        "&Hidden Entries\tCtrl+H = 32803",
        "-",
        "&Go To Directory...\tCtrl+L = 32800",
        "&Refresh\tF5 = 32775",
        "]",
        "[&Window",
        "&New Window = 57648",
        "&Cascade = 57650",
        "&Tile = 57651",
        "&Arrange Icons = 57649",
        "]",
        "[&Help",
        "&About Skylark... = 57664",
        "]",
    };
    EXPECT_EQ(MenuLines(IDR_MAINFRAME), mainFrame);
    EXPECT_EQ(MenuLines(IDR_WRENTYPE), document);
}

// The table is compared position by position, so the order of the entries counts too. Several
// commands have two keys: Ctrl+Z and Alt+Backspace both send 57643, and Ctrl+X and Shift+Delete
// both send 57635.
TEST_F(ResourceTest, AcceleratorsAreTheVirtualKeyTable)
{
    // The modifiers are written without FVIRTKEY, which the loop adds, because every entry of the
    // table must carry it.
    struct Accel {
        BYTE modifiers;
        WORD key;
        WORD command;
    };
    // The last five are the command menu's F-keys, from every pane.
    const Accel expected[] = {
        {FCONTROL, 'N', 57600},
        {FCONTROL, 'O', 57601},
        {FCONTROL, 'S', 57603},
        {FCONTROL, 'P', 57607},
        {FCONTROL, 'Z', 57643},
        {FCONTROL, 'X', 57635},
        {FCONTROL, 'C', 57634},
        {FCONTROL, 'V', 57637},
        {FALT, VK_BACK, 57643},
        {FSHIFT, VK_DELETE, 57635},
        {FCONTROL, VK_INSERT, 57634},
        {FSHIFT, VK_INSERT, 57637},
        {0, VK_F5, 32775},
        {0, VK_F6, 57680},
        {FSHIFT, VK_F6, 57681},
        {FCONTROL, 'L', 32800},
        {FCONTROL, 'H', 32803},
        {FALT, VK_LEFT, 32801},
        {FALT, VK_RIGHT, 32802},
        {0, VK_F1, 32851},
        {0, VK_F7, 32852},
        {0, VK_F8, 32853},
        {0, VK_F9, 32854},
        {0, VK_F10, 32850},
    };
    const AfxAcceleratorResource* pTable = AfxFindAcceleratorResource(IDR_MAINFRAME);
    ASSERT_NE(pTable, nullptr);
    // The document type has a menu under its number but no accelerator table, so the main frame's
    // table is the only one of the two.
    EXPECT_EQ(AfxFindAcceleratorResource(IDR_WRENTYPE), nullptr);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(pTable->entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Equality, not a bit test, also rules out surplus modifiers. With the Win32 values,
        // Ctrl+N is 0x01 | 0x08 = 0x09, and the same entry with Shift added would be 0x0D.
        EXPECT_EQ(pTable->entries[i].fVirt, FVIRTKEY | expected[i].modifiers) << i;
        EXPECT_EQ(pTable->entries[i].key, expected[i].key) << i;
        EXPECT_EQ(pTable->entries[i].cmd, expected[i].command) << i;
    }
}

// A command's string has two parts, the status bar prompt before the line break and the tooltip
// after it. The checks go from strict to loose: full texts first, then the presence of both parts,
// then mere presence.
TEST_F(ResourceTest, StringsHoldThePromptsTooltipsAndTheDocumentString)
{
    struct Text {
        UINT nID;
        const char* text;
    };
    // String 129 is the MFC document string, whose seven fields are separated by six line breaks.
    // Its empty fields must stay, since a field is known only by its position: dropping one would
    // shift the type name "Wren Document" into its neighbour's place.
    const Text expected[] = {
        {128, "Skylark"},
        {129, "\nWren\nWren\n\n\nSkylark.Document\nWren Document"},
        {57344, "Skylark"},
        {57345, "Ready"},
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57602, "Close the active document\nClose"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57607, "Print the active document\nPrint"},
        {57609, "Display full pages\nPrint Preview"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57643, "Undo the last action\nUndo"},
        {57648, "Open another window for the active document\nNew Window"},
        {57649, "Arrange icons at the bottom of the window\nArrange Icons"},
        {57650, "Arrange windows so they overlap\nCascade Windows"},
        {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
    };
    for (const Text& t : expected) {
        const LPCTSTR text = AfxFindStringResource(t.nID);
        // A missing string ends the test at once, with its number in the message.
        ASSERT_NE(text, nullptr) << t.nID;
        EXPECT_STREQ(text, t.text) << t.nID;
    }
    // Large icons shows no prompt; the three further list types each have
    // a prompt and a tooltip, and so has every command the framework may
    // show that no menu offers.
    EXPECT_EQ(AfxFindStringResource(ID_VIEW_LARGEICON), nullptr);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (UINT nID : {UINT(ID_VIEW_SMALLICON), UINT(ID_VIEW_LIST), UINT(ID_VIEW_DETAILS), UINT(ID_VIEW_REFRESH)}) {
        const LPCTSTR text = AfxFindStringResource(nID);
        // The next line builds a std::string from this pointer, which is undefined for null, so
        // the test has to stop here.
        ASSERT_NE(text, nullptr) << nID;
        EXPECT_NE(std::string(text).find('\n'), std::string::npos) << nID;
    }
    // For these numbers only the presence of a string is required; its wording is left open.
    for (UINT nID : {57605u, 57632u, 57633u, 57636u, 57640u, 57641u, 57642u, 57644u, 57652u, 57653u, 61184u,
                     61185u, 61186u, 61187u, 61188u, 61189u, 61190u, 61202u, 61203u, 61215u, 61445u})
        EXPECT_NE(AfxFindStringResource(nID), nullptr) << nID;
    // Both ends belong to the range, so sixteen numbers in a row share this one text.
    for (UINT nID = 57616; nID <= 57631; ++nID) {
        const LPCTSTR text = AfxFindStringResource(nID);
        ASSERT_NE(text, nullptr) << nID;
        EXPECT_STREQ(text, "Open this document") << nID;
    }
}

// The slots and the picture strip are separate resources that must agree: a button takes the next
// image in the strip, and a slot holding 0 takes none.
TEST_F(ResourceTest, ToolbarHasElevenSlotsOverEightSixteenColourImages)
{
    const AfxToolBarResource* pToolBar = AfxFindToolBarResource(IDR_MAINFRAME);
    ASSERT_NE(pToolBar, nullptr);
    EXPECT_EQ(pToolBar->cxButton, 16);
    EXPECT_EQ(pToolBar->cyButton, 15);
    // A 0 is a gap between groups. The slots are copied into a vector so that a failure prints all
    // of them, and the extra parentheses keep the commas of the braced list from splitting the
    // macro's arguments.
    EXPECT_EQ(std::vector<UINT>(pToolBar->buttons.begin(), pToolBar->buttons.end()),
              (std::vector<UINT>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664}));
    // The strip has the same number as the toolbar; resources of different kinds are looked up
    // separately, so the two do not clash.
    const AfxBitmapResource* pBitmap = AfxFindBitmapResource(IDR_MAINFRAME);
    ASSERT_NE(pBitmap, nullptr);
    const XpmSize size = SizeOf(pBitmap->xpm);
    // Eleven slots less three gaps leave eight buttons, each 16 wide, which makes the strip 128
    // wide.
    EXPECT_EQ(size.width, 8 * 16);
    EXPECT_EQ(size.height, 15);
    EXPECT_LE(size.colours, 16);
}

// An icon carries a large and a small picture under one number, while the page pictures are two
// bitmaps with a number each. Width and height must match exactly; the colours need only stay
// within sixteen.
TEST_F(ResourceTest, IconsAndPagePicturesHaveTheirSizesInSixteenColours)
{
    for (UINT nID : {UINT(IDR_MAINFRAME), UINT(IDR_WRENTYPE)}) {
        const AfxIconResource* pIcon = AfxFindIconResource(nID);
        ASSERT_NE(pIcon, nullptr) << nID;
        const XpmSize large = SizeOf(pIcon->xpm32);
        const XpmSize small = SizeOf(pIcon->xpm16);
        EXPECT_EQ(large.width, 32) << nID;
        EXPECT_EQ(large.height, 32) << nID;
        EXPECT_LE(large.colours, 16) << nID;
        EXPECT_EQ(small.width, 16) << nID;
        EXPECT_EQ(small.height, 16) << nID;
        EXPECT_LE(small.colours, 16) << nID;
    }
    // The pictures are square, so one length serves for both the width and the height.
    struct Page {
        UINT nID;
        int side;
    };
    for (const Page page : {Page{IDB_FILE_LARGE, 32}, Page{IDB_FILE_SMALL, 16}}) {
        const AfxBitmapResource* pBitmap = AfxFindBitmapResource(page.nID);
        ASSERT_NE(pBitmap, nullptr) << page.nID;
        const XpmSize size = SizeOf(pBitmap->xpm);
        EXPECT_EQ(size.width, page.side) << page.nID;
        EXPECT_EQ(size.height, page.side) << page.nID;
        EXPECT_LE(size.colours, 16) << page.nID;
    }
}

// Win32 dialog templates measure in dialog units, which scale with the dialog's font, so the
// font's face and size are part of the layout checked here.
TEST_F(ResourceTest, AboutBoxAndNoticeBarTemplates)
{
    const AfxDialogResource* pAbout = AfxFindDialogResource(IDD_ABOUTBOX);
    ASSERT_NE(pAbout, nullptr);
    EXPECT_EQ(pAbout->cx, 235);
    EXPECT_EQ(pAbout->cy, 55);
    EXPECT_STREQ(pAbout->caption, "About Skylark");
    EXPECT_STREQ(pAbout->fontFace, "MS Sans Serif");
    EXPECT_EQ(pAbout->fontPointSize, 8);
    // Only the named bits are compared, so other styles may be present. WS_CAPTION is made of two
    // bits in Win32, WS_BORDER and WS_DLGFRAME, so a plain non-zero test would accept a box that
    // has just a border.
    EXPECT_EQ(pAbout->style & (WS_CAPTION | WS_SYSMENU | DS_MODALFRAME), WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    // The controls are taken by position below, so their number has to be settled first.
    ASSERT_EQ(pAbout->controls.size(), 3u);
    const AfxDialogControl& icon = pAbout->controls[0];
    EXPECT_EQ(icon.controlClass, AfxControlClass::Icon);
    EXPECT_EQ(icon.nImageID, UINT(IDR_MAINFRAME));
    // The four numbers are compared as one list, so a failure shows the whole rectangle instead of
    // a single coordinate.
    EXPECT_EQ((std::vector<int>{icon.x, icon.y, icon.cx, icon.cy}), (std::vector<int>{11, 17, 20, 20}));
    const AfxDialogControl& text = pAbout->controls[1];
    EXPECT_EQ(text.controlClass, AfxControlClass::Static);
    EXPECT_STREQ(text.text, "Skylark Version 1.0");
    // With SS_NOPREFIX an ampersand in the text is drawn as it stands and does not underline the
    // next letter.
    EXPECT_NE(text.style & SS_NOPREFIX, 0u);
    EXPECT_EQ((std::vector<int>{text.x, text.y, text.cx, text.cy}), (std::vector<int>{40, 10, 119, 8}));
    const AfxDialogControl& ok = pAbout->controls[2];
    EXPECT_EQ(ok.controlClass, AfxControlClass::Button);
    EXPECT_STREQ(ok.text, "OK");
    EXPECT_EQ(ok.nID, UINT(IDOK));
    EXPECT_NE(ok.style & BS_DEFPUSHBUTTON, 0u);
    // The button ends at 178 + 50 = 228, which leaves 7 units to the right edge at 235, the same
    // as its distance from the top.
    EXPECT_EQ((std::vector<int>{ok.x, ok.y, ok.cx, ok.cy}), (std::vector<int>{178, 7, 50, 14}));

    // The notice bar's template is stored under the main frame's number, like that frame's menu,
    // toolbar and icon.
    const AfxDialogResource* pNotice = AfxFindDialogResource(IDR_MAINFRAME);
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pNotice->cx, 330);
    EXPECT_EQ(pNotice->cy, 16);
    EXPECT_STREQ(pNotice->fontFace, "MS Sans Serif");
    EXPECT_EQ(pNotice->fontPointSize, 8);
    ASSERT_EQ(pNotice->controls.size(), 1u);
    const AfxDialogControl& notice = pNotice->controls[0];
    EXPECT_EQ(notice.controlClass, AfxControlClass::Static);
    // SS_LEFT is 0 in Win32 and cannot be tested as a bit. Left alignment shows only in the
    // absence of the other two, so the masked value must be 0.
    EXPECT_EQ(notice.style & (SS_CENTER | SS_RIGHT), SS_LEFT);
    EXPECT_EQ((std::vector<int>{notice.x, notice.y, notice.cx, notice.cy}), (std::vector<int>{7, 3, 312, 11}));
    // One line that asks for comments through the issue tracker.
    const std::string wording = notice.text;
    // This text is checked by fragments, so the sentence may be reworded as long as it stays on
    // one line and keeps both phrases.
    EXPECT_EQ(wording.find('\n'), std::string::npos);
    EXPECT_NE(wording.find("comments"), std::string::npos);
    EXPECT_NE(wording.find("issue tracker"), std::string::npos);
}

// The version is held twice, as numbers and as strings, and the two forms have to change together.
TEST_F(ResourceTest, VersionBlockIsOneZeroZeroOneInUsEnglish)
{
    const AfxVersionResource* pVersion = AfxFindVersionResource();
    ASSERT_NE(pVersion, nullptr);
    // The four words run from the major number down to the build, so this is 1.0.0.1. The arrays
    // are copied into vectors because comparing arrays directly would compare addresses.
    EXPECT_EQ((std::vector<WORD>(std::begin(pVersion->fileVersion), std::end(pVersion->fileVersion))),
              (std::vector<WORD>{1, 0, 0, 1}));
    EXPECT_EQ((std::vector<WORD>(std::begin(pVersion->productVersion), std::end(pVersion->productVersion))),
              (std::vector<WORD>{1, 0, 0, 1}));
    // A Win32 language identifier holds the sublanguage above the low ten bits: 0x0400 for the
    // United States plus 0x09 for English.
    EXPECT_EQ(pVersion->language, 0x0409);
    // 1200 is the Windows code page number of UTF-16 in little-endian order.
    EXPECT_EQ(pVersion->codePage, 1200);
    const std::pair<const char*, const char*> strings[] = {
        {"FileVersion", "1, 0, 0, 1"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"FileDescription", "Skylark MFC Application"},
        {"InternalName", "Skylark"},
        {"OriginalFilename", "Skylark.EXE"},
        {"ProductName", "Skylark Application"},
        {"CompanyName", ""},
        {"LegalTrademarks", ""},
    };
    for (const auto& [key, value] : strings) {
        const LPCTSTR found = AfxFindVersionString(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_STREQ(found, value) << key;
    }
}
