#include "platform/surface/private/FontMapping.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct FaceAlias {
    const char* face;
    const char* installed; // metric-compatible face tried first or second (see preferInstalled)
    QFont::StyleHint hint;
    bool fixedPitch;
    bool preferInstalled;
};

// Faces the program asks for by name. Sans-serif faces keep the asked-for
// name first, so a real Arial wins where it is installed; fixed faces put
// the metric-compatible mono face first, since the system's own "Courier"
// substitute may not be the face wanted.
const FaceAlias kAliases[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif, false, false},
    {"Helvetica", "Liberation Sans", QFont::SansSerif, false, false},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif, false, true},
    {"MS Shell Dlg", "Liberation Sans", QFont::SansSerif, false, true},
    {"System", "Liberation Sans", QFont::SansSerif, false, true},
    {"Times New Roman", "Liberation Serif", QFont::Serif, false, false},
    {"Courier", "Liberation Mono", QFont::TypeWriter, true, true},
    {"Courier New", "Liberation Mono", QFont::TypeWriter, true, true},
    {"Fixedsys", "Liberation Mono", QFont::TypeWriter, true, true},
    {"Terminal", "Liberation Mono", QFont::TypeWriter, true, true},
};

const FaceAlias* FindAlias(const QString& face)
{
    for (const FaceAlias& a : kAliases)
        if (face.compare(QLatin1String(a.face), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

void ApplyFace(QFont& font, const LOGFONT& lf)
{
    const QString face = QString::fromLatin1(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, LF_FACESIZE)));
    const FaceAlias* alias = FindAlias(face);
    if (alias != nullptr) {
        const QString installed = QLatin1String(alias->installed);
        font.setFamilies(alias->preferInstalled ? QStringList{installed, face} : QStringList{face, installed});
        font.setStyleHint(alias->hint);
        font.setFixedPitch(alias->fixedPitch);
        return;
    }
    const bool fixed = (lf.lfPitchAndFamily & 0x03) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN;
    if (face.isEmpty())
        font.setFamilies({QStringLiteral("Liberation Sans")});
    else
        font.setFamilies({face});
    font.setStyleHint(fixed ? QFont::TypeWriter
                            : ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN ? QFont::Serif : QFont::SansSerif));
    font.setFixedPitch(fixed);
}

// Pixel (em) size whose ascent + descent comes closest to cellHeight.
int EmForCellHeight(const QFont& font, int cellHeight)
{
    QFont probe(font);
    probe.setPixelSize(100);
    const qreal cell100 = QFontMetricsF(probe).height();
    if (cell100 <= 0)
        return cellHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight * 100.0 / cell100)));
}

} // namespace

QFont AfxMakeQtFont(const LOGFONT& lf)
{
    QFont font;
    ApplyFace(font, lf);
    const LONG weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(weight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    // Heights far beyond any screen are refused by the toolkit; keep them sane.
    const LONG height = std::clamp<LONG>(lf.lfHeight, -4096, 4096);
    if (height < 0)
        font.setPixelSize(static_cast<int>(-height));
    else
        font.setPixelSize(EmForCellHeight(font, height == 0 ? 16 : static_cast<int>(height)));
    return font;
}

int AfxScreenDpiY()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
            if (dpi > 0)
                return dpi;
        }
    }
    return 96;
}
