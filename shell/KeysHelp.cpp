/*
 * Writes the text of the keys' help from the tables that the input handling uses. KeysHelpText
 * appends four sections to one string: the accelerators, the browser, the file list and the
 * command pane. Each section starts with AddHeading and adds its rows with AddLine, which keeps
 * the columns aligned; KeyName turns key codes and modifiers into words for the first two.
 */
#include "shell/KeysHelp.h"

#include <span>

#include "browser/BrowserKeys.h"
#include "filelist/FileViewInput.h"
#include "platform/docview/Resources.h"
#include "shell/CommandKeys.h"
#include "shell/ShellResources.h"

namespace {

struct NamedKey {
    UINT nVirtKey;
    const char* name;
};

// Keys whose codes have no printable form of their own; KeyName searches here before it tries
// function keys, letters and digits.
constexpr NamedKey kKeyNames[] = {
    {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},        {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},    {VK_SPACE, "Space"},
    {VK_PRIOR, "Page Up"},  {VK_NEXT, "Page Down"}, {VK_END, "End"},      {VK_HOME, "Home"},     {VK_LEFT, "Left"},
    {VK_UP, "Up"},          {VK_RIGHT, "Right"},    {VK_DOWN, "Down"},    {VK_INSERT, "Insert"}, {VK_DELETE, "Delete"},
};

constexpr int kKeyColumn = 34;

// One line of the help: the input, padded to a column, and what it does.
void AddLine(CString& text, const CString& input, LPCTSTR lpszHelp)
{
    CString line;
    // Two spaces, the input padded to 34 - 3 = 31 characters and one more space put the help at
    // column 34. A longer input is not cut: it pushes its help to the right.
    line.Format("  %-*s %s\n", kKeyColumn - 3, static_cast<LPCTSTR>(input), lpszHelp);
    text += line;
}

void AddHeading(CString& text, LPCTSTR lpszHeading)
{
    // The blank line goes between sections, so the first heading has none above it.
    if (!text.IsEmpty())
        text += "\n";
    text += AfxTranslateText(lpszHeading);
    text += "\n";
}

// A command's prompt: its string up to the tooltip.
CString PromptOf(UINT nCommand)
{
    CString prompt(AfxFindStringResource(nCommand));
    // A string such as "Open a file\nOpen" gives "Open a file"; one without a newline is used
    // whole.
    if (const int newline = prompt.Find('\n'); newline >= 0)
        prompt = prompt.Left(newline);
    return prompt;
}

void AddAccelerators(CString& text)
{
    AddHeading(text, "Everywhere in the main window (the menus' accelerators)");
    const AfxAcceleratorResource* pTable = AfxFindAcceleratorResource(IDR_MAINFRAME);
    // Without an accelerator table the heading stands alone and the other sections still follow.
    if (pTable == nullptr)
        return;
    for (const ACCEL& entry : pTable->entries)
        AddLine(text, KeyName(entry.key, entry.fVirt), PromptOf(entry.cmd));
}

CString BrowserKeyName(const BrowserKey& key)
{
    return KeyName(key.nVirtKey, key.bShift ? FSHIFT : 0);
}

// Keys with the same move share one line: "Left, Backspace".
void AddBrowser(CString& text)
{
    AddHeading(text, "In the browser");
    const std::span<const BrowserKey> keys = BrowserKeys();
    for (std::size_t i = 0; i < keys.size();) {
        CString names = BrowserKeyName(keys[i]);
        std::size_t next = i + 1;
        // Only neighbouring entries are joined, so keys with the same move must stand together in
        // the table. The line takes its help from the first of them, and i then jumps past the
        // group.
        for (; next < keys.size() && keys[next].move == keys[i].move; ++next)
            names += ", " + BrowserKeyName(keys[next]);
        AddLine(text, names, AfxTranslateText(keys[i].help));
        i = next;
    }
    for (const InputHelp& input : BrowserOtherInput())
        AddLine(text, AfxTranslateText(input.input), AfxTranslateText(input.help));
}

void AddFileList(CString& text)
{
    AddHeading(text, "In the file list");
    for (const FileViewInput& input : FileViewInputs())
        AddLine(text, AfxTranslateText(input.input), AfxTranslateText(input.help));
}

void AddCommandPane(CString& text)
{
    AddHeading(text, "In the command pane (click it, or F10 for one key)");
    for (const CommandKey& key : CommandKeys()) {
        CString letter;
        letter.Format("%c  %s", key.letter, key.name);
        AddLine(text, letter, AfxTranslateText(key.help));
    }
    AddLine(text, "Esc", AfxTranslateText("after F10: back to the pane F10 came from"));
}

} // namespace

CString KeyName(UINT nVirtKey, BYTE fModifiers)
{
    CString name;
    // Modifiers come out in the fixed order Ctrl, Shift, Alt; other bits of the accelerator's
    // flags, such as FVIRTKEY, are ignored.
    if (fModifiers & FCONTROL)
        name += AfxTranslateText("Ctrl+");
    if (fModifiers & FSHIFT)
        name += AfxTranslateText("Shift+");
    if (fModifiers & FALT)
        name += AfxTranslateText("Alt+");
    for (const NamedKey& key : kKeyNames)
        if (key.nVirtKey == nVirtKey)
            return name + AfxTranslateText(key.name);
    CString plain;
    // Function key codes are consecutive, so VK_F8 gives 7 + 1, "F8". Codes of letters and digits
    // equal their ASCII characters, and a code outside these ranges is shown by number, as in "key
    // 186".
    if (nVirtKey >= VK_F1 && nVirtKey <= VK_F12)
        plain.Format("F%u", nVirtKey - VK_F1 + 1);
    else if ((nVirtKey >= 'A' && nVirtKey <= 'Z') || (nVirtKey >= '0' && nVirtKey <= '9'))
        plain.Format("%c", static_cast<char>(nVirtKey));
    else
        plain = AfxFormatTranslated("key %u", nVirtKey);
    return name + plain;
}

CString KeysHelpText()
{
    CString text;
    AddAccelerators(text);
    AddBrowser(text);
    AddFileList(text);
    AddCommandPane(text);
    return text;
}
