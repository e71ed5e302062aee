#include "platform/surface/private/TextStore.h"

#include "platform/surface/private/TextCache.h"

#include <QHashFunctions>
#include <QStringView>
#include <cstring>

namespace {

// One generation holds what Right and Left beside 100,000 directories that
// hold 100,000 each ask for, with room to spare: 200,000 short names, each
// measured, and shaped in the font of each column it stands in (some 55
// MB), so that going in and out beside them never shapes a name again.
constexpr std::size_t kGenerationBytes = std::size_t{64} << 20;

// Enough for a column of 100,000 names to be found in order, the run asked
// for after it writing over the one before; 4 bytes a text.
constexpr std::size_t kOrderLength = std::size_t{1} << 17;

// An old entry's handle: its number with this bit set.
constexpr quint32 kOld = 0x80000000u;
constexpr quint32 kNone = 0xFFFFFFFFu;

// The bits of the hashes of texts dropped lately (made at the first drop
// only): when a quarter of them is set, they are forgotten, so that few
// texts pass for dropped by chance.
constexpr std::size_t kDroppedBits = std::size_t{1} << 24;

// While the store keeps what it holds, it looks back over as many texts not
// found as four times what it holds (a pass of a long column finds its
// kept texts in one stretch and misses the others in another), and lets go
// when less than an eighth as many were found.
constexpr std::size_t kRoundLength = 4;
constexpr std::size_t kRoundShare = 8;

// What a whole shaped text costs, its toolkit objects estimated.
std::size_t CostOf(const AfxShapedText& shaped)
{
    std::size_t cost = sizeof(AfxShapedText) + shaped.stamps.capacity() * sizeof(AfxGlyphStamp);
    for (const QGlyphRun& run : shaped.runs)
        cost += 160 + static_cast<std::size_t>(run.glyphIndexes().size()) * (sizeof(quint32) + sizeof(QPointF));
    return cost;
}

quint32 HashOf(quint32 table, const QString& text, quint16 start)
{
    return static_cast<quint32>(qHashMulti(0, table, start, QStringView(text)));
}

} // namespace

struct AfxTextStore::Generation {
    std::vector<quint32> places; // an entry's number + 1, 0 free; at most three quarters are taken
    std::vector<Entry> entries;
    std::vector<char16_t> chars;
    std::vector<AfxKeptStamp> stamps;
    std::vector<std::unique_ptr<AfxShapedText>> wholes;
    std::size_t wholeBytes = 0;

    std::size_t Bytes() const
    {
        return places.size() * sizeof(quint32) + entries.size() * sizeof(Entry) + chars.size() * sizeof(char16_t) +
               stamps.size() * sizeof(AfxKeptStamp) + wholeBytes;
    }

    bool Holds(quint32 number, quint32 table, const QString& text, quint16 start) const
    {
        const Entry& e = entries[number];
        return e.table == table && e.start == start && e.length == text.size() &&
               std::memcmp(chars.data() + e.text, text.utf16(), text.size() * sizeof(char16_t)) == 0;
    }

    quint32 Find(quint32 hash, quint32 table, const QString& text, quint16 start) const
    {
        if (places.empty())
            return kNone;
        const std::size_t mask = places.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const quint32 slot = places[i];
            if (slot == 0)
                return kNone;
            if (entries[slot - 1].hash == hash && Holds(slot - 1, table, text, start))
                return slot - 1;
        }
    }

    void Link(quint32 number)
    {
        const std::size_t mask = places.size() - 1;
        std::size_t i = entries[number].hash & mask;
        while (places[i] != 0)
            i = (i + 1) & mask;
        places[i] = number + 1;
    }

    // A new entry for the text, its characters copied; its shape unknown.
    quint32 Add(quint32 hash, quint32 table, const char16_t* text, quint16 length, quint16 start)
    {
        if ((entries.size() + 1) * 4 > places.size() * 3) {
            places.assign(std::max<std::size_t>(1024, places.size() * 2), 0);
            for (quint32 n = 0; n < entries.size(); ++n)
                Link(n);
        }
        Entry entry;
        entry.hash = hash;
        entry.table = table;
        entry.text = static_cast<quint32>(chars.size());
        entry.length = length;
        entry.start = start;
        chars.insert(chars.end(), text, text + length);
        entries.push_back(entry);
        const auto number = static_cast<quint32>(entries.size() - 1);
        Link(number);
        return number;
    }

    // A copy of another generation's entry, shape and all; a whole text
    // moves.
    quint32 Take(Generation& from, quint32 number)
    {
        Entry& source = from.entries[number];
        const quint32 taken =
            Add(source.hash, source.table, from.chars.data() + source.text, source.length, source.start);
        Entry& copy = entries[taken];
        copy.width = source.width;
        copy.form = source.form;
        if (source.form == Form::Stamped) {
            copy.shape = static_cast<quint32>(stamps.size());
            copy.stamps = source.stamps;
            stamps.insert(stamps.end(), from.stamps.begin() + source.shape,
                          from.stamps.begin() + source.shape + source.stamps);
        } else if (source.form == Form::Whole) {
            copy.shape = static_cast<quint32>(wholes.size());
            wholeBytes += CostOf(*from.wholes[source.shape]);
            wholes.push_back(std::move(from.wholes[source.shape]));
            // The old entry no longer has its text; it is never found again,
            // as the copy is found first.
            source.form = Form::Unknown;
        }
        return taken;
    }
};

