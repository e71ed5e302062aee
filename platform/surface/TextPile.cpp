// Piles of texts (CTextPile) and their drawing by a surface: the texts'
// glyphs are listed once, each glyph at each place it takes, with the
// texts and glyph positions that use it; a drawing then blends each place
// only until a blend there changes nothing, and skips the rest of its uses.
//
// That is exact for the reason AfxStampMemo's shortcut is (GlyphStamp.h):
// within one drawing every glyph is blended in the same colour, each blend
// moves a pixel toward that colour and never past it, and for the colours
// AfxKeepsIdleStamps accepts, a glyph that changed nothing at its place
// changes nothing there again. The blends that are kept happen in the
// order of drawing each text in turn. So a crowded column's drawing stops
// growing with its names once their glyphs' places have filled up, and no
// name is looked up or shaped again while the pile holds the same texts.

#include "platform/surface/CTextPile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "platform/surface/private/CDCImpl.h"
#include "platform/surface/private/ShownText.h"
#include "platform/surface/private/TextCache.h"

// A pile's texts listed for one font table: every glyph place once, and
// for each the uses of it in drawing order.
struct AfxPilePlan {
    // One glyph at one place relative to the start of the texts' baseline,
    // in device pixels: `cut` is where the box of the texts that use it
    // ends, when that box cuts the glyph (INT_MAX when it does not).
    struct Place {
        AfxGlyphStamp stamp;
        int cut;
    };

    std::shared_ptr<AfxTextCache> table;
    quint64 epoch = 0;
    double ratio = 1;
    bool drawable = false; // every text stamped, few enough texts and glyphs
    std::vector<Place> places;
    // The uses of place p: uses[starts[p]] to uses[starts[p + 1]], each
    // (text << 8) | glyph, ascending.
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> uses;
};

namespace {

// A use packs its text's index above its glyph's: 16 million texts of up to
// 256 glyphs each.
constexpr std::size_t kMostTexts = std::size_t{1} << 24;
constexpr std::size_t kMostGlyphs = 256;

constexpr UINT kPileFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

struct PlaceKey {
    const AfxGlyphMask* mask;
    int x, y, cut;
    bool operator==(const PlaceKey&) const = default;
};

struct PlaceKeyHash {
    std::size_t operator()(const PlaceKey& k) const
    {
        std::size_t h = reinterpret_cast<std::uintptr_t>(k.mask) >> 4;
        for (int v : {k.x, k.y, k.cut})
            h = (h ^ static_cast<unsigned>(v)) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
};

// Sorts the (place, use) pairs by place into the plan's lists; the uses of
// each place stay in the order they were made, which is drawing order.
void ListUses(AfxPilePlan& plan, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs)
{
    plan.starts.assign(plan.places.size() + 1, 0);
    for (const auto& [place, use] : pairs)
        ++plan.starts[place + 1];
    for (std::size_t p = 0; p < plan.places.size(); ++p)
        plan.starts[p + 1] += plan.starts[p];
    plan.uses.resize(pairs.size());
    std::vector<std::uint32_t> next(plan.starts.begin(), plan.starts.end() - 1);
    for (const auto& [place, use] : pairs)
        plan.uses[next[place]++] = use;
}

} // namespace

CTextPile::CTextPile() = default;
CTextPile::~CTextPile() = default;
CTextPile::CTextPile(CTextPile&&) noexcept = default;
CTextPile& CTextPile::operator=(CTextPile&&) noexcept = default;

void CTextPile::Begin()
{
    m_given = 0;
}

void CTextPile::Add(const char* text, int length, int width)
{
    if (text == nullptr)
        text = "";
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    if (m_given < m_widths.size()) {
        if (m_widths[m_given] == width && LengthOf(m_given) == length &&
            std::memcmp(TextOf(m_given), text, static_cast<std::size_t>(length)) == 0) {
            ++m_given;
            return;
        }
        DropFrom(m_given);
    }
    m_bytes.append(text, static_cast<std::size_t>(length));
    m_ends.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    m_widths.push_back(width);
    m_widest = std::max(m_widest, width);
    ++m_given;
}

void CTextPile::DropFrom(std::size_t i)
{
    if (i >= m_widths.size())
        return;
    m_bytes.resize(i == 0 ? 0 : m_ends[i - 1]);
    m_ends.resize(i);
    m_widths.resize(i);
    m_widest = m_widths.empty() ? 0 : *std::max_element(m_widths.begin(), m_widths.end());
    m_plan.reset();
}

std::unique_ptr<AfxPilePlan>& CTextPile::Plan()
{
    DropFrom(m_given);
    return m_plan;
}

const AfxPilePlan* CDCImpl::PlanOf(CTextPile& pile)
{
    std::unique_ptr<AfxPilePlan>& plan = pile.Plan();
    // Whole device pixels per logical one keep every box edge at the same
    // device distance from the texts' start wherever the pile is drawn.
    if (!Pixels() || m_bkMode == OPAQUE || m_ratio < 1 || std::round(m_ratio) != m_ratio ||
        static_cast<std::size_t>(pile.GetCount()) >= kMostTexts)
        return nullptr;
    Texts();
    if (plan && plan->table == m_texts && plan->epoch == m_texts->GlyphEpoch() && plan->ratio == m_ratio)
        return plan->drawable ? plan.get() : nullptr;

    plan = std::make_unique<AfxPilePlan>();
    plan->table = m_texts;
    plan->epoch = m_texts->GlyphEpoch();
    plan->ratio = m_ratio;
    const int scale = static_cast<int>(m_ratio);
    std::unordered_map<PlaceKey, std::uint32_t, PlaceKeyHash> ids;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pile.GetCount()); ++i) {
        const AfxShapedText* shaped = ShapedRun(AfxShownText(pile.TextOf(i), pile.LengthOf(i)));
        if (!Stamps(shaped, {}) || shaped->stamps.size() > kMostGlyphs)
            return nullptr;
        const int cut = pile.WidthOf(i) * scale;
        for (std::size_t k = 0; k < shaped->stamps.size(); ++k) {
            const AfxGlyphStamp& stamp = shaped->stamps[k];
            if (stamp.at.x() >= cut)
                continue; // wholly past the end of its box
            const bool cutOff = stamp.at.x() + stamp.mask->box.width() > cut;
            const PlaceKey key{stamp.mask, stamp.at.x(), stamp.at.y(), cutOff ? cut : INT_MAX};
            const auto [it, added] = ids.try_emplace(key, static_cast<std::uint32_t>(plan->places.size()));
            if (added)
                plan->places.push_back({stamp, key.cut});
            pairs.emplace_back(it->second, static_cast<std::uint32_t>((i << 8) | k));
        }
    }
    ListUses(*plan, pairs);
    plan->drawable = true;
    return plan.get();
}

