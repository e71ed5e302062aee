// Sequences of CLinkedList operations against a plain model: a vector of
// (item, ownership) pairs in list order. Items count their deletions; an
// owned item must be deleted exactly once (by RemoveAndDelete or by the
// list's end), an item held with any other ownership never.
//
// The inputs keep to the list's contract: an item is held by at most one
// node with ownership 0 at a time, and a deleted item is never handed to
// the list again. Deleted items keep their memory until the run ends, so
// that no new item can take the address of one that a node still holds.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "model/CLinkedList.h"
#include "model/CLinkedListIterator.h"
#include "model/CText.h"

namespace {

constexpr int kPoolSize = 6;
constexpr std::size_t kMaxNodes = 48;
const char* const kNames[] = {"a", "A", "b", "win", "WIN", ""};

std::vector<int> g_deletions;
std::vector<void*> g_graveyard;

struct Item {
    // First member, as FindText reads it.
    CText name;
    int id;

    Item(const char* text, int identity) : name(text), id(identity) {}
    ~Item() { ++g_deletions[static_cast<std::size_t>(id)]; }
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { g_graveyard.push_back(p); }
};

struct Entry {
    Item* item;
    int ownership;
};

enum Operation : int {
    kAddTail,
    kAddHead,
    kInsertAt,
    kRemove,
    kRemoveAndDelete,
    kMoveToTail,
    kSwap,
    kGetAt,
    kIndexOf,
    kGetOwnership,
    kFindText,
    kSeek,
    kOperationCount
};

// The list under test, the model, the live items that may still be handed
// to the list, and what each item's deletion count should be.
class Session
{
public:
    explicit Session(FuzzedDataProvider& input) : m_input(input)
    {
        g_deletions.clear();
        for (int i = 0; i < kPoolSize; ++i)
            m_pool.push_back(NewItem());
    }

    ~Session()
    {
        m_list.reset();
        for (const Entry& entry : m_model) {
            if (entry.ownership == 0)
                m_expectedDeletions[static_cast<std::size_t>(entry.item->id)] = 1;
        }
        FUZZ_REQUIRE(g_deletions == m_expectedDeletions);
        // What the list did not own is still ours.
        for (Item* item : m_all) {
            if (g_deletions[static_cast<std::size_t>(item->id)] == 0)
                delete item;
        }
        for (void* p : g_graveyard)
            ::operator delete(p);
        g_graveyard.clear();
    }

    void Step()
    {
        switch (m_input.ConsumeIntegralInRange<int>(0, kOperationCount - 1)) {
        case kAddTail: Add(kAddTail); break;
        case kAddHead: Add(kAddHead); break;
        case kInsertAt: Add(kInsertAt); break;
        case kRemove: Remove(); break;
        case kRemoveAndDelete: RemoveAndDelete(); break;
        case kMoveToTail: MoveToTail(); break;
        case kSwap: Swap(); break;
        case kGetAt: CheckGetAt(); break;
        case kIndexOf: CheckIndexOf(); break;
        case kGetOwnership: CheckOwnership(); break;
        case kFindText: CheckFindText(); break;
        case kSeek: CheckSeek(); break;
        }
        CheckOrder();
    }

private:
    Item* NewItem()
    {
        const int id = static_cast<int>(g_deletions.size());
        g_deletions.push_back(0);
        m_expectedDeletions.push_back(0);
        auto* item = new Item(kNames[m_input.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)], id);
        m_all.push_back(item);
        return item;
    }

    Item* PickItem() { return m_pool[m_input.ConsumeIntegralInRange<std::size_t>(0, m_pool.size() - 1)]; }

    // -1 when no node holds the item.
    int FirstIndex(const Item* item) const
    {
        const auto it = std::find_if(m_model.begin(), m_model.end(), [item](const Entry& e) { return e.item == item; });
        return it == m_model.end() ? -1 : static_cast<int>(it - m_model.begin());
    }
    int IndexOrZero(const Item* item) const { return std::max(FirstIndex(item), 0); }

    bool HasOwnedNode(const Item* item) const
    {
        return std::any_of(m_model.begin(), m_model.end(),
                           [item](const Entry& e) { return e.item == item && e.ownership == 0; });
    }

    void Add(Operation how)
    {
        if (m_model.size() >= kMaxNodes)
            return;
        Item* item = PickItem();
        int ownership = m_input.ConsumeIntegralInRange<int>(-1, 3);
        if (ownership == 0 && HasOwnedNode(item))
            ownership = 1;
        const Entry entry{item, ownership};
        if (how == kAddTail) {
            m_list->AddTail(item, ownership);
            m_model.push_back(entry);
        } else if (how == kAddHead) {
            m_list->AddHead(item, ownership);
            m_model.insert(m_model.begin(), entry);
        } else {
            const int index = m_input.ConsumeIntegralInRange<int>(-3, static_cast<int>(m_model.size()) + 3);
            m_list->InsertAt(item, index, ownership);
            const int at = std::clamp(index, 0, static_cast<int>(m_model.size()));
            m_model.insert(m_model.begin() + at, entry);
        }
    }

    void Remove()
    {
        Item* item = PickItem();
        m_list->Remove(item);
        if (const int at = FirstIndex(item); at >= 0)
            m_model.erase(m_model.begin() + at);
    }

