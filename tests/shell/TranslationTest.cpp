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

#include "platform/docview/Resources.h"
#include "shell/ShellResources.h"

namespace {

// Every text of the resource set that the user reads.
std::vector<std::string> ResourceTexts()
{
    const AfxResourceSet& set = SkylarkResources();
    std::vector<std::string> texts;
    for (const AfxStringEntry& entry : set.strings)
        texts.emplace_back(entry.text);
    for (const AfxMenuResource& menu : set.menus) {
        for (const AfxMenuEntry& entry : menu.entries) {
            if (entry.text != nullptr)
                texts.emplace_back(entry.text);
        }
    }
    for (const AfxDialogResource& dialog : set.dialogs) {
        if (dialog.caption != nullptr && *dialog.caption != '\0')
            texts.emplace_back(dialog.caption);
        for (const AfxDialogControl& control : dialog.controls) {
            if (control.text != nullptr && *control.text != '\0')
                texts.emplace_back(control.text);
        }
    }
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
};

class TranslationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_german.load(QStringLiteral(SKYLARK_TRANSLATIONS_DIR "/skylark_de.qm"))); }
    QTranslator m_german;
};

TEST_F(TranslationTest, EveryTextHasAGermanText)
{
    std::vector<std::string> texts = ResourceTexts();
    texts.insert(texts.end(), std::begin(kCodeTexts), std::end(kCodeTexts));
    for (const std::string& text : texts) {
        const QString source = QString::fromUtf8(text.c_str());
        const QString german = m_german.translate("Skylark", text.c_str());
        EXPECT_FALSE(german.isEmpty()) << "no German text for \"" << text << "\"";
        if (german.isEmpty())
            continue;
        // A prompt keeps its tooltip, a menu item its mnemonic and shortcut.
        EXPECT_EQ(german.count(QLatin1Char('\n')), source.count(QLatin1Char('\n'))) << text;
        EXPECT_EQ(german.count(QLatin1Char('&')), source.count(QLatin1Char('&'))) << text;
        EXPECT_EQ(german.contains(QLatin1Char('\t')), source.contains(QLatin1Char('\t'))) << text;
        EXPECT_EQ(german.contains(QStringLiteral("%")), source.contains(QStringLiteral("%"))) << text;
    }
}

} // namespace