void CDCImpl::DrawTextPile(CTextPile& pile, const RECT& rect)
{
    pile.Plan(); // the texts given are all there are
    // Texts whose boxes all lie outside the clip draw nothing, as DrawText
    // draws nothing for each.
    const QRect boxes(QPoint(rect.left, rect.top), QPoint(rect.left + pile.Widest() - 1, rect.bottom - 1));
    if (pile.GetCount() == 0 || (ToDevice(boxes) & m_clip).isEmpty() || TextPainter() == nullptr)
        return;
    const QRgb colour = AfxPixelOf(m_textColour) | 0xFF000000u;
    if (AfxKeepsIdleStamps(colour) && PlanOf(pile) != nullptr) {
        DrawPiledTexts(pile, rect);
        return;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(pile.GetCount()); ++i) {
        RECT box{rect.left, rect.top, rect.left + pile.WidthOf(i), rect.bottom};
        DrawText(AfxShownText(pile.TextOf(i), pile.LengthOf(i)), &box, kPileFormat);
    }
}

// Every place's uses in drawing order, through a heap of each place's next
// use: a place leaves the heap once a blend there changed nothing, or once
// the clip leaves nothing of it.
void CDCImpl::DrawPiledTexts(CTextPile& pile, const RECT& rect)
{
    const AfxPilePlan& plan = *pile.Plan();
    const int widest = pile.Widest();
    const int y = (rect.top + rect.bottom - LineHeight()) / 2;
    const QPoint origin = DevicePoint(QPoint(rect.left, y + Ascent()));
    const QRect boxes =
        ToDevice(QRect(QPoint(rect.left, rect.top), QPoint(rect.left + widest - 1, rect.bottom - 1))) & m_clip;
    const auto clipOf = [&](const AfxPilePlan::Place& place) {
        QRect clip = boxes;
        if (place.cut != INT_MAX)
            clip.setRight(std::min(clip.right(), origin.x() + place.cut - 1));
        return clip;
    };
    const QRgb colour = AfxPixelOf(m_textColour) | 0xFF000000u;

    using Use = std::pair<std::uint32_t, std::uint32_t>; // (use, place)
    std::vector<Use> heap;
    std::vector<std::uint32_t> next(plan.starts.begin(), plan.starts.end() - 1);
    std::vector<bool> blended(plan.places.size(), false);
    for (std::uint32_t p = 0; p < plan.places.size(); ++p) {
        const AfxPilePlan::Place& place = plan.places[p];
        const QRect glyph(origin + place.stamp.at, place.stamp.mask->box.size());
        if (next[p] < plan.starts[p + 1] && glyph.intersects(clipOf(place)))
            heap.emplace_back(plan.uses[next[p]], p);
    }
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    m_stampMemo.Forget();
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const std::uint32_t p = heap.back().second;
        heap.pop_back();
        const AfxPilePlan::Place& place = plan.places[p];
        if (!blended[p]) {
            AfxStampGlyph(m_target, origin, place.stamp, colour, clipOf(place));
            blended[p] = true;
        } else if (!AfxStampGlyphTelling(m_target, origin, place.stamp, colour, clipOf(place))) {
            continue;
        }
        if (++next[p] < plan.starts[p + 1]) {
            heap.emplace_back(plan.uses[next[p]], p);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    }
    m_stampMemo.Forget();
}
