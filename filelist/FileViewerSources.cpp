/*
 * Builds the object that hands a viewer the rows of one file. The factory at the end opens the
 * file, classifies a sample from its start and moves the open file into the text or hex source; a
 * missing path or a failed open gives a source whose single row is the message. The sources keep
 * no reading position: a caller passes a byte offset, and each row carries in next the offset
 * where the following one begins. In the text source, GetRows and GetRowStart both cut through
 * CutRow, so they must be given the same nWrap for their row boundaries to agree.
 */
#include "filelist/FileViewerSources.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ReadOnlyFile.h"
#include "platform/core/TextTranslation.h"

namespace {

// A row of text without wrapping ends after this many bytes when its line goes on.
constexpr std::size_t kMaxRowBytes = 4096;
// How far back the start of a line is looked for; a longer line is cut in
// rows of kMaxRowBytes counted from where the search gave up.
constexpr ULONGLONG kMaxLineSearch = 1024ULL * 1024;
constexpr int kTabWidth = 8;
constexpr std::size_t kHexRowBytes = 16;

bool IsUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length a UTF-8 lead byte announces; 0 for a byte no sequence starts with.
std::size_t Utf8Length(unsigned char c)
{
    if (c < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; the range
    // below stops at 0xF4 because higher leads pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 0;
}

bool IsTextControl(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '\b' || c == 0x1B;
}

// Two bytes are enough because the caller passes a single Latin-1 byte: 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::vector<char> ReadWindow(const CReadOnlyFile& file, ULONGLONG pos, std::size_t count)
{
    std::vector<char> bytes(count);
    // Shrinks to what was really read, so callers can take size() as the end of the data near the
    // end of the file.
    bytes.resize(file.ReadAt(pos, bytes.data(), count));
    return bytes;
}

// The text of a file, rows cut at line ends, at the wrap width or at kMaxRowBytes.
class CTextFileSource : public CViewerSource
{
public:
    CTextFileSource(std::unique_ptr<CReadOnlyFile> pFile, FileContent content)
        : m_pFile(std::move(pFile)), m_bUtf8(content == FileContent::Utf8Text)
    {}

    ULONGLONG GetLength() const override { return m_pFile->GetSize(); }
    CString GetDescription() const override { return AfxTranslateText(m_bUtf8 ? "UTF-8 text" : "Latin-1 text"); }

    void GetRows(ULONGLONG pos, int nRows, int nWrap, std::vector<CViewerRow>& rows) override
    {
        const std::vector<char> bytes = ReadWindow(*m_pFile, pos, WindowFor(nRows, nWrap));
        std::size_t at = 0;
        // CutRow takes at least one byte from a non-empty rest, so the loop ends. Rows already in
        // the vector count towards nRows.
        while (static_cast<int>(rows.size()) < nRows && at < bytes.size()) {
            CViewerRow row;
            at += CutRow(bytes.data() + at, bytes.size() - at, nWrap, &row.text);
            row.next = pos + at;
            rows.push_back(std::move(row));
        }
    }

    ULONGLONG GetRowStart(ULONGLONG pos, int nWrap) override
    {
        pos = std::min(pos, GetLength());
        const ULONGLONG from = pos > kMaxLineSearch ? pos - kMaxLineSearch : 0;
        // The byte at pos too, so that the row that holds it is cut whole there.
        const std::vector<char> bytes = ReadWindow(*m_pFile, from, static_cast<std::size_t>(pos - from) + 1);
        const auto index = static_cast<std::size_t>(pos - from);
        // The search starts at the byte before pos, so a newline at pos itself belongs to the row
        // it ends. The min keeps the iterator inside the buffer if the read came back short.
        const auto before = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(index, bytes.size()));
        const auto newline = std::find(std::make_reverse_iterator(before), bytes.rend(), '\n');
        // The rows of the line from its start, up to the one that holds pos.
        auto at = static_cast<std::size_t>(bytes.rend() - newline);
        for (;;) {
            const std::size_t used = CutRow(bytes.data() + at, bytes.size() - at, nWrap, nullptr);
            // Nothing is left to cut when pos is the end of the file; the result is then the end
            // itself.
            if (used == 0 || at + used > index)
                break;
            at += used;
        }
        return from + at;
    }

private:
    std::size_t RowLimit(int nWrap) const { return nWrap > 0 ? static_cast<std::size_t>(nWrap) * 4 : kMaxRowBytes; }
    std::size_t WindowFor(int nRows, int nWrap) const
    {
        // A wrapped row is allowed four bytes a column, the longest UTF-8 sequence, and two more
        // for CR LF: 40 rows of 80 columns read 40 * 322 = 12880 bytes.
        return static_cast<std::size_t>(std::max(nRows, 1)) * (RowLimit(nWrap) + 2);
    }

    // One row from the bytes: the bytes it takes (its line end included)
    // and, when pText is given, its text in UTF-8 with tabs expanded and
    // other control characters shown as a middle dot.
    std::size_t CutRow(const char* p, std::size_t n, int nWrap, CString* pText) const
    {
        std::string text;
        std::size_t at = 0;
        int columns = 0;
        while (at < n) {
            const auto c = static_cast<unsigned char>(p[at]);
            // Tested before the width, so that 80 characters followed directly by a newline make
            // one row at wrap 80, not a second, empty one.
            if (c == '\n')
                return Finish(at + 1, text, pText);
            const std::size_t length = CharLength(p + at, n - at);
            // Counting the whole character keeps a sequence in one piece: three bytes starting at
            // 4094 would end at 4097, so the row stops at 4094.
            if ((nWrap > 0 && columns >= nWrap) || (nWrap == 0 && at + length > kMaxRowBytes))
                break;
            AppendChar(p + at, length, columns, text);
            at += length;
        }
        return Finish(at, text, pText);
    }

    std::size_t CharLength(const char* p, std::size_t n) const
    {
        if (!m_bUtf8)
            return 1;
        // A broken or cut sequence counts as one byte, so reading resumes at the very next one: in
        // 0xE2 0x41 the "A" is still shown.
        const std::size_t length = Utf8Length(static_cast<unsigned char>(p[0]));
        if (length <= 1 || length > n)
            return 1;
        for (std::size_t i = 1; i < length; ++i)
            if (!IsUtf8Continuation(static_cast<unsigned char>(p[i])))
                return 1;
        return length;
    }

    void AppendChar(const char* p, std::size_t length, int& columns, std::string& text) const
    {
        const auto c = static_cast<unsigned char>(p[0]);
        if (c == '\t') {
            // Fills up to the next multiple of eight: a tab at column 10 adds 6 spaces and ends at
            // 16.
            const int spaces = kTabWidth - columns % kTabWidth;
            text.append(static_cast<std::size_t>(spaces), ' ');
            columns += spaces;
            return;
        }
        if (c == '\r')
            return; // the end of a CR LF line
        ++columns;
        // In UTF-8 a single byte from 0x80 up is one that CharLength could not make part of a
        // sequence; in Latin-1, 0x80 to 0x9F are control codes.
        if (c < 0x20 || c == 0x7F || (!m_bUtf8 && c >= 0x80 && c < 0xA0) || (m_bUtf8 && length == 1 && c >= 0x80))
            text += "\xC2\xB7";
        else if (m_bUtf8)
            text.append(p, length);
        else
            AppendUtf8(text, c);
    }

    static std::size_t Finish(std::size_t used, const std::string& text, CString* pText)
    {
        // The text holds no NUL, since AppendChar turns one into a dot, so passing it as a C
        // string loses nothing.
        if (pText != nullptr)
            *pText = text.c_str();
        return used;
    }

    std::unique_ptr<CReadOnlyFile> m_pFile;
    BOOL m_bUtf8;
};

// Sixteen bytes a row: the offset, the bytes in hex, the printable ones.
class CHexFileSource : public CViewerSource
{
public:
    explicit CHexFileSource(std::unique_ptr<CReadOnlyFile> pFile) : m_pFile(std::move(pFile)) {}

