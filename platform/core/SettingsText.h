#pragma once

// The text of a settings store, INI-style: "[Section]" headings and
// "Entry=Value" lines, anything else (comments, blank lines, lines the
// program does not know) kept as it is. A UTF-8 byte-order mark at the start
// and CRLF line ends read as the plain text and are written back as they
// were found. A text holding a NUL, or a heading that does not close, is
// damaged and is neither read nor written.

#include <string>
#include <string_view>
#include <vector>

class CSettingsText
{
public:
    // False when the bytes are damaged; the text is then empty.
    bool Parse(std::string_view bytes);

    // The value of the first `entry` in a `section`, without the spaces
    // around it; false when there is none.
    bool Find(const std::string& section, const std::string& entry, std::string& value) const;
    // Gives `entry` the value: its first line is rewritten, or a line is
    // added after the section's last one, or a new section at the end.
    void Set(const std::string& section, const std::string& entry, const std::string& value);

    // The whole text, each line ended as the text's line ends are.
    std::string Bytes() const;

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::ptrdiff_t FindLine(const std::string& section, const std::string& entry, bool& found) const;

    std::vector<std::string> m_lines;
    bool m_byteOrderMark = false;
    bool m_crlf = false;
};

// Text without the spaces, tabs and carriage returns around it.
std::string AfxTrimmedSettingsText(std::string_view text);
