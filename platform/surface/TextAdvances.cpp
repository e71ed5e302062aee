#include "platform/surface/private/TextAdvances.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <vector>

namespace {

// Bounds on the memory the tables keep: fonts at once, texts per font
// (a table that fills up starts again).
constexpr std::size_t kFonts = 32;
constexpr qsizetype kTexts = qsizetype{1} << 16;

struct FontTable {
    QString font; // QFont::key(): every attribute that selects the font
    int dpiX = 0, dpiY = 0;
    std::shared_ptr<AfxTextAdvances> table;
};

// Most recently asked for last.
std::vector<FontTable>& Tables()
{
    static std::vector<FontTable> tables;
    return tables;
}

} // namespace

std::shared_ptr<AfxTextAdvances> AfxTextAdvances::For(const QFont& font, const QPaintDevice* device)
{
    const QString key = font.key();
    const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
    const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
    std::vector<FontTable>& tables = Tables();
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const FontTable& t) {
        return t.dpiX == dpiX && t.dpiY == dpiY && t.font == key;
    });
    if (found != tables.end()) {
        std::rotate(found, found + 1, tables.end());
        return tables.back().table;
    }
    if (tables.size() >= kFonts)
        tables.erase(tables.begin());
    tables.push_back({key, dpiX, dpiY, std::make_shared<AfxTextAdvances>()});
    return tables.back().table;
}

int AfxTextAdvances::Width(const QFontMetrics& fm, const QString& text)
{
    if (const auto it = m_widths.constFind(text); it != m_widths.cend())
        return *it;
    if (m_widths.size() >= kTexts)
        m_widths.clear();
    const int width = fm.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}
