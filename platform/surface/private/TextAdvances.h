#pragma once

// Platform-internal: advances of texts in one font on devices of one
// resolution, kept across surfaces. Shaping a text is the dearest part of
// measuring it, and a paint measures the same names in the same fonts as
// the paint before it. GUI thread only.

#include <QHash>
#include <QString>
#include <memory>

class QFont;
class QFontMetrics;
class QPaintDevice;

class AfxTextAdvances
{
public:
    // The table of a font on a device (null: no device, the screen's
    // default resolution). Tables of the fonts used longest ago are let go
    // once many fonts have been asked for; a table stays alive while held.
    static std::shared_ptr<AfxTextAdvances> For(const QFont& font, const QPaintDevice* device);

    // fm.horizontalAdvance(text), where fm measures this table's font.
    int Width(const QFontMetrics& fm, const QString& text);

private:
    QHash<QString, int> m_widths;
};