    void RemoveAndDelete()
    {
        Item* item = PickItem();
        const int at = FirstIndex(item);
        const bool owned = at >= 0 && m_model[static_cast<std::size_t>(at)].ownership == 0;
        m_list->RemoveAndDelete(item);
        if (at >= 0)
            m_model.erase(m_model.begin() + at);
        if (owned) {
            m_expectedDeletions[static_cast<std::size_t>(item->id)] = 1;
            // The deleted item leaves the pool; a fresh one takes its slot.
            *std::find(m_pool.begin(), m_pool.end(), item) = NewItem();
        }
        FUZZ_REQUIRE(g_deletions == m_expectedDeletions);
    }

    void MoveToTail()
    {
        Item* item = PickItem();
        m_list->MoveToTail(item);
        if (const int at = FirstIndex(item); at >= 0) {
            const Entry entry = m_model[static_cast<std::size_t>(at)];
            m_model.erase(m_model.begin() + at);
            m_model.push_back(entry);
        }
    }

    void Swap()
    {
        Item* a = PickItem();
        Item* b = PickItem();
        m_list->Swap(a, b);
        const int ia = FirstIndex(a);
        const int ib = FirstIndex(b);
        if (a != b && ia >= 0 && ib >= 0)
            std::swap(m_model[static_cast<std::size_t>(ia)], m_model[static_cast<std::size_t>(ib)]);
    }

    void CheckGetAt() const
    {
        const int index = m_input.ConsumeIntegralInRange<int>(-2, static_cast<int>(m_model.size()) + 2);
        const bool inside = index >= 0 && index < static_cast<int>(m_model.size());
        FUZZ_REQUIRE(m_list->GetAt(index) == (inside ? m_model[static_cast<std::size_t>(index)].item : nullptr));
    }

    void CheckIndexOf()
    {
        Item* item = PickItem();
        FUZZ_REQUIRE(m_list->IndexOf(item) == IndexOrZero(item));
    }

    void CheckOwnership()
    {
        Item* item = PickItem();
        const int at = FirstIndex(item);
        FUZZ_REQUIRE(m_list->GetOwnership(item) == (at < 0 ? 2 : m_model[static_cast<std::size_t>(at)].ownership));
    }

    // Reads the names, so it walks only while every held item is alive.
    void CheckFindText()
    {
        const CText text(kNames[m_input.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)]);
        for (const Entry& entry : m_model) {
            if (g_deletions[static_cast<std::size_t>(entry.item->id)] != 0)
                return;
        }
        const auto exact = std::find_if(m_model.begin(), m_model.end(), [&text](const Entry& e) {
            return std::strcmp(e.item->name.GetText(), text.GetText()) == 0;
        });
        const auto folded =
            std::find_if(m_model.begin(), m_model.end(), [&text](const Entry& e) { return e.item->name == text; });
        const auto it = exact != m_model.end() ? exact : folded;
        FUZZ_REQUIRE(m_list->FindText(text) == (it == m_model.end() ? 0 : static_cast<int>(it - m_model.begin())));
    }

    void CheckSeek() const
    {
        CLinkedListIterator<Item> position(*m_list);
        FUZZ_REQUIRE(position.GetItem() == (m_model.empty() ? nullptr : m_model.front().item));
        const int size = static_cast<int>(m_model.size());
        const int direction = m_input.ConsumeIntegralInRange<int>(-1, 2);
        const int count = m_input.ConsumeIntegralInRange<int>(-1, size + 2);
        Item* expected = position.GetItem();
        if (direction == 0 || direction == 1) {
            int index = direction == 0 ? std::max(count, 0) : size - 1 - std::max(count, 0);
            expected = (index >= 0 && index < size) ? m_model[static_cast<std::size_t>(index)].item : nullptr;
        }
        position.Seek(direction, count);
        FUZZ_REQUIRE(position.GetItem() == expected);
        // A direction that is neither leaves the position alone.
        position.Seek(7, 1);
        FUZZ_REQUIRE(position.GetItem() == expected);
    }

    // Forwards through the items, backwards through Seek from the tail.
    void CheckOrder() const
    {
        FUZZ_REQUIRE(m_list->GetCount() == static_cast<int>(m_model.size()));
        std::size_t i = 0;
        for (Item* item : *m_list) {
            FUZZ_REQUIRE(i < m_model.size() && item == m_model[i].item);
            ++i;
        }
        FUZZ_REQUIRE(i == m_model.size());
        CLinkedListIterator<Item> position(*m_list);
        for (std::size_t back = 0; back <= m_model.size(); ++back) {
            position.Seek(1, static_cast<int>(back));
            const Item* expected = back < m_model.size() ? m_model[m_model.size() - 1 - back].item : nullptr;
            FUZZ_REQUIRE(position.GetItem() == expected);
        }
    }

    FuzzedDataProvider& m_input;
    std::unique_ptr<CLinkedList<Item>> m_list = std::make_unique<CLinkedList<Item>>();
    std::vector<Entry> m_model;
    std::vector<Item*> m_pool;
    std::vector<Item*> m_all;
    std::vector<int> m_expectedDeletions;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Session session(input);
    while (input.remaining_bytes() > 0)
        session.Step();
    return 0;
}
