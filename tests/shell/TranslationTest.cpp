// The German translation is complete: every text of the program's
// resources (strings, menus, dialogs) and every text its code shows has a
// German text in the compiled catalogue, keeping the menus' mnemonics and
// the strings' prompt and tooltip parts, their shortcut texts and their
// placeholders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include "browser/BrowserKeys.h"
#include "filelist/FileViewInput.h"
#include "platform/docview/Resources.h"
#include "shell/CommandKeys.h"
#include "shell/FigureDialogs.h"
#include "shell/ShellResources.h"

namespace {

// Every text of the resource set that the user reads.
std::vector<std::string> ResourceTexts()
{
    // Read straight from the resource set instead of by number, so a string, menu or dialog added
    // later is covered without a change here.
    const AfxResourceSet& set = SkylarkResources();
    std::vector<std::string> texts;
    for (const AfxStringEntry& entry : set.strings)
        texts.emplace_back(entry.text);
    for (const AfxMenuResource& menu : set.menus) {
        for (const AfxMenuEntry& entry : menu.entries) {
            // Entries without a text, such as separators, have nothing to translate.
            if (entry.text != nullptr)
                texts.emplace_back(entry.text);
        }
    }
    for (const AfxDialogResource& dialog : set.dialogs) {
        // The pointer is tested before the character it points to. Empty captions are left out
        // because they would fail the later demand for a German text that is not empty.
        if (dialog.caption != nullptr && *dialog.caption != '\0')
            texts.emplace_back(dialog.caption);
        for (const AfxDialogControl& control : dialog.controls) {
            if (control.text != nullptr && *control.text != '\0')
                texts.emplace_back(control.text);
        }
    }
    // A text used in several places appears several times, which only repeats its check.
    return texts;
}

// The keys' help: what each key and mouse action does (the command pane's
// names stay as its menu draws them).
std::vector<std::string> KeyHelpTexts()
{
    std::vector<std::string> texts;
    // Only the explanation is taken; the key itself is not collected from this table.
    for (const BrowserKey& key : BrowserKeys())
        texts.emplace_back(key.help);
    // Here the input is described in words, so both the description and its explanation need a
    // translation.
    for (const InputHelp& input : BrowserOtherInput()) {
        texts.emplace_back(input.input);
        texts.emplace_back(input.help);
    }
    for (const FileViewInput& input : FileViewInputs()) {
        texts.emplace_back(input.input);
        texts.emplace_back(input.help);
    }
    for (const CommandKey& key : CommandKeys())
        texts.emplace_back(key.help);
    return texts;
}

// The texts the program's and the framework's code show besides.
const char* const kCodeTexts[] = {
    "File Name",
    "Size",
    "Last Modified",
    "Disk %c:",
    "Disk",
    "Available bytes",
    "Current Directory",
    "Bytes",
    "Parent directory",
    "Subdirectories",
    "Untitled",
    "Open",
    "Save As",
    "All Files (*.*)",
    "Close",
    "Failed to start printing: no printer or file to print to.",
    "Failed to start printing to %1.",
    "Failed to create empty document.",
    "Failed to open document.",
    "Failed to save document.",
    "No application could open \"%1\".",
    "Select Window",
    "&Select Window:",
    "&More Windows...",
    // Code-built context menus, the long columns' counts, the path prompt.
    "&Open\tEnter",
    "&Copy Path\tCtrl+C",
    "&Copy Path",
    "Open &Terminal Here",
    "P&roperties...",
    "%s %d more",
    "Go To Directory",
    "&Directory:",
    "No directory named",
    "No such directory on drive C:",
    "No such file or directory",
    "Outside drive C: (%s)",
    "Drive C: (%s) cannot be read: %s.",
    // Messages.
    "No terminal was found: %1, and x-terminal-emulator is not installed.",
    "TERMINAL is not set",
    "TERMINAL names \"%1\", which cannot be run",
    "The terminal \"%1\" could not be started.",
    "This file already holds data. Save the document under another name.",
    "\"%s\" cannot be opened: %s.",
    "it names nothing on drive C:",
    "it is a directory",
    "%s was removed; now at %s",
    "Changes on disk are not followed: %s (%s). F5 reads the directories again.",
    "the limit of inotify watches is reached",
    "the limit of inotify instances or of open files is reached",
    "the kernel refused an inotify instance",
    "the kernel refused to watch a directory",
    // The command pane's answers, the keys' help, the file list's walks,
    // the viewer and the filespec prompt.
    "Command: press a key of the command menu, Esc to cancel",
    "Skylark only reads the file system: %s is not available.",
    "%s is not available yet.",
    "No command of the menu has the key %c.",
    "No command of the menu has this key.",
    "Skylark Keys",
    "Everywhere in the main window (the menus' accelerators)",
    "In the browser",
    "In the file list",
    "In the command pane (click it, or F10 for one key)",
    "after F10: back to the pane F10 came from",
    "Drives",
    "Directories in %s",
    "Subdirectories of %s",
    "Autoview - %s",
    "no file",
    "%s of %s: %d files, %llu bytes, in %llu directories",
    "so far (Esc stops)",
    "(stopped)",
    "(the most a list holds)",
    "Showall of C:",
    "Branch of %s",
    "Page %u of %u",
    ", lines wrapped (W: not wrapped)",
    ", lines not wrapped (W: wrapped)",
    "UTF-8 text",
    "Latin-1 text",
    "not text: hex dump",
    "cannot be read",
    "No file to view: the list shows none.",
    "%s cannot be read: %s.",
    "not a file of drive C:",
    "a directory",
    "not a regular file",
    "Filespec",
    "Show only the files that match (e.g. *.c *.h; empty or * for all):",
    "Filespec: all files (%d)",
    "Filespec %s: %d files match",
    "%d tagged %s, %llu bytes",
    "Ctrl+",
    "Shift+",
    "Alt+",
    "Backspace",
    "Tab",
    "Enter",
    "Esc",
    "Space",
    "Page Up",
    "Page Down",
    "End",
    "Home",
    "Left",
    "Up",
    "Right",
    "Down",
    "Insert",
    "Delete",
    "key %u",
    "The settings were not saved to %s: %s.",
    "it is not a regular file",
    "it cannot be read whole or is larger than 64 KiB",
    "it is damaged",
    "it is a symbolic link that cannot be read",
    "it is a symbolic link that leads nowhere",
    "it is a symbolic link into a directory that does not exist",
    "another program keeps it locked",
    "there is no place for them",
    "it belongs to another user",
    "it is read-only",
    // The facts windows: captions, labels, values and reasons.
    "Properties",
    "Directory Statistics",
    "Drive Figures",
    "Contents",
    "Total size",
    "Files",
    "Branch subdirectories",
    "Branch files",
    "Branch bytes",
    "Directory",
    "Drive C:",
    "Current directory",
    "not on drive C:",
    "file",
    "files",
    "directory",
    "directories",
    "%s below could not be read",
    "%s and %s",
    "Counting... %s so far",
    "Stopped: %s counted before Cancel",
    "The directory cannot be read",
    "Counted: %s",
    "Path",
    "Type",
    "Owner",
    "Group",
    "Permissions",
    "Last modified",
    "Last accessed",
    "Status changed",
    "Total",
    "Used",
    "Free",
    "File system",
    "Mount point",
    "Device",
    "Read-only",
    "Regular file",
    "FIFO (named pipe)",
    "Socket",
    "Character device %u, %u",
    "Block device %u, %u",
    "Symbolic link",
    "Symbolic link to %s",
    "target: %s",
    "Unknown",
    "%s for user id %u",
    "no user name",
    "%s for group id %u",
    "no group name",
    "not found in /proc/self/mountinfo",
    "yes",
    "no",
};

// Loads the compiled catalogue for each test without installing it, so the application's own texts
// stay untranslated unless a test installs it.
class TranslationTest : public ::testing::Test
{
protected:
    // The directory is a string literal set by the build and joined to the file name at compile
    // time. If loading fails, the fatal assertion in SetUp makes GoogleTest skip the test body, so
    // a missing catalogue gives one failure instead of one for each text.
    void SetUp() override { ASSERT_TRUE(m_german.load(QStringLiteral(SKYLARK_TRANSLATIONS_DIR "/skylark_de.qm"))); }
    QTranslator m_german;
};

// Gathers the texts from three sources, the resources, the list above and the key tables, and puts
// each through the same checks. The list above is kept by hand, so a new text in the code is
// covered only once it is added there.
TEST_F(TranslationTest, EveryTextHasAGermanText)
{
    std::vector<std::string> texts = ResourceTexts();
    texts.insert(texts.end(), std::begin(kCodeTexts), std::end(kCodeTexts));
    const std::vector<std::string> keyHelp = KeyHelpTexts();
    texts.insert(texts.end(), keyHelp.begin(), keyHelp.end());
    for (const std::string& text : texts) {
        // Decoded as UTF-8, as the catalogue's result already is a QString, so both sides are
        // counted in the same units.
        const QString source = QString::fromUtf8(text.c_str());
        // Asks the translator itself. It returns an empty string for an unknown text, whereas
        // QCoreApplication::translate falls back to the source text and would hide the gap.
        const QString german = m_german.translate("Skylark", text.c_str());
        // A non-fatal check, so one run lists every text that lacks a translation.
        EXPECT_FALSE(german.isEmpty()) << "no German text for \"" << text << "\"";
        // With no German text the comparisons below would only add further failures for the same
        // cause.
        if (german.isEmpty())
            continue;
        // A prompt keeps its tooltip, a menu item its mnemonic and shortcut.
        EXPECT_EQ(german.count(QLatin1Char('\n')), source.count(QLatin1Char('\n'))) << text;
        // The source "&Open...\tCtrl+O" has one ampersand, so the German must have exactly one
        // too, though it may stand before another letter.
        EXPECT_EQ(german.count(QLatin1Char('&')), source.count(QLatin1Char('&'))) << text;
        // Compares only whether there is a shortcut part; its wording may differ, as key names do
        // between languages.
        EXPECT_EQ(german.contains(QLatin1Char('\t')), source.contains(QLatin1Char('\t'))) << text;
        // Compares only whether any percent sign occurs. The number, kind and order of the
        // placeholders are not checked, so a translator's change to those passes here.
        EXPECT_EQ(german.contains(QStringLiteral("%")), source.contains(QStringLiteral("%"))) << text;
    }
}

// The catalogue's lookup, as the program installs it for a German locale.
std::string FromCatalogue(LPCTSTR lpszText)
{
    // The context "Skylark" must be the one the catalogue was built with, since Qt looks up
    // context and text together. A text that is not found comes back in its source form.
    return QCoreApplication::translate("Skylark", lpszText).toUtf8().toStdString();
}

// Checks texts put together from translated pieces and numbers, where the singular and plural
// words have to fit the count.
TEST_F(TranslationTest, ComposedTextsSpeakGermanAroundTheirFigures)
{
    // Both steps are needed: the translator makes Qt answer in German, and the catalogue function
    // leads the program's own lookups to Qt.
    QCoreApplication::installTranslator(&m_german);
    AfxSetTextCatalogue(FromCatalogue);
    BranchProgress progress;
    // One file, one directory, 2048 bytes and three directories that could not be read. The ones
    // call for the singular "Datei" and "Verzeichnis", the three for the plural "Verzeichnisse".
    progress.branch = {1, 1, 2048, 3};
    EXPECT_EQ(CountProgressLine(progress), "Zählt... bisher 1 Datei und 1 Verzeichnis");
    const std::vector<EntryFact> contents = ContentsFacts(progress);
    // Both facts are read by index below, so their number is settled first.
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].value, "1 Datei, 1 Verzeichnis");
    // The reason goes with the contents line, because unread directories mean that the counts
    // above cover only part of the branch.
    EXPECT_EQ(contents[0].reason, "darunter nicht lesbar: 3 Verzeichnisse");
    // Byte figures keep their form in every language.
    EXPECT_EQ(contents[1].value, "2048 bytes (2.0 KiB)");
    // Both settings are process-wide and would turn the texts of later tests German. They are
    // undone here while m_german, a member of the fixture, still exists.
    AfxSetTextCatalogue(nullptr);
    QCoreApplication::removeTranslator(&m_german);
}

} // namespace
