/*
 * Keeps a settings text as a list of lines, so that one entry can change while the other lines
 * stay as they are. Parse splits the bytes and notes the mark and the line ends, Find and Set both
 * locate their line through FindLine, and Bytes joins the lines again. Section and entry names are
 * compared exactly, case included.
 */
#include "platform/core/SettingsText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSectionLine(const std::string& trimmed)
{
    return !trimmed.empty() && trimmed.front() == '[';
}

// Only for a line known to hold a '='; the first one splits it, so "a=b=c" gives "b=c".
std::string ValueOf(const std::string& line)
{
    return AfxTrimmedSettingsText(std::string_view(line).substr(line.find('=') + 1));
}

} // namespace

std::string AfxTrimmedSettingsText(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool CSettingsText::Parse(std::string_view bytes)
{
    m_lines.clear();
    m_byteOrderMark = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (m_byteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    const std::size_t firstEnd = bytes.find('\n');
    // The first line end decides for the whole text: "a\r\nb\n" is written back with CRLF on both
    // lines. When it is a bare LF, later carriage returns stay inside their lines.
    m_crlf = firstEnd != std::string_view::npos && firstEnd > 0 && bytes[firstEnd - 1] == '\r';
    bool damaged = bytes.find('\0') != std::string_view::npos;
    std::size_t begin = 0;
    while (!damaged && begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(begin, end - begin);
        if (m_crlf && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        const std::string trimmed = AfxTrimmedSettingsText(line);
        // A lone "[" is damaged as well, and so is a heading followed by other text, such as "[A]
        // x".
        damaged = IsSectionLine(trimmed) && trimmed.back() != ']';
        begin = end + 1;
    }
    if (damaged)
        m_lines.clear();
    return !damaged;
}

// The line of `entry` in `section` (the first), or of the section's last
// line when the entry is missing (`found` false); -1 when neither exists.
std::ptrdiff_t CSettingsText::FindLine(const std::string& section, const std::string& entry, bool& found) const
{
    found = false;
    const std::string heading = '[' + section + ']';
    std::ptrdiff_t last = -1;
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string trimmed = AfxTrimmedSettingsText(m_lines[i]);
        if (IsSectionLine(trimmed)) {
            // The same heading may occur again further down; the entries there are then searched
            // too.
            inSection = trimmed == heading;
            if (inSection)
                last = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not count, so with "[A]", "x=1", "", "[B]" a new entry of A goes in at
        // index 2, before the blank line.
        if (!trimmed.empty())
            last = static_cast<std::ptrdiff_t>(i);
        const auto equals = trimmed.find('=');
        if (equals != std::string::npos &&
            AfxTrimmedSettingsText(std::string_view(trimmed).substr(0, equals)) == entry) {
            found = true;
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return last;
}

bool CSettingsText::Find(const std::string& section, const std::string& entry, std::string& value) const
{
    bool found = false;
    const std::ptrdiff_t line = FindLine(section, entry, found);
    if (found)
        value = ValueOf(m_lines[static_cast<std::size_t>(line)]);
    return found;
}

void CSettingsText::Set(const std::string& section, const std::string& entry, const std::string& value)
{
    bool found = false;
    const std::ptrdiff_t line = FindLine(section, entry, found);
    const std::string newLine = entry + '=' + value;
    if (found) {
        m_lines[static_cast<std::size_t>(line)] = newLine;
    } else if (line >= 0) {
        m_lines.insert(m_lines.begin() + line + 1, newLine);
    } else {
        // A blank line sets the new section off, unless the text is empty or already ends in one.
        if (!m_lines.empty() && !AfxTrimmedSettingsText(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back('[' + section + ']');
        m_lines.push_back(newLine);
    }
}

std::string CSettingsText::Bytes() const
{
    std::string bytes(m_byteOrderMark ? kByteOrderMark : std::string_view());
    // The last line gets a line end too, even if it was read without one.
    for (const std::string& line : m_lines)
        bytes += line + (m_crlf ? "\r\n" : "\n");
    return bytes;
}
