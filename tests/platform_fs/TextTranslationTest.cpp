// The texts the core composes for the user go through the installed
// catalogue; the names and figures put into them never do.

#include "platform/core/EntryFacts.h"
#include "platform/core/TextTranslation.h"
#include "platform/core/UserPath.h"
#include "tests/support/FixtureTree.h"

#include <gtest/gtest.h>

namespace {

// A catalogue that marks every text it is asked for.
std::string Marked(LPCTSTR lpszText)
{
    return std::string("<") + lpszText + ">";
}

// Gives the value of the first fact with this label. Labels are compared without brackets, so one
// that came through Marked would not be found, and "<missing>" tells that failure from an empty
// value.
std::string ValueOf(const std::vector<EntryFact>& facts, const std::string& label)
{
    for (const EntryFact& fact : facts)
        if (fact.label == label)
            return fact.value;
    return "<missing>";
}

class TextTranslationTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetTextCatalogue(Marked); }
    // The catalogue is shared by the whole process: left installed, it would put brackets round
    // texts that later tests expect plain.
    void TearDown() override { AfxSetTextCatalogue(nullptr); }
};

TEST_F(TextTranslationTest, TextsAreLookedUpAndTheirArgumentsPutInAsTheyAre)
{
    EXPECT_STREQ(AfxTranslateText("Directory"), "<Directory>");
    // The format is looked up before its argument goes in: "Directory" gets no brackets of its own
    // here, though the catalogue marks it when asked for it directly.
    EXPECT_STREQ(AfxFormatTranslated("Symbolic link to %s", "Directory"), "<Symbolic link to Directory>");
    AfxSetTextCatalogue(nullptr);
    EXPECT_STREQ(AfxTranslateText("Directory"), "Directory");
    EXPECT_STREQ(AfxFormatTranslated("%s and %s", "a", "b"), "a and b");
}

TEST_F(TextTranslationTest, EntryFactsAndPathReasonsAreTranslatedButNotTheNamesInThem)
{
    FixtureTree tree;
    tree.Dir("Directory");
    // No entry "Regular file" is made, so the link dangles and its type text has to come from the
    // link itself.
    tree.Symlink("link", "Regular file");
    tree.Activate();

    const EntryFacts directory = ReadEntryFacts(tree.PathOf("Directory"));
    EXPECT_EQ(ValueOf(directory.facts, "Type"), "<Directory>");
    EXPECT_EQ(ValueOf(directory.facts, "Path"), tree.PathOf("Directory"));
    EXPECT_EQ(ValueOf(ReadEntryFacts(tree.PathOf("link")).facts, "Type"), "<Symbolic link to Regular file>");
    const std::string readOnly = ValueOf(ReadDriveFacts(tree.Root()).facts, "Read-only");
    EXPECT_TRUE(readOnly == "<yes>" || readOnly == "<no>") << readOnly;

    CString drivePath, reason;
    EXPECT_FALSE(AfxResolveUserDirectory("", nullptr, drivePath, reason));
    EXPECT_STREQ(reason, "<No directory named>");
    EXPECT_FALSE(AfxResolveUserDirectory("/", nullptr, drivePath, reason));
    EXPECT_EQ(std::string(reason), "<Outside drive C: (" + tree.Root() + ")>");
}

} // namespace
