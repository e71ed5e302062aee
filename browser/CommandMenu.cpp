/*
 * Draws a fixed menu of three lines in two passes over the same spots, first the words, then the
 * key letters in a second colour, and also gives the words out as texts. The key lines are mostly
 * blanks, so a letter meets its word only by its column, which is checked at compile time.
 */
#include "browser/CommandMenu.h"

#include "browser/BrowserResources.h"
#include "browser/ReadableColour.h"

#include <string>
#include <string_view>

namespace {

constexpr int kCommandMenuLines = 3;
// Where the first line starts and how far apart the lines are, in pixels.
constexpr int kCommandMenuLeft = 5;
constexpr int kCommandMenuTop = 10;
// The three lines start at y 10, 22 and 34.
constexpr int kCommandMenuLineStep = 12;

constexpr std::string_view kWords[kCommandMenuLines] = {
    "DIR        Avail  Branch  Compare  Delete  Filespec  Global  Invert  Log  Make",
    "COMMANDS   Oops!  Print  Rename  Showall  Tag  Untag  Volume  Execute  Quit",
    "    file   F7 autoview  F8 split    F9 menu   F10 commands   F1 help  ? stats",
};

// A word that grows or shrinks moves every key after it on its line. "A" stands at column 11,
// counted from 0, in both first lines.
constexpr std::string_view kKeys[kCommandMenuLines] = {
    "           A      B       C        D       F         G       I       L    M   ",
    "           O      P      R       S        T    U      V       E        Q   ",
    "           F7           F8          F9        F10            F1       ?      ",
};

// Every key line is as long as its word line and repeats, where it is not
// blank, the character of the word line in the same column.
constexpr bool KeysFallOnTheirWords()
{
    for (int line = 0; line < kCommandMenuLines; ++line) {
        // Tested first, so that the column loop stays inside both lines.
        if (kKeys[line].size() != kWords[line].size())
            return false;
        for (std::size_t column = 0; column < kKeys[line].size(); ++column) {
            if (kKeys[line][column] != ' ' && kKeys[line][column] != kWords[line][column])
                return false;
        }
    }
    return true;
}
static_assert(KeysFallOnTheirWords());
// Pins the lengths too, as the same slip in both tables would pass the check above.
static_assert(kWords[0].size() == 78 && kWords[1].size() == 75 && kWords[2].size() == 77);

void DrawLines(CDC* surface, const std::string_view (&lines)[kCommandMenuLines], COLORREF colour)
{
    surface->SetTextColor(colour);
    for (int line = 0; line < kCommandMenuLines; ++line)
        surface->TextOut(kCommandMenuLeft, kCommandMenuTop + line * kCommandMenuLineStep, lines[line].data(),
                         static_cast<int>(lines[line].size()));
}

} // namespace

void DrawCommandMenu(CDC* surface, CFont* pFontMenu)
{
    // Declared outside the branch because the font must live while it is selected; the old font is
    // selected again before this one is destroyed.
    CFont readable;
    if (g_readableNames)
        CreateReadableFont(readable, *pFontMenu);
    CFont* pOldFont = surface->SelectObject(g_readableNames ? &readable : pFontMenu);
    // The words go first, or they would cover the key letters.
    DrawLines(surface, kWords, TextColourOn(kBrowserBlue, kBrowserDarkBlue));
    DrawLines(surface, kKeys, TextColourOn(kBrowserYellow, kBrowserDarkBlue));
    if (pOldFont != nullptr)
        surface->SelectObject(pOldFont);
}

CAccessibleContent CommandMenuContent()
{
    CAccessibleContent content;
    // The key lines are left out, as they only repeat letters of the words.
    for (const std::string_view line : kWords)
        content.texts.push_back({std::string(), std::string(line)});
    return content;
}
