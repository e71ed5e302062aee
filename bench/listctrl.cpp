// The list-view control at 100,000 items, against the bare work on a plain
// array of the same items measured in the same run:
// - insert 100,000 items with text on demand, let the report view lay them
//   out and paint, delete them all; against appending the same items to a
//   vector and clearing it;
// - sort 100,000 items by a comparison over item data; against
//   std::stable_sort of the same item parameters with the same comparison,
//   called through a function pointer as the control calls it;
// - the memory the list holds per item while it shows them.
// Prints ns/item for each, the ratios (interleaved rounds), and bytes/item.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "bench/BenchMetric.h"
#include "bench/HeapInUse.h"
#include "platform/list/CListCtrl.h"
#include "platform/windows/PlatformInit.h"
#include "platform/testing/FrameworkTesting.h"
#include "bench/InterleavedRounds.h"

namespace {

constexpr int kItems = 100000;
constexpr int kRounds = 9;
constexpr double kInsertTarget = 5.0; // the control also lays out, paints and tears down
constexpr double kSortTarget = 3.0;
constexpr double kBytesTarget = 128.0;

struct Record {
    unsigned key;
};

int CompareRecords(LPARAM a, LPARAM b, LPARAM)
{
    const unsigned ka = reinterpret_cast<const Record*>(a)->key;
    const unsigned kb = reinterpret_cast<const Record*>(b)->key;
    return ka < kb ? -1 : ka > kb ? 1 : 0;
}

// Item i as the file list inserts it: text on demand, image 0, a record.
LVITEM MakeItem(std::vector<Record>& records, int i)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = i;
    item.pszText = LPSTR_TEXTCALLBACK;
    item.lParam = reinterpret_cast<LPARAM>(&records[static_cast<size_t>(i)]);
    return item;
}

void InsertAll(CListCtrl& list, std::vector<Record>& records)
{
    for (int i = 0; i < kItems; ++i) {
        const LVITEM item = MakeItem(records, i);
        list.InsertItem(&item);
    }
}

void ShuffleKeys(std::vector<Record>& records, std::mt19937& random)
{
    for (Record& record : records)
        record.key = static_cast<unsigned>(random() % 1000);
}

} // namespace

int main(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    int status = 0;
    {
        CWnd host;
        host.CreateEx(0, nullptr, "bench", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
        CListCtrl list;
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 640, 480), &host, 1);
        list.InsertColumn(0, "File Name", LVCFMT_LEFT, 192);
        list.InsertColumn(1, "Size", LVCFMT_RIGHT, 96);
        list.InsertColumn(2, "Last Modified", LVCFMT_CENTER, 128);
        AfxPumpMessages();

        std::vector<Record> records(kItems);
        std::mt19937 random(1);
        ShuffleKeys(records, random);

        // Measured first, on a list that has never held items: the views
        // keep the capacity of their per-row tables after a deletion.
        const size_t before = HeapInUse();
        InsertAll(list, records);
        AfxPumpMessages();
        const size_t after = HeapInUse();
        const double bytesPerItem = after > before ? static_cast<double>(after - before) / kItems : 0.0;
        list.DeleteAllItems();
        AfxPumpMessages();

        const RoundsRatio insert = RatioOfRounds(
            kRounds,
            [&] {
                return TimeNs([&] {
                           InsertAll(list, records);
                           AfxPumpMessages();
                           list.DeleteAllItems();
                           AfxPumpMessages();
                       }) /
                       kItems;
            },
            [&] {
                return TimeNs([&] {
                           std::vector<LVITEM> plain;
                           for (int i = 0; i < kItems; ++i)
                               plain.push_back(MakeItem(records, i));
                           std::vector<LVITEM>().swap(plain);
                       }) /
                       kItems;
            });

        InsertAll(list, records);
        AfxPumpMessages();

        std::vector<LPARAM> params(kItems);
        const RoundsRatio sort = RatioOfRounds(
            kRounds,
            [&] {
                ShuffleKeys(records, random);
                return TimeNs([&] { list.SortItems(CompareRecords, 0); }) / kItems;
            },
            [&] {
                ShuffleKeys(records, random);
                for (int i = 0; i < kItems; ++i)
                    params[static_cast<size_t>(i)] = reinterpret_cast<LPARAM>(&records[static_cast<size_t>(i)]);
                return TimeNs([&] {
                           PFNLVCOMPARE volatile pfnCompare = CompareRecords;
                           std::stable_sort(params.begin(), params.end(),
                                            [pfnCompare](LPARAM a, LPARAM b) { return pfnCompare(a, b, 0) < 0; });
                       }) /
                       kItems;
            });
        list.DeleteAllItems();
        const double insertNs = insert.value, appendNs = insert.baseline;
        const double sortNs = sort.value, stableSortNs = sort.baseline;

        const double insertRatio = insertNs / appendNs;
        const double sortRatio = sortNs / stableSortNs;
        std::printf("listctrl_insert_show_delete: %.1f ns/item (plain append %.1f ns/item)\n", insertNs, appendNs);
        std::printf("listctrl_insert_ratio: %.2f (target <= %.0f)\n", insertRatio, kInsertTarget);
        std::printf("listctrl_sort: %.1f ns/item (std::stable_sort %.1f ns/item)\n", sortNs, stableSortNs);
        std::printf("listctrl_sort_ratio: %.2f (target <= %.1f)\n", sortRatio, kSortTarget);
        std::printf("listctrl_memory: %.1f bytes/item (target <= %.0f)\n", bytesPerItem, kBytesTarget);
        PrintRatio("listctrl_insert", insert, "ns/item", kInsertTarget,
                   "insert, show and delete 100,000 items, against appending them to a vector");
        PrintRatio("listctrl_sort", sort, "ns/item", kSortTarget,
                   "sort 100,000 items by item data, against std::stable_sort through the same comparison");
        PrintMetric("listctrl_memory", bytesPerItem, "bytes/item", kNoBaseline, kBytesTarget,
                    "heap held per item while 100,000 items are shown");
        if (insertRatio > kInsertTarget || sortRatio > kSortTarget || bytesPerItem > kBytesTarget)
            status = 1;
        list.DestroyWindow();
        host.DestroyWindow();
    }
    AfxPlatformTerm();
    return status;
}
