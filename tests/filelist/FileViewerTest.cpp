// What the viewer shows of a file: text rows in the file's encoding, wrapped
// or not, a hex dump of a file that is not text, the reason a file cannot
// be read; rows found from any position without reading the file whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/FileViewerSources.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/Unprivileged.h"

namespace {

// Reads files of a fixture drive through the source that MakeFileViewerSource gives for a path,
// and checks the rows, their starts, the length and the description. Rows makes a new source for
// each call, asks for at most nRows rows from a byte position and keeps only their texts; an nWrap
// of 0 leaves lines unwrapped. The tests that look at positions hold on to one source and ask it
// directly.
class FileViewerTest : public ::testing::Test
{
protected:
    // The drive is active before a test adds its files, which works because a source is made only
    // when the test asks for it.
    void SetUp() override { m_drive.Activate(); }

    std::vector<std::string> Rows(const char* path, ULONGLONG pos, int nRows, int nWrap = 0)
    {
        std::unique_ptr<CViewerSource> pSource = MakeFileViewerSource(path);
        std::vector<CViewerRow> rows;
        pSource->GetRows(pos, nRows, nWrap, rows);
        std::vector<std::string> texts;
        for (const CViewerRow& row : rows)
            texts.emplace_back(static_cast<LPCTSTR>(row.text));
        return texts;
    }

    FixtureTree m_drive;
};

} // namespace