AfxTextStore::AfxTextStore(std::size_t generationBytes)
    : m_generationBytes(generationBytes), m_young(std::make_unique<Generation>())
{}

AfxTextStore::~AfxTextStore() = default;

AfxTextStore& AfxTextStore::Shared()
{
    static AfxTextStore store(kGenerationBytes);
    return store;
}

AfxTextStore::Generation& AfxTextStore::GenerationOf(Handle handle)
{
    return (handle & kOld) != 0 ? *m_old : *m_young;
}

AfxTextStore::Entry& AfxTextStore::At(Handle handle)
{
    return GenerationOf(handle).entries[handle & ~kOld];
}

AfxTextStore::Handle AfxTextStore::EntryOf(quint32 table, const QString& text, quint16 start, Order& order, bool drawn)
{
    if (text.size() > 0xFFFF)
        return kNotKept;
    Follow(order);
    const Handle expected = Expected(order, table, text, start);
    if (expected != kNotKept) {
        order.drawn = drawn;
        CountRound(true);
        return expected;
    }
    const quint32 hash = HashOf(table, text, start);
    Handle found = Found(hash, table, text, start);
    CountRound(found != kNotKept);
    if (found == kNotKept)
        found = Added(hash, table, text, start);
    // A flip on the way makes the order start again.
    Follow(order);
    if (found != kNotKept && (found & kOld) == 0)
        Record(order, found, drawn);
    return found;
}

// An order of another young generation starts again.
void AfxTextStore::Follow(Order& order) const
{
    if (order.generation == m_generation)
        return;
    order.generation = m_generation;
    order.entries.clear();
    order.next = 0;
    order.runStart = 0;
}

AfxTextStore::Handle AfxTextStore::Expected(Order& order, quint32 table, const QString& text, quint16 start) const
{
    for (const std::size_t slot : {order.next, std::size_t{0}, order.runStart}) {
        if (slot < order.entries.size() && m_young->Holds(order.entries[slot], table, text, start)) {
            order.next = slot + 1 < kOrderLength ? slot + 1 : 0;
            return order.entries[slot];
        }
    }
    return kNotKept;
}

void AfxTextStore::Record(Order& order, quint32 number, bool drawn)
{
    if (drawn != order.drawn)
        order.runStart = order.next;
    order.drawn = drawn;
    if (order.next < order.entries.size())
        order.entries[order.next] = number;
    else
        order.entries.push_back(number);
    order.next = order.next + 1 < kOrderLength ? order.next + 1 : 0;
}

AfxTextStore::Handle AfxTextStore::Found(quint32 hash, quint32 table, const QString& text, quint16 start)
{
    quint32 number = m_young->Find(hash, table, text, start);
    if (number == kNone && m_old) {
        const quint32 old = m_old->Find(hash, table, text, start);
        if (old == kNone)
            return kNotKept;
        // A flip drops the generation the text is in: it is copied out
        // before that generation goes.
        std::unique_ptr<Generation> dropped;
        Generation* from = m_old.get();
        if (m_young->Bytes() >= m_generationBytes) {
            if (!MakeRoom(dropped))
                return old | kOld;
            from = dropped.get();
        }
        number = m_young->Take(*from, old);
    }
    return number == kNone ? kNotKept : number;
}

