/*
 * Checks a doubly linked list of pointers in which every node carries an ownership number beside
 * its item, and the iterator that walks it from either end. Ownership 0 lets the list delete the
 * item; the other values used here leave it to the test. Tracked items write their id to the
 * fixture's log when destroyed, so the tests can prove what was deleted, when and in which order.
 * Order reads the sequence in three ways and compares them, which exposes a link mended in one
 * direction only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/CLinkedList.h"
#include "model/CText.h"

namespace {

// An item that records its deletion in a shared log, so tests can tell
// "deleted exactly once" from "never deleted" and see the order.
struct Tracked {
    // The log is held by reference and written in the destructor, so it has to outlive every item
    // made with it.
    Tracked(int id_, std::vector<int>& log_) : id(id_), log(log_) {}
    ~Tracked() { log.push_back(id); }
    int id;
    std::vector<int>& log;
};

// An item that begins with a CText, as FindText requires.
struct Named {
    CText name;
    int id;
};

class LinkedListTest : public ::testing::Test
{
protected:
    // A new owned item; the list it is added to with ownership 0 deletes it.
    Tracked* Make(int id) { return new Tracked(id, m_deleted); }
    // An item the test keeps; it is deleted after the test body.
    Tracked& Borrow(int id)
    {
        m_borrowed.push_back(std::make_unique<Tracked>(id, m_deleted));
        return *m_borrowed.back();
    }

    // Ids in list order, checked against the backward chain and the range walk.
    static std::vector<int> Order(const CLinkedList<Tracked>& list)
    {
        std::vector<int> forward;
        // GetAt returns null past the last item, which ends the walk without relying on GetCount;
        // the count is checked separately below.
        for (int i = 0; Tracked* item = list.GetAt(i); ++i)
            forward.push_back(item->id);
        std::vector<int> ranged;
        for (Tracked* item : list)
            ranged.push_back(item->id);
        // These checks are EXPECT and not ASSERT because a fatal assertion returns without a
        // value, which a function returning a vector can't do.
        EXPECT_EQ(ranged, forward);
        std::vector<int> backward;
        CLinkedListIterator<Tracked> it(list);
        for (int i = 0;; ++i) {
            // Direction 1 counts from the tail, so i = 0 is the last item. Putting each id at the
            // front turns the result back into list order.
            it.Seek(1, i);
            if (!it.GetItem())
                break;
            backward.insert(backward.begin(), it.GetItem()->id);
        }
        EXPECT_EQ(backward, forward) << "backward chain differs";
        EXPECT_EQ(list.GetCount(), static_cast<int>(forward.size()));
        return forward;
    }

    // Must stay declared before m_borrowed. Members are destroyed in reverse order, so the
    // borrowed items go first and their destructors still find a live log to write to.
    std::vector<int> m_deleted;
    std::vector<std::unique_ptr<Tracked>> m_borrowed;
};

TEST_F(LinkedListTest, NewListIsEmptyAndLookupsOfMissingItemsChangeNothing)
{
    CLinkedList<Tracked> list;
    Tracked& stranger = Borrow(7);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    // 2 is the answer for an item the list doesn't hold. IndexOf gives 0 for such an item, the
    // same as for the first one, so GetOwnership is the call that tells them apart.
    EXPECT_EQ(list.GetOwnership(&stranger), 2);
    EXPECT_EQ(list.IndexOf(&stranger), 0);
    list.Remove(&stranger);
    list.RemoveAndDelete(&stranger);
    list.MoveToTail(&stranger);
    list.Swap(&stranger, &stranger);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(m_deleted.empty());
}

TEST_F(LinkedListTest, AddAndInsertPlaceItems)
{
    CLinkedList<Tracked> list;
    list.AddTail(Make(1), 0); // a
    list.AddTail(Make(2), 0); // b
    list.AddHead(Make(3), 0); // c
    EXPECT_EQ(Order(list), (std::vector<int>{3, 1, 2}));
    list.InsertAt(Make(4), 1, 0);
    EXPECT_EQ(Order(list), (std::vector<int>{3, 4, 1, 2}));
    // An index past the end appends, and a negative one inserts at the head, as the next call
    // shows.
    list.InsertAt(Make(5), 99, 0);
    EXPECT_EQ(Order(list), (std::vector<int>{3, 4, 1, 2, 5}));
    list.InsertAt(Make(6), -3, 0);
    list.InsertAt(Make(7), 0, 0);
    EXPECT_EQ(Order(list), (std::vector<int>{7, 6, 3, 4, 1, 2, 5}));
    // The count is taken before the insertion, so 7 means just past the last item and 8 goes to
    // the tail. The next call passes 8 - 1 = 7 and puts 9 in front of it.
    list.InsertAt(Make(8), list.GetCount(), 0);
    list.InsertAt(Make(9), list.GetCount() - 1, 0);
    EXPECT_EQ(Order(list), (std::vector<int>{7, 6, 3, 4, 1, 2, 5, 9, 8}));
    EXPECT_EQ(list.GetAt(list.GetCount()), nullptr);

    CLinkedList<Tracked> empty;
    empty.InsertAt(Make(10), 3, 0);
    EXPECT_EQ(Order(empty), (std::vector<int>{10}));
}

TEST_F(LinkedListTest, MoveToTailAndIndexOf)
{
    CLinkedList<Tracked> list;
    Tracked* items[] = {Make(0), Make(1), Make(2)};
    for (Tracked* item : items)
        list.AddTail(item, 0);
    EXPECT_EQ(list.IndexOf(items[2]), 2);
    list.MoveToTail(items[0]);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 0}));
    // The item is already last; moving it again must neither lose it nor link it to itself.
    list.MoveToTail(items[0]);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(list.IndexOf(items[0]), 2);
    EXPECT_EQ(list.IndexOf(items[1]), 0);
}

TEST_F(LinkedListTest, RemovalDeletesOnlyOwnedItemsExactlyOnce)
{
    Tracked& borrowed = Borrow(1);
    Tracked* owned = Make(2);
    // Remove unlinks an item without deleting it, even with ownership 0, so the test keeps its own
    // pointer to free this one.
    auto removedOwned = std::unique_ptr<Tracked>(Make(3));
    {
        CLinkedList<Tracked> list;
        list.AddTail(&borrowed, 1);
        list.AddTail(owned, 0);
        list.AddTail(removedOwned.get(), 0);
        EXPECT_EQ(list.GetOwnership(&borrowed), 1);
        EXPECT_EQ(list.GetOwnership(owned), 0);

        // Despite its name, this call only unlinks an item whose ownership isn't 0; the log stays
        // empty.
        list.RemoveAndDelete(&borrowed);
        EXPECT_TRUE(m_deleted.empty());
        EXPECT_EQ(list.GetOwnership(&borrowed), 2);

        list.Remove(removedOwned.get());
        EXPECT_TRUE(m_deleted.empty());
        EXPECT_EQ(Order(list), (std::vector<int>{2}));

        list.RemoveAndDelete(owned);
        EXPECT_EQ(m_deleted, (std::vector<int>{2}));
        EXPECT_EQ(list.GetCount(), 0);
    }
    // The list is gone, but items 1 and 3 are still held by the fixture and the unique_ptr, so
    // only 2 may be in the log. A second 2 would mean a double deletion.
    EXPECT_EQ(m_deleted, (std::vector<int>{2}));
}

TEST_F(LinkedListTest, DestructionDeletesOwnedItemsInListOrder)
{
    Tracked& borrowedA = Borrow(10);
    Tracked& borrowedB = Borrow(11);
    {
        CLinkedList<Tracked> list;
        list.AddTail(Make(1), 0);
        list.AddTail(&borrowedA, 1);
        list.AddTail(Make(2), 0);
        // Ownership 5 is kept from deletion just as 1 is: id 11 must not show up in the log.
        list.AddTail(&borrowedB, 5);
        list.AddHead(Make(3), 0);
    }
    EXPECT_EQ(m_deleted, (std::vector<int>{3, 1, 2}));

    m_deleted.clear();
    CLinkedList<Tracked> list;
    list.AddTail(Make(4), 0);
    list.AddTail(&borrowedA, 1);
    list.AddTail(Make(5), 0);
    list.RemoveAndDeleteAll();
    EXPECT_EQ(m_deleted, (std::vector<int>{4, 5}));
    EXPECT_EQ(Order(list), std::vector<int>{});
    list.AddTail(Make(6), 0); // still usable after emptying
    EXPECT_EQ(Order(list), (std::vector<int>{6}));
}

TEST_F(LinkedListTest, LookupsActOnTheFirstNodeHoldingAnItem)
{
    Tracked& shared = Borrow(1);
    Tracked& other = Borrow(2);
    CLinkedList<Tracked> list;
    // One item may stand in several nodes, each with its own ownership. Both numbers for the
    // shared item are nonzero, since two owning nodes would delete it twice.
    list.AddTail(&other, 1);
    list.AddTail(&shared, 3);
    list.AddTail(&shared, 4);
    EXPECT_EQ(list.GetOwnership(&shared), 3);
    EXPECT_EQ(list.IndexOf(&shared), 1);
    list.Remove(&shared);
    EXPECT_EQ(list.GetOwnership(&shared), 4);
    EXPECT_EQ(Order(list), (std::vector<int>{2, 1}));
}

TEST_F(LinkedListTest, SwapExchangesPlacesAndKeepsOwnership)
{
    Tracked& borrowed = Borrow(3);
    CLinkedList<Tracked> list;
    Tracked* first = Make(1);
    list.AddTail(first, 0);
    list.AddTail(Make(2), 0);
    list.AddTail(&borrowed, 1);

    // Ownership travels with the item and doesn't stay with the place. Had the head kept its 0,
    // the RemoveAndDelete at the end would delete the borrowed item, which the fixture deletes as
    // well.
    list.Swap(first, &borrowed);
    EXPECT_EQ(Order(list), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.GetOwnership(first), 0);
    EXPECT_EQ(list.GetOwnership(&borrowed), 1);

    Tracked& stranger = Borrow(9);
    // If either item is missing from the list, nothing is exchanged, whichever argument it is.
    list.Swap(first, &stranger);
    list.Swap(&stranger, first);
    list.Swap(first, first);
    EXPECT_EQ(Order(list), (std::vector<int>{3, 2, 1}));

    list.RemoveAndDelete(&borrowed);
    EXPECT_EQ(std::count(m_deleted.begin(), m_deleted.end(), 3), 0);
}

// The exact name wins over an earlier one that differs only in case.
TEST(LinkedList, FindTextPrefersTheExactTextThenIgnoresCase)
{
    Named windows{CText("Windows"), 0}, program{CText("Program Files"), 1}, again{CText("WINDOWS"), 2};
    CLinkedList<Named> list;
    // The items are local variables, so they are added with ownership 1; with 0 the list would
    // call delete on stack objects.
    list.AddTail(&windows, 1);
    list.AddTail(&program, 1);
    list.AddTail(&again, 1);
    // WINDOWS skips the earlier Windows for its exact match at 2, while windows has no exact match
    // and takes the first that fits, 0. "Program" is only part of a name and isn't found; that
    // also gives 0, the same number as a match on the first item.
    const struct {
        const char* sought;
        int expected;
    } cases[] = {
        {"PROGRAM FILES", 1}, {"windows", 0}, {"Windows", 0}, {"WINDOWS", 2}, {"Program", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.FindText(CText(c.sought)), c.expected) << c.sought;
}

TEST_F(LinkedListTest, IteratorSeeksFromEitherEndAndStopsOnTheSentinels)
{
    CLinkedList<Tracked> list;
    // A new iterator stands on the first item, or on a sentinel if the list is empty, where
    // GetItem returns null.
    CLinkedListIterator<Tracked> onEmpty(list);
    EXPECT_EQ(onEmpty.GetItem(), nullptr);
    onEmpty.Seek(1, 0);
    EXPECT_EQ(onEmpty.GetItem(), nullptr);

    for (int id : {0, 1, 2})
        list.AddTail(Make(id), 0);
    CLinkedListIterator<Tracked> it(list);
    ASSERT_NE(it.GetItem(), nullptr);
    EXPECT_EQ(it.GetItem()->id, 0);

    struct Case {
        int direction;
        int count;
        int expected; // -1: on a sentinel
    };
    // Direction 0 counts from the head and 1 from the tail. Negative counts act as 0, and counts
    // beyond the last item stop on the sentinel however large they are: with three items, 3 and
    // 100 both give null.
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {0, 3, -1}, {0, 100, -1}, {0, -4, 0},
        {1, 0, 2}, {1, 2, 0}, {1, 3, -1}, {1, 100, -1}, {1, -1, 2},
    };
    for (const Case& c : cases) {
        it.Seek(c.direction, c.count);
        const Tracked* item = it.GetItem();
        EXPECT_EQ(item ? item->id : -1, c.expected) << c.direction << "," << c.count;
    }

    it.Seek(0, 1);
    // Directions other than 0 and 1 are ignored, so the iterator must still stand on item 1 from
    // the seek before.
    it.Seek(2, 1);
    it.Seek(-1, 5);
    ASSERT_NE(it.GetItem(), nullptr);
    EXPECT_EQ(it.GetItem()->id, 1);
}

} // namespace
