/*
 * Builds the controls of a dialog resource as Qt widgets on a given parent. The template's font
 * comes first: its letters give the base units, and these turn the template's coordinates into
 * pixels. Both the size query and the creation of the controls go through the same font and
 * mapping, so a window sized by the one fits the other. A button's click goes back to the owner as
 * WM_COMMAND with the button's ID.
 */
#include "platform/frames/private/DialogTemplate.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstring>

#include "platform/windows/CWnd.h"
#include "platform/surface/private/FontMapping.h"
#include "platform/docview/Resources.h"

namespace {

// The template names a face and a point size; the face mapping of the
// drawing surface turns it into one this system has.
QFont TemplateFont(LPCTSTR lpszFace, int nPointSize)
{
    LOGFONT lf{};
    const int points = nPointSize > 0 ? nPointSize : 8;
    // A negative height asks for the size of the characters rather than of the line. Adding 36
    // rounds the division by 72: 8 points at 96 dpi give (768 + 36) / 72 = 11, so the height is
    // -11.
    lf.lfHeight = -((points * AfxScreenDpiY() + 36) / 72);
    lf.lfWeight = 400;
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long
    // name is cut but still ends in a null.
    std::strncpy(lf.lfFaceName, lpszFace ? lpszFace : "MS Sans Serif", LF_FACESIZE - 1);
    return AfxMakeQtFont(lf);
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    // The average width is that of the 52 Latin letters, rounded.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    // Adding 26, half of 52, rounds to the nearest pixel: letters 340 wide together give 366 / 52
    // = 7.
    return {(metrics.horizontalAdvance(letters) + 26) / 52, metrics.height()};
}

QRect ToQRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Without SS_NOPREFIX "&x" marks a mnemonic and "&&" stands for "&"; a
// static shows the mnemonic's letter without the marker.
QString StaticText(const AfxDialogControl& control)
{
    QString text = QString::fromUtf8(control.text ? AfxTranslateText(control.text) : "");
    if (control.style & SS_NOPREFIX)
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and takes the next character as it is, so "R&&D &x" shows as "R&D x".
        // An "&" at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

Qt::Alignment StaticAlignment(DWORD style)
{
    // The low four bits hold the kind of static; the other style bits must not disturb the choice.
    switch (style & 0x0F) {
    case SS_CENTER: return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

QWidget* CreateStatic(QWidget* pParent, const AfxDialogControl& control)
{
    auto* label = new QLabel(StaticText(control), pParent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(StaticAlignment(control.style));
    label->setWordWrap(true);
    return label;
}

// Icons keep their own 32 x 32 size whatever the template's box says.
QWidget* CreateIcon(QWidget* pParent, const AfxDialogControl& control, QRect& rc)
{
    auto* label = new QLabel(pParent);
    if (const AfxIconResource* icon = AfxFindIconResource(control.nImageID); icon && icon->xpm32)
        label->setPixmap(QPixmap(icon->xpm32));
    // rc is the caller's rectangle, which it applies afterwards: the position stays and the size
    // changes.
    rc.setSize(QSize(32, 32));
    return label;
}

QWidget* CreateButton(QWidget* pParent, const AfxDialogControl& control, CWnd* pOwner)
{
    // The text keeps its "&" markers, since QPushButton reads them as mnemonics itself.
    auto* button = new QPushButton(QString::fromUtf8(control.text ? AfxTranslateText(control.text) : ""), pParent);
    const bool isDefault = (control.style & 0x0F) == BS_DEFPUSHBUTTON;
    button->setDefault(isDefault);
    // In a QDialog push buttons are auto-default unless told otherwise, and one with the focus
    // would take over Enter from the template's default button.
    button->setAutoDefault(isDefault);
    const UINT nID = control.nID;
    // The owner's pointer is kept for later clicks, so the owner must live as long as the button
    // can be clicked.
    if (pOwner)
        QObject::connect(button, &QPushButton::clicked, button,
                         [pOwner, nID] { pOwner->SendMessage(WM_COMMAND, nID, 0); });
    return button;
}

} // namespace

DialogBaseUnits AfxGetDialogBaseUnits(LPCTSTR lpszFace, int nPointSize)
{
    return BaseUnitsOf(TemplateFont(lpszFace, nPointSize));
}

// Horizontal units are quarters of the character width, vertical ones eighths of the height. With
// a 6 x 13 character, 7, 10, 50, 14 gives left 10, top 16, width 75 and height 22. The size is
// scaled apart from the position, so controls of equal size in the template stay equal in pixels
// wherever they are.
CRect AfxMapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    const int left = x * units.cxChar / 4;
    const int top = y * units.cyChar / 8;
    return CRect(left, top, left + cx * units.cxChar / 4, top + cy * units.cyChar / 8);
}

CSize AfxGetDialogTemplateSize(const AfxDialogResource& dialog)
{
    const DialogBaseUnits units = AfxGetDialogBaseUnits(dialog.fontFace, dialog.fontPointSize);
    return AfxMapDialogRect(units, 0, 0, dialog.cx, dialog.cy).Size();
}

void AfxCreateDialogControls(QWidget* pParent, const AfxDialogResource& dialog, CWnd* pOwner)
{
    const QFont font = TemplateFont(dialog.fontFace, dialog.fontPointSize);
    const DialogBaseUnits units = BaseUnitsOf(font);
    // The controls inherit this font, the one their boxes were measured with.
    pParent->setFont(font);
    const CSize size = AfxMapDialogRect(units, 0, 0, dialog.cx, dialog.cy).Size();
    pParent->resize(size.cx, size.cy);
    for (const AfxDialogControl& control : dialog.controls) {
        QRect rc = ToQRect(AfxMapDialogRect(units, control.x, control.y, control.cx, control.cy));
        QWidget* widget = nullptr;
        switch (control.controlClass) {
        case AfxControlClass::Static: widget = CreateStatic(pParent, control); break;
        case AfxControlClass::Icon: widget = CreateIcon(pParent, control, rc); break;
        case AfxControlClass::Button: widget = CreateButton(pParent, control, pOwner); break;
        }
        // The name lets a control be found by its ID: ID 1 is "afx_1".
        widget->setObjectName(QStringLiteral("afx_%1").arg(control.nID));
        widget->setGeometry(rc);
        // Needed when the parent is already visible, because Qt keeps a child added then hidden
        // until it is shown.
        widget->show();
    }
}

// The first button with the default style wins; a template without one answers IDOK.
UINT AfxGetDefaultButtonId(const AfxDialogResource& dialog)
{
    for (const AfxDialogControl& control : dialog.controls)
        if (control.controlClass == AfxControlClass::Button && (control.style & 0x0F) == BS_DEFPUSHBUTTON)
            return control.nID;
    return IDOK;
}
