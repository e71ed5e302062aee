/*
 * Holds the command menu's letters in one table and answers questions about it. A typed character
 * goes to FindCommandKey; an entry that sends no command gets its status bar text from
 * CommandAnswer, and a character without an entry gets it from NoCommandAnswer. The table is
 * constant, so the pointers and the span handed out stay valid for the program's life.
 */
#include "shell/CommandKeys.h"

#include <algorithm>
#include <iterator>

#include "platform/docview/Resources.h"
#include "shell/ShellResources.h"

namespace {

using K = CommandKind;

// Letters are stored in upper case, as the search compares them with an upper-cased character, and
// the first match wins, so a letter must not occur twice. Entries other than K::Command carry 0 as
// their command, so the kind has to be checked before sending. A and V deliberately share one
// command.
constexpr CommandKey kCommandKeys[] = {
    {'?', "stats", K::Command, ID_VIEW_BRANCH_STATS,
     "the directory's subdirectories, files and bytes, and the same for its whole branch, counted in the background"},
    {'A', "Avail", K::Command, ID_VIEW_DRIVE_FIGURES, "the drive's total, used and free space, its file system"},
    {'B', "Branch", K::Command, ID_VIEW_BRANCH,
     "list every file of the directory and below, with each one's directory; B again: the plain list"},
    {'C', "Compare", K::NotYet, 0, "Compare (not available yet)"},
    {'D', "Delete", K::ReadOnly, 0, "Delete (Skylark only reads the file system)"},
    {'E', "Execute", K::Command, ID_FILE_EXECUTE, "open the selected file with its application, as Enter does"},
    {'F', "Filespec", K::Command, ID_VIEW_FILESPEC, "list only the files that match a pattern, e.g. *.c *.h"},
    {'G', "Global", K::NotYet, 0, "Global (not available yet)"},
    {'I', "Invert", K::Command, ID_EDIT_INVERT_TAGS, "turn every listed file's tag over"},
    {'L', "Log", K::NotYet, 0, "Log (not available yet)"},
    {'M', "Make", K::ReadOnly, 0, "Make (Skylark only reads the file system)"},
    {'O', "Oops!", K::ReadOnly, 0, "Oops! (Skylark only reads the file system)"},
    {'P', "Print", K::Command, ID_FILE_PRINT_LIST, "print the file list (its columns, the directory, page numbers)"},
    {'Q', "Quit", K::Command, ID_APP_EXIT, "quit Skylark, as File, Exit"},
    {'R', "Rename", K::ReadOnly, 0, "Rename (Skylark only reads the file system)"},
    {'S', "Showall", K::Command, ID_VIEW_SHOWALL, "list every file of drive C:; S again: the plain list"},
    {'T', "Tag", K::Command, ID_EDIT_TAG, "tag the files selected in the file list"},
    {'U', "Untag", K::Command, ID_EDIT_UNTAG, "untag the files selected in the file list"},
    {'V', "Volume", K::Command, ID_VIEW_DRIVE_FIGURES, "the drive's total, used and free space, its file system"},
};

UINT UpperCase(UINT nChar)
{
    // Changes ASCII letters alone: 'b' is 98 - 97 + 65 = 66, 'B'. Others, such as '?', pass
    // unchanged.
    return nChar >= 'a' && nChar <= 'z' ? nChar - 'a' + 'A' : nChar;
}

} // namespace

const char* const kCommandPrompt = "Command: press a key of the command menu, Esc to cancel";

std::span<const CommandKey> CommandKeys()
{
    return kCommandKeys;
}

const CommandKey* FindCommandKey(UINT nChar)
{
    const UINT upper = UpperCase(nChar);
    const auto* found = std::find_if(std::begin(kCommandKeys), std::end(kCommandKeys),
                                     [upper](const CommandKey& key) { return UINT(key.letter) == upper; });
    return found == std::end(kCommandKeys) ? nullptr : found;
}

CString CommandAnswer(const CommandKey& key)
{
    if (key.kind == K::ReadOnly)
        return AfxFormatTranslated("Skylark only reads the file system: %s is not available.", key.name);
    if (key.kind == K::NotYet)
        return AfxFormatTranslated("%s is not available yet.", key.name);
    // An empty answer marks a key that has a command to send.
    return CString();
}

CString NoCommandAnswer(UINT nChar)
{
    // Characters 0x21 to 0x7E can be shown in the message, so 'x' is named; space, control
    // characters and those beyond ASCII get the general text.
    if (nChar > 0x20 && nChar < 0x7F)
        return AfxFormatTranslated("No command of the menu has the key %c.", static_cast<char>(nChar));
    return AfxTranslateText("No command of the menu has this key.");
}