TEST_F(FileViewerTest, SamplesAreJudgedUtf8Latin1OrBinary)
{
    struct Case {
        std::string bytes;
        BOOL bWhole;
        FileContent content;
    };
    // The bytes E2 82 begin a three-byte UTF-8 letter. In a sample that is only part of a file the
    // third byte may still follow, so it stays UTF-8; at the end of a whole file it can't, and the
    // text is taken as Latin-1. The explicit length 8 keeps the bytes after the NUL.
    const Case cases[] = {
        {"plain text\n", TRUE, FileContent::Utf8Text},
        {"caf\xC3\xA9\n", TRUE, FileContent::Utf8Text},
        {"caf\xE9\n", TRUE, FileContent::Latin1Text},
        {"cut \xE2\x82", FALSE, FileContent::Utf8Text},
        {"cut \xE2\x82", TRUE, FileContent::Latin1Text},
        {std::string("nul\0byte", 8), TRUE, FileContent::Binary},
        {"\x01\x02\x03\x04 many controls", TRUE, FileContent::Binary},
        {"", TRUE, FileContent::Utf8Text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifySample(c.bytes.data(), c.bytes.size(), c.bWhole), c.content) << c.bytes;
}

TEST_F(FileViewerTest, TextRowsAreLinesInTheirEncodingWrappedOnRequest)
{
    m_drive.File("utf8.txt", "first\r\nsecond\tTab\ncaf\xC3\xA9 au lait\n\x07 bell");
    m_drive.File("latin1.txt", "caf\xE9\n");
    // The tab after the six letters of second fills up to column 8, hence two spaces, and the
    // control byte 07 shows as a middle dot.
    EXPECT_EQ(Rows("C:\\utf8.txt", 0, 10),
              (std::vector<std::string>{"first", "second  Tab", "caf\xC3\xA9 au lait", "\xC2\xB7 bell"}));
    EXPECT_EQ(Rows("C:\\utf8.txt", 0, 2), (std::vector<std::string>{"first", "second  Tab"}));
    EXPECT_EQ(Rows("C:\\latin1.txt", 0, 10), (std::vector<std::string>{"caf\xC3\xA9"}));
    // Position 18 is the start of the third line: seven bytes of first with its CR LF, then eleven
    // of the second line.
    EXPECT_EQ(Rows("C:\\utf8.txt", 18, 10, 5),
              (std::vector<std::string>{"caf\xC3\xA9 ", "au la", "it", "\xC2\xB7 bel", "l"}))
        << "wrapped at five characters, a two-byte letter counting one";
}

TEST_F(FileViewerTest, ARowsStartIsFoundBackFromAnyPosition)
{
    m_drive.File("lines.txt", "one\ntwo\nthree four five\n");
    std::unique_ptr<CViewerSource> pSource = MakeFileViewerSource("C:\\lines.txt");
    struct Case {
        ULONGLONG pos;
        int nWrap;
        ULONGLONG start;
    };
    // The lines start at 0, 4 and 8, and a newline belongs to the line it ends, so 3 leads to 0
    // and 23 to 8. Wrapped at five, the last line has rows at 8, 13 and 18, so 14 leads to 13 and
    // 22 to 18.
    const Case cases[] = {
        {0, 0, 0}, {3, 0, 0}, {4, 0, 4}, {6, 0, 4}, {10, 0, 8}, {23, 0, 8}, {10, 5, 8}, {14, 5, 13}, {22, 5, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pSource->GetRowStart(c.pos, c.nWrap), c.start) << c.pos << " wrap " << c.nWrap;
}

TEST_F(FileViewerTest, BinaryFilesShowAsAHexDump)
{
    // The length is given because the string holds a NUL. Twenty bytes make a full row of 16 and
    // one of four, whose offset is 10 in hex and whose hex part is padded to keep the text column
    // in line.
    m_drive.File("data.bin", std::string("AB\0\x01\xFFxyz0123456789-+", 20));
    EXPECT_EQ(Rows("C:\\data.bin", 0, 5),
              (std::vector<std::string>{"0000000000  41 42 00 01 FF 78 79 7A 30 31 32 33 34 35 36 37  AB...xyz01234567",
                                        "0000000010  38 39 2D 2B                                      89-+"}));
    EXPECT_STREQ(MakeFileViewerSource("C:\\data.bin")->GetDescription(), "not text: hex dump");
}

// Ten GiB of holes: only the rows asked for are read, wherever they are.
TEST_F(FileViewerTest, ASparseTenGibibyteFileOpensAtOnceAnywhere)
{
    constexpr long long kSize = 10LL << 30;
    m_drive.SparseFile("huge.img", kSize);
    std::unique_ptr<CViewerSource> pSource = MakeFileViewerSource("C:\\huge.img");
    EXPECT_EQ(pSource->GetLength(), static_cast<ULONGLONG>(kSize));
    EXPECT_EQ(pSource->GetRowStart(kSize - 1, 0), static_cast<ULONGLONG>(kSize - 16));
    std::vector<CViewerRow> rows;
    pSource->GetRows(kSize - 32, 40, 0, rows);
    ASSERT_EQ(rows.size(), 2U);
    // Ten GiB is 280000000 in hex, and the last row starts 16 bytes before that. Of the 40 rows
    // asked for, only two are left before the end.
    EXPECT_EQ(std::string(rows[1].text).substr(0, 10), "027FFFFFF0");
    EXPECT_EQ(rows[1].next, static_cast<ULONGLONG>(kSize));
}

TEST_F(FileViewerTest, WhatCannotBeReadShowsTheReason)
{
    m_drive.Dir("folder");
    m_drive.Fifo("pipe");
    m_drive.File("secret.txt", "hidden");
    m_drive.Chmod("secret.txt", 0);
    struct Case {
        const char* path;
        const char* row;
    };
    std::vector<Case> cases = {
        {"C:\\missing.txt", "C:\\missing.txt cannot be read: No such file or directory."},
        {"C:\\folder", "C:\\folder cannot be read: a directory."},
        {"C:\\pipe", "C:\\pipe cannot be read: not a regular file."},
        {"C:\\..\\etc\\passwd", "C:\\..\\etc\\passwd cannot be read: not a file of drive C:."},
        {"", "No file to view: the list shows none."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.path, 0, 5), std::vector<std::string>{c.row}) << c.path;
    // Root would read the file in spite of its mode, so this case runs without privileges. Where
    // they can't be dropped the result is neither passed nor failed, and the test accepts that.
    const UnprivilegedResult result = RunUnprivileged([this] {
        return Rows("C:\\secret.txt", 0, 5) ==
               std::vector<std::string>{"C:\\secret.txt cannot be read: Permission denied."};
    });
    EXPECT_NE(result, UnprivilegedResult::Failed);
}
