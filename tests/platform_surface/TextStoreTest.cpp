// The store of kept texts: bounded, entries that keep their widths and
// stamps as they move between generations, and a pass over more texts
// than it holds that leaves what it holds alone.

#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <vector>

#include "platform/surface/private/TextCache.h"
#include "platform/surface/private/TextStore.h"

namespace {

constexpr std::size_t kGeneration = 64 << 10;

QString NameOf(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

// Asks for each name once, as a layout measures it: a name found measured
// is counted, one not yet measured is given its number as its width.
std::set<int> MeasuredPass(AfxTextStore& store, const char* prefix, int count)
{
    std::set<int> kept;
    AfxTextStore::Order hint;
    for (int i = 0; i < count; ++i) {
        const AfxTextStore::Handle entry = store.EntryOf(1, NameOf(prefix, i), 0, hint);
        if (entry == AfxTextStore::kNotKept)
            continue;
        AfxTextStore::Entry& e = store.At(entry);
        if (e.width >= 0) {
            EXPECT_EQ(e.width, i) << "a name kept with another name's width";
            kept.insert(i);
        }
        e.width = i;
    }
    return kept;
}

} // namespace

// Names never asked for twice fill the store up to its two generations
// and no further; the latest stay kept, the first are let go.
TEST(TextStore, StaysBoundedAndKeepsTheTextsAskedForLast)
{
    AfxTextStore store(kGeneration);
    AfxTextStore::Order hint;
    for (int i = 0; i < 50000; ++i) {
        AfxTextStore::Entry& e = store.At(store.EntryOf(1, NameOf("dir", i), 0, hint));
        EXPECT_LT(e.width, 0);
        e.width = i;
        ASSERT_LE(store.Bytes(), 2 * kGeneration + 1024);
    }
    const AfxTextStore::Handle last = store.EntryOf(1, NameOf("dir", 49999), 0, hint);
    EXPECT_EQ(store.At(last).width, 49999);
    EXPECT_LT(store.At(store.EntryOf(1, NameOf("dir", 0), 0, hint)).width, 0);
    // The same text in another table or at another start is another entry.
    EXPECT_LT(store.At(store.EntryOf(2, NameOf("dir", 49998), 0, hint)).width, 0);
    EXPECT_LT(store.At(store.EntryOf(1, NameOf("dir", 49997), 5, hint)).width, 0);
    // A return to names let go takes them in again.
    MeasuredPass(store, "dir", 500);
    EXPECT_EQ(MeasuredPass(store, "dir", 500).size(), 500u);
}

// A text asked for again and again while thousands of others pass through
// moves from generation to generation with its width and its shape.
TEST(TextStore, TextsAskedForAgainKeepTheirShapeAcrossGenerations)
{
    AfxTextStore store(kGeneration);
    AfxTextStore::Order hint;
    const QString stamped = QStringLiteral("stamped");
    const QString whole = QStringLiteral("whole");
    const std::vector<AfxKeptStamp> stamps = {{7, -3, 12}, {2, 40, -1}, {7, 9, 0}};
    store.KeepStamps(store.EntryOf(1, stamped, 0, hint), stamps);
    AfxShapedText shaped;
    shaped.ink = QRect(1, -9, 30, 12);
    store.KeepWhole(store.EntryOf(1, whole, 0, hint), shaped);
    for (int i = 0; i < 20000; ++i) {
        store.EntryOf(1, NameOf("other", i), 0, hint);
        if (i % 100 != 0)
            continue;
        const AfxTextStore::Handle s = store.EntryOf(1, stamped, 0, hint);
        ASSERT_EQ(store.At(s).form, AfxTextStore::Form::Stamped);
        ASSERT_EQ(store.At(s).stamps, stamps.size());
        const AfxKeptStamp* kept = store.StampsOf(s);
        for (std::size_t k = 0; k < stamps.size(); ++k)
            ASSERT_TRUE(kept[k].mask == stamps[k].mask && kept[k].x == stamps[k].x && kept[k].y == stamps[k].y);
        const AfxTextStore::Handle w = store.EntryOf(1, whole, 0, hint);
        ASSERT_EQ(store.At(w).form, AfxTextStore::Form::Whole);
        ASSERT_EQ(store.WholeOf(w).ink, shaped.ink);
    }
}

// A pass over three times the names one generation holds, again and again
// (a long column painted): after the first passes the store stops taking
// names in and keeps the same ones from pass to pass, rather than letting
// each go before it comes round again. Names of a new place, asked for
// over and over, are taken in again.
TEST(TextStore, APassOverMoreThanItHoldsKeepsWhatItHolds)
{
    AfxTextStore store(kGeneration);
    constexpr int kNames = 6000;
    for (int pass = 0; pass < 3; ++pass)
        MeasuredPass(store, "long", kNames);
    const std::set<int> kept = MeasuredPass(store, "long", kNames);
    EXPECT_GT(kept.size(), 1000u);
    EXPECT_LT(kept.size(), static_cast<std::size_t>(kNames));
    EXPECT_EQ(MeasuredPass(store, "long", kNames), kept);
    EXPECT_LE(store.Bytes(), 2 * kGeneration + 1024);

    std::set<int> other;
    for (int pass = 0; pass < 200 && other.size() < 500; ++pass)
        other = MeasuredPass(store, "short", 500);
    EXPECT_EQ(other.size(), 500u);
}
