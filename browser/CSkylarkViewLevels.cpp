// The two columns: their layout (boxes, states, colours; nothing drawn) and
// the final picture of a paint (label, names, connectors, box, status).

#include <cstdio>
#include <cstring>
#include <vector>

#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "browser/CSkylarkView.h"
#include "browser/ColumnGeometry.h"
#include "platform/surface/CDC.h"
#include "platform/docview/CDocument.h"
#include "platform/docview/Resources.h"
#include "browser/ReadableColour.h"
#include "browser/NameRun.h"

namespace {

CSize NameExtent(CDC* pSurface, const CText& name)
{
    return pSurface->GetTextExtent(name.GetText(), name.GetLength());
}

// The widths a level's entries keep hold while the surface measures as it
// did when they were taken (`measured`); else they are forgotten.
void KeepWidthsFor(CDC* pSurface, CDirLevel& level, UINT& measured)
{
    const UINT measure = pSurface->GetTextMeasure();
    if (measure == measured)
        return;
    level.ForEachEntry([](CDirEntry& entry) { entry.SetNameWidth(-1); });
    measured = measure;
}

// An entry's name's width, measured once and kept in the entry: a paint of
// a long column measures only the names it has not measured before.
int NameWidth(CDC* pSurface, CDirEntry& entry)
{
    int width = entry.GetNameWidth();
    if (width < 0) {
        width = NameExtent(pSurface, entry.GetName()).cx;
        entry.SetNameWidth(width);
    }
    return width;
}

// The height of every text in the surface's font.
int LineHeight(CDC* pSurface)
{
    return pSurface->GetTextExtent("", 0).cy;
}

// A part of the upright parent path drawn in one colour: its bytes and how
// far up from the path's start it begins.
struct LabelRun {
    int begin;
    int length;
    int rise;
    COLORREF colour;
};

// The upright path, starting at row `start` and running up, in runs of the
// colour readable over the rows of each of its characters: one grey run
// while readable names are off. A character's rows are taken from its own
// advance; a run's start from the advance of all the text before it.
std::vector<LabelRun> LabelRuns(CDC* pSurface, const CText& path, int start, int height)
{
    const char* text = path.GetText();
    const int length = path.GetLength();
    if (!g_readableNames)
        return {{0, length, 0, kBrowserGrey}};
    std::vector<LabelRun> runs;
    int rise = 0;
    for (int at = 0; at < length;) {
        int next = at + 1;
        while (next < length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const int advance = pSurface->GetTextExtent(text + at, next - at).cx;
        const COLORREF colour = TextColourOnGradient(kBrowserGrey, start - rise - advance, start - rise, height);
        if (runs.empty() || runs.back().colour != colour)
            runs.push_back({at, 0, at == 0 ? 0 : pSurface->GetTextExtent(text, at).cx, colour});
        runs.back().length = next - runs.back().begin;
        rise += advance;
        at = next;
    }
    return runs;
}

} // namespace

// Names are measured in whatever font the surface has selected: before any
// font is chosen in a paint, that is the surface's default font, not the
// one the entry is drawn in. An entry a fitted column leaves out gets an
// empty box and is not measured; one measured before keeps its width.
void CSkylarkView::LayoutParentLevel(CDC* pSurface, const CRect& client)
{
    m_parentFit = FitColumn(pSurface, client, m_parentLevel, CDirEntry::kStateParent, m_parentLevel.GetCurrent());
    const int pitch =
        EntryPitch(client.Height(), m_parentFit.IsFitted() ? m_parentFit.lines : m_parentLevel.GetCount());
    const int xP = ParentColumnX(client.Width());
    const int boxLeft = ParentBoxLeft(client.Width());
    const int current = m_parentLevel.GetCurrent();
    const int height = LineHeight(pSurface);
    KeepWidthsFor(pSurface, m_parentLevel, m_parentMeasure);
    m_parentLevel.ForEachEntry([&](CDirEntry& entry, int index) {
        if (m_parentLevel.IsShown(index)) {
            const int y = pitch * (m_parentFit.SlotOf(index) + 1);
            const int width = NameWidth(pSurface, entry);
            entry.SetBox(RECT{boxLeft, y - height / 2 - 3, xP + width + 5, y + height / 2 + 3});
        } else {
            entry.SetBox(RECT{});
        }
        if (index == current) {
            entry.SetState(CDirEntry::kStateSelected);
            entry.SetColour(kBrowserYellow);
        } else {
            entry.SetState(CDirEntry::kStateParent);
            entry.SetColourFromPosition(client);
        }
    });
}

void CSkylarkView::LayoutCurrentLevel(CDC* pSurface, const CRect& client)
{
    m_currentFit = FitColumn(pSurface, client, m_currentLevel, CDirEntry::kStateCurrentLevel, 0);
    const int pitch =
        EntryPitch(client.Height(), m_currentFit.IsFitted() ? m_currentFit.lines : m_currentLevel.GetCount());
    const int xC = CurrentColumnX(client.Width());
    const int height = LineHeight(pSurface);
    KeepWidthsFor(pSurface, m_currentLevel, m_currentMeasure);
    m_currentLevel.ForEachEntry([&](CDirEntry& entry, int index) {
        if (m_currentLevel.IsShown(index)) {
            const int y = pitch * (m_currentFit.SlotOf(index) + 1);
            const int width = NameWidth(pSurface, entry);
            entry.SetBox(RECT{xC, y - height / 2, xC + width, y + height / 2});
        } else {
            entry.SetBox(RECT{});
        }
        entry.SetColourFromPosition(client);
    });
}

// The left column's run holds its current entry; the right column, which
// has none, shows its first entries.
CColumnFit CSkylarkView::FitColumn(CDC* pSurface, const CRect& client, CDirLevel& level, int font, int current)
{
    const int total = level.GetCount();
    const int lines = g_fitLongColumns && total > 0 ? FitLines(client.Height(), LineHeightOf(pSurface, font)) : 0;
    if (lines == 0 || lines >= total) {
        level.ShowAll();
        return CColumnFit{};
    }
    const CColumnFit fit = FitRun(total, lines, current, level.ShowsAll() ? -1 : level.GetShownFirst());
    level.ShowRun(fit.first, fit.count);
    return fit;
}

// Measured on a surface of its own: the paint's surface must keep its
// default font, in which the layouts measure the names.
int CSkylarkView::LineHeightOf(CDC* pSurface, int font)
{
    CDC meter;
    meter.CreateCompatibleDC(pSurface);
    meter.SelectObject(&FontOf(font));
    return meter.GetTextExtent("Ag", 2).cy;
}

void CSkylarkView::DrawLevels(CDC* pSurface)
{
    AnnouncePath();

    CPen boxPen(PS_SOLID, 2, kBrowserRed);
    CPen connectorPen(PS_SOLID, 1, kBrowserOlive);
    CRect client;
    GetClientRect(&client);
    const int x0 = LeftMarginX(client.Width());

    CFont rotated;
    DrawParentLabel(pSurface, client, x0, rotated);
    DrawParentColumn(pSurface, client, x0, boxPen, connectorPen);
    // Without a current entry on the left there is no box to draw and no
    // point for the right column's connectors to meet.
    const CDirEntry* pBoxed = m_parentLevel.GetCurrentEntry();
    DrawCurrentColumn(pSurface, client, pBoxed, connectorPen);
    if (pBoxed != nullptr) {
        pSurface->SelectObject(&boxPen);
        DrawOutline(pSurface, *pBoxed->GetBox());
    }
    DeclareContent(DrawStatusPanel(pSurface));
}

// Every paint tells the document's other views where the browser stands;
// the hint is the current path's characters, valid during the call.
void CSkylarkView::AnnouncePath()
{
    if (CDocument* pDocument = GetDocument())
        pDocument->UpdateAllViews(this, reinterpret_cast<LPARAM>(m_currentLevel.GetPath().GetText()), nullptr);
}

// The parent path turned upright along the left edge, its middle at the
// client area's mid-height; with readable names on, each part in the colour
// that stands out from the gradient where it runs.
void CSkylarkView::DrawParentLabel(CDC* pSurface, const CRect& client, int x0, CFont& rotated)
{
    pSurface->SelectObject(&FontOf(0));
    LOGFONT logFont{};
    FontOf(0).GetObject(sizeof(logFont), &logFont);
    logFont.lfEscapement = 900;
    logFont.lfOrientation = 900;
    rotated.CreateFontIndirect(&logFont);
    pSurface->SelectObject(&rotated);
    const CText& path = m_parentLevel.GetPath();
    const CSize extent = NameExtent(pSurface, path);
    const int start = client.top + (client.bottom - client.top) / 2 + extent.cx / 2;
    for (const LabelRun& run : LabelRuns(pSurface, path, start, client.Height())) {
        pSurface->SetTextColor(run.colour);
        pSurface->TextOut(x0 - 15, start - run.rise, path.GetText() + run.begin, run.length);
    }
}

void CSkylarkView::DrawParentColumn(CDC* pSurface, const CRect& client, int x0, CPen& currentPen, CPen& otherPen)
{
    const bool connect = m_parentLevel.GetPath() != g_emptyText;
    const int current = m_parentLevel.GetCurrent();
    CNameRun names(pSurface, m_piles);
    m_parentLevel.ForEachEntry([&](const CDirEntry& entry, int index) {
        if (!m_parentLevel.IsShown(index))
            return;
        const RECT& box = *entry.GetBox();
        const CNameRun::Connector connector{index == current ? &currentPen : &otherPen, POINT{box.left, MiddleY(box)},
                                            POINT{x0, client.bottom / 2}};
        DrawEntryName(names, entry, box, client.Height(), connect ? &connector : nullptr);
    });
    names.Finish();
    DrawMoreLines(pSurface, client, m_parentFit, m_parentLevel.GetCount(), ParentBoxLeft(client.Width()),
                  CDirEntry::kStateParent);
}

void CSkylarkView::DrawCurrentColumn(CDC* pSurface, const CRect& client, const CDirEntry* pBoxed, CPen& connectorPen)
{
    CNameRun names(pSurface, m_piles);
    m_currentLevel.ForEachEntry([&](const CDirEntry& entry, int index) {
        if (!m_currentLevel.IsShown(index))
            return;
        const RECT& box = *entry.GetBox();
        if (pBoxed == nullptr) {
            DrawEntryName(names, entry, box, client.Height(), nullptr);
            return;
        }
        const RECT& boxed = *pBoxed->GetBox();
        const CNameRun::Connector connector{&connectorPen, POINT{box.left, MiddleY(box)},
                                            POINT{boxed.right, MiddleY(boxed)}};
        DrawEntryName(names, entry, box, client.Height(), &connector);
    });
    names.Finish();
    DrawMoreLines(pSurface, client, m_currentFit, m_currentLevel.GetCount(), CurrentColumnX(client.Width()),
                  CDirEntry::kStateCurrentLevel);
}

void CSkylarkView::DrawMoreLines(CDC* pSurface, const CRect& client, const CColumnFit& fit, int total, int x, int font)
{
    if (!fit.IsFitted())
        return;
    const int pitch = EntryPitch(client.Height(), fit.lines);
    if (fit.Above() > 0)
        DrawMoreLine(pSurface, client, "\xE2\x96\xB2", fit.Above(), POINT{x, pitch}, font);
    if (fit.Below(total) > 0)
        DrawMoreLine(pSurface, client, "\xE2\x96\xBC", fit.Below(total), POINT{x, pitch * fit.lines}, font);
}

// One line standing for `count` entries left out, centred on at.y, in the
// colour an entry would have there.
void CSkylarkView::DrawMoreLine(CDC* pSurface, const CRect& client, const char* arrow, int count, POINT at, int font)
{
    const CString text = AfxFormatTranslated("%s %d more", arrow, count);
    pSurface->SelectObject(&FontOf(font));
    const CSize extent = pSurface->GetTextExtent(text);
    CDirEntry line(text, font, kBrowserGrey);
    line.SetBox(RECT{at.x, at.y - extent.cy / 2, at.x + extent.cx, at.y + extent.cy / 2});
    line.SetColourFromPosition(client);
    DrawEntryName(pSurface, line, *line.GetBox(), client.Height());
}

// A name in its own colour and in the font its state names, one line,
// centred vertically in the box and clipped to it. Names are shown as they
// are: an "&" is drawn, not taken for a mnemonic.
void CSkylarkView::DrawEntryName(CDC* pSurface, const CDirEntry& entry, RECT box, int clientHeight)
{
    CNameRun names(pSurface, m_piles);
    DrawEntryName(names, entry, box, clientHeight, nullptr);
    names.Finish();
}

void CSkylarkView::DrawEntryName(CNameRun& names, const CDirEntry& entry, const RECT& box, int clientHeight,
                                 const CNameRun::Connector* pConnector)
{
    names.Next(entry.GetName(), box, &FontOf(entry.GetState()),
               TextColourOnGradient(entry.GetColour(), box.top, box.bottom, clientHeight), pConnector);
}

CFont& CSkylarkView::FontOf(int state)
{
    CFont(&fonts)[kBrowserFontCount] = g_readableNames ? m_readableFonts : m_fonts;
    return state >= 0 && state < kBrowserFontCount ? fonts[state] : fonts[0];
}

void CSkylarkView::DrawOutline(CDC* pSurface, const RECT& box)
{
    pSurface->MoveTo(box.left, box.top);
    pSurface->LineTo(box.right, box.top);
    pSurface->LineTo(box.right, box.bottom);
    pSurface->LineTo(box.left, box.bottom);
    pSurface->LineTo(box.left, box.top);
}