    ULONGLONG GetLength() const override { return m_pFile->GetSize(); }
    CString GetDescription() const override { return AfxTranslateText("not text: hex dump"); }
    BOOL CanWrap() const override { return FALSE; }
    ULONGLONG GetRowStart(ULONGLONG pos, int) override
    {
        // Rounds down to a multiple of sixteen: position 100 lies in the row at 96.
        return std::min(pos, GetLength()) / kHexRowBytes * kHexRowBytes;
    }

    void GetRows(ULONGLONG pos, int nRows, int, std::vector<CViewerRow>& rows) override
    {
        const std::vector<char> bytes =
            ReadWindow(*m_pFile, pos, static_cast<std::size_t>(std::max(nRows, 1)) * kHexRowBytes);
        for (std::size_t at = 0; at < bytes.size(); at += kHexRowBytes) {
            const std::size_t count = std::min(kHexRowBytes, bytes.size() - at);
            CViewerRow row;
            row.text = HexRow(pos + at, bytes.data() + at, count);
            row.next = pos + at + count;
            rows.push_back(std::move(row));
        }
    }

private:
    static CString HexRow(ULONGLONG offset, const char* p, std::size_t count)
    {
        CString row;
        // Ten digits cover offsets below 1 TiB; a larger one makes the column wider and is not
        // cut.
        row.Format("%010llX ", static_cast<unsigned long long>(offset));
        std::string printable;
        // Runs over all sixteen cells even in a short last row, whose blank cells keep the
        // printable column aligned.
        for (std::size_t i = 0; i < kHexRowBytes; ++i) {
            CString cell;
            if (i < count)
                cell.Format(" %02X", static_cast<unsigned char>(p[i]));
            else
                cell = "   ";
            row += cell;
            if (i < count) {
                const auto c = static_cast<unsigned char>(p[i]);
                printable += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
            }
        }
        return row + "  " + printable.c_str();
    }

