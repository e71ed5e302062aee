#pragma once

// Platform-internal: where every font table's texts are kept (see
// AfxTextCache), as compact records: a text's characters and its glyph
// stamps sit in arrays of their generation, found through an open table of
// entry numbers. GUI thread only.
//
// Two generations: texts are added to the young one; when it is full, the
// old one is dropped and the young one becomes old, and a text found in the
// old one moves to the young one. A paint asks for the same texts as the
// paint before, so what it asks for stays kept as long as it fits in one
// generation. A paint that asks for more than the store holds (a column of
// a million names) would push out, on every pass, each text before it is
// asked for again; the store sees that from generations filled with texts
// it dropped before, and then keeps what it holds instead, adding no more,
// until asking finds little of it.

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/surface/private/GlyphStamp.h"

struct AfxShapedText;

// A glyph stamp as kept: the number of its mask in its font table, and its
// offset in device pixels from the start of the text's baseline.
struct AfxKeptStamp {
    quint32 mask;
    qint16 x;
    qint16 y;
};

class AfxTextStore
{
public:
    // How a text is kept shaped: not yet asked for; drawn by the painter's
    // drawText (no shaped text); as kept stamps; as a whole shaped text
    // (glyph runs, or stamps too far out for a kept stamp).
    enum class Form : quint8 { Unknown, Plain, Stamped, Whole };

    struct Entry {
        quint32 hash;
        quint32 table;
        quint32 text; // its first character among the generation's
        quint16 length;
        quint16 start;
        qint32 width = -1; // -1 until measured
        quint32 shape = 0; // Stamped: its first stamp; Whole: its place among the whole texts
        quint16 stamps = 0;
        Form form = Form::Unknown;
    };

    // The order a table's texts were asked for in lately, for finding each
    // without a search: a paint, and each frame of a transition, asks for
    // the same texts in the same order as the one before. The entries'
    // numbers form a ring, written on where the order breaks; a paint asks
    // for its texts twice (measured in its layout, drawn after it) and a
    // key for other texts again (the layout of the level entered, then the
    // frames that slide the level left), so the order is found again at
    // the ring's start, or where the latest run of texts asked for in the
    // other way began. Valid while the young generation stays.
    struct Order {
        quint64 generation = 0;
        std::vector<quint32> entries; // grown as first needed
        std::size_t next = 0;         // where the text asked for next is expected
        std::size_t runStart = 0;     // where the latest run asked for in a new way began
        bool drawn = false;           // how the last text was asked for
    };

    // An entry's handle; valid until the next call of EntryOf or Clear.
    using Handle = quint32;
    static constexpr Handle kNotKept = 0xFFFFFFFFu;

    // `generationBytes`: how much one generation holds before it is full.
    explicit AfxTextStore(std::size_t generationBytes);
    ~AfxTextStore();
    AfxTextStore(const AfxTextStore&) = delete;
    AfxTextStore& operator=(const AfxTextStore&) = delete;

    // The one store every font table keeps its texts in.
    static AfxTextStore& Shared();

    // The entry of a text of a table at a start within a device pixel,
    // found or added, asked for to be measured or drawn; kNotKept for a
    // text too long to keep, and for a new text while the store keeps what
    // it holds. `order` is the table's.
    Handle EntryOf(quint32 table, const QString& text, quint16 start, Order& order, bool drawn = false);
    Entry& At(Handle handle);

    // Keeps the shape of an entry not yet shaped.
    void KeepStamps(Handle handle, const std::vector<AfxKeptStamp>& stamps);
    void KeepWhole(Handle handle, AfxShapedText shaped);
    const AfxKeptStamp* StampsOf(Handle handle);
    const AfxShapedText& WholeOf(Handle handle);

    // Lets go of every text.
    void Clear();
    // The bytes both generations hold.
    std::size_t Bytes() const;

private:
    struct Generation;
    Generation& GenerationOf(Handle handle);
    Handle Found(quint32 hash, quint32 table, const QString& text, quint16 start);
    Handle Added(quint32 hash, quint32 table, const QString& text, quint16 start);
    // The entry the order expects, when it holds the text.
    Handle Expected(Order& order, quint32 table, const QString& text, quint16 start) const;
    static void Record(Order& order, quint32 number, bool drawn);
    void Follow(Order& order) const;
    // Room for one more entry in a full young generation, made by a flip
    // (the generation it drops handed to `dropped`); false while the store
    // keeps what it holds.
    bool MakeRoom(std::unique_ptr<Generation>& dropped);
    // The young generation becomes old; the old one is handed back.
    std::unique_ptr<Generation> Flip();
    void CountRound(bool found);

    std::size_t m_generationBytes;
    std::unique_ptr<Generation> m_young;
    std::unique_ptr<Generation> m_old;
    quint64 m_generation = 1; // the young generation's number
    // The hashes of texts dropped lately, one bit each, and how many bits
    // are set.
    std::vector<quint64> m_dropped;
    std::size_t m_droppedCount = 0;
    // Texts added since the last flip, and how many of them had been
    // dropped lately.
    std::size_t m_added = 0;
    std::size_t m_addedDropped = 0;
    // Whether the young generation before filled mostly with such texts.
    bool m_refilled = false;
    // Keeping what it holds: texts not found in this round, and found.
    bool m_holding = false;
    std::size_t m_roundMissed = 0;
    std::size_t m_roundFound = 0;
};