AfxTextStore::Handle AfxTextStore::Added(quint32 hash, quint32 table, const QString& text, quint16 start)
{
    std::unique_ptr<Generation> dropped;
    if (m_young->Bytes() >= m_generationBytes && !MakeRoom(dropped))
        return kNotKept;
    if (!m_dropped.empty() && (m_dropped[(hash % kDroppedBits) / 64] >> (hash % 64) & 1) != 0)
        ++m_addedDropped;
    ++m_added;
    return m_young->Add(hash, table, reinterpret_cast<const char16_t*>(text.utf16()), static_cast<quint16>(text.size()),
                        start);
}

// A young generation that filled mostly with texts dropped lately may be a
// return to texts shown before, which the next generation then holds; two in
// a row mean that what is asked for does not fit: the store then keeps what
// it holds.
bool AfxTextStore::MakeRoom(std::unique_ptr<Generation>& dropped)
{
    if (m_holding)
        return false;
    const bool refilled = m_added > 0 && m_addedDropped * 2 >= m_added;
    if (refilled && m_refilled) {
        m_holding = true;
        m_roundMissed = 0;
        m_roundFound = 0;
        return false;
    }
    m_refilled = refilled;
    dropped = Flip();
    return true;
}

std::unique_ptr<AfxTextStore::Generation> AfxTextStore::Flip()
{
    std::unique_ptr<Generation> dropped = std::move(m_old);
    if (dropped) {
        if (m_dropped.empty() || m_droppedCount > kDroppedBits / 4) {
            m_dropped.assign(kDroppedBits / 64, 0);
            m_droppedCount = 0;
        }
        for (const Entry& entry : dropped->entries) {
            quint64& word = m_dropped[(entry.hash % kDroppedBits) / 64];
            const quint64 bit = quint64{1} << (entry.hash % 64);
            m_droppedCount += (word & bit) == 0 ? 1 : 0;
            word |= bit;
        }
    }
    m_old = std::move(m_young);
    m_young = std::make_unique<Generation>();
    ++m_generation;
    m_added = 0;
    m_addedDropped = 0;
    return dropped;
}

// While the store keeps what it holds, each round decides whether it goes
// on doing so.
void AfxTextStore::CountRound(bool found)
{
    if (!m_holding)
        return;
    (found ? m_roundFound : m_roundMissed) += 1;
    const std::size_t held = m_young->entries.size() + (m_old ? m_old->entries.size() : 0);
    if (m_roundMissed < kRoundLength * held)
        return;
    if (m_roundFound * kRoundShare < m_roundMissed) {
        // What it holds is no longer what is asked for: texts are added
        // again, and what was dropped before is forgotten.
        m_holding = false;
        m_refilled = false;
        m_added = 0;
        m_addedDropped = 0;
        m_dropped.clear();
        m_droppedCount = 0;
    }
    m_roundMissed = 0;
    m_roundFound = 0;
}

void AfxTextStore::KeepStamps(Handle handle, const std::vector<AfxKeptStamp>& stamps)
{
    Generation& generation = GenerationOf(handle);
    Entry& entry = generation.entries[handle & ~kOld];
    entry.shape = static_cast<quint32>(generation.stamps.size());
    entry.stamps = static_cast<quint16>(stamps.size());
    entry.form = Form::Stamped;
    generation.stamps.insert(generation.stamps.end(), stamps.begin(), stamps.end());
}

void AfxTextStore::KeepWhole(Handle handle, AfxShapedText shaped)
{
    Generation& generation = GenerationOf(handle);
    Entry& entry = generation.entries[handle & ~kOld];
    entry.shape = static_cast<quint32>(generation.wholes.size());
    entry.form = Form::Whole;
    generation.wholeBytes += CostOf(shaped);
    generation.wholes.push_back(std::make_unique<AfxShapedText>(std::move(shaped)));
}

const AfxKeptStamp* AfxTextStore::StampsOf(Handle handle)
{
    Generation& generation = GenerationOf(handle);
    return generation.stamps.data() + generation.entries[handle & ~kOld].shape;
}

const AfxShapedText& AfxTextStore::WholeOf(Handle handle)
{
    Generation& generation = GenerationOf(handle);
    return *generation.wholes[generation.entries[handle & ~kOld].shape];
}

void AfxTextStore::Clear()
{
    m_young = std::make_unique<Generation>();
    m_old.reset();
    ++m_generation;
    m_dropped.clear();
    m_droppedCount = 0;
    m_added = 0;
    m_addedDropped = 0;
    m_refilled = false;
    m_holding = false;
}

std::size_t AfxTextStore::Bytes() const
{
    return m_young->Bytes() + (m_old ? m_old->Bytes() : 0);
}