    std::unique_ptr<CReadOnlyFile> m_pFile;
};

// One row: why the file cannot be shown.
class CReasonSource : public CViewerSource
{
public:
    explicit CReasonSource(CString reason) : m_reason(std::move(reason)) {}

    ULONGLONG GetLength() const override { return 1; }
    CString GetDescription() const override { return AfxTranslateText("cannot be read"); }
    BOOL CanWrap() const override { return FALSE; }
    ULONGLONG GetRowStart(ULONGLONG, int) override { return 0; }
    void GetRows(ULONGLONG pos, int nRows, int, std::vector<CViewerRow>& rows) override
    {
        // The message poses as a file of one byte: its next equals the length, and asking again
        // from there adds no row.
        if (pos == 0 && nRows > 0)
            rows.push_back({m_reason, 1});
    }

private:
    CString m_reason;
};

} // namespace

FileContent ClassifySample(const char* pBytes, std::size_t count, BOOL bWhole)
{
    std::size_t controls = 0;
    bool utf8 = true;
    for (std::size_t at = 0; at < count;) {
        const auto c = static_cast<unsigned char>(pBytes[at]);
        // One NUL settles it, whatever the other bytes are.
        if (c == 0)
            return FileContent::Binary;
        if ((c < 0x20 || c == 0x7F) && !IsTextControl(c))
            ++controls;
        const std::size_t length = Utf8Length(c);
        std::size_t valid = 1;
        while (length > 1 && valid < length && at + valid < count &&
               IsUtf8Continuation(static_cast<unsigned char>(pBytes[at + valid])))
            ++valid;
        // True when the sample stops before the file does and this character reaches its last
        // byte: 0xE2 0x82 at the very end may have its third byte just beyond, so it does not
        // count against UTF-8.
        const bool cutAtEnd = at + valid == count && !bWhole;
        if (length == 0 || (valid < length && !cutAtEnd))
            utf8 = false;
        // After a broken sequence only the lead byte is skipped, so the bytes behind it are judged
        // on their own.
        at += (length > 1 && valid == length) || cutAtEnd ? valid : 1;
    }
    // More than one in ten: of 100 bytes, 10 controls still pass as text and 11 do not. An empty
    // sample passes and comes out as UTF-8.
    if (controls * 10 > count)
        return FileContent::Binary;
    return utf8 ? FileContent::Utf8Text : FileContent::Latin1Text;
}

std::unique_ptr<CViewerSource> MakeFileViewerSource(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return std::make_unique<CReasonSource>(AfxTranslateText("No file to view: the list shows none."));
    auto pFile = std::make_unique<CReadOnlyFile>();
    CString reason;
    if (!pFile->Open(lpszPath, reason)) {
        return std::make_unique<CReasonSource>(
            AfxFormatTranslated("%s cannot be read: %s.", lpszPath, static_cast<LPCTSTR>(reason)));
    }
    const std::vector<char> sample = ReadWindow(*pFile, 0, kSampleBytes);
    // The sample is the whole file when the sizes match; a sequence left open at its end is then
    // truly incomplete and makes the text Latin-1.
    const FileContent content = ClassifySample(sample.data(), sample.size(), sample.size() == pFile->GetSize());
    if (content == FileContent::Binary)
        return std::make_unique<CHexFileSource>(std::move(pFile));
    return std::make_unique<CTextFileSource>(std::move(pFile), content);
}
